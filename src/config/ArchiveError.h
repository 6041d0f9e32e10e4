#pragma once

#include <QString>

#include <exception>

namespace zev {

// A failure while reading or writing a binary archive. The causes follow the
// archive conventions of the program's files; every cause met while loading a
// document is shown to the user as "Unexpected file format.".
class ArchiveError : public std::exception {
public:
    enum class Cause {
        EndOfFile,   // the data ends inside a value
        BadIndex,    // a count, index or checksum is out of range
        BadClass,    // an unknown class name in an object record
        BadSchema,   // a known class with an unexpected schema number
    };

    explicit ArchiveError(Cause cause, QString detail = QString());

    Cause cause() const { return m_cause; }
    // Internal detail for diagnostics (never shown in place of the user text).
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override;

    // The text shown to the user when a document cannot be loaded.
    static QString UnexpectedFormatText();

private:
    Cause m_cause;
    QString m_detail;
    QByteArray m_what;
};

} // namespace zev
