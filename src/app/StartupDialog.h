#pragma once

#include "ui/CZEVPCDlg.h"

class QRadioButton;

namespace zev {

// The startup screen: the user picks the working mode of this instance.
class StartupDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    explicit StartupDialog(int defaultMode, QWidget* parent = nullptr);
    int SelectedMode() const;

private:
    QRadioButton* m_configuration = nullptr;
    QRadioButton* m_remote = nullptr;
};

} // namespace zev
