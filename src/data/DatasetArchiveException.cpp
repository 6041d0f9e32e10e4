/*
 * Builds a translated error text from a message number and a file name. The text is built once at
 * construction and kept as UTF-8 for what(). Each "%s" in the text is replaced with the
 * native-separator path, shortened by AbbreviatePath.
 */
#include "data/DatasetArchiveException.h"

#include <QCoreApplication>
#include <QDir>

namespace zev {

// Text() reads m_messageNumber and m_fileName, so both must be declared before m_what in the class
// for this initializer order to hold.
CDatasetArchiveException::CDatasetArchiveException(int messageNumber, QString fileName)
    : m_messageNumber(messageNumber), m_fileName(std::move(fileName)), m_what(Text().toUtf8())
{
}

// An unknown number yields an empty string, so the exception's text is empty. Messages without
// "%s" ignore the file name.
QString CDatasetArchiveException::MessageText(int number)
{
    switch (number) {
    case dbmsg::ReadIndex:
        return QCoreApplication::translate("zev", "Unable to read index file \"%s\".");
    case dbmsg::WriteIndex:
        return QCoreApplication::translate("zev", "Unable to write index file \"%s\".");
    case dbmsg::CreateTemporary:
        return QCoreApplication::translate("zev", "Unable to create temporary file.");
    case dbmsg::OpenTemporary:
        return QCoreApplication::translate("zev", "Unable to open temporary file.");
    case dbmsg::OpenDataset:
        return QCoreApplication::translate("zev", "Unable to open dataset file \"%s\".");
    case dbmsg::ReadDataset:
        return QCoreApplication::translate("zev", "Unable to read from dataset file \"%s\".");
    case dbmsg::WriteDataset:
        return QCoreApplication::translate("zev", "Unable to write dataset file \"%s\".");
    case dbmsg::OpenIndex:
        return QCoreApplication::translate("zev", "Unable to open index file \"%s\".");
    case dbmsg::WriteTemporary:
        return QCoreApplication::translate("zev", "Unable to write to temporary file \"%s\".");
    case dbmsg::ExtractFromZip:
        return QCoreApplication::translate("zev", "Unable to extract file from ZIP archive.");
    case dbmsg::FindIndexInZip:
        return QCoreApplication::translate("zev", "Unable to find index file in ZIP archive.");
    case dbmsg::OverwriteIndex:
        return QCoreApplication::translate("zev", "Unable to overwrite index file \"%s\".");
    case dbmsg::AddToZip:
        return QCoreApplication::translate("zev", "Unable to add file to ZIP archive.");
    case dbmsg::WriteZip:
        return QCoreApplication::translate("zev", "Unable to write ZIP file.");
    case dbmsg::Rebuild:
        return QCoreApplication::translate("zev", "Unable to rebuild the index file.");
    case dbmsg::DatasetDirectoryExists:
        return QCoreApplication::translate("zev", "Unable to create a dataset directory.\nThere already is a directory with the required name.");
    case dbmsg::CreateDataDirectory:
        return QCoreApplication::translate("zev", "Unable to create directory for datasets.");
    case dbmsg::ReadExtensions:
        return QCoreApplication::translate("zev", "Unable to read the extensions file \"%s\".\nThe datasets are shown "
                                                  "with their default display settings; the file is set aside with "
                                                  "\".damaged\" added to its name when the database is saved next.");
    case dbmsg::WriteExtensions:
        return QCoreApplication::translate("zev", "Unable to write the extensions file \"%s\".\nThe index is saved, "
                                                  "but not the extended display settings of its datasets.");
    default:
        return QString();
    }
}

QString CDatasetArchiveException::Text() const
{
    QString text = MessageText(m_messageNumber);
    // Every "%s" is replaced, wherever a translation places it.
    return text.replace(QLatin1String("%s"), AbbreviatePath(QDir::toNativeSeparators(m_fileName)));
}

// A path no longer than maxLength comes back unchanged. The file name is taken after the last '/'
// or '\\'. Example, with maxLength 30: "/home/user/projects/data/run.zvd" has 32 characters. The
// name "run.zvd" fits, the head is "/home/" and the tail is "/run.zvd". Since 6+3+8 is at most 30,
// the result is "/home/.../run.zvd".
QString AbbreviatePath(const QString& path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const QChar separator = QDir::separator();
    const qsizetype lastSeparator = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString fileName = lastSeparator >= 0 ? path.mid(lastSeparator + 1) : path;
    const QString ellipsis = QStringLiteral("...");
    // With no separator, or a name too long for "..." plus a separator, only the name is returned,
    // which may itself still exceed maxLength.
    if (lastSeparator < 0 || fileName.size() + ellipsis.size() + 1 >= maxLength)
        return fileName;
    // Keep the root and as much of the leading part as fits, then "...", then the name.
    const qsizetype firstSeparator = path.indexOf(separator, path.startsWith(separator) ? 1 : 0);
    const QString head = firstSeparator > 0 ? path.left(firstSeparator + 1) : QString();
    const QString tail = separator + fileName;
    if (head.size() + ellipsis.size() + tail.size() <= maxLength)
        return head + ellipsis + tail;
    // The head did not fit. The earlier check guarantees that "..." plus the separator and name
    // fit within maxLength.
    return ellipsis + tail;
}

} // namespace zev
