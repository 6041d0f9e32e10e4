/*
 * Maps exchange message numbers to translatable texts and fills a file name into those holding a
 * "%s" placeholder. Every text is looked up in the "zev" translation context, so a translation can
 * replace it.
 */
#include "data/exchange/ExchangeMessages.h"

#include "data/DatasetArchiveException.h"

#include <QCoreApplication>

namespace zev {

QString ExchangeMessageText(int number)
{
    // Several texts carry "%s" for a file name, which ExchangeMessage fills; callers can also
    // replace it themselves.
    switch (number) {
    case xmsg::ExportComplete:
        return QCoreApplication::translate("zev", "All selected datasets have been successfully exported.");
    case xmsg::ReadImportFile:
        return QCoreApplication::translate("zev", "Unable to read import file \"%s\".");
    case xmsg::NoTextLines:
        return QCoreApplication::translate("zev", "Unable to find any text lines in \"%s\".");
    case xmsg::ParseCsv:
        return QCoreApplication::translate("zev", "Unable to parse CSV file \"%s\".");
    case xmsg::NoValidDatasets:
        return QCoreApplication::translate("zev", "Unable to find any valid datasets in \"%s\".");
    case xmsg::ZipImportRemoteOnly:
        return QCoreApplication::translate("zev", "Dataset import from ZIP files is only allowed in remote mode.");
    case xmsg::ImportComplete:
        return QCoreApplication::translate("zev", "All selected datasets have been successfully imported.");
    case xmsg::ReplaceFile:
        return QCoreApplication::translate("zev", "The file \"%s\" already exists.\nDo you want to replace it?    ");
    case xmsg::WriteFile:
        return QCoreApplication::translate("zev", "Unable to write file \"%s\".");
    case xmsg::SpreadsheetMissing:
        return QCoreApplication::translate("zev", "Unable to find an installation of Microsoft Excel.");
    case xmsg::SpreadsheetError:
        return QCoreApplication::translate("zev", "Unable to continue export due to an error with Excel.");
    case xmsg::OpenCsv:
        return QCoreApplication::translate("zev", "Unable to open CSV file \"%s\".");
    case xmsg::EmptyDatabase:
        return QCoreApplication::translate("zev", "The selected database is empty. No datasets are available.");
    // An unknown number gives an empty string, and ExchangeMessage passes it on unchanged.
    default:
        return QString();
    }
}

QString ExchangeMessage(int number, const QString& fileName)
{
    QString text = ExchangeMessageText(number);
    // Every "%s" is replaced with the abbreviated path, while texts without one, such as the
    // empty-database message, ignore the file name.
    if (text.contains(QLatin1String("%s")))
        text.replace(QLatin1String("%s"), AbbreviatePath(fileName));
    return text;
}

} // namespace zev
