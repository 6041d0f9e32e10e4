/*
 * Builds the mode-option context from a remote operation. It holds direct references to the
 * operation's link, state, notifier, connection and prompt. It also holds lambdas that query the
 * display model afresh on each call, so they always see the dataset currently shown.
 */
#include "remote/ModeOptionContext.h"

#include "data/DatasetTypes.h"
#include "data/UtabData.h"
#include "link/Connection.h"
#include "remote/RemoteOperation.h"
#include "remote/SpectrumEvaluation.h"

namespace zev {

bool ModeOptionContext::StartRefresh(bool full) const
{
    // An empty refresh callback falls back to the connection's own refresh.
    return refresh ? refresh(full) : connection.Refresh(full);
}

ModeOptionContext MakeModeOptionContext(RemoteOperation& remote)
{
    RemoteOperation* r = &remote;
    // Every lambda captures a pointer to the operation, so the context must not outlive it.
    auto liveOfType = [r](int type) { return r->Model().ShowsLive() && r->Model().DatasetType() == type; };
    return ModeOptionContext{
        remote.Link(),
        remote.State(),
        remote.Notify(),
        remote.Conn(),
        remote.Ask(),
        [r](bool full) { return r->StartStateRefresh(full); },
        [r] { r->Model().ClearHistory(); },
        [r]() -> SpectrumState* { return &r->Model().Spectrum(); },
        [r, liveOfType](double& low, double& high) {
            if (!liveOfType(TypeSpec))
                return false;
            const FrequencyRange visible = HorizontalRange(r->Model(), RangeSource::Visible);
            low = visible.min;
            high = visible.max;
            // Reports false for an empty or reversed visible range, even though low and high are
            // already written.
            return high > low;
        },
        [r, liveOfType]() -> const CUtabData* {
            return liveOfType(TypeUtab) ? dynamic_cast<const CUtabData*>(r->Model().Dataset()) : nullptr;
        },
    };
}

} // namespace zev
