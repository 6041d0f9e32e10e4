// The remote view: the page set per dataset type, the mode box and the
// order in which notifications reach pages and bars.
#include "SessionFixture.h"

#include "core/Hints.h"
#include "data/DatasetTypes.h"
#include "data/HistoryData.h"
#include "data/ValData.h"
#include "remote/RemoteOperation.h"
#include "ui/remote/CDatabaseView.h"

#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// Selects how a test case hands its dataset to the model: Live goes through ApplyLiveDataset,
// Stored and StoredWithHistory go through SetStoredDataset, and StoredWithHistory also gets one
// history record from Make.
enum class Shown { Live, Stored, StoredWithHistory };

// One row of the page table: name becomes the test's suffix, titles and codes are the expected tab
// texts and page codes in tab order, and codes.front() is the page expected to be current after
// the first broadcast.
struct PageCase {
    const char* name;
    int type;
    Shown shown;
    QStringList titles;
    std::vector<int> codes;
};

class PageSet : public ::testing::TestWithParam<PageCase> {};

// Builds a dataset with default parameters; withHistory casts it to CHistoryData, so it is set
// only for a type whose data is one (the table uses it with TypeVal alone).
std::unique_ptr<CDatasetData> Make(int type, bool withHistory)
{
    auto data = CreateData(type);
    data->CreateDefaultParameters();
    if (withHistory)
        static_cast<CHistoryData&>(*data).History().push_back(HistoryRecord{0.0f, 1.0f, 1, 1, 2});
    return data;
}

QStringList Titles(const QTabWidget& tabs)
{
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    return titles;
}

} // namespace

// The view's tabs are checked only after HINT_DISPLAY_CHANGED has been broadcast following each
// model change; clearing the model and broadcasting again must leave no tabs and PAGE_NONE as the
// current page.
TEST_P(PageSet, TabsFollowTheDatasetTypeAndItsHistory)
{
    const PageCase& c = GetParam();
    Notifier notifier;
    CDisplayModel model;
    CDatabaseView view(model, notifier, nullptr);
    if (c.shown == Shown::Live)
        model.ApplyLiveDataset(Make(c.type, false), 0);
    else
        model.SetStoredDataset(Make(c.type, c.shown == Shown::StoredWithHistory), CDisplaySettings());
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(Titles(*view.Tabs()), c.titles);
    std::vector<int> codes;
    for (int i = 0; i < view.Tabs()->count(); ++i)
        codes.push_back(view.Page(i)->PageCode());
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(view.CurrentPageCode(), c.codes.front());

    model.Clear();
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(view.Tabs()->count(), 0);
    EXPECT_EQ(view.CurrentPageCode(), PAGE_NONE);
}

