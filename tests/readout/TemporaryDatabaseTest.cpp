// The question before a read-out into a database in temporary memory.
#include "core/Prompt.h"
#include "data/Database.h"
#include "data/readout/TemporaryDatabaseQuestion.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zev;

namespace {

// The inputs are whether the database is created on disk, the prompt's fixed answer and what the
// save-as callback returns. The outputs are whether the question is asked, whether save-as runs
// and what ConfirmReadoutTarget returns.
struct TargetCase {
    bool persistent;
    PromptAnswer answer;
    bool saveAsSucceeds;
    bool asked;
    bool saveAsRun;
    bool proceeds;
};

class ReadoutTargetTest : public ::testing::TestWithParam<TargetCase> {};

TEST_P(ReadoutTargetTest, AsksOnlyForTemporaryDatabases)
{
    const TargetCase& c = GetParam();
    QTemporaryDir dir;
    Database database;
    // Only a database created on disk counts as persistent here; a bare Database is the temporary
    // case that gets the question.
    if (c.persistent)
        database.CreateDatabase(dir.filePath(QStringLiteral("on-disk.zvd")));
    FixedAnswerPrompt prompt(c.answer);
    bool saveAsRun = false;
    // The callback only records that it ran and hands back the case's save-as result.
    const bool proceeds = ConfirmReadoutTarget(database, prompt, [&] {
        saveAsRun = true;
        return c.saveAsSucceeds;
    });
    EXPECT_EQ(proceeds, c.proceeds);
    EXPECT_EQ(saveAsRun, c.saveAsRun);
    ASSERT_EQ(prompt.Asked().size(), c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_TRUE(prompt.Asked()[0].startsWith(QStringLiteral("Your current database remains in temporary memory only.")));
    }
}

// With Yes and a failing save-as, the question is asked and save-as runs, yet the read-out does
// not proceed. No proceeds without saving, and Cancel stops even though save-as would succeed.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReadoutTargetTest,
    ::testing::Values(TargetCase{true, PromptAnswer::Cancel, false, false, false, true},
                      TargetCase{false, PromptAnswer::Yes, true, true, true, true},
                      TargetCase{false, PromptAnswer::Yes, false, true, true, false},
                      TargetCase{false, PromptAnswer::No, false, true, false, true},
                      TargetCase{false, PromptAnswer::Cancel, true, true, false, false}));

} // namespace
