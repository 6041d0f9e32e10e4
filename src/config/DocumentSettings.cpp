/*
 * Stores, under the user's General Settings, the path of a closing document. The key is chosen by
 * the document's runtime type, library or configuration.
 */
#include "config/DocumentSettings.h"

#include "core/SettingsKeys.h"
#include "config/ConfigDocument.h"

#include <QFileInfo>
#include <QSettings>

namespace zev {

const char* LastOpenedKey(const CAbstractConfigDoc& doc)
{
    // Any document that is not a CLibraryDoc is remembered under the configuration key.
    return dynamic_cast<const CLibraryDoc*>(&doc) != nullptr ? settings::LastOpenedLibraryFile
                                                              : settings::LastOpenedConfigurationFile;
}

QString LastOpenedValue(const CAbstractConfigDoc& doc)
{
    const QFileInfo info(doc.Path());
    // A document with no path, or whose file no longer exists, stores an empty text.
    return !doc.Path().isEmpty() && info.exists() ? info.absoluteFilePath() : QString();
}

void RememberLastOpened(QSettings& userStore, const CAbstractConfigDoc& doc)
{
    userStore.setValue(QLatin1String(settings::GeneralSection) + QLatin1Char('/') + QLatin1String(LastOpenedKey(doc)),
                       LastOpenedValue(doc));
}

} // namespace zev
