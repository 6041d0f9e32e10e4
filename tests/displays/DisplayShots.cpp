// Pictures of every page over stored datasets of each type, with the
// dataset view options bar of that page beside it: run under a display
// with an output folder, e.g. `displays_shots /tmp/shots`.
#include "DisplayFixtures.h"

#include "../spectrum/SpectrumFixture.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DatasetLabels.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageSet.h"
#include "ui/remote/DatasetViewOptionsBar.h"
#include "ui/remote/PageFactory.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QTest>

#include <cmath>

using namespace zev;
using namespace zev::test;

namespace {

// Builds the stored dataset for one type name. Any name other than tab, utab, val or list falls
// through to the spectrum at the end, which is how main's "spec" entry is served.
std::unique_ptr<CDatasetData> Stored(const QString& type)
{
    // Two bands share the service name GSM 900, and the first of them has noise flag 1 instead of
    // 2, so the picture holds a service split over two bands and one differing flag.
    if (type == QLatin1String("tab"))
        return MakeTab(QStringLiteral("dBuV/m"),
                       {Band("FM Radio", 92.5f, 87.5, 108), Band("GSM 900", 101.2f, 925, 935, 1),
                        Band("GSM 900", 104.8f, 950, 960), Band("UMTS", 99.0f, 2110, 2170)},
                       107.3f, 88.0f);
    if (type == QLatin1String("utab")) {
        std::vector<UtabCellRecord> cells;
        // Codes are spread by (i*37+17)%512, so i=1 gives 54 and every code stays within 0..511.
        // Rows where i is a multiple of 3 get no cell name.
        for (int i = 0; i < 20; ++i)
            cells.push_back(Code((i * 37 + 17) % 512, -70.0f + float((i * 7) % 25), -60.0f + float(i % 9),
                                 i % 3 ? QStringLiteral("Cell %1").arg(i) : QString()));
        auto utab = MakeUtab(QStringLiteral("dBm"), cells, -42.0f, -38.0f);
        // 300 entries, one per second, following a sine of amplitude 3 dB around -45.
        for (int t = 0; t < 300; ++t)
            utab->History().push_back({float(t), float(-45.0 + 3.0 * std::sin(t / 20.0)), 1, 1, 0});
        utab->Parameter(label::Fcent)->SetFromText(QStringLiteral("2112800000"));
        utab->Parameter(label::YScaleRef)->SetFromText(QStringLiteral("-20"));
        utab->Parameter(label::YScaleRange)->SetFromText(QStringLiteral("60"));
        return utab;
    }
    if (type == QLatin1String("val")) {
        auto val = MakeVal(QStringLiteral("dBuV/m"), 112.4f);
        // 280 s of history against an observation time of 300 s, swinging 4 dB around 110.
        for (int t = 0; t < 280; ++t)
            val->History().push_back({float(t), float(110.0 + 4.0 * std::sin(t / 15.0)), 1, 1, 2});
        val->Parameter(label::ObservationTime)->SetFromText(QStringLiteral("300"));
        val->Parameter(label::Time)->SetFromText(QStringLiteral("14:05:12"));
        val->Parameter(label::YScaleRef)->SetFromText(QStringLiteral("130"));
        val->Parameter(label::YScaleRange)->SetFromText(QStringLiteral("40"));
        return val;
    }
    if (type == QLatin1String("list")) {
        std::vector<float> values;
        for (int i = 0; i < 40; ++i)
            values.push_back(float(-40.0 + 5.0 * std::sin(i / 4.0)));
        // 40 records 0.96 s apart span 38.4 s from 23:59:50, so the later rows wrap past midnight.
        auto list = MakeList(QStringLiteral("dBm"), values, 0.96, QStringLiteral("23:59:50"));
        // Records 3, 5 and 6 each get one flag changed, so each flag shows in a non-default state
        // somewhere in the list.
        list->Records()[3].noiseFlag = 1;
        list->Records()[5].averageFlag = 0;
        list->Records()[6].overdriveFlag = 0;
        return list;
    }
    std::vector<float> levels;
    // A -80 floor with two Gaussian peaks: 30 dB high at bin 120 (860 MHz with the 800 MHz start
    // and 500 kHz step) and 20 dB high at bin 300 (950 MHz).
    for (int i = 0; i < 400; ++i)
        levels.push_back(float(-80.0 + 30.0 * std::exp(-std::pow((i - 120) / 6.0, 2)) + 20.0 * std::exp(-std::pow((i - 300) / 4.0, 2))));
    auto spec = MakeSpectrum(levels, 8e8, 5e5);
    spec->Parameter(label::YScaleRef)->SetFromText(QStringLiteral("-20"));
    spec->Parameter(label::YScaleRange)->SetFromText(QStringLiteral("80"));
    return spec;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an argument the pictures go to the current folder; mkpath also creates any missing
    // parent folders.
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(out);
    // A new model, notifier and settings are built for each type, so no state from one dataset
    // reaches the next.
    for (const QString type : {"spec", "tab", "utab", "val", "list"}) {
        CDisplayModel model;
        Notifier notifier;
        CDisplaySettings settings;
        model.SetStoredDataset(Stored(type), settings);
        // One window for each page tab in the set the model gives for its stored dataset.
        for (const PageTab& tab : PageSetFor(model)) {
            QWidget window;
            window.resize(1200, 700);
            auto* layout = new QHBoxLayout(&window);
            auto* tabs = new QTabWidget(&window);
            // The page belongs to the tab widget and the bar to the window, so both are destroyed
            // with the stack window at the end of each pass.
            DisplayPage* page = PageFactory::Create(PageContext{model, notifier, nullptr}, tab.pageCode, tabs);
            tabs->addTab(page, tab.title);
            layout->addWidget(tabs, 1);
            // The lambda holds tab by reference; that is sound here because tab outlives the
            // window, and with it the bar, within the same pass.
            auto* bar = new CDatasetViewOptionsBarDlg(model, notifier, nullptr, [&tab] { return tab.pageCode; },
                                                      &window);
            bar->setFixedWidth(300);
            layout->addWidget(bar);
            window.setWindowTitle(QStringLiteral("stored %1 - %2").arg(type, tab.title));
            window.show();
            // The waits let the event loop lay out and paint before the display change hint, and
            // again before the grab.
            QTest::qWait(400);
            page->OnUpdate(HINT_DISPLAY_CHANGED, nullptr);
            QTest::qWait(300);
            const QString name = QStringLiteral("%1/stored-%2-%3.png")
                                     .arg(out, type, QString(tab.title).replace(QLatin1Char(' '), QLatin1Char('-')));
            window.grab().save(name);
            // The marker's highest peak, where the page has a marker.
            page->OnUpdate(HINT_MARKER_HIGHEST_PEAK, nullptr);
            QTest::qWait(300);
            // The second picture uses the same name with "-marker" added before the extension.
            window.grab().save(QString(name).replace(QStringLiteral(".png"), QStringLiteral("-marker.png")));
        }
    }
    return 0;
}
