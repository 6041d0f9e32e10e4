// The "Mode Options" bar and its dialogs as widgets, over an instrument
// state filled here (no instrument needed).
#include "SessionFixture.h"

#include "core/Hints.h"
#include "link/CommandNames.h"
#include "link/ParameterTable.h"
#include "remote/ModeOptionModel.h"
#include "ui/remote/ModeOptionsBar.h"
#include "ui/remote/UmtsCodeDialog.h"
#include "ui/remote/ValueEditDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The results are not asserted here. Each query passed must be in the parameter table or the limit
// table, because the limit row is used without a null check.
void Answer(InstrumentState& state, const char* query, const char* answer)
{
    if (const ParameterRow* row = ParameterForQuery(query)) {
        state.SetParameter(row->label, row->descriptor, row->decimals, answer);
        return;
    }
    const LimitRow* limit = LimitForQuery(query);
    state.SetLimit(limit->label, limit->descriptor, answer);
}

// A session that is never connected: the bar shows what the state holds.
class BarFixture {
public:
    // Members are initialised in declaration order, so settings, status, prompt and view exist
    // before the session uses them, and status exists before the prompt takes it. The context
    // holds the session's link, state, notifier, connection and the prompt, with its five
    // remaining slots left empty. Only spectrum-mode answers plus "RMS" for the detector are
    // stored.
    BarFixture()
        : session(settings.Store(), prompt, view, status),
          context{session.Link(), session.State(), session.Notify(), session.Connect(), prompt, {}, {}, {}, {}, {}}
    {
        InstrumentState& s = session.State();
        s.mode = InstrumentState::ModeSpectrum;
        Answer(s, cmd::MR_Q, "-20");
        Answer(s, cmd::MR_LIMITS_Q, "-60,40");
        Answer(s, cmd::MR_AUTO_Q, "OFF");
        Answer(s, cmd::RBW_Q, "100000");
        Answer(s, cmd::RBW_AUTO_Q, "ON");
        Answer(s, cmd::F_MIN_Q, "1e+08");
        Answer(s, cmd::F_MAX_Q, "3e+09");
        Answer(s, cmd::F_CENT_Q, "1.55e+09");
        Answer(s, cmd::F_LIMITS_Q, "9000,6e+09");
        Answer(s, cmd::F_MODE_Q, "MIN_MAX");
        Answer(s, cmd::TRACE_Q, "ACT");
        Answer(s, cmd::UNIT_Q, "dBm");
        Answer(s, cmd::DETECT_Q, "RMS");
    }

    TestSettings settings;
    RecordingStatus status;
    RecordingPrompt prompt{status};
    RecordingView view;
    InstrumentSession session;
    ModeOptionContext context;
};

// Each section is flattened into its title followed by "label=value" lines. A combo box in column
// 1 appends its current text, giving lines such as "Unit=dBm". The MR Search row reads "=" because
// neither column has text and column 1 has no combo box.
QStringList Shown(const QTreeWidget& grid)
{
    QStringList lines;
    for (int i = 0; i < grid.topLevelItemCount(); ++i) {
        const QTreeWidgetItem* section = grid.topLevelItem(i);
        lines << section->text(0);
        for (int j = 0; j < section->childCount(); ++j) {
            const QTreeWidgetItem* item = section->child(j);
            QString line = item->text(0) + QLatin1Char('=') + item->text(1);
            if (auto* box = qobject_cast<QComboBox*>(grid.itemWidget(const_cast<QTreeWidgetItem*>(item), 1)))
                line += box->currentText();
            lines << line;
        }
    }
    return lines;
}

// The mode change becomes visible only after HINT_SEQUENCE_END. Time mode then shows Detector and
// Fcent and drops Fmin and Zoom. HINT_SEQUENCE_BEGIN disables the grid, and HINT_DISCONNECTED
// removes every section.
TEST(ModeOptionsBar, ShowsTheRowsOfTheCurrentMode)
{
    BarFixture f;
    ModeOptionsBar bar(f.context);
    const QStringList spectrum = Shown(*bar.Grid());
    EXPECT_EQ(spectrum.mid(0, 4), QStringList({"Main Parameters", "Meas. Range=-20.00 dBm",
                                               "Automatic Measurement Range=OFF", "="}));
    EXPECT_TRUE(spectrum.contains("Fmin=100 MHz"));
    EXPECT_TRUE(spectrum.contains("Frequency Selected By=Fmin/Fmax"));
    EXPECT_TRUE(spectrum.contains("Unit=dBm"));
    EXPECT_TRUE(spectrum.contains("Zoom"));

    // A mode switch shows its rows once its sequence has ended.
    f.session.State().mode = InstrumentState::ModeTime;
    f.session.Notify().Broadcast(HINT_SEQUENCE_END);
    const QStringList time = Shown(*bar.Grid());
    EXPECT_TRUE(time.contains("Detector=RMS"));
    EXPECT_TRUE(time.contains("Fcent=1.55 GHz"));
    EXPECT_FALSE(time.contains("Fmin=100 MHz"));
    EXPECT_FALSE(time.contains("Zoom"));

    // Disabled while a sequence runs, emptied when the link closes.
    f.session.Notify().Broadcast(HINT_SEQUENCE_BEGIN);
    EXPECT_FALSE(bar.Grid()->isEnabled());
    f.session.Notify().Broadcast(HINT_DISCONNECTED);
    EXPECT_EQ(bar.Grid()->topLevelItemCount(), 0);
}

