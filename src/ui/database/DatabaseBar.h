#pragma once

#include <QWidget>

#include <functional>

class QTableView;
class QTableWidget;
class QToolButton;

namespace zev {

class CDatabaseDoc;
class DatasetGridModel;
class StoredDatasetDisplay;

// The database bar (`CDatabaseBarDlg`): the database's location, file, size,
// remaining space and selected devices above the grid of their datasets.
// Selecting a row, or changing its "Sub", shows that sub-dataset; no
// selected row clears a shown stored dataset.
class CDatabaseBarDlg : public QWidget {
    Q_OBJECT
public:
    // `idle`: the link is not connecting and no command sequence runs.
    CDatabaseBarDlg(CDatabaseDoc& document, StoredDatasetDisplay& display, std::function<bool()> idle,
                    QWidget* parent = nullptr);

    // The broadcast notifications: the bar rebuilds on HINT_DATASET_ADDED,
    // HINT_DISCONNECTED, HINT_DATABASE_CHANGED, HINT_SELECT_DATASET,
    // HINT_DESCRIPTION_SAVED and HINT_SEQUENCE_END.
    void OnUpdate(int hint, void* pointer);
    // Rewrites the rows and rebuilds the grid.
    void Refresh();

    QTableWidget* Rows() const { return m_rows; }
    QTableView* Grid() const { return m_grid; }
    DatasetGridModel* GridModel() const { return m_model; }
    QToolButton* DevicesButton() const { return m_devicesButton; }

    // The "Select Devices" dialog; the grid is rebuilt after OK.
    void ChooseDevices();

    // Wide enough for every column of the grid with its title.
    QSize sizeHint() const override;

private:
    void FillRows();
    void OnSelectionChanged();
    void OnSubChanged(int row);

    CDatabaseDoc& m_document;
    StoredDatasetDisplay& m_display;
    std::function<bool()> m_idle;
    QTableWidget* m_rows;
    QToolButton* m_devicesButton;
    QTableView* m_grid;
    DatasetGridModel* m_model;
    // Set while the grid is rebuilt, when selection changes are not the user's.
    bool m_rebuilding = false;
};

} // namespace zev
