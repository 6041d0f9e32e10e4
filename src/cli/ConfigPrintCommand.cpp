// zevpc-cli config print: the printed report of a configuration or library
// file as a PDF, drawn by the same report code as the window's Print.
#include "CliCommand.h"

#include "config/ArchiveError.h"
#include "config/ConfigDocument.h"
#include "config/report/ConfigReport.h"

#include <QFileInfo>

#include <memory>

namespace zev::cli {
namespace {

int RunPrint(QStringList arguments)
{
    const bool gainView = arguments.removeAll(QStringLiteral("--gain")) > 0;
    const qsizetype at = arguments.indexOf(QStringLiteral("--pdf"));
    if (at < 0 || at + 1 >= arguments.size() || arguments[at + 1].isEmpty())
        return UsageError(QStringLiteral("missing --pdf OUT.pdf"));
    const QString pdf = arguments[at + 1];
    arguments.remove(at, 2);
    if (!ExpectPositionals(arguments, {QStringLiteral("FILE")}))
        return ExitUsage;
    const QString path = arguments[0];
    // ".zvc" files are configurations, every other file a library (as
    // "config show" reads them).
    std::unique_ptr<CAbstractConfigDoc> document;
    if (QFileInfo(path).suffix().compare(QLatin1String("zvc"), Qt::CaseInsensitive) == 0)
        document = std::make_unique<CConfigDoc>();
    else
        document = std::make_unique<CLibraryDoc>();
    try {
        document->Load(path);
    } catch (const ArchiveError&) {
        PrintError(ArchiveError::UnexpectedFormatText());
        return ExitFailure;
    } catch (const DocumentFileError& error) {
        PrintError(QStringLiteral("%1 (%2)").arg(error.message(), error.path()));
        return ExitFailure;
    }
    const PdfResult result = WriteConfigReportPdf(pdf, *document, QStringLiteral(ZEVPC_VERSION), gainView);
    if (!result.ok) {
        PrintError(result.errorText);
        return ExitFailure;
    }
    PrintOut(QStringLiteral("%1 written to %2 (pages: %3)").arg(ConfigReportTitle(*document), pdf).arg(result.pageCount));
    return ExitOk;
}

const CliRegistrar printRegistrar(
    {{QStringLiteral("config"), QStringLiteral("print")},
     QStringLiteral("Writes the printed report of a configuration or library file (.zvc: configuration, else "
                    "library) into a PDF; --gain shows antenna points as gain."),
     QStringLiteral("FILE --pdf OUT.pdf [--gain]"), RunPrint, true});

} // namespace
} // namespace zev::cli
