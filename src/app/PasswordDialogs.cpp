/*
 * Builds the two password dialogs on the shared dialog base. Each constructor creates masked
 * fields, lays them out above the base's buttons and wires textChanged so the OK button follows
 * the typed text. Edit Password compares its two fields on every keystroke and explains in a red
 * hint line why OK is off. Enter Password enables OK only while PasswordStore::Matches accepts the
 * field against the stored record. Each constructor calls CreateButtons before its first use of
 * OkButton() and calls FinishLayout last.
 */
#include "PasswordDialogs.h"

#include "core/PasswordStore.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {
namespace {

// Masked field capped at PasswordStore::MaxLength, so typed or pasted text can never exceed what
// the store accepts; the object name lets the field be found by name.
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
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("passwordHint"));
    m_hint->setStyleSheet(QStringLiteral("color: #b00000;"));
    // Keeps its line while empty, so the dialog does not change size as the user types.
    m_hint->setMinimumHeight(m_hint->fontMetrics().height());
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_hint);
    layout->addWidget(note);
    layout->addWidget(CreateButtons());
    connect(m_password, &QLineEdit::textChanged, this, &EditPasswordDialog::UpdateOk);
    connect(m_confirm, &QLineEdit::textChanged, this, &EditPasswordDialog::UpdateOk);
    // Run once by hand because textChanged does not fire for the initial empty text: both fields
    // start equal, so OK starts enabled and the hint blank.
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

QString EditPasswordDialog::Hint() const
{
    return m_hint->text();
}

void EditPasswordDialog::UpdateOk()
{
    // Equality is the whole rule. An empty confirm field gets its own hint because the user has
    // not retyped yet. For example, "abc" against "" asks to retype, while "abc" against "abd"
    // reports that the passwords differ.
    const bool same = m_password->text() == m_confirm->text();
    OkButton()->setEnabled(same);
    // Says why OK is disabled.
    m_hint->setText(same ? QString()
                    : m_confirm->text().isEmpty()
                        ? tr("Type the password again under \"Confirm password\" to enable OK.")
                        : tr("The two passwords differ: OK is enabled when both fields are equal."));
    OkButton()->setToolTip(same ? QString() : tr("Both fields must hold the same password."));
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
    // OK starts disabled because the initial empty text never triggers the check below; only an
    // edit can enable it.
    OkButton()->setEnabled(false);
    connect(m_field, &QLineEdit::textChanged, this,
            [this](const QString& text) { OkButton()->setEnabled(PasswordStore::Matches(m_record, text)); });
    FinishLayout();
}

bool EnterPasswordDialog::OkEnabled() const
{
    return OkButton()->isEnabled();
}

} // namespace zev
