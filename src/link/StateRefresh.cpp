/*
 * Runs the state refresh as one command sequence. Start queues five fixed queries, and the answer
 * to the mode query decides which parameter and limit queries follow. Each answer is stored in the
 * shared InstrumentState. m_outstanding counts the answers still due. When it reaches zero, the
 * object either ends the sequence because some answer failed to parse, or deletes itself and lets
 * the status poll continue the same sequence. The object lives on the heap and deletes itself on
 * either path: through OnSequenceEnd or in Answered.
 */
#include "link/StateRefresh.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "config/FieldValue.h"
#include "link/CommandNames.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "link/Protocol.h"
#include "link/StatusPoll.h"

#include <vector>

namespace zev {
namespace {

// Function-local statics, so the descriptor is built once and outlives every value object that
// points to it.
const FieldDescriptor& DateDescriptor()
{
    static const FieldDescriptor d = FieldDescriptor::MakeDate(QStringLiteral("Date"));
    return d;
}

const FieldDescriptor& TimeDescriptor()
{
    static const FieldDescriptor d = FieldDescriptor::MakeTime(QStringLiteral("Time"));
    return d;
}

} // namespace

bool StateRefresh::Start(const Context& context, bool full)
{
    // The check comes before any state is reset, so a refused refresh leaves status and display as
    // they were.
    if (!context.link.Sequence().CanStart())
        return false;
    context.state.ResetStatus();
    if (context.resetLiveDisplay)
        context.resetLiveDisplay();
    context.notifier.Broadcast(HINT_DISPLAY_CHANGED);
    auto* refresh = new StateRefresh(context, full);
    // The 5 matches the five queries queued next and the initial value of m_outstanding.
    context.link.Sequence().Begin(refresh, 5);
    for (const char* name : {cmd::DATE_Q, cmd::TIME_Q, cmd::CT_STN_SEL_Q, cmd::SU_LIST_Q, cmd::MODE_Q})
        refresh->Queue(name);
    return true;
}

void StateRefresh::Queue(const char* name, const QString& parameters)
{
    m_context.link.Queue().Enqueue(this, name, parameters, true, false);
}

void StateRefresh::OnSequenceEnd()
{
    // The object is gone after this line; nothing may touch its members once the sequence has
    // ended.
    delete this;
}

void StateRefresh::ApplyDefaults(std::initializer_list<std::pair<const char*, const char*>> defaults)
{
    for (const auto& [query, value] : defaults) {
        // Gives parameters that this firmware cannot be asked for a fixed value, so the state
        // still holds every parameter of the mode.
        const ParameterRow* row = ParameterForQuery(query);
        m_context.state.SetParameter(row->label, row->descriptor, row->decimals, QString::fromLatin1(value));
    }
}

void StateRefresh::QueueParameterQueries()
{
    InstrumentState& state = m_context.state;
    const bool fw15 = state.Info().FirmwareAtLeast(1, 5);
    const int mode = state.mode;
    std::vector<const char*> queries = {cmd::HOLD_Q, cmd::NUM_FORMAT_Q};
    auto add = [&queries](std::initializer_list<const char*> names) { queries.insert(queries.end(), names); };
    // With an unknown mode no queries are queued; ending the sequence calls OnSequenceEnd, which
    // deletes this object.
    if (mode == InstrumentState::ModeUnknown) {
        m_context.link.Sequence().End();
        return;
    }
    if (fw15) {
        add({cmd::MR_SEARCH_MODE_Q, cmd::MR_SEARCH_SETUP_Q});
        ApplyDefaults({{cmd::MR_AUTO_Q, "OFF"}});
    } else {
        add({cmd::MR_AUTO_Q});
        ApplyDefaults({{cmd::MR_SEARCH_MODE_Q, "NORMAL"}, {cmd::MR_SEARCH_SETUP_Q, "OFF"}});
    }
    add({cmd::MR_Q, cmd::MR_LIMITS_Q, cmd::TRACE_Q, cmd::UNIT_Q, cmd::THRESH_Q, cmd::THRESH_LIMITS_Q, cmd::ISO_MODE_Q});
    using M = InstrumentState::Mode;
    if (mode == M::ModeSpectrum || mode == M::ModeTime)
        add({cmd::RBW_Q, cmd::RBW_LIMITS_Q});
    if (mode == M::ModeSpectrum || mode == M::ModeSafety || mode == M::ModeUmts) {
        add({cmd::N_AVG_Q});
        if (fw15)
            add({cmd::AVG_METHOD_Q, cmd::TIME_AVG_Q});
        else
            ApplyDefaults({{cmd::AVG_METHOD_Q, "NUMBER"}, {cmd::TIME_AVG_Q, "360"}});
    }
    if (mode == M::ModeSpectrum || mode == M::ModeTime || mode == M::ModeUmts)
        add({cmd::F_CENT_Q, cmd::F_LIMITS_Q, cmd::Y_RANGE_Q, cmd::Y_REF_AUTO_Q, cmd::Y_REF_Q, cmd::Y_LIMITS_Q});
    // The noise parameters are read only by a full refresh (after connecting
    // or an MR search), never by F5.
    auto noiseAndObservation = [&](bool withObservation) {
        // Before firmware 1.5 the defaults are written on every refresh, whether full or not.
        if (!fw15) {
            ApplyDefaults({{cmd::NOISE_CAP_FACT_Q, "0"}, {cmd::NOISE_CAP_Q, "OFF"}});
            if (withObservation)
                ApplyDefaults({{cmd::T_OBS_Q, "360"}});
            return;
        }
        if (m_full)
            add({cmd::NOISE_CAP_FACT_Q, cmd::NOISE_CAP_Q});
        if (withObservation)
            add({cmd::T_OBS_Q});
    };
    switch (mode) {
    case M::ModeSpectrum:
        add({cmd::RBW_AUTO_Q, cmd::F_MIN_Q, cmd::F_MAX_Q, cmd::F_SPAN_Q, cmd::F_MODE_Q});
        break;
    case M::ModeSafety:
        add({cmd::RBW_Q});
        if (fw15)
            add({cmd::RBW_LIMITS_Q, cmd::RBW_AUTO_Q});
        add({cmd::FE_MIN_Q, cmd::FE_MAX_Q, cmd::IE_MIN_Q, cmd::IE_MAX_Q, cmd::IE_LIMITS_Q});
        noiseAndObservation(false);
        add({cmd::DISPLAY_COND_Q});
        break;
    case M::ModeUmts:
        add({cmd::GRAPH_CONTENT_Q, cmd::POWER_CORR_FACT_Q, cmd::POWER_CORR_MODE_Q, cmd::UMTS_SORT_Q, cmd::UMTS_PARAM_Q});
        noiseAndObservation(true);
        add({cmd::DISPLAY_UMTS_Q});
        break;
    case M::ModeTime:
        add({cmd::DETECT_Q, cmd::T_AVG_Q});
        noiseAndObservation(true);
        add({cmd::DISPLAY_Q});
        break;
    default:
        break;
    }
    // The count is replaced, not added to. MODE_Q is the last of the five initial queries, and its
    // answer does not call Answered. Example: spectrum mode on firmware 1.5 queues 2 + 2 + 7 + 2 +
    // 3 + 6 + 5 = 27 queries.
    m_outstanding = int(queries.size());
    m_context.link.Sequence().SetCount(m_outstanding);
    for (const char* name : queries)
        Queue(name);
}

void StateRefresh::ParseSetupList(const QString& answer)
{
    // Exactly 20 records separated by CR are expected; any other count leaves the setups and
    // freeSetupCount untouched.
    const QStringList records = SplitFields(answer, QStringLiteral("\r"));
    if (records.size() != 20)
        return;
    InstrumentState& state = m_context.state;
    int freeCount = 0;
    for (int i = 0; i < 20; ++i) {
        const QStringList fields = SplitFields(records[i], QStringLiteral(","));
        if (fields.size() < 3)
            return; // the count stays unknown
        // Slots are written while parsing, so a short record later on leaves the earlier slots
        // updated.
        state.setups[i] = SetupSlot{fields[0], fields[1], fields[2]};
        if (fields[0] == QLatin1String("default"))
            ++freeCount;
    }
    state.freeSetupCount = freeCount;
}

// "CONDENSED" and "BOTH" are sent back before the refresh may end.
bool StateRefresh::HandleFollowUp(RemoteCommand& command)
{
    InstrumentState& state = m_context.state;
    CommandSequence& sequence = m_context.link.Sequence();
    if (command.name == cmd::DISPLAY_COND_Q && command.response == QLatin1String("CONDENSED")) {
        // The query's own answer does not call Answered, because HandleFollowUp returns true. One
        // increment therefore covers the two settings queued below, and each of them calls
        // Answered.
        ++m_outstanding;
        sequence.SetCount(2);
        const FieldValue* last = state.Parameter(labels::SelLastService);
        Queue(cmd::DISPLAY_COND, QStringLiteral("DETAIL"));
        // Sends the stored last-service value, or an empty text when that parameter is not held.
        Queue(cmd::IE_MAX, last != nullptr ? last->ToText() : QString());
        return true;
    }
    const bool both = command.response == QLatin1String("BOTH") && state.Info().FirmwareAtLeast(1, 5);
    if (both && (command.name == cmd::DISPLAY_Q || command.name == cmd::DISPLAY_UMTS_Q)) {
        // The single setting takes over the query's own count, so m_outstanding is not raised.
        sequence.SetCount(1);
        Queue(command.name == cmd::DISPLAY_Q ? cmd::DISPLAY : cmd::DISPLAY_UMTS, QStringLiteral("BOTH"));
        return true;
    }
    return false;
}

void StateRefresh::OnResponse(RemoteCommand& command, int)
{
    InstrumentState& state = m_context.state;
    const char* name = command.name;
    const QString& answer = command.response;

    if (name == cmd::DATE_Q) {
        DateValue date(&DateDescriptor());
        // The parsed year is added to 2000, so 24 gives 2024; text that does not parse stores a
        // null date.
        state.instrumentDate = date.SetFromText(answer) ? QDate(2000 + date.Year(), date.Month(), date.Day()) : QDate();
    } else if (name == cmd::TIME_Q) {
        TimeValue time(&TimeDescriptor());
        state.instrumentTime = time.SetFromText(answer) ? QTime(time.Hours(), time.Minutes(), time.Seconds()) : QTime();
    } else if (name == cmd::CT_STN_SEL_Q) {
        bool ok = false;
        const int selection = SplitFields(answer, QStringLiteral(",")).value(0).toInt(&ok);
        // An unparsable selection, or one outside 0..21, is stored as -1.
        state.standardSelection = ok && selection >= 0 && selection <= 21 ? selection : -1;
    } else if (name == cmd::SU_LIST_Q) {
        ParseSetupList(answer);
    } else if (name == cmd::MODE_Q) {
        state.mode = InstrumentState::ModeFromKeyword(answer);
        // A partial refresh does not read the noise parameters again: they
        // keep the values of the last full one.
        if (m_full)
            state.ClearParameters();
        else
            state.ClearParameters({labels::NoiseCapFactor, labels::NoiseCap});
        QueueParameterQueries();
        return;
    } else if (name == cmd::HOLD_Q) {
        // 1 for ON, 2 for OFF, 0 for any other answer.
        state.holdState = answer == QLatin1String("ON") ? 1 : answer == QLatin1String("OFF") ? 2 : 0;
    } else if (const ParameterRow* row = ParameterForQuery(name)) {
        // A failed parse only marks the refresh. Counting goes on, so every queued answer is
        // consumed before the sequence ends.
        if (!state.SetParameter(row->label, row->descriptor, row->decimals, answer))
            m_failed = true;
        if (HandleFollowUp(command))
            return;
    } else if (const LimitRow* limit = LimitForQuery(name)) {
        if (!state.SetLimit(limit->label, limit->descriptor, answer))
            m_failed = true;
    }
    // Everything else (the follow-up settings) just counts.
    Answered();
}

void StateRefresh::Answered()
{
    if (--m_outstanding > 0)
        return;
    if (m_failed) {
        m_context.link.Sequence().End();
        return;
    }
    // The status poll continues the same sequence under its own target.
    StatusPoll& poll = m_context.poll;
    delete this;
    poll.StartForegroundPoll();
}

} // namespace zev
