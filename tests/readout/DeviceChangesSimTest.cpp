// Deleting and re-commenting the instrument's stored datasets, and the
// messages of the list read.
#include "ReadoutFixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev;
using namespace zev::test;

namespace {

// The prompt texts are compared verbatim, so these strings must match character for character,
// including the trailing spaces of the question.
const QString kInternalError = QStringLiteral("Unable to continue current task due to an internal error.");
const QString kDeleteQuestion = QStringLiteral("Are you sure you want to delete the selected datasets?    ");

QStringList Comments(const DeviceDatasetList& list)
{
    // The comments are collected in the list's entry order, which the comment test compares by
    // position.
    QStringList comments;
    for (const DeviceDatasetEntry& entry : list.Entries())
        comments << entry.header->Comment();
    return comments;
}

QStringList Types(const DeviceDatasetList& list)
{
    QStringList types;
    for (const DeviceDatasetEntry& entry : list.Entries())
        types << entry.header->TypeKeyword();
    return types;
}

// One deletion scenario: which entries are chosen, how the confirmation is answered, and what must
// be sent and left.
struct DeletionCase {
    const char* name;
    std::vector<int> indexes; // empty: every entry
    PromptAnswer answer;
    QStringList sent;         // deletion commands, in order
    QStringList remaining;    // types listed afterwards
};

// GoogleTest uses this to print the case by name in failure messages, instead of dumping the
// struct's bytes.
void PrintTo(const DeletionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DeletionTest : public ::testing::TestWithParam<DeletionCase> {};

TEST_P(DeletionTest, ClearsTheSelectionThenReadsTheListAgain)
{
    const DeletionCase& c = GetParam();
    // An empty index list stands for choosing everything. Otherwise, each listed index is added to
    // an empty selection.
    IndexSelection chosen = c.indexes.empty() ? IndexSelection::All() : IndexSelection();
    for (int index : c.indexes)
        chosen.AddIndex(index);
    ReadoutRun run({"--datasets", "SPEC,TAB,LIST,VAL,UTAB"}, chosen);
    run.f.prompt.answer = c.answer;
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Deletion));
    EXPECT_EQ(run.f.prompt.questions, QStringList{kDeleteQuestion});

    QStringList clears;
    int lists = 0;
    // Each "DL_CLR" line must fall after the first "DL_NUMBER?" and before any second one, so that
    // deletion sits between the two list reads.
    for (const QString& line : run.DatasetCommands()) {
        if (line.startsWith(QLatin1String("DL_CLR")))
            clears << line;
        // Clearing happens between the two list reads, never after.
        if (line == QLatin1String("DL_NUMBER?")) {
            ++lists;
        } else if (line.startsWith(QLatin1String("DL_CLR"))) {
            EXPECT_EQ(lists, 1) << line.toStdString();
        }
    }
    EXPECT_EQ(clears, c.sent);
    // Any answer but Yes ends as Cancelled after the first list read, with nothing cleared and no
    // second read.
    if (c.answer != PromptAnswer::Yes) {
        EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Cancelled);
        EXPECT_EQ(lists, 1);
        return;
    }
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Completed);
    EXPECT_EQ(lists, 2);
    EXPECT_EQ(Types(run.readout.List()), c.remaining);
}

// Choosing all five indexes one by one still yields "DL_CLR_ALL". Indexes 4 and 2 are sent in
// rising order, which leaves SPEC, LIST and UTAB after TAB and VAL are gone.
INSTANTIATE_TEST_SUITE_P(
    Selections, DeletionTest,
    ::testing::Values(
        DeletionCase{"every entry", {}, PromptAnswer::Yes, {"DL_CLR_ALL"}, {}},
        DeletionCase{"every entry by index", {5, 4, 3, 2, 1}, PromptAnswer::Yes, {"DL_CLR_ALL"}, {}},
        DeletionCase{"some, increasing", {4, 2}, PromptAnswer::Yes, {"DL_CLR 2", "DL_CLR 4"}, {"SPEC", "LIST", "UTAB"}},
        DeletionCase{"answered No", {1}, PromptAnswer::No, {}, {}}));

