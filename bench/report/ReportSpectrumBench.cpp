// The printed report of a stored 100,000-point spectrum against a 1,000-point
// one: laying out the sections and writing the PDF. The chart is reduced to
// what a page can show, so the ratio should stay near 1 (goal: at most 2).
// Runs offscreen.
#include "../BestTime.h"
#include "../SyntheticSpectrum.h"

#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "report/CEasyReport.h"
#include "report/ReportOutput.h"
#include "report/sections/ReportSection.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>

#include <cstdio>
#include <memory>

namespace {

constexpr int kRepetitions = 15;

// Best time of one report (layout and PDF) of a stored spectrum.
double ReportMilliseconds(std::size_t points)
{
    zev::CDisplayModel model;
    model.SetStoredDataset(zev::bench::MakeSpectrum(points), zev::CDisplaySettings());
    qint64 bytes = 0;
    const double best = zev::bench::BestMilliseconds(kRepetitions, [&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setResolution(600);
        zev::CEasyReport report;
        report.SetTitle(zev::RemoteReportTitle());
        report.Start(zev::ReportPageSize(writer));
        zev::AddDatasetReport(report, zev::ReportContext{model, nullptr, false});
        zev::PrintReport(report, writer);
        bytes = buffer.size();
    });
    std::printf("%zu points: %.3f ms, %lld bytes of PDF\n", points, best, static_cast<long long>(bytes));
    return best;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const double small = ReportMilliseconds(1000);
    const double large = ReportMilliseconds(100000);
    std::printf("report 100,000 / 1,000 points: ratio %.2f (goal at most 2)\n", large / small);
    return 0;
}
