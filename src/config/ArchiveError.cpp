/*
 * Builds the exception text from a fixed cause name plus an optional UTF-8 detail, so BadClass
 * with detail "Foo" gives "bad class: Foo". It also supplies the translated text shown to the
 * user.
 */
#include "config/ArchiveError.h"

#include <QCoreApplication>

namespace zev {
namespace {

const char* CauseName(ArchiveError::Cause cause)
{
    switch (cause) {
    case ArchiveError::Cause::EndOfFile: return "end of file";
    case ArchiveError::Cause::BadIndex: return "bad index";
    case ArchiveError::Cause::BadClass: return "bad class";
    case ArchiveError::Cause::BadSchema: return "bad schema";
    }
    // Reached only for a value outside the four named causes.
    return "archive error";
}

} // namespace

ArchiveError::ArchiveError(Cause cause, QString detail)
    : m_cause(cause), m_detail(std::move(detail))
{
    m_what = QByteArray(CauseName(cause));
    if (!m_detail.isEmpty())
        m_what += ": " + m_detail.toUtf8();
}

const char* ArchiveError::what() const noexcept
{
    return m_what.constData();
}

QString ArchiveError::UnexpectedFormatText()
{
    return QCoreApplication::translate("zev", "Unexpected file format.");
}

} // namespace zev
