/*
 * Gives each row of the list 2 pixels of space on every side.
 */
#include "ui/CheckList.h"

#include <QListWidget>

namespace zev {

void SpaceCheckList(QListWidget& list)
{
    list.setSpacing(2);
}

} // namespace zev
