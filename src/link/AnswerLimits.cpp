/*
 * Picks read limits for an instrument answer. A query found in the short-answer table gets a 64
 * KiB cap and a deadline of the per-byte timeout plus ten seconds. Every other query gets a 16 MiB
 * cap and the timeout plus thirty minutes. The lookup compares pointers, so it finds only the
 * shared command-name constants themselves.
 */
#include "link/AnswerLimits.h"

#include "link/CommandNames.h"

#include <algorithm>
#include <climits>
#include <iterator>

namespace zev {
namespace {

// Queries that answer one value, a selection or a status. Anything not listed
// counts as a bulk answer, so a query forgotten here is only given more room.
constexpr const char* kShortAnswerQueries[] = {
    cmd::REMOTE_Q, cmd::ERROR_Q, cmd::MEAS_RUN_Q, cmd::HOLD_Q, cmd::DEV_INFO_Q, cmd::DEV_ID_Q,
    cmd::DATE_Q, cmd::TIME_Q, cmd::MODE_Q, cmd::ISO_MODE_Q, cmd::POWER_MODE_Q, cmd::BATTERY_Q,
    cmd::DL_MEMORY_Q, cmd::AXIS_Q, cmd::DL_NUMBER_Q, cmd::DL_COMMENT_Q,
    cmd::CT_ANT_SEL_Q, cmd::CT_CBL_SEL_Q, cmd::CT_SRV_SEL_Q, cmd::CT_CLN_SEL_Q, cmd::CT_STN_SEL_Q,
    cmd::SWP_COUNT_Q, cmd::SWP_TIME_Q, cmd::AVG_PROG_Q, cmd::AVG_FLAG_Q, cmd::OVL_FLAG_Q,
    cmd::F_MIN_Q, cmd::F_MAX_Q, cmd::F_CENT_Q, cmd::F_SPAN_Q, cmd::F_MODE_Q, cmd::F_LIMITS_Q,
    cmd::FE_MIN_Q, cmd::FE_MAX_Q, cmd::IE_MIN_Q, cmd::IE_MAX_Q, cmd::IE_LIMITS_Q,
    cmd::MR_Q, cmd::MR_AUTO_Q, cmd::MR_LIMITS_Q, cmd::RBW_Q, cmd::RBW_AUTO_Q, cmd::RBW_LIMITS_Q,
    cmd::THRESH_Q, cmd::THRESH_LIMITS_Q, cmd::Y_REF_Q, cmd::Y_REF_AUTO_Q, cmd::Y_RANGE_Q, cmd::Y_LIMITS_Q,
    cmd::UNIT_Q, cmd::TRACE_Q, cmd::DETECT_Q, cmd::N_AVG_Q, cmd::T_AVG_Q, cmd::T_OBS_Q, cmd::TIME_AVG_Q,
    cmd::AVG_METHOD_Q, cmd::NOISE_CAP_Q, cmd::NOISE_CAP_FACT_Q, cmd::NUM_FORMAT_Q, cmd::GRAPH_CONTENT_Q,
    cmd::DISPLAY_Q, cmd::DISPLAY_COND_Q, cmd::DISPLAY_UMTS_Q, cmd::UMTS_PARAM_Q, cmd::UMTS_SORT_Q,
    cmd::POWER_CORR_MODE_Q, cmd::POWER_CORR_FACT_Q, cmd::MR_SEARCH_MODE_Q, cmd::MR_SEARCH_SETUP_Q,
    cmd::MR_SEARCH_AUTO_Q,
};

// Adds the extra time without overflow: when the sum would pass INT_MAX the result is INT_MAX, and
// a negative timeout counts as 0. For example, 5000 ms plus 10000 gives a 15000 ms deadline.
int Plus(int timeoutMs, int extraMs)
{
    return timeoutMs > INT_MAX - extraMs ? INT_MAX : std::max(timeoutMs, 0) + extraMs;
}

} // namespace

ReadLimits ShortAnswerLimits(int timeoutMs)
{
    return {answer_limits::kShortBytes, Plus(timeoutMs, answer_limits::kShortExtraMs)};
}

ReadLimits BulkAnswerLimits(int timeoutMs)
{
    return {answer_limits::kBulkBytes, Plus(timeoutMs, answer_limits::kBulkDeadlineMs)};
}

ReadLimits AnswerLimitsFor(const char* name, int timeoutMs)
{
    // Names are the shared constants: compare addresses.
    const bool shortAnswer = std::find(std::begin(kShortAnswerQueries), std::end(kShortAnswerQueries), name)
        != std::end(kShortAnswerQueries);
    // A text equal to a listed name but stored at another address is not found, so it gets the
    // bulk limits.
    return shortAnswer ? ShortAnswerLimits(timeoutMs) : BulkAnswerLimits(timeoutMs);
}

} // namespace zev
