#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

#include <vector>

namespace zev {

// Working modes a menu entry is present in, as bits.
enum ModeMask : unsigned {
    InNoMode = 1u << 0,
    InConfiguration = 1u << 1,
    InRemote = 1u << 2,
    InAllModes = InNoMode | InConfiguration | InRemote,
};

unsigned ModeBit(int mode);

// One entry of the program's menu: a command, a separator or a sub-menu.
struct MenuEntry {
    // RecentFiles: a sub-menu filled with the working mode's recent files
    // each time it opens.
    enum Kind { Command, Separator, SubMenu, RecentFiles };
    Kind kind = Command;
    int id = 0;
    QString text;
    QString statusTip;
    unsigned modes = InAllModes;
    bool checkable = false;
    std::vector<MenuEntry> children;
};

// The text of a menu item without the shortcut that follows its tab
// ("&New\tCtrl+N" gives "&New"): the menu shows the command's key binding
// itself, and a screen reader reads it apart from the name.
QString MenuLabel(const QString& text);

// The complete menu bar; each working mode shows the entries present in it.
std::vector<MenuEntry> ProgramMenu();

// The entries of `menu` present in `mode`, with separators that would start,
// end or double up removed, and sub-menus left empty dropped.
std::vector<MenuEntry> MenuForMode(const std::vector<MenuEntry>& menu, int mode);

// The keyboard accelerators of a working mode (one table per mode).
struct Accelerator {
    int id;
    QList<QKeySequence> keys;
};
std::vector<Accelerator> AcceleratorsForMode(int mode);

// Toolbar buttons of a mode; 0 stands for a separator.
std::vector<int> ToolbarForMode(int mode);

// Caption and tooltip of a control bar, from its identifier.
struct BarText {
    QString tooltip;
    QString caption;
};
BarText ControlBarText(int id);

} // namespace zev
