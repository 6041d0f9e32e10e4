#pragma once

#include "ui/CZEVPCDlg.h"

class QLabel;
class QLineEdit;

namespace zev {

// "Edit Password": the password of the current working mode, typed twice.
// OK is enabled only while both fields are equal; two empty fields remove
// the password.
class EditPasswordDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    explicit EditPasswordDialog(QWidget* parent = nullptr);
    QString Password() const;
    QLineEdit* PasswordField() const { return m_password; }
    QLineEdit* ConfirmField() const { return m_confirm; }
    bool OkEnabled() const;
    // Why OK is disabled; empty while it is enabled.
    QString Hint() const;

private:
    void UpdateOk();

    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirm = nullptr;
    QLabel* m_hint = nullptr;
};

// "Enter Password": OK stays disabled until the field holds the expected
// password. There is no error message and no retry limit.
class EnterPasswordDialog : public CZEVPCDlg {
    Q_OBJECT
public:
    // `record` is the stored password record (mode password or service password).
    explicit EnterPasswordDialog(const QString& record, QWidget* parent = nullptr);
    QLineEdit* Field() const { return m_field; }
    bool OkEnabled() const;

private:
    QString m_record;
    QLineEdit* m_field = nullptr;
};

} // namespace zev
