/*
 * Keeps one process-wide table from lower-cased extension to document factory, and each template
 * takes its document from that table when it is constructed. A template's document string holds
 * newline-separated parts read by index; a missing part comes back empty.
 */
#include "DocumentTemplate.h"

#include <QFileInfo>
#include <QHash>
#include <QStringList>

namespace zev {
namespace {

QHash<QString, DocumentBackendFactory>& Factories()
{
    // A function-local static is built on first use, whatever order the registrations run in.
    static QHash<QString, DocumentBackendFactory> factories;
    return factories;
}

} // namespace

void RegisterDocumentBackend(const QString& extension, DocumentBackendFactory factory)
{
    Factories().insert(extension.toLower(), std::move(factory));
}

DocumentBackendFactory DocumentBackendFor(const QString& extension)
{
    return Factories().value(extension.toLower());
}

CZEVPCDocTemplate::CZEVPCDocTemplate(int workingMode, int stringId, const QString& documentString)
    : m_mode(workingMode), m_stringId(stringId), m_documentString(documentString)
{
    if (const DocumentBackendFactory factory = DocumentBackendFor(Extension()))
        m_document = factory();
}

QString CZEVPCDocTemplate::Part(int index) const
{
    return m_documentString.split(QLatin1Char('\n')).value(index);
}

QString CZEVPCDocTemplate::FilterName() const
{
    return Part(3);
}

QString CZEVPCDocTemplate::Extension() const
{
    return Part(4);
}

QString CZEVPCDocTemplate::FileTypeId() const
{
    return Part(5);
}

QString CZEVPCDocTemplate::FileTypeName() const
{
    return Part(6);
}

bool CZEVPCDocTemplate::MatchesPath(const QString& path) const
{
    // An empty extension matches no path rather than every path.
    return !Extension().isEmpty() && path.endsWith(Extension(), Qt::CaseInsensitive);
}

} // namespace zev
