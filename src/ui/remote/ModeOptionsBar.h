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
// options model. Editable value cells are drawn as entry fields and open
// their edit dialog on a click or Enter; choice cells are drop-down lists,
// buttons forward to the model; the MR search and code selection dialogs
// follow the model's requests. The bar asks for the width of its content;
// narrower, the values are elided and every row's tooltip gives the full
// value, what the row is for and the allowed range.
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

    // Opens the edit dialog of a value row (click or Enter).
    void EditRow(int row);

    // The width that shows every label and value whole.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int ContentWidth() const;
    void Fill();
    void OnClicked(QTreeWidgetItem* item);
    void OpenSelectMenu();

    ModeOptionModel* m_model = nullptr;
    Prompt& m_prompt;
    QTreeWidget* m_grid = nullptr;
    int m_contentWidth = 0;
};

} // namespace zev
