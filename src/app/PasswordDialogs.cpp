#include "PasswordDialogs.h"

#include "core/AppSettings.h"
#include "core/PasswordStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {
namespace {

QLineEdit* MaskedField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(PasswordStore::MaxLength);
    field->setMinimumWidth(180);
    return field;
}

} // namespace

EditPasswordDialog::EditPasswordDialog(QWidget* parent) : CZEVPCDlg(tr("Edit Password"), parent)
{
    m_password = MaskedField(this, "password");
    m_confirm = MaskedField(this, "confirmPassword");
    auto* form = new QFormLayout;
    form->addRow(tr("&Password:"), m_password);
    form->addRow(tr("&Confirm password:"), m_confirm);
    auto* note = new QLabel(
        tr("The password is valid only for the current mode.\nLeave both fields blank to remove an existing password."),
        this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(CreateButtons());
    connect(m_password, &QLineEdit::textChanged, this, &EditPasswordDialog::UpdateOk);
    connect(m_confirm, &QLineEdit::textChanged, this, &EditPasswordDialog::UpdateOk);
    UpdateOk();
    FinishLayout();
}

QString EditPasswordDialog::Password() const
{
    return m_password->text();
}

bool EditPasswordDialog::OkEnabled() const
{
    return OkButton()->isEnabled();
}

void EditPasswordDialog::UpdateOk()
{
    OkButton()->setEnabled(m_password->text() == m_confirm->text());
}

EnterPasswordDialog::EnterPasswordDialog(const QString& record, QWidget* parent)
    : CZEVPCDlg(tr("Enter Password"), parent), m_record(record)
{
    m_field = MaskedField(this, "enteredPassword");
    auto* form = new QFormLayout;
    form->addRow(tr("&Password:"), m_field);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(CreateButtons());
    OkButton()->setEnabled(false);
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString& text) { OkButton()->setEnabled(PasswordStore::Matches(m_record, text)); });
    FinishLayout();
}

bool EnterPasswordDialog::OkEnabled() const
{
    return OkButton()->isEnabled();
}

bool AskServicePassword(const AppSettings& settings, QWidget* parent)
{
    EnterPasswordDialog dialog(settings.ServicePasswordRecord(), parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zev
