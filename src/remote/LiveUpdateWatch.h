#pragma once

#include "remote/DisplayModel.h"

namespace zev {

// Tells a consumer of the display model, on each HINT_DISPLAY_CHANGED,
// whether a live dataset arrived since it last looked. It goes by the model's
// count of live updates: a new dataset may well occupy the memory of one
// deleted before (the refresh empties the display), so its address says
// nothing.
class LiveUpdateWatch {
public:
    // True once for every new live dataset the model shows.
    bool TakeNew(const CDisplayModel& model)
    {
        if (!model.ShowsLive() || model.LiveUpdateCount() == m_seen)
            return false;
        m_seen = model.LiveUpdateCount();
        return true;
    }

private:
    quint64 m_seen = 0;
};

} // namespace zev
