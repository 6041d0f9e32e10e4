#pragma once

#include "remote/ViewOptionRows.h"

#include <QWidget>

#include <functional>

class QTableWidget;

namespace zev {

class CDisplayModel;
class Notifier;
class Prompt;
class RemoteOperation;

// The "Dataset View Options" bar (`CDatasetViewOptionsBarDlg`): a grid of
// label and value cells for the selected page of the remote-mode view.
// Lists are drop-downs, switches toggle, value cells open the edit dialog of
// their kind with their limits, colours the colour dialog, buttons act; every choice goes through the view option
// actions, which write the display settings and name the notifications to
// broadcast. The grid is rebuilt only when ViewOptionsRebuild says so, so a
// live update every second leaves it alone.
class CDatasetViewOptionsBarDlg : public QWidget {
    Q_OBJECT
public:
    using PageCodeSource = std::function<int()>;

    CDatasetViewOptionsBarDlg(CDisplayModel& model, Notifier& notifier, RemoteOperation* remote,
                              PageCodeSource pageCode, QWidget* parent = nullptr);

    QTableWidget* Grid() const { return m_grid; }
    const std::vector<ViewOptionRow>& Rows() const { return m_rows; }
    // How often the grid was rebuilt (tests watch the live updates).
    int RebuildCount() const { return m_rebuilds; }

    // The view passes notifications to its bars in a fixed order.
    std::function<void(int hint, void* pointer)> TakeOverNotifications();
    void OnUpdate(int hint, void* pointer);
    // Rebuilds now (the selected page changed).
    void Rebuild();

    // A choice or button of row `row`, as a click would make it.
    void Choose(int row, const QString& text);
    void Press(int row);
    // A value cell's new number as its edit dialog accepted it.
    void SetNumber(int row, double number);
    // Opens the edit dialog of value row `row` (modal).
    void EditValue(int row);

    // Where the edit dialogs show their messages (the remote operation's by default).
    void SetPrompt(Prompt& prompt) { m_prompt = &prompt; }
    // Called after a setting of a shown stored dataset changed, to save it
    // with the dataset.
    void SetStoredSettingsSaver(std::function<void()> saver) { m_saveStored = std::move(saver); }

private:
    void Broadcast(const std::vector<int>& hints);
    void SetCellsEnabled(bool enabled);
    bool CellsEnabled() const;
    void PickColor(int row);

    CDisplayModel& m_model;
    Notifier& m_notifier;
    RemoteOperation* m_remote;
    Prompt* m_prompt = nullptr;
    std::function<void()> m_saveStored;
    PageCodeSource m_pageCode;
    QTableWidget* m_grid;
    std::vector<ViewOptionRow> m_rows;
    ViewOptionsRebuild m_rebuild;
    int m_rebuilds = 0;
    bool m_broadcasting = false;
    bool m_sequenceRunning = false;
};

} // namespace zev
