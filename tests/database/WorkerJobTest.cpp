// Jobs on worker threads: whatever a job throws ends it as a failure with a
// message instead of ending the program.
#include "DatabaseDocFixture.h"
#include "DatasetFixtures.h"
#include "EventWait.h"

#include "data/DatasetArchiveException.h"
#include "data/DatasetFileName.h"
#include "data/exchange/ExportJob.h"
#include "data/exchange/TransferSteps.h"
#include "database/TransferJob.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

using namespace zev;
using namespace zev::test;
namespace fx = zev::fixture;

namespace {

// One row of the parameter table. The name becomes the test-name suffix, raise is called inside
// the job to throw, and message must be found somewhere in the error text that Finished reports.
struct ThrowCase {
    const char* name;
    void (*raise)();
    const char* message; // part of the failure text
};

// Four kinds of throw are covered: a standard bad_alloc, a runtime_error whose own text is
// expected back, the dataset archive exception, and an int that is no exception class at all. The
// bad_alloc and int rows expect the same generic internal-error text.
const ThrowCase kThrows[] = {
    {"OutOfMemory", [] { throw std::bad_alloc(); }, "Unable to continue current task due to an internal error."},
    {"RuntimeError", [] { throw std::runtime_error("disk went away"); }, "disk went away"},
    {"FileLayer", [] { throw CDatasetArchiveException(dbmsg::ReadDataset, QStringLiteral("x.dat")); },
     "Unable to read from dataset file"},
    {"Anything", [] { throw 42; }, "Unable to continue current task due to an internal error."},
};

class JobBoundaryTest : public ::testing::TestWithParam<ThrowCase> {};

// finished starts false so a job that never reports is told apart from one that fails. success
// starts true, so EXPECT_FALSE passes only when Finished really delivered false.
struct JobEnd {
    bool finished = false;
    bool success = true;
    QString text;
};

// Starts the job and waits for its Finished signal.
template <typename Job>
JobEnd RunToTheEnd(Job& job)
{
    JobEnd end;
    // The connection is made before Start so that a Finished emitted at once is not missed. The
    // lambda writes into end, which lives on this function's stack.
    QObject::connect(&job, &Job::Finished, [&end](bool ok, const QString& error) {
        end.finished = true;
        end.success = ok;
        end.text = error;
    });
    job.Start();
    // Events are pumped so the Finished signal can reach the lambda. The result of the wait is
    // written back into finished, which each test asserts before it looks at success or text.
    end.finished = RunEventsUntil([&end] { return end.finished; });
    return end;
}

TEST_P(JobBoundaryTest, ATransferJobThatThrowsFailsWithAMessage)
{
    const ThrowCase& c = GetParam();
    // The step ignores its control and error arguments and throws at once, so its return is not
    // reached for any row of kThrows.
    TransferJob job([&c](const TransferControl&, QString&) -> bool {
        c.raise();
        return true;
    });
    const JobEnd end = RunToTheEnd(job);

    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.success);
    EXPECT_TRUE(end.text.contains(QLatin1String(c.message))) << qPrintable(end.text);
}

// The export asks before it replaces a file; a prompt that throws there
// stands for any step of the export that throws.
class ThrowingPrompt : public Prompt {
public:
    explicit ThrowingPrompt(void (*raise)()) : m_raise(raise) {}
    PromptAnswer Ask(const QString&, PromptIcon, PromptButtons) override
    {
        m_raise();
        return PromptAnswer::Cancel;
    }

private:
    void (*m_raise)();
};

TEST_P(JobBoundaryTest, AnExportJobThatThrowsFailsWithAMessage)
{
    const ThrowCase& c = GetParam();
    // Both datasets and all their subs are selected so the export has data to write.
    DocFixture f;
    AddDataset(f.doc.Data(), QStringLiteral("A-1"), fx::Spec);
    AddDataset(f.doc.Data(), QStringLiteral("B-2"), fx::Spec);
    for (const auto& device : f.doc.Data().Tree().Devices()) {
        device->selected = true;
        for (const auto& dataset : device->datasets)
            dataset->header->SetAllSubsSelected(true);
    }
    const QString out = f.Path(QStringLiteral("out.csv"));
    // An empty out1.csv is created beforehand so that the export, writing several files, meets an
    // existing file and calls the prompt, which throws.
    QFile existing(f.Path(QStringLiteral("out1.csv")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    ExportOptions options;
    options.multipleFiles = true;
    ThrowingPrompt prompt(c.raise);
    ExportJob job(options, f.doc.Data(), prompt, out);
    const JobEnd end = RunToTheEnd(job);

    ASSERT_TRUE(end.finished);
    EXPECT_FALSE(end.success);
    EXPECT_TRUE(end.text.contains(QLatin1String(c.message))) << qPrintable(end.text);
}

// The name lambda turns each row's name into the case suffix, e.g.
// Throws/JobBoundaryTest.ATransferJobThatThrowsFailsWithAMessage/OutOfMemory.
INSTANTIATE_TEST_SUITE_P(Throws, JobBoundaryTest, ::testing::ValuesIn(kThrows),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
