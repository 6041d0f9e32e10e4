#pragma once

#include "config/ConfigDocument.h"

#include <QList>
#include <QListWidget>
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace zev {

class Prompt;
struct ConfigUiHooks;

// The object list of a pane: multiple selection, and a drag source and drop
// target for the objects of the shown table.
class ConfigObjectList : public QListWidget {
    Q_OBJECT
public:
    explicit ConfigObjectList(QWidget* parent = nullptr);
    // The objects a drag carries, set by the pane for the shown table.
    std::function<QMimeData*()> makeDragData;
    std::function<bool(const QMimeData*)> acceptsDrop;

signals:
    void dragMovedOut();
    void dropped(const QMimeData* data, bool move);

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

// One document of the editor: a caption, the six table tabs, the object
// list, the property grid of the focused object and its entry grids.
class ConfigPane : public QWidget {
    Q_OBJECT
public:
    ConfigPane(CAbstractConfigDoc& document, const QString& captionFormat, Prompt& prompt, const ConfigUiHooks& hooks,
               QWidget* parent = nullptr);

    CAbstractConfigDoc& Document() { return m_document; }
    ConfigTableType ActiveType() const;
    void SetActiveType(ConfigTableType type);
    QList<int> SelectedRows() const;
    void SelectRows(const QList<int>& rows);
    // Rebuilds everything from the document (after any change of its tables).
    void Refresh();
    void UpdateCaption();
    // How antenna points are shown ("Antenna Viewing Type").
    void SetGainView(bool gainView);

    ConfigObjectList* ObjectList() { return m_objects; }
    QTableWidget* PropertyGrid() { return m_properties; }
    QTableWidget* EntryGrid(int list) { return m_entryGrids[std::size_t(list)]; }
    QPushButton* EntryButton(int list, int button) { return m_buttons[std::size_t(list)][std::size_t(button)]; }
    QTabBar* Tabs() { return m_tabs; }
    // Whether a drag with `data` started in this pane's object list.
    bool StartedDrag(const QMimeData* data) const;

    // The entry commands under a grid: 0 New, 1 Import, 2 Edit, 3 Remove.
    void NewEntry(int list);
    void EditEntry(int list);
    void RemoveEntries(int list);
    void ImportEntries(int list);
    // The import itself, after the file dialog.
    void ImportEntriesFrom(int list, const QString& path);

signals:
    // The document changed through this pane.
    void documentChanged();
    void focused();
    void dragMovedOut();
    void dropped(const QMimeData* data, bool move);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ListConfigItem* CurrentListItem() const;
    ConfigItem* CurrentItem() const;
    void FillObjects();
    void FillProperties();
    void FillEntries();
    void OnPropertyEdited(int row, int column);
    void Modified();
    void SelectEntry(int list, int row);

    CAbstractConfigDoc& m_document;
    QString m_captionFormat;
    Prompt& m_prompt;
    const ConfigUiHooks& m_hooks;
    bool m_gainView = false;
    bool m_filling = false;
    const QByteArray m_dragToken;
    QLabel* m_caption = nullptr;
    QTabBar* m_tabs = nullptr;
    ConfigObjectList* m_objects = nullptr;
    QTableWidget* m_properties = nullptr;
    std::array<QGroupBox*, 2> m_groups{};
    std::array<QTableWidget*, 2> m_entryGrids{};
    std::array<std::array<QPushButton*, 4>, 2> m_buttons{};
};

} // namespace zev