TEST(CommentChangeTest, SendsIndexAndTextThenShowsTheNewList)
{
    IndexSelection chosen;
    chosen.AddIndex(3);
    chosen.AddIndex(1);
    chosen.SetComment(QStringLiteral("Roof, north"));
    {
        // A comma would split the list entry: the change is refused unsent.
        ReadoutRun run({"--datasets", "SPEC,TAB,VAL"}, chosen);
        // Run returns true even though the task fails. The result is read from Outcome, not from
        // Run.
        ASSERT_TRUE(run.Run(DeviceDatasetTask::CommentChange));
        EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Failed);
        EXPECT_TRUE(run.DatasetCommands().filter(QRegularExpression("^DL_COMMENT ")).isEmpty());
    }
    chosen.SetComment(QStringLiteral("Roof north side"));
    ReadoutRun run({"--datasets", "SPEC,TAB,VAL", "--firmware", "V1.4.2"}, chosen);
    ASSERT_TRUE(run.Run(DeviceDatasetTask::CommentChange));
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Completed);
    // The comment is sent once per chosen index in rising order, 1 then 3, although 3 was added
    // first.
    EXPECT_EQ(run.DatasetCommands().filter(QRegularExpression("^DL_COMMENT ")),
              QStringList({"DL_COMMENT 1,Roof north side", "DL_COMMENT 3,Roof north side"}));
    // Read again on firmware 1.4, the comments come from "DL_COMMENT?".
    EXPECT_EQ(run.DatasetCommands().filter("DL_COMMENT?").size(), 6);
    // Entry 2 was not chosen, so it keeps its existing comment.
    EXPECT_EQ(Comments(run.readout.List()), QStringList({"Roof north side", "Site 2", "Roof north side"}));
}

// One list-read failure: the instrument's options, the single message expected, the outcome, and
// the exact commands sent up to where it stopped.
struct MessageCase {
    const char* name;
    QStringList simArguments;
    QString message;
    DeviceDatasetOutcome outcome;
    QStringList sent;
};

void PrintTo(const MessageCase& c, std::ostream* os)
{
    *os << c.name;
}

class ListMessageTest : public ::testing::TestWithParam<MessageCase> {};

TEST_P(ListMessageTest, EndsTheSequenceWithItsMessage)
{
    const MessageCase& c = GetParam();
    ReadoutRun run(c.simArguments);
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.f.prompt.texts, QStringList{c.message});
    EXPECT_EQ(run.readout.Outcome(), c.outcome);
    EXPECT_EQ(run.DatasetCommands(), c.sent);
    // No dataset reaches the database when the read ends with a message, and the sequence's target
    // is cleared afterwards.
    EXPECT_TRUE(run.database.AllDatasets().empty());
    EXPECT_FALSE(run.f.Session().Link().Sequence().Target());
}

// Each garbage case stops at the first bad answer: after the count, after the first "DL_INFO?", or
// after the first body once both headers were read.
INSTANTIATE_TEST_SUITE_P(
    Answers, ListMessageTest,
    ::testing::Values(
        MessageCase{"no datasets", {"--datasets", "NONE"}, "There are no datasets stored on the device.",
                    DeviceDatasetOutcome::NoDatasets, {"DL_NUMBER?"}},
        MessageCase{"count is garbage", {"--garbage", "DL_NUMBER?"}, kInternalError, DeviceDatasetOutcome::Failed,
                    {"DL_NUMBER?"}},
        MessageCase{"entry is garbage", {"--datasets", "SPEC,TAB", "--garbage", "DL_INFO?"}, kInternalError,
                    DeviceDatasetOutcome::Failed, {"DL_NUMBER?", "DL_INFO? 1"}},
        MessageCase{"body is garbage", {"--datasets", "SPEC,TAB", "--garbage", "DL_DATA?"}, kInternalError,
                    DeviceDatasetOutcome::Failed, {"DL_NUMBER?", "DL_INFO? 1", "DL_INFO? 2", "DL_DATA? 1,1"}}));

TEST(SelectionTest, CancelledSelectionSendsNothingMore)
{
    IndexSelection cancel;
    cancel.SetCancel(true);
    ReadoutRun run({"--datasets", "SPEC"}, cancel);
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Cancelled);
    // The list is read (a count and one header), and the cancelled selection then stops any body
    // from being requested.
    EXPECT_EQ(run.DatasetCommands(), QStringList({"DL_NUMBER?", "DL_INFO? 1"}));
    EXPECT_EQ(run.readout.List().Count(), 1);
}

} // namespace

namespace {

TEST(LinkFailureTest, InstrumentErrorOnTheBodyEndsTheReadout)
{
    // The instrument refuses every body; the link layer repeats the query
    // once, then reports the failure and drops the link.
    ReadoutRun run({"--datasets", "SPEC,TAB", "--error", "DL_DATA?=417"});
    ASSERT_TRUE(run.Run(DeviceDatasetTask::Readout));
    EXPECT_EQ(run.readout.Outcome(), DeviceDatasetOutcome::Failed);
    EXPECT_FALSE(run.f.prompt.texts.isEmpty());
    // The same body query appears exactly twice, with no third try, before the link is dropped.
    EXPECT_EQ(run.DatasetCommands().filter("DL_DATA?"), QStringList({"DL_DATA? 1,1", "DL_DATA? 1,1"}));
    EXPECT_TRUE(run.database.AllDatasets().empty());
    EXPECT_EQ(run.f.Session().Link().Link().State(), LinkState::Disconnected);
}

} // namespace
