#pragma once

#include "ui/CZEVPCDlg.h"

namespace zev {

// The program name, its version (major.minor.build) and an OK button.
class AboutDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
    static QString VersionText();
};

} // namespace zev
