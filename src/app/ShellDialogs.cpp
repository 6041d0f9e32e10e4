/*
 * Opens each shell dialog modally over the stored parent and turns its exec() result into the
 * interface's return value.
 */
#include "ShellDialogs.h"

#include "AboutDialog.h"
#include "CommSettingsDialog.h"
#include "PasswordDialogs.h"
#include "StartupDialog.h"

namespace zev {

int WidgetShellDialogs::ChooseWorkingMode(int defaultMode)
{
    StartupDialog dialog(defaultMode, m_parent);
    // Any result but Accepted, including closing the window, counts as Cancel and yields 0.
    return dialog.exec() == QDialog::Accepted ? dialog.SelectedMode() : 0;
}

bool WidgetShellDialogs::EnterPassword(const QString& record)
{
    EnterPasswordDialog dialog(record, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool WidgetShellDialogs::EditPassword(QString& password)
{
    // `password` is written only on OK, so a cancelled dialog leaves the caller's value unchanged.
    EditPasswordDialog dialog(m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.Password();
    return true;
}

void WidgetShellDialogs::About()
{
    AboutDialog dialog(m_parent);
    dialog.exec();
}

bool WidgetShellDialogs::CommunicationSettings(QSettings& store)
{
    CommSettingsDialog dialog(store, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zev
