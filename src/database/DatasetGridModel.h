#pragma once

#include <QAbstractTableModel>

#include <vector>

namespace zev {

class DatabaseTree;
class DeviceSelection;
struct DatasetNode;

// The dataset grid of the database bar: the datasets of the selected
// devices, device after device in the order of the selection and each
// device's datasets in list order. Every column is read-only except "Sub",
// which chooses the sub-dataset to show.
class DatasetGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Index, Sub, Num, Device, Type, Store, DateTime, Comment, ColumnCount };
    // The value a column sorts by: the date and time for "Date/Time",
    // numbers for the number columns, the text otherwise.
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit DatasetGridModel(QObject* parent = nullptr);

    // Lists the datasets anew (on the database and device-selection
    // notifications). A dataset listed before keeps the sub-dataset chosen
    // in its "Sub" cell; a new one starts at 1.
    void Rebuild(DatabaseTree& tree, const DeviceSelection& selection);
    // Empties the grid.
    void Clear();

    DatasetNode* DatasetAt(int row) const;
    // The chosen sub-dataset of a row, from 0.
    int SubAt(int row) const;
    int RowOf(const DatasetNode* node) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // The user chose another sub-dataset in a row's "Sub" cell.
    void subChanged(int row);

private:
    struct Row {
        QString serial;
        DatasetNode* dataset = nullptr;
        int sub = 0;
    };
    QVariant SortValue(const Row& row, int column) const;
    QString CellText(const Row& row, int column) const;

    std::vector<Row> m_rows;
};

} // namespace zev
