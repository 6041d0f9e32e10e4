#pragma once

#include <QDialog>

class QDialogButtonBox;
class QPushButton;

namespace zev {

// Base of the program's dialogs: fixed size, no context-help button, and an
// OK/Cancel (or Close) button row the derived dialog places under its content.
class CZEVPCDlg : public QDialog {
    Q_OBJECT
public:
    explicit CZEVPCDlg(const QString& title, QWidget* parent = nullptr);

protected:
    // Builds the button row; `cancel` false gives a single OK button.
    QDialogButtonBox* CreateButtons(bool cancel = true);
    QPushButton* OkButton() const;
    // Fixes the size once the layout is complete.
    void FinishLayout();

private:
    QDialogButtonBox* m_buttons = nullptr;
};

} // namespace zev
