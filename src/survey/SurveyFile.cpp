/*
 * Writes report files through QSaveFile, so the target is replaced only after a complete write and
 * a successful commit.
 */
#include "survey/SurveyFile.h"

#include "survey/SurveyText.h"

#include <QSaveFile>

namespace zev {

QString SaveSurveyFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return Survey::tr("Unable to write file \"%1\".").arg(path);
    return {};
}

} // namespace zev
