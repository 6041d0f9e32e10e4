#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class Database;
struct DeviceNode;

// The dataset selection pages of the import and export wizards: the device
// ("&Device:"), single datasets or the complete database, and the check marks
// of that device's datasets. Apply() marks the chosen datasets in the
// database for the engine that runs next.
class DatasetChoice {
public:
    struct Item {
        QString text;
        bool checked = false;
    };

    explicit DatasetChoice(Database& database);

    // Serial numbers of the database's devices, in tree order.
    QStringList Devices() const;
    int DeviceIndex() const { return m_device; }
    // Chooses the device and lists its datasets, none checked.
    void SetDeviceIndex(int index);

    bool Complete() const { return m_complete; }
    void SetComplete(bool complete) { m_complete = complete; }
    // Whether the device and dataset pages are shown: not for the complete database.
    bool ShowsDatasetPages() const { return !m_complete; }

    // The datasets of the device: summary text and comment.
    const std::vector<Item>& Items() const { return m_items; }
    void SetChecked(int row, bool checked);
    void SelectAll();
    // "All Selected" clears every mark, as in the program's other selection lists.
    void ClearAll();
    void Invert();
    // Next on the dataset page needs at least one check mark.
    bool AnyChecked() const;

    // The number of datasets the wizard will transfer.
    int ChosenCount() const;
    // Marks the chosen datasets: their `selected` flag and every sub-dataset
    // selected, the others cleared; a device is selected when it holds a
    // chosen dataset.
    void Apply();

private:
    DeviceNode* CurrentDevice() const;

    Database& m_database;
    int m_device = 0;
    bool m_complete = false;
    std::vector<Item> m_items;
};

} // namespace zev
