// zevpc-cli db report: the printed reports of stored datasets as one PDF,
// drawn by the same report code as the window's Print, without a display.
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

// "--index N..." takes every following number; `bad` when none follows.
std::optional<QList<int>> TakeRows(QStringList& arguments, bool& bad)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--index"));
    if (at < 0)
        return std::nullopt;
    QList<int> rows;
    qsizetype end = at + 1;
    for (; end < arguments.size(); ++end) {
        bool ok = false;
        const int row = arguments[end].toInt(&ok);
        if (!ok)
            break;
        rows << row;
    }
    arguments.remove(at, end - at);
    bad = rows.isEmpty();
    return rows;
}

// "--X VALUE": nullopt when absent, an empty text when the value is missing.
std::optional<QString> TakeValue(QStringList& arguments, const QString& name)
{
    const qsizetype at = arguments.indexOf(name);
    if (at < 0)
        return std::nullopt;
    const QString value = at + 1 < arguments.size() ? arguments[at + 1] : QString();
    arguments.remove(at, at + 1 < arguments.size() ? 2 : 1);
    return value;
}

int RunReport(QStringList arguments)
{
    const QString command = QStringLiteral("db report");
    bool badIndex = false;
    const auto rows = TakeRows(arguments, badIndex);
    int sub = 1;
    if (const auto subText = TakeValue(arguments, QStringLiteral("--sub"))) {
        bool ok = false;
        sub = subText->toInt(&ok);
        if (!ok || sub < 1) {
            PrintError(command + QStringLiteral(": --sub needs a sub-dataset number from 1"));
            return ExitUsage;
        }
    }
    const auto pdf = TakeValue(arguments, QStringLiteral("--pdf"));
    if (badIndex || !pdf || pdf->isEmpty() || arguments.size() != 1) {
        PrintError(command + QStringLiteral(": expected DB.zvd --pdf OUT.pdf [--index N...] [--sub S]"));
        return ExitUsage;
    }
    try {
        Database db;
        db.OpenDatabase(arguments[0]);
        const auto nodes = db.AllDatasets();
        QList<int> chosen;
        if (rows) {
            for (int row : *rows) {
                if (row < 1 || row > int(nodes.size())) {
                    PrintError(command + QStringLiteral(": no dataset in row %1").arg(row));
                    return ExitUsage;
                }
                chosen << row;
            }
        } else {
            for (int row = 1; row <= int(nodes.size()); ++row)
                chosen << row;
        }

        CEasyReport report;
        PrepareRemoteReport(report);
        int written = 0;
        int skipped = 0;
        const PdfResult result = WriteReportPdf(*pdf, report, [&](CEasyReport& out) {
            for (int row : chosen) {
                DatasetNode& node = *nodes[std::size_t(row - 1)];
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
        return skipped > 0 ? ExitFailure : ExitOk;
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return ExitFailure;
    }
}

const CliRegistrar reportRegistrar(
    {{QStringLiteral("db"), QStringLiteral("report")},
     QStringLiteral("Writes the printed reports of datasets (rows of db list, default all) into one PDF."),
     QStringLiteral("db report DB.zvd --pdf OUT.pdf [--index N...] [--sub S]"), RunReport, true});

} // namespace
} // namespace zev::cli