// 100e6 Hz opens as "100" in MHz. 7 GHz is refused: the prompt receives the message prefixed with
// "Fmin" and the dialog is not accepted. 9 kHz is accepted and Value() returns hertz.
TEST(ValueEditDialog, OutOfRangeKeepsTheDialogOpenWithTheMessage)
{
    BarFixture f;
    ValueEditDialog dialog(ValueEditDialog::Kind::Frequency, "Fmin", 100e6, "Hz", ValueLimits{true, 9000.0, 6e9}, f.prompt);
    EXPECT_EQ(dialog.windowTitle(), "Edit Frequency");
    EXPECT_EQ(dialog.NumberEdit()->text(), "100");
    EXPECT_EQ(dialog.UnitBox()->currentText(), "MHz");
    dialog.NumberEdit()->setText("7");
    dialog.UnitBox()->setCurrentIndex(0); // GHz
    EXPECT_FALSE(dialog.TryAccept());
    EXPECT_EQ(f.prompt.texts, QStringList({"Fmin: Invalid Input: Legal values range from 9 kHz to 6 GHz."}));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    dialog.NumberEdit()->setText("9");
    dialog.UnitBox()->setCurrentIndex(2); // kHz, the lower limit exactly
    EXPECT_TRUE(dialog.TryAccept());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialog.Value(), 9000.0);
}

// 120 s opens as 2 min. Typing "90" with seconds gives 90.0. The Value kind has no unit box.
// Prompt texts accumulate across dialogs, so the level refusal is at index 0 and the integer
// refusal at index 1. "2.5" gets the integer range message.
TEST(ValueEditDialog, TimeAndValueKinds)
{
    BarFixture f;
    ValueEditDialog time(ValueEditDialog::Kind::Time, "Observation Time", 120.0, "s", ValueLimits{true, 60.0, 3600.0}, f.prompt);
    EXPECT_EQ(time.windowTitle(), "Edit Time");
    EXPECT_EQ(time.UnitBox()->currentText(), "min");
    EXPECT_EQ(time.NumberEdit()->text(), "2");
    time.NumberEdit()->setText("90");
    time.UnitBox()->setCurrentIndex(1); // s
    EXPECT_TRUE(time.TryAccept());
    EXPECT_DOUBLE_EQ(time.Value(), 90.0);

    ValueEditDialog level(ValueEditDialog::Kind::Value, "Meas. Range", -20.0, "dBm", ValueLimits{true, -60.0, 40.0}, f.prompt);
    EXPECT_EQ(level.windowTitle(), "Edit Value");
    EXPECT_EQ(level.UnitBox(), nullptr);
    level.NumberEdit()->setText("41");
    EXPECT_FALSE(level.TryAccept());
    EXPECT_EQ(f.prompt.texts.value(0), "Meas. Range: Invalid Input: Legal values range from -60.00 dBm to 40.00 dBm.");

    ValueEditDialog service(ValueEditDialog::Kind::Integer, "Sel. First Service", 2.0, QString(), ValueLimits{true, 1.0, 20.0}, f.prompt);
    EXPECT_EQ(service.windowTitle(), "Edit Value");
    service.NumberEdit()->setText("2.5");
    EXPECT_FALSE(service.TryAccept());
    EXPECT_EQ(f.prompt.texts.value(1), "Sel. First Service: Invalid Input: Legal values range from 1 to 20.");
    service.NumberEdit()->setText("4");
    EXPECT_TRUE(service.TryAccept());
    EXPECT_DOUBLE_EQ(service.Value(), 4.0);
}

// Choices are returned in the order given, not sorted by code. InvertChecks flips every entry.
// CheckHighlighted leaves only the highlighted entry checked, so entry 1, which was checked, is
// cleared. CheckAll then checks every entry.
TEST(UmtsCodeDialog, ButtonsAndChoicesInListOrder)
{
    UmtsCodeDialog dialog({{260, true}, {12, false}, {77, true}});
    EXPECT_EQ(dialog.windowTitle(), "Select Menu");
    dialog.InvertChecks();
    auto choices = dialog.Choices();
    ASSERT_EQ(choices.size(), 3u);
    EXPECT_EQ(choices[0].code, 260);
    EXPECT_FALSE(choices[0].selected);
    EXPECT_TRUE(choices[1].selected);
    EXPECT_FALSE(choices[2].selected);
    dialog.List()->item(2)->setSelected(true);
    dialog.CheckHighlighted();
    choices = dialog.Choices();
    EXPECT_FALSE(choices[0].selected);
    EXPECT_FALSE(choices[1].selected);
    EXPECT_TRUE(choices[2].selected);
    dialog.CheckAll();
    for (const auto& choice : dialog.Choices())
        EXPECT_TRUE(choice.selected);
}

} // namespace
