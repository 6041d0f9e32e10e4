/*
 * Declares the firmware wizard and the page where the image file and the licence are chosen.
 * CFirmwarePage2 holds its own copy of the wizard's services plus raw pointers to its path field,
 * licence text box and agreement check box, which the accessors hand out directly. FirmwareWizard
 * derives from CGenericWizardDlg and exposes this page and the transfer page declared in
 * FirmwareTransferPage.h.
 */
#pragma once

#include "FirmwareTransferPage.h"
#include "ui/CGenericWizardDlg.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

namespace zev {

// Page 3: the image file and the licence terms the user has to accept.
class CFirmwarePage2 : public CWizardPage {
    Q_OBJECT
public:
    CFirmwarePage2(const FirmwareWizardServices& services, QWidget* parent = nullptr);

    void OnSetActive() override;
    bool OnWizardNext() override;

    QString ImagePath() const;
    QLineEdit* FileEdit() const { return m_file; }
    QCheckBox* AgreeBox() const { return m_agree; }
    QPlainTextEdit* LicenseBox() const { return m_license; }

private:
    void Browse();
    void LoadLicense();

    // Held by value, so the page keeps the services it was built with even if the caller's object
    // changes or goes away.
    FirmwareWizardServices m_services;
    QLineEdit* m_file = nullptr;
    QPlainTextEdit* m_license = nullptr;
    QCheckBox* m_agree = nullptr;
    bool m_licenseLoaded = false;
};

// The "Update Firmware" wizard: warning, preparation, file, transfer, finish.
class FirmwareWizard : public CGenericWizardDlg {
    Q_OBJECT
public:
    explicit FirmwareWizard(const FirmwareWizardServices& services, QWidget* parent = nullptr);

    CFirmwarePage2* FilePage() const { return m_filePage; }
    CFirmwarePage3* TransferPage() const { return m_transferPage; }

private:
    CFirmwarePage2* m_filePage = nullptr;
    CFirmwarePage3* m_transferPage = nullptr;
};

} // namespace zev
