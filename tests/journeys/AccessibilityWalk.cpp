/*
 * Checks the accessible names of every control in a window and collects one line per fault. A
 * Walker first follows the accessibility tree from the window down, recording each object it
 * reaches. It then sweeps the window's child widgets for those the tree missed.
 * AccessibilityFaults repeats both passes for each enabled page of every visible tab widget and
 * tool box, then checks the items of each menu. Add drops repeated lines, so a control met on
 * several passes is reported once.
 */
#include "AccessibilityWalk.h"

#include "AccessibleNameRules.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QMenu>
#include <QMetaEnum>
#include <QTabWidget>
#include <QToolBox>
#include <QWidget>

#include <set>

namespace zev::test {
namespace {

using Role = QAccessible::Role;

// Roles of the controls a user works with or is told about; containers,
// plain texts and the cells of a grid (named by their content, which the
// column title explains) are not among them.
const std::set<Role> kControlRoles = {
    QAccessible::PushButton, QAccessible::CheckBox,     QAccessible::RadioButton, QAccessible::ComboBox,
    QAccessible::EditableText, QAccessible::SpinBox,    QAccessible::Slider,      QAccessible::Dial,
    QAccessible::ProgressBar, QAccessible::Table,       QAccessible::Tree,        QAccessible::List,
    QAccessible::PageTab,    QAccessible::ButtonMenu,   QAccessible::ButtonDropDown, QAccessible::Graphic,
    QAccessible::MenuItem,
};

// Inside these the control is one: their editors, buttons and lists belong
// to them.
const std::set<Role> kWholeControls = {QAccessible::ComboBox, QAccessible::SpinBox};

// Roles that take the focus as parts of a control, never named themselves.
const std::set<Role> kParts = {QAccessible::Cell, QAccessible::Row, QAccessible::ColumnHeader,
                               QAccessible::RowHeader, QAccessible::Separator, QAccessible::ScrollBar,
                               QAccessible::Client, QAccessible::Pane, QAccessible::Window,
                               QAccessible::Dialog, QAccessible::Grouping, QAccessible::ToolBar,
                               QAccessible::MenuBar, QAccessible::PopupMenu, QAccessible::PageTabList,
                               QAccessible::StaticText, QAccessible::LayeredPane, QAccessible::Splitter};

QString RoleName(Role role)
{
    // valueToKey returns null for a value with no key in the Role enum, so the number itself is
    // shown then.
    const char* key = QMetaEnum::fromType<QAccessible::Role>().valueToKey(int(role));
    return key != nullptr ? QString::fromLatin1(key) : QString::number(int(role));
}

// Where a control sits, by the object names and classes above it.
QString PathOf(QAccessibleInterface& node)
{
    QStringList parts;
    // Climbs at most four objects, prepending so the outermost comes first; a button "ok" in an
    // unnamed dialog whose window is that dialog gives "QDialog/ok".
    for (QObject* object = node.object(); object != nullptr && parts.size() < 4; object = object->parent()) {
        const QString name = object->objectName();
        parts.prepend(name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name);
        // The window itself is added before the break, so it ends the path.
        if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            break;
    }
    return parts.join(QLatin1Char('/'));
}

// A widget inside a drop-down list or spin box is part of it.
bool InsideWholeControl(const QWidget& widget)
{
    // The search stops below the window, so the window's own role never counts.
    for (const QWidget* w = widget.parentWidget(); w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (QAccessibleInterface* node = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
            node != nullptr && kWholeControls.count(node->role()) != 0)
            return true;
    }
    return false;
}

// Walk must run before WalkWidgets: m_seen, filled by Walk, is what lets WalkWidgets skip widgets
// the tree already reached.
class Walker {
public:
    QStringList faults;

    // The widgets the tree does not reach, such as the drop-down lists and
    // buttons placed in grid cells, which a screen reader meets as they
    // take the focus.
    void WalkWidgets(QWidget& window)
    {
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            // Widgets owned by another top-level window, hidden within this one, or belonging to a
            // combo or spin box are left out.
            if (m_seen.count(widget) != 0 || !widget->isVisibleTo(&window) || widget->window() != &window
                || InsideWholeControl(*widget))
                continue;
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
            if (node == nullptr || !node->isValid() || node->state().invisible)
                continue;
            const Role role = node->role();
            if (IsControl(role, node->state()))
                Check(*node, role);
            if (role == QAccessible::Table || role == QAccessible::Tree)
                CheckGrid(*node);
        }
    }

    void Walk(QAccessibleInterface* node, int depth = 0)
    {
        // The depth cap ends the recursion on a tree more than 60 levels deep.
        if (node == nullptr || !node->isValid() || depth > 60)
            return;
        const QAccessible::State state = node->state();
        if (state.invisible)
            return;
        if (node->object() != nullptr)
            m_seen.insert(node->object());
        const Role role = node->role();
        if (IsControl(role, state))
            Check(*node, role);
        if (role == QAccessible::Table || role == QAccessible::Tree)
            CheckGrid(*node);
        // Children of combo boxes, spin boxes and grids are not walked; their parts belong to
        // them, and a grid's columns and rows are checked by CheckGrid.
        if (kWholeControls.count(role) != 0 || role == QAccessible::Table || role == QAccessible::Tree)
            return;
        for (int i = 0; i < node->childCount(); ++i)
            Walk(node->child(i), depth + 1);
    }

