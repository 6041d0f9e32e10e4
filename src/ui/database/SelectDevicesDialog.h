#pragma once

#include "database/DeviceSelection.h"
#include "ui/CZEVPCDlg.h"

class QListWidget;

namespace zev {

// "Select Devices": a check list of the database's devices with "Select
// All", "All Selected" (clears every check) and "Invert Selection". OK makes the checked devices the program's selection.
class SelectDevicesDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    SelectDevicesDialog(const DatabaseTree& tree, DeviceSelection& selection, QWidget* parent = nullptr);

    QListWidget* List() const { return m_list; }
    void accept() override;

private:
    void ShowChecks();
    void TakeChecks();

    DeviceSelection& m_selection;
    DeviceCheckList m_checks;
    QListWidget* m_list;
};

} // namespace zev
