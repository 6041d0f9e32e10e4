/*
 * Installs an accessibility factory that gives each QComboBox its own interface. The value is the
 * line edit's text for editable boxes and the current entry otherwise, while the name stays the
 * base widget's. Children are the popup view at index 0 and, for editable boxes only, the line
 * edit at index 1. Both the show-menu and the press action toggle the popup.
 */
#include "AccessibleComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace zev {
namespace {

class AccessibleComboBox : public QAccessibleWidget {
public:
    explicit AccessibleComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
        // The name: the accessible name, else the text of the box's label.
        return QAccessibleWidget::text(t);
    }

    // The count follows editability, as child and indexOfChild do, so the three agree on which
    // indexes exist.
    int childCount() const override { return Box()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable())
            return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == nullptr)
            return -1;
        if (child->object() == Box()->view())
            return 0;
        if (Box()->isEditable() && child->object() == Box()->lineEdit())
            return 1;
        return -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& action) override
    {
        if (action != showMenuAction() && action != pressAction())
            return;
        // Toggles the popup: a visible one is hidden, otherwise it is shown.
        if (Box()->view()->isVisible())
            Box()->hidePopup();
        else
            Box()->showPopup();
    }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* ComboBoxFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("QComboBox") && object != nullptr && object->isWidgetType())
        return new AccessibleComboBox(static_cast<QComboBox*>(object));
    // Returning nullptr leaves every other object to the remaining factories.
    return nullptr;
}

} // namespace

void InstallAccessibleComboBoxes()
{
    // A second call returns at once, so the factory is installed only once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(&ComboBoxFactory);
}

} // namespace zev
