#pragma once

#include "firmware/FirmwareTransfer.h"
#include "ui/CGenericWizardDlg.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QSettings;

namespace zev {

class Prompt;

// What the update wizard needs of the application.
struct FirmwareWizardServices {
    QSettings* store = nullptr;
    Prompt* prompt = nullptr;
    // Shows the Communication Settings dialog; false when it was cancelled.
    std::function<bool()> communicationSettings;
    FirmwareTiming timing;
    // The licence text shown on the file page; empty: "license.txt" beside the program.
    QString licensePath;
};

// Page 4: waits for the unit to be switched on, sends the image and follows
// the programming, all on the transfer's worker.
class CFirmwarePage3 : public CWizardPage {
    Q_OBJECT
public:
    CFirmwarePage3(const FirmwareWizardServices& services, std::function<QString()> imagePath,
                   QWidget* parent = nullptr);
    ~CFirmwarePage3() override;

    void OnSetActive() override;
    bool OnWizardBack() override { return false; }
    bool OnCancel() override;

    QLabel* CountdownLabel() const { return m_countdown; }
    QLabel* EstimateLabel() const { return m_estimate; }
    QProgressBar* TransferBar() const { return m_transferBar; }
    QProgressBar* ProgrammingBar() const { return m_programmingBar; }
    bool Running() const { return m_transfer != nullptr && !m_finished; }

private:
    void StartTransfer();
    void OnProgress(int code, int value);
    void EnableStep(int step);
    void EndTransfer();
    void WaitForFinalCode();
    void CloseWizard();

    FirmwareWizardServices m_services;
    std::function<QString()> m_imagePath;
    std::unique_ptr<FirmwareTransfer> m_transfer;
    bool m_finished = true;
    int m_step = 1;
    QString m_countdownTemplate;
    QString m_estimateTemplate;
    QLabel* m_step1 = nullptr;
    QLabel* m_countdownCaption = nullptr;
    QLabel* m_countdown = nullptr;
    QLabel* m_step2 = nullptr;
    QProgressBar* m_transferBar = nullptr;
    QLabel* m_estimateCaption = nullptr;
    QLabel* m_estimate = nullptr;
    QLabel* m_step3 = nullptr;
    QProgressBar* m_programmingBar = nullptr;
};

} // namespace zev
