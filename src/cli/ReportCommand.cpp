// zevpc-cli db report: the printed reports of stored datasets as one PDF,
// drawn by the same report code as the window's Print, without a display.
#include "CliArguments.h"
#include "CliCommand.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "remote/DisplayModel.h"
#include "report/CEasyReport.h"
#include "report/ReportOutput.h"
#include "report/sections/ReportSection.h"

#include <optional>

namespace zev::cli {
namespace {

// Options are taken out of arguments first, and then exactly one positional, the database path,
// must remain. Rows from ChosenRows are 1-based and index AllDatasets at row - 1. --sub is 1-based
// and applies to every chosen dataset.
int RunReport(QStringList arguments)
{
    const QString command = QStringLiteral("db report");
    bool badIndex = false;
    const auto rows = TakeIndexes(arguments, badIndex);
    int sub = 1;
    if (const auto subText = TakeValue(arguments, QStringLiteral("--sub"))) {
        bool ok = false;
        sub = subText->toInt(&ok);
        if (!ok || sub < 1)
            return UsageError(QStringLiteral("--sub needs a sub-dataset number from 1"));
    }
    // This is checked after --sub, so when both are wrong the --sub problem is the one reported.
    if (badIndex)
        return IndexUsageError();
    const auto pdf = TakeValue(arguments, QStringLiteral("--pdf"));
    if (!pdf || pdf->isEmpty())
        return UsageError(QStringLiteral("missing --pdf OUT.pdf"));
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd")}))
        return ExitUsage;
    Database db;
    if (!OpenDatabaseArgument(db, arguments[0]))
        return ExitFailure;
    const auto chosen = ChosenRows(db, rows);
    if (!chosen)
        return ExitUsage;
    try {
        const auto nodes = db.AllDatasets();
        CEasyReport report;
        PrepareRemoteReport(report);
        int written = 0;
        int skipped = 0;
        // The callback draws every page into the report that WriteReportPdf writes. written counts
        // the datasets drawn so far, which lets the first one skip the page break.
        const PdfResult result = WriteReportPdf(*pdf, report, [&](CEasyReport& out) {
            for (int row : *chosen) {
                DatasetNode& node = *nodes[std::size_t(row - 1)];
                // A dataset with too few sub-datasets is skipped instead of ending the run: --sub
                // 3 on a dataset with SubCount 2 is skipped.
                if (sub > node.header->SubCount()) {
                    PrintError(QStringLiteral("%1: row %2 skipped: the dataset has %3 sub-datasets")
                                   .arg(command)
                                   .arg(row)
                                   .arg(node.header->SubCount()));
                    ++skipped;
                    continue;
                }
                CDisplayModel model;
                try {
                    // A read failure skips only this dataset; the remaining rows are still drawn.
                    model.SetStoredDataset(db.ReadSubDataset(node, sub - 1), node.header->Settings());
                } catch (const CDatasetArchiveException& e) {
                    PrintError(QStringLiteral("%1: row %2 skipped: %3").arg(command).arg(row).arg(e.Text()));
                    ++skipped;
                    continue;
                }
                // Each dataset begins on a page of its own.
                if (written > 0)
                    out.NewPage();
                AddDatasetReport(out, ReportContext{model, nullptr, false});
                ++written;
            }
        });
        if (!result.ok) {
            PrintError(result.errorText);
            return ExitFailure;
        }
        PrintOut(QStringLiteral("%1 datasets, %2 pages written to %3").arg(written).arg(result.pageCount).arg(*pdf));
        // Any skipped dataset makes the exit code a failure, even though the PDF was written.
        return skipped > 0 ? ExitFailure : ExitOk;
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return ExitFailure;
    }
}

const CliRegistrar reportRegistrar(
    {{QStringLiteral("db"), QStringLiteral("report")},
     QStringLiteral("Writes the printed reports of datasets (rows of db list, default all) into one PDF."),
     QStringLiteral("DB.zvd --pdf OUT.pdf [--index N...] [--sub S]"), RunReport, true});

} // namespace
} // namespace zev::cli
