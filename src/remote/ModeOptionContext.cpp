#include "remote/ModeOptionContext.h"

#include "link/Connection.h"

namespace zev {

bool ModeOptionContext::StartRefresh(bool full) const
{
    return refresh ? refresh(full) : connection.Refresh(full);
}

} // namespace zev
