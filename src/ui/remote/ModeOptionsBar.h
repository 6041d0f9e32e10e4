#pragma once

#include "remote/ModeOptionContext.h"

#include <QWidget>

#include <functional>

class QTreeWidget;
class QTreeWidgetItem;

namespace zev {

class ModeOptionModel;
class Prompt;

// The "Mode Options" bar: a two-column grid (label, value) over the mode
// options model. Value cells open their edit dialog, choice cells are
// drop-down lists, buttons forward to the model; the MR search and code
// selection dialogs follow the model's requests.
class ModeOptionsBar : public QWidget {
    Q_OBJECT
public:
    ModeOptionsBar(const ModeOptionContext& context, QWidget* parent = nullptr);
    ~ModeOptionsBar() override;

    ModeOptionModel& Model() { return *m_model; }
    QTreeWidget* Grid() const { return m_grid; }

    // The view passes the notifications on to its bars in a fixed order: from
    // then on the bar takes them from the returned receiver only.
    std::function<void(int hint, void* pointer)> TakeOverNotifications();

    // Opens the edit dialog of a value row (double-click or Enter).
    void EditRow(int row);

private:
    void Fill();
    void OnActivated(QTreeWidgetItem* item);
    void OpenSelectMenu();

    ModeOptionModel* m_model = nullptr;
    Prompt& m_prompt;
    QTreeWidget* m_grid = nullptr;
};

} // namespace zev