    void WalkMenu(QMenu& menu)
    {
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&menu);
        if (node == nullptr)
            return;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* item = node->child(i);
            if (item != nullptr && item->role() == QAccessible::MenuItem)
                Check(*item, QAccessible::MenuItem, menu.title().remove(QLatin1Char('&')));
        }
    }

private:
    static bool IsControl(Role role, const QAccessible::State& state)
    {
        // A role from kControlRoles always counts; any other role counts only if it takes the
        // focus and is not listed in kParts.
        return kControlRoles.count(role) != 0 || (state.focusable && kParts.count(role) == 0);
    }

    void Check(QAccessibleInterface& node, Role role, const QString& where = {})
    {
        const QString name = node.text(QAccessible::Name);
        // A grid's interface answers its name for every text; its values
        // are its cells.
        const bool grid = role == QAccessible::Table || role == QAccessible::Tree || role == QAccessible::List;
        QStringList values;
        if (!grid)
            values << node.text(QAccessible::Value);
        if (QAccessibleTextInterface* text = node.textInterface())
            values << text->text(0, text->characterCount());
        const QString fault = AccessibleNameFault(name, values);
        if (!fault.isEmpty())
            Add(node, role, name, fault, where);
    }

    void CheckGrid(QAccessibleInterface& node)
    {
        QAccessibleTableInterface* table = node.tableInterface();
        if (table == nullptr)
            return;
        // Each column title is checked alone, with no values to compare against.
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString title = table->columnDescription(column);
            const QString fault = AccessibleNameFault(title);
            if (!fault.isEmpty())
                Add(node, QAccessible::ColumnHeader, title, QStringLiteral("column %1: %2").arg(column).arg(fault));
        }
        // Only a two-column grid is taken as a list of labels and values.
        if (table->columnCount() != 2)
            return;
        // A grid of labels and values: each row says what its value is.
        for (int row = 0; row < table->rowCount() && row < 500; ++row) {
            QAccessibleInterface* label = table->cellAt(row, 0);
            QAccessibleInterface* value = table->cellAt(row, 1);
            // A row is a fault only when its label is blank after trimming and its value is not; a
            // fully empty row passes.
            if (label != nullptr && value != nullptr && label->text(QAccessible::Name).trimmed().isEmpty()
                && !value->text(QAccessible::Name).trimmed().isEmpty())
                Add(node, QAccessible::Row, value->text(QAccessible::Name),
                    QStringLiteral("row %1 has no label").arg(row));
        }
    }

    void Add(QAccessibleInterface& node, Role role, const QString& name, const QString& fault, const QString& where)
    {
        // With a place given, it is joined by '>', such as "QMenu>File".
        const QString path = where.isEmpty() ? PathOf(node) : PathOf(node) + QLatin1Char('>') + where;
        const QString line = QStringLiteral("%1 [%2] '%3': %4").arg(path, RoleName(role), name, fault);
        // The same fault found again on a later pass, after ClearSeen, yields the same line and is
        // dropped here.
        if (!faults.contains(line))
            faults << line;
    }
    void Add(QAccessibleInterface& node, Role role, const QString& name, const QString& fault)
    {
        Add(node, role, name, fault, {});
    }

    std::set<QObject*> m_seen;

public:
    // Clearing lets WalkWidgets look again at widgets whose state may have changed since the last
    // pass, such as after a page turn.
    void ClearSeen() { m_seen.clear(); }
};

} // namespace

QStringList AccessibilityFaults(QWidget& window)
{
    Walker walker;
    auto walk = [&] {
        walker.Walk(QAccessible::queryAccessibleInterface(&window));
        walker.WalkWidgets(window);
    };
    // The first pass sees each pane on the page it currently shows.
    walk();
    // Each page of each tabbed pane, as the user turns to it.
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(&window))
            continue;
        // The page shown on entry is skipped during the loop, having been walked already, and is
        // restored afterwards so the window is left as it was found.
        const int shown = tabs->currentIndex();
        for (int page = 0; page < tabs->count(); ++page) {
            if (page == shown || !tabs->isTabEnabled(page))
                continue;
            tabs->setCurrentIndex(page);
            // Without clearing, WalkWidgets would skip widgets recorded on an earlier page.
            walker.ClearSeen();
            walk();
        }
        tabs->setCurrentIndex(shown);
    }
    for (QToolBox* pages : window.findChildren<QToolBox*>()) {
        if (!pages->isVisibleTo(&window))
            continue;
        // Tool boxes are treated the same way as tab widgets: every other enabled item is opened
        // and walked, then the original is restored.
        const int shown = pages->currentIndex();
        for (int page = 0; page < pages->count(); ++page) {
            if (page == shown || !pages->isItemEnabled(page))
                continue;
            pages->setCurrentIndex(page);
            walker.ClearSeen();
            walk();
        }
        pages->setCurrentIndex(shown);
    }
    // Each menu is found as a child object, so its items are checked whether or not it is open.
    for (QMenu* menu : window.findChildren<QMenu*>())
        walker.WalkMenu(*menu);
    return walker.faults;
}

} // namespace zev::test
