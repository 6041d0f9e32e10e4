#pragma once

#include "database/ExchangeFileRules.h"
#include "ui/CGenericWizardDlg.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace zev {

class DatasetChoice;
class ExchangeFormatForm;
class Prompt;

// The size of the import and export wizards: room for the longest choice
// texts and for dataset lines with their comments.
void SizeExchangeWizard(CGenericWizardDlg& wizard);

// A page of the import and export wizards. A page that says it is skipped
// (the dataset pages for the complete database, the format page of the
// other file type) is passed over in both directions.
class ExchangePage : public CWizardPage {
    Q_OBJECT
public:
    using CWizardPage::CWizardPage;

    std::function<bool()> skipped;
    bool IsSkipped() const { return skipped && skipped(); }
    // While work started by the page runs, the wizard stays open.
    std::function<bool()> busy;

    bool OnWizardNext() override;
    bool OnWizardBack() override;
    bool OnCancel() override { return !busy || !busy(); }

protected:
    // Next was pressed: false keeps the page.
    virtual bool Accept() { return true; }
    // Moves to the page `step` away from this one, passing skipped pages.
    void Move(int step);
};

// A file name with "Browse..." (file dialog with the kind's filter); Next
// checks the extension and then asks `accepted`, which may start work and
// move on later (returning false).
class FileSelectionPage : public ExchangePage {
    Q_OBJECT
public:
    FileSelectionPage(const QString& title, const QString& subtitle, const QString& label,
                      std::function<ExchangeFile()> kind, Prompt& prompt, QWidget* parent = nullptr);

    QLineEdit* NameEdit() const { return m_name; }
    QStringList Names() const;
    void OnSetActive() override;

    std::function<bool(const QStringList& names)> accepted;

protected:
    bool Accept() override;

private:
    void Browse();
    void UpdateButtons();

    std::function<ExchangeFile()> m_kind;
    Prompt& m_prompt;
    QLineEdit* m_name = nullptr;
};

// "&Device:" with the devices of the database the wizard reads.
class DeviceSelectionPage : public ExchangePage {
    Q_OBJECT
public:
    DeviceSelectionPage(const QString& title, const QString& subtitle, std::function<DatasetChoice*()> choice,
                        QWidget* parent = nullptr);
    QComboBox* DeviceBox() const { return m_devices; }
    void OnSetActive() override;

protected:
    bool Accept() override;

private:
    std::function<DatasetChoice*()> m_choice;
    QComboBox* m_devices = nullptr;
};

// "&Selected Datasets" or "&Complete Database".
class TransferTypePage : public ExchangePage {
    Q_OBJECT
public:
    TransferTypePage(const QString& title, const QString& subtitle, std::function<DatasetChoice*()> choice,
                     QWidget* parent = nullptr);
    QRadioButton* CompleteButton() const { return m_complete; }
    void OnSetActive() override;

protected:
    bool Accept() override;

private:
    std::function<DatasetChoice*()> m_choice;
    QRadioButton* m_selected = nullptr;
    QRadioButton* m_complete = nullptr;
};

// The datasets of the chosen device with check marks and the buttons
// "Select &All", "All &Selected" and "&Invert Selection".
class DatasetSelectionPage : public ExchangePage {
    Q_OBJECT
public:
    DatasetSelectionPage(const QString& title, const QString& subtitle, std::function<DatasetChoice*()> choice,
                         QWidget* parent = nullptr);
    QListWidget* DatasetList() const { return m_list; }
    void OnSetActive() override;

protected:
    bool Accept() override;

private:
    void Fill();
    void Take();

    std::function<DatasetChoice*()> m_choice;
    QListWidget* m_list = nullptr;
};

// Column separator, decimal point, date/time format and output format.
class FormatPage : public ExchangePage {
    Q_OBJECT
public:
    FormatPage(const QString& title, const QString& subtitle, std::function<ExchangeFormatForm*()> form,
               QWidget* parent = nullptr);
    QComboBox* SeparatorBox() const { return m_separator; }
    QComboBox* DecimalPointBox() const { return m_decimalPoint; }
    QComboBox* DateTimeBox() const { return m_dateTime; }
    QComboBox* OutputBox() const { return m_output; }
    void OnSetActive() override;

protected:
    bool Accept() override;

private:
    std::function<ExchangeFormatForm*()> m_form;
    QLabel* m_separatorLabel = nullptr;
    QComboBox* m_separator = nullptr;
    QComboBox* m_decimalPoint = nullptr;
    QComboBox* m_dateTime = nullptr;
    QLabel* m_outputLabel = nullptr;
    QComboBox* m_output = nullptr;
};

// Says what will happen; Next carries the action's name ("&Import", "&Export").
class ConfirmPage : public ExchangePage {
    Q_OBJECT
public:
    ConfirmPage(const QString& title, const QString& subtitle, const QString& action, std::function<QString()> text,
                QWidget* parent = nullptr);
    QLabel* TextLabel() const { return m_text; }
    void OnSetActive() override;

private:
    std::function<QString()> m_describe;
    QLabel* m_text = nullptr;
};

// Follows a worker: a caption ("Exporting..."), a progress bar, "Current
// dataset:" with the item's text. The buttons stay disabled but Cancel,
// which asks the worker to stop; the wizard closes when it has stopped.
// On success the wizard goes on to the next page; a failure shows its
// message and closes the wizard.
class ProgressPage : public ExchangePage {
    Q_OBJECT
public:
    ProgressPage(const QString& title, const QString& subtitle, const QString& caption, const QString& itemCaption,
                 Prompt& prompt, QWidget* parent = nullptr);

    // Starts the worker; it reports to OnProgress and OnFinished.
    std::function<void()> start;
    std::function<void()> cancel;
    // Runs on the window thread when the worker has ended, before the page moves on.
    std::function<void(bool success)> ended;

    void OnSetActive() override;
    bool OnWizardBack() override { return false; }
    bool OnCancel() override;
    bool Running() const { return m_running; }

    void OnProgress(int code, int parameter, const QString& text);
    void OnFinished(bool success, const QString& errorText);

    QProgressBar* Bar() const { return m_bar; }
    QLabel* ItemLabel() const { return m_item; }

private:
    Prompt& m_prompt;
    bool m_running = false;
    QProgressBar* m_bar = nullptr;
    QLabel* m_item = nullptr;
};

// The last page: what was done. Only Finish remains.
class FinishPage : public ExchangePage {
    Q_OBJECT
public:
    FinishPage(const QString& title, const QString& text, QWidget* parent = nullptr);
    void OnSetActive() override;
    bool OnWizardBack() override { return false; }

    // A line below the header, such as how many datasets were transferred.
    std::function<QString()> detail;

private:
    QLabel* m_detail = nullptr;
};

} // namespace zev
