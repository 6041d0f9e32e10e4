#pragma once

#include "remote/PageCodes.h"

#include <QString>

#include <vector>

namespace zev {

class CDisplayModel;

// One tab of a page set: its title and page code.
struct PageTab {
    QString title;
    int pageCode;
};

// The tabs for what the model shows: by dataset type, VAL and UTAB with their
// history pages when live or stored with a history. Empty when nothing is shown.
std::vector<PageTab> PageSetFor(const CDisplayModel& model);

// Whether the model's VAL or UTAB data has history pages ("Graph", "Mixed").
bool ShowsHistoryPages(const CDisplayModel& model);

} // namespace zev
