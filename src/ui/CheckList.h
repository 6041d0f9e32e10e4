#pragma once

class QListWidget;

namespace zev {

// A list of check boxes with room around each row, so the first box is not
// drawn against the list's frame and every box shows whole.
void SpaceCheckList(QListWidget& list);

} // namespace zev
