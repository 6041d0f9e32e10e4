/*
 * Runs the UMTS scrambling-code selection as a self-owned command sequence. Start optionally
 * clears the live history, creates the object and sends the first choice as UMTS_SCR_SEL followed
 * by a UTAB? query. OnResponse parses each table answer and takes one of three paths. It advances
 * to the next choice once the table confirms the current one, polls again after kRetryMs while it
 * does not, and ends with an error prompt when the answer cannot be parsed. After the last choice
 * the sequence ends and a refresh starts; OnSequenceEnd marks the object ended and schedules its
 * deletion.
 */
#include "remote/UmtsCodeSelection.h"

#include "core/Prompt.h"
#include "data/DatasetText.h"
#include "data/DatasetTypes.h"
#include "data/UtabData.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"

#include <QCoreApplication>
#include <QTimer>

namespace zev {

bool UmtsCodeSelection::Start(const ModeOptionContext& context, std::vector<Choice> choices)
{
    CommandSequence& sequence = context.link.Sequence();
    if (choices.empty() || !sequence.CanStart())
        return false;
    if (context.clearLiveHistory)
        context.clearLiveHistory();
    auto* selection = new UmtsCodeSelection(context, std::move(choices));
    // The count 2 matches the two commands SendCurrent queues; a retry queues one command and sets
    // the count to 1.
    sequence.Begin(selection, 2);
    selection->SendCurrent();
    return true;
}

QString UmtsCodeSelection::SelectionParameter(const Choice& choice)
{
    return QString::number(choice.code) + QLatin1Char(',')
        + (choice.selected ? QStringLiteral("Yes") : QStringLiteral("No"));
}

void UmtsCodeSelection::SendCurrent()
{
    m_context.link.Queue().Enqueue(this, cmd::UMTS_SCR_SEL, SelectionParameter(m_choices[m_current]));
    m_context.link.Queue().Enqueue(this, cmd::UTAB_Q);
}

void UmtsCodeSelection::AskTable()
{
    if (m_ended)
        return;
    m_context.link.Queue().Enqueue(this, cmd::UTAB_Q);
}

bool UmtsCodeSelection::TableShowsCurrent(const QString& answer, bool& parsed) const
{
    CUtabData table;
    // The answer is parsed with the dataset version derived from the instrument's firmware text,
    // so the cell records match its format.
    const int version = DatasetVersionFromFirmwareText(m_context.state.Info().FirmwareVersion());
    parsed = ParseDatasetText(table, answer, version, true);
    if (!parsed)
        return false;
    const Choice& wanted = m_choices[m_current];
    // Cell records keep the selection as an index into "Yes,No".
    const int selectedIndex = wanted.selected ? 0 : 1;
    for (const UtabCellRecord& cell : table.Cells()) {
        if (cell.scramblingCode == wanted.code && cell.selected == selectedIndex)
            return true;
    }
    return false;
}

void UmtsCodeSelection::OnResponse(RemoteCommand& command, int)
{
    if (command.name != cmd::UTAB_Q)
        return; // the setting itself: its confirmation is the table
    CommandSequence& sequence = m_context.link.Sequence();
    bool parsed = false;
    if (!TableShowsCurrent(command.response, parsed)) {
        if (!parsed) {
            // The context is copied before End, so the error prompt is reached through the copy
            // after the sequence has ended.
            const ModeOptionContext context = m_context;
            sequence.End(); // the object goes
            context.prompt.ShowError(
                QCoreApplication::translate("zev", "Unable to continue current task due to an internal error."));
            return;
        }
        sequence.SetCount(1);
        // The table is polled again after kRetryMs; AskTable does nothing once the sequence has
        // ended.
        QTimer::singleShot(kRetryMs, this, [this] { AskTable(); });
        return;
    }
    // m_current only advances after the table confirms the current choice, so codes are applied
    // strictly in list order.
    if (++m_current < m_choices.size()) {
        sequence.SetCount(2);
        SendCurrent();
        return;
    }
    const ModeOptionContext context = m_context;
    sequence.End(); // the object goes
    context.StartRefresh(false);
}

void UmtsCodeSelection::OnSequenceEnd()
{
    // Not deleted at once: a retry timer may be due in this very event loop
    // pass; it finds the selection ended and goes with the object.
    m_ended = true;
    deleteLater();
}

} // namespace zev
