#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace zev {

// Message numbers of the database layer.
namespace dbmsg {
constexpr int ReadIndex = 1;
constexpr int WriteIndex = 2;
constexpr int CreateTemporary = 150;
constexpr int OpenTemporary = 151;
constexpr int OpenDataset = 152;
constexpr int ReadDataset = 153;
constexpr int WriteDataset = 154;
constexpr int OpenIndex = 155;
constexpr int WriteTemporary = 156;
constexpr int ExtractFromZip = 157;
constexpr int FindIndexInZip = 158;
constexpr int OverwriteIndex = 196;
constexpr int AddToZip = 197;
constexpr int WriteZip = 216;
constexpr int Rebuild = 227;
constexpr int DatasetDirectoryExists = 416;
constexpr int CreateDataDirectory = 676;
// The sidecar file beside the index (this program's own messages).
constexpr int ReadExtensions = 1901;
constexpr int WriteExtensions = 1902;
} // namespace dbmsg

// A failure of the database files: a message number and, for messages that
// name one, a file name. The text is the message with the file name (shortened
// to 30 characters) in place of "%s".
class CDatasetArchiveException : public std::exception {
public:
    explicit CDatasetArchiveException(int messageNumber, QString fileName = QString());

    int MessageNumber() const { return m_messageNumber; }
    const QString& FileName() const { return m_fileName; }
    QString Text() const;
    const char* what() const noexcept override { return m_what.constData(); }

    // The message text of a number, with "%s" left in place; empty when unknown.
    static QString MessageText(int messageNumber);

private:
    int m_messageNumber;
    QString m_fileName;
    QByteArray m_what;
};

// Shortens a path to at most maxLength characters by eliding leading
// directories; the file name itself is always kept.
QString AbbreviatePath(const QString& path, int maxLength = 30);

} // namespace zev