// The table shows history deciding the Val pages: stored without history gives Value (10) only,
// while stored with history gives Value, Graph and Mixed (10, 11, 12), as live does. A stored Utab
// loses Mixed and Graph (7, 9).
INSTANTIATE_TEST_SUITE_P(
    Types, PageSet,
    ::testing::Values(
        PageCase{"Spec", TypeSpec, Shown::Stored, {"Spectrum", "Peak Table"}, {2, 3}},
        PageCase{"Tab", TypeTab, Shown::Live, {"Safety Evaluation"}, {4}},
        PageCase{"List", TypeList, Shown::Stored, {"List"}, {13}},
        PageCase{"ValLive", TypeVal, Shown::Live, {"Value", "Graph", "Mixed"}, {10, 11, 12}},
        PageCase{"ValStored", TypeVal, Shown::Stored, {"Value"}, {10}},
        PageCase{"ValStoredHistory", TypeVal, Shown::StoredWithHistory, {"Value", "Graph", "Mixed"}, {10, 11, 12}},
        PageCase{"UtabLive", TypeUtab, Shown::Live, {"Table", "Bar Graph", "Mixed", "Value", "Graph"}, {5, 6, 7, 8, 9}},
        PageCase{"UtabStored", TypeUtab, Shown::Stored, {"Table", "Bar Graph", "Value"}, {5, 6, 8}}),
    [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

// A second dataset of the same type must keep the very same page widgets and the chosen tab (index
// 1, Peak Table); a new type rebuilds the pages but reuses the remembered index.
TEST(DatabaseView, KeepsPagesForTheSameTypeAndRemembersTheTab)
{
    Notifier notifier;
    CDisplayModel model;
    CDatabaseView view(model, notifier, nullptr);
    model.ApplyLiveDataset(Make(TypeSpec, false), 0);
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    view.Tabs()->setCurrentIndex(1);
    QWidget* first = view.Tabs()->widget(0);
    model.ApplyLiveDataset(Make(TypeSpec, false), 1000);
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    // Comparing widget pointers shows that the page set was kept, not rebuilt with equal titles.
    EXPECT_EQ(view.Tabs()->widget(0), first);
    EXPECT_EQ(view.CurrentPageCode(), PAGE_PEAK_TABLE);

    // Another type builds a new set; the remembered index still applies.
    model.ApplyLiveDataset(Make(TypeVal, false), 2000);
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    // Index 1 carried over from Peak Table lands on the second live Val tab, Graph.
    EXPECT_EQ(view.CurrentPageCode(), PAGE_TIME_GRAPH);
    // Out of range: the first tab.
    model.SetSelectedPage(4);
    model.ApplyLiveDataset(Make(TypeTab, false), 3000);
    notifier.Broadcast(HINT_DISPLAY_CHANGED);
    EXPECT_EQ(view.CurrentPageCode(), PAGE_SAFETY);
}

// The bars are registered in the order options, database, mode, but the broadcast must reach them
// as database, mode, options; each expected string holds HINT_TICK's number as the receiver gets
// it.
TEST(DatabaseView, NotificationsReachTheBarsInTheirOrder)
{
    Notifier notifier;
    CDisplayModel model;
    CDatabaseView view(model, notifier, nullptr);
    std::vector<QString> calls;
    view.SetBarReceiver(CDatabaseView::DatasetViewOptionsBar, [&](int hint, void*) {
        calls.push_back(QStringLiteral("options %1").arg(hint));
    });
    view.SetBarReceiver(CDatabaseView::DatabaseBar, [&](int hint, void*) {
        calls.push_back(QStringLiteral("database %1").arg(hint));
    });
    view.SetBarReceiver(CDatabaseView::ModeOptionsBar, [&](int hint, void*) {
        calls.push_back(QStringLiteral("mode %1").arg(hint));
    });
    notifier.Broadcast(HINT_TICK);
    EXPECT_EQ(calls, (std::vector<QString>{"database 15", "mode 15", "options 15"}));
}

TEST(DatabaseView, ModeBoxShowsTheInstrumentModeAfterASequence)
{
    SessionFixture f(Sims{});
    // Unlike the bare model in the other tests, the view here works with a RemoteOperation built
    // on the fixture's link, state, notifier, connection and prompt, and it takes its model from
    // that operation.
    RemoteOperation remote(f.Session().Link(), f.State(), f.Session().Notify(), f.Conn(), f.prompt);
    CDatabaseView view(remote.Model(), f.Session().Notify(), &remote);
    // Before the first sequence has ended, the mode box stays empty; it is filled on
    // HINT_SEQUENCE_END from the state's mode.
    EXPECT_EQ(view.ModeCombo()->count(), 0);
    f.State().mode = InstrumentState::ModeTime;
    f.Session().Notify().Broadcast(HINT_SEQUENCE_END);
    QStringList entries;
    for (int i = 0; i < view.ModeCombo()->count(); ++i)
        entries << view.ModeCombo()->itemText(i);
    EXPECT_EQ(entries, QStringList({"Spectrum Analysis", "Safety Evaluation", "UMTS P-CPICH Demodulation",
                                    "Time Analysis"}));
    EXPECT_EQ(view.ModeCombo()->currentText(), "Time Analysis");
    // The item data holds the mode value itself, so a selection can be mapped back to
    // InstrumentState's mode without using the text.
    EXPECT_EQ(view.ModeCombo()->currentData().toInt(), InstrumentState::ModeTime);

    f.Session().Notify().Broadcast(HINT_DISCONNECTED);
    EXPECT_EQ(view.ModeCombo()->count(), 0);
    // Disconnected: nothing can be switched, held or toggled.
    EXPECT_FALSE(view.HoldButton()->isEnabled());
    EXPECT_FALSE(view.ModeCombo()->isEnabled());
}
