#pragma once

#include "link/Connection.h"
#include "link/RemoteCommand.h"
#include "remote/ModeOptionContext.h"

#include <QObject>
#include <QString>

namespace zev {

// The instrument's automatic choice of the measurement range. While it runs
// the instrument refuses every other command, so the search owns the command
// sequence, suspends the live tick and the status poll (MR-search idle flag)
// and polls "MR_SEARCH_AUTO?" itself on every sixth one-second tick. The
// search dialog watches this object and forwards Cancel.
class MrSearch : public QObject, public CommandTarget, public TickListener {
    Q_OBJECT
public:
    enum class Phase { Idle, Asking, Starting, Running, Stopping, Done };

    explicit MrSearch(const ModeOptionContext& context, QObject* parent = nullptr);
    ~MrSearch() override;

    // Sends the first "MR_SEARCH_AUTO?"; false when a sequence may not start.
    bool Start();
    // The dialog's Cancel: "MR_SEARCH_AUTO" with "STOP".
    void Cancel();

    Phase CurrentPhase() const { return m_phase; }
    bool Running() const { return m_phase == Phase::Starting || m_phase == Phase::Running; }
    // The answer that ended the search ("OK", "HIGH", ...), empty otherwise.
    QString Outcome() const { return m_outcome; }

    void OnResponse(RemoteCommand& command, int result) override;
    void OnSequenceEnd() override;
    bool TickActive() const override { return m_phase == Phase::Running; }
    void OnTick() override;

    static constexpr int kPollTicks = 6;

signals:
    // The search runs on the instrument: the dialog shows itself.
    void shown();
    // The search is over (ended, cancelled or broken off): the dialog closes.
    void finished();

private:
    void Begin();
    void OnPollAnswer(const QString& answer);
    void Finish(bool refresh);
    void Suspend(bool suspended);

    ModeOptionContext m_context;
    Phase m_phase = Phase::Idle;
    int m_ticks = 0;
    bool m_pollPending = false;
    bool m_firstAnswerNoted = false;
    bool m_restarting = false;
    bool m_suspended = false;
    QString m_outcome;
};

} // namespace zev
