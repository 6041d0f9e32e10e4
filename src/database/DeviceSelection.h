#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

class DatabaseTree;

// The devices whose datasets the database bar lists: serial numbers in the
// order of the selection. One selection serves the whole program.
class DeviceSelection {
public:
    const QStringList& Serials() const { return m_serials; }
    bool IsSelected(const QString& serial) const { return m_serials.contains(serial); }
    // The cell text: the serial numbers joined by ";".
    QString Text() const { return m_serials.join(QLatin1Char(';')); }
    void Set(const QStringList& serials) { m_serials = serials; }

    // Brings the selection up to date after the tree changed: devices that
    // left the tree leave the selection, devices the selection has not seen
    // before are selected (so a newly opened or read-out device is listed).
    void Follow(const DatabaseTree& tree);

private:
    QStringList m_serials;
    QSet<QString> m_seen;
};

// The check list of the "Select Devices" dialog: the database's devices in
// tree order, checked when selected.
class DeviceCheckList {
public:
    struct Item {
        QString serial;
        bool checked = false;
    };

    DeviceCheckList(const DatabaseTree& tree, const DeviceSelection& selection);

    const std::vector<Item>& Items() const { return m_items; }
    void SetChecked(int row, bool checked);
    // "Select All": every device checked.
    void SelectAll();
    // "All Selected": every check mark cleared, as in the program's other
    // selection dialogs.
    void ClearAll();
    // "Invert Selection": every check mark flipped.
    void Invert();
    // OK: the checked devices, in list order, become the selection.
    void Apply(DeviceSelection& selection) const;

private:
    std::vector<Item> m_items;
};

} // namespace zev
