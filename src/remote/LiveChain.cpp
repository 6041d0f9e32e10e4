/*
 * Drives the live-data poll as a chain of queued queries, each answer starting the next. A poll
 * tick asks for the sweep counter. A new count leads to the sweep time (skipped in time mode),
 * then the averaging progress, then, before firmware 1.5, the averaging and overdrive flags, and
 * finally the data query of the current mode. HandleData turns the data answer into a dataset and
 * hands it to the operation. Any failure or unusable answer calls Stop, which clears the
 * step-pending mark. The collected status is kept between steps in m_status.
 */
#include "remote/LiveChain.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "data/DatasetData.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "remote/InstrumentLiveSource.h"
#include "remote/RemoteOperation.h"

#include <QDateTime>

namespace zev {
namespace {

// Keyword lists of the two status flags; the index is what datasets store.
const QStringList& AverageFlagKeywords()
{
    static const QStringList keywords{QStringLiteral("AV"), QStringLiteral("OK")};
    return keywords;
}

const QStringList& OverdriveFlagKeywords()
{
    static const QStringList keywords{QStringLiteral("OV"), QStringLiteral("OK"), QStringLiteral("MAX_OV")};
    return keywords;
}

bool ParseFlag(const QString& answer, const QStringList& keywords, int& flag)
{
    // The answer is trimmed and upper-cased, so " ok " gives index 1 for the averaging flag. An
    // unknown keyword leaves flag unchanged and returns false.
    const int index = int(keywords.indexOf(answer.trimmed().toUpper()));
    if (index < 0)
        return false;
    flag = index;
    return true;
}

} // namespace

LiveChain::LiveChain(RemoteOperation& operation) : m_operation(operation)
{
}

const char* LiveChain::DataQueryFor(int mode)
{
    switch (mode) {
    case InstrumentState::ModeSpectrum:
        return cmd::SPEC_Q;
    case InstrumentState::ModeSafety:
        return cmd::TAB_Q;
    case InstrumentState::ModeTime:
        return cmd::VAL_Q;
    case InstrumentState::ModeUmts:
        return cmd::UTAB_Q;
    default:
        // A mode without a data query gives nullptr, which PostDataQuery treats as the end of the
        // chain.
        return nullptr;
    }
}

int LiveChain::DatasetTypeFor(int mode)
{
    switch (mode) {
    case InstrumentState::ModeSpectrum:
        return TypeSpec;
    case InstrumentState::ModeSafety:
        return TypeTab;
    case InstrumentState::ModeTime:
        return TypeVal;
    case InstrumentState::ModeUmts:
        return TypeUtab;
    default:
        // Must list the same modes as DataQueryFor, so the dataset type matches the query that was
        // answered.
        return TypeNone;
    }
}

void LiveChain::Enqueue(const char* name)
{
    m_operation.Link().Queue().Enqueue(nullptr, name, QString(), true, true);
}

void LiveChain::Stop()
{
    m_operation.Conn().SetStepPending(false);
}

void LiveChain::OnRemotePollOk()
{
    const InstrumentState& state = m_operation.State();
    // m_recordingRunning is an optional callback; while it is unset, no recording counts as
    // running.
    const bool recording = m_recordingRunning && m_recordingRunning();
    // While the view prints the chain rests; a query would only be dropped.
    if (!m_operation.Conn().LiveSignal() || !state.StateComplete() || recording || m_printing) {
        Stop();
        return;
    }
    Enqueue(cmd::SWP_COUNT_Q);
}

bool LiveChain::OnResponse(RemoteCommand& command, int result)
{
    const char* name = command.name;
    // Names are compared as pointers, so only the cmd constants themselves match. Commands outside
    // the chain return false and are left to other handlers.
    const bool isData = name == cmd::SPEC_Q || name == cmd::TAB_Q || name == cmd::VAL_Q || name == cmd::UTAB_Q;
    const bool isStatus = name == cmd::SWP_COUNT_Q || name == cmd::SWP_TIME_Q || name == cmd::AVG_PROG_Q
        || name == cmd::AVG_FLAG_Q || name == cmd::OVL_FLAG_Q;
    if (!isData && !isStatus)
        return false;
    // Returning true marks the command as the chain's own, even when it failed.
    if (result != 0) {
        // The completion handling reports the error; the next tick starts over.
        Stop();
        return true;
    }
    if (isData) {
        HandleData(command);
        Stop();
        return true;
    }
    const QString answer = command.response.trimmed();
    const InstrumentState& state = m_operation.State();
    bool ok = false;
    if (name == cmd::SWP_COUNT_Q) {
        const qint64 counter = answer.toLongLong(&ok);
        // No new sweep since the last update (or none at all): nothing to fetch.
        if (!ok || counter == 0 || counter == m_status.sweepCounter) {
            Stop();
            return true;
        }
        m_status.sweepCounter = counter;
        // Time mode skips the sweep time and goes straight to the averaging progress.
        Enqueue(state.mode == InstrumentState::ModeTime ? cmd::AVG_PROG_Q : cmd::SWP_TIME_Q);
    } else if (name == cmd::SWP_TIME_Q) {
        const double seconds = answer.toDouble(&ok);
        if (!ok) {
            Stop();
            return true;
        }
        m_status.sweepTime = seconds;
        Enqueue(cmd::AVG_PROG_Q);
    } else if (name == cmd::AVG_PROG_Q) {
        const int progress = answer.toInt(&ok);
        if (!ok) {
            Stop();
            return true;
        }
        m_status.averagingProgress = progress;
        // Newer instruments send both flags inside the data itself.
        if (state.Info().FirmwareAtLeast(1, 5))
            PostDataQuery();
        else
            Enqueue(cmd::AVG_FLAG_Q);
    } else if (name == cmd::AVG_FLAG_Q) {
        if (!ParseFlag(answer, AverageFlagKeywords(), m_status.averageFlag)) {
            Stop();
            return true;
        }
        Enqueue(cmd::OVL_FLAG_Q);
    } else if (name == cmd::OVL_FLAG_Q) {
        if (!ParseFlag(answer, OverdriveFlagKeywords(), m_status.overdriveFlag)) {
            Stop();
            return true;
        }
        PostDataQuery();
    }
    return true;
}

void LiveChain::PostDataQuery()
{
    const char* query = DataQueryFor(m_operation.State().mode);
    if (query == nullptr) {
        Stop();
        return;
    }
    // Listeners are told of the request before the data query is queued.
    m_operation.Notify().Broadcast(HINT_DATA_REQUESTED);
    Enqueue(query);
}

void LiveChain::HandleData(RemoteCommand& command)
{
    const InstrumentState& state = m_operation.State();
    // Printing began, or the mode was switched, while the query waited: the
    // answer is stale.
    if (m_printing || command.name != DataQueryFor(state.mode))
        return;
    std::unique_ptr<CDatasetData> dataset = CreateData(DatasetTypeFor(state.mode));
    // Without a complete state the dataset header cannot be built, so the answer is dropped.
    if (!dataset || !state.StateComplete())
        return;
    InstrumentLiveSource source(state);
    if (!BuildLiveDataset(*dataset, source, QStringLiteral("MAN"), QDateTime::currentDateTime()))
        return;
    // The dataset version comes from the firmware text and is passed to the parse of the answer.
    const int version = DatasetVersionFromFirmwareText(state.Info().FirmwareVersion());
    if (!ParseDatasetText(*dataset, command.response, version, true))
        return;
    dataset->SetVersion(version);
    if (version == 1) {
        // Older instruments report the flags through the chain, not in the data.
        dataset->SetAverageFlag(m_status.averageFlag);
        dataset->SetOverdriveFlag(m_status.overdriveFlag);
    }
    // Ownership of the finished dataset passes to the operation.
    m_operation.ApplyLiveDataset(std::move(dataset));
}

} // namespace zev
