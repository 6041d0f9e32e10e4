/*
 * Builds the pages shared by the import and export wizards and the way they move between one
 * another. Next calls a page's Accept and then Move, which passes over pages whose `skipped`
 * callback says so. A page gets its shared state through callbacks that return the current
 * DatasetChoice or ExchangeFormatForm. It fills its widgets from that state in OnSetActive and
 * writes them back in Accept, so going Back shows the last choices. ProgressPage runs work through
 * its `start` and `cancel` callbacks. The work reports back through OnProgress and OnFinished, and
 * OnFinished either moves on or closes the wizard.
 */
#include "ui/database/ExchangePages.h"

#include "core/Prompt.h"
#include "data/exchange/DatasetExporter.h"
#include "database/DatasetChoice.h"
#include "database/ExchangeFormatForm.h"
#include "ui/CheckList.h"
#include "ui/FileDialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zev {

void SizeExchangeWizard(CGenericWizardDlg& wizard)
{
    // This is a fixed floor in pixels. The wizard can still grow beyond it.
    wizard.setMinimumSize(620, 420);
}

// ---- ExchangePage -------------------------------------------------------------

bool ExchangePage::OnWizardNext()
{
    // A refused Accept keeps the page and moves nowhere. Any message is the page's own to show.
    if (!Accept())
        return false;
    CGenericWizardDlg* wizard = Wizard();
    // Finish on the last page is the wizard's own.
    if (wizard == nullptr || wizard->CurrentIndex() == wizard->PageCount() - 1)
        return true;
    // The page moves itself and returns false, so the wizard does not step a second time and a
    // skipped page is not shown.
    Move(+1);
    return false;
}

bool ExchangePage::OnWizardBack()
{
    // Back also goes through Move, so pages skipped on the way forward are skipped on the way
    // back.
    Move(-1);
    return false;
}

// Example: from page 1 with pages 2 and 3 skipped, step +1 sets 2, then 3, then stops on 4. If
// every page up to the end is skipped, the wizard is left on the last page tried. A page that is
// not an ExchangePage always stops the search.
void ExchangePage::Move(int step)
{
    CGenericWizardDlg* wizard = Wizard();
    if (wizard == nullptr)
        return;
    // Pass over the pages that say they are skipped.
    for (int index = wizard->CurrentIndex() + step; index >= 0 && index < wizard->PageCount(); index += step) {
        wizard->SetCurrentIndex(index);
        auto* page = qobject_cast<ExchangePage*>(wizard->CurrentPage());
        if (page == nullptr || !page->IsSkipped())
            return;
    }
}

// ---- FileSelectionPage ---------------------------------------------------------

FileSelectionPage::FileSelectionPage(const QString& title, const QString& subtitle, const QString& label,
                                     std::function<ExchangeFile()> kind, Prompt& prompt, QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_kind(std::move(kind)), m_prompt(prompt)
{
    auto* caption = new QLabel(label, this);
    m_name = new QLineEdit(this);
    // The accessible name is the label without its mnemonic and colon, so "&File:" becomes "File".
    m_name->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    caption->setBuddy(m_name);
    auto* browse = new QPushButton(tr("B&rowse..."), this);
    connect(browse, &QPushButton::clicked, this, &FileSelectionPage::Browse);
    // Every edit re-evaluates whether Next may be enabled for the typed text.
    connect(m_name, &QLineEdit::textChanged, this, &FileSelectionPage::UpdateButtons);
    auto* row = new QHBoxLayout;
    row->addWidget(m_name, 1);
    row->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addLayout(row);
    layout->addStretch();
}

QStringList FileSelectionPage::Names() const
{
    // The kind is asked again on each call, so a change of file type made on another page affects
    // the split and the checks.
    return SplitFileNames(m_name->text(), m_kind());
}

void FileSelectionPage::OnSetActive()
{
    UpdateButtons();
}

void FileSelectionPage::UpdateButtons()
{
    // The wizard's buttons belong to whichever page is current, so text that changes while another
    // page shows leaves them alone. Back is offered on every page but the first.
    if (Wizard() != nullptr && Wizard()->CurrentPage() == this)
        SetButtons(Wizard()->CurrentIndex() > 0, FilePageCanContinue(m_name->text(), m_kind()));
}

void FileSelectionPage::Browse()
{
    const ExchangeFile kind = m_kind();
    // The first name already typed, or an empty string when there is none, seeds the dialog.
    const FileRequest request{FolderKind(kind), Title(), FileDialogFilter(kind), Names().value(0), QString(), true};
    if (IsSaveFile(kind)) {
        const QString name = AskSaveFileName(this, request);
        // An empty result means the dialog was cancelled, and the typed text is kept.
        if (!name.isEmpty())
            m_name->setText(name);
    } else if (AllowsSeveralFiles(kind)) {
        const QStringList names = AskOpenFileNames(this, request);
        // Several chosen files are put into the one edit as a joined list. Names splits them
        // again.
        if (!names.isEmpty())
            m_name->setText(JoinFileNames(names));
    } else {
        const QString name = AskOpenFileName(this, request);
        if (!name.isEmpty())
            m_name->setText(name);
    }
}

bool FileSelectionPage::Accept()
{
    const QStringList names = Names();
    // An empty field is refused without a message. The Next button is normally disabled for it
    // anyway.
    if (names.isEmpty())
        return false;
    const QString refusal = CheckFileNames(names, m_kind());
    if (!refusal.isEmpty()) {
        m_prompt.ShowError(refusal);
        return false;
    }
    // With no `accepted` callback the names are enough. Otherwise the callback decides, and it can
    // return false after starting work that moves the page on later.
    return !accepted || accepted(names);
}

// ---- DeviceSelectionPage -------------------------------------------------------

DeviceSelectionPage::DeviceSelectionPage(const QString& title, const QString& subtitle,
                                         std::function<DatasetChoice*()> choice, QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_choice(std::move(choice))
{
    auto* caption = new QLabel(tr("&Device:"), this);
    m_devices = new QComboBox(this);
    m_devices->setAccessibleName(tr("Device"));
    m_devices->setMinimumContentsLength(20);
    caption->setBuddy(m_devices);
    auto* layout = new QFormLayout(this);
    // The combo keeps its hinted width of at least 20 characters instead of filling the row.
    layout->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    layout->addRow(caption, m_devices);
}

void DeviceSelectionPage::OnSetActive()
{
    DatasetChoice* choice = m_choice();
    m_devices->clear();
    // Without a choice the box stays empty. Its index is then -1, and Accept refuses it.
    if (choice == nullptr)
        return;
    m_devices->addItems(choice->Devices());
    m_devices->setCurrentIndex(choice->DeviceIndex());
}

bool DeviceSelectionPage::Accept()
{
    DatasetChoice* choice = m_choice();
    if (choice == nullptr || m_devices->currentIndex() < 0)
        return false;
    // A device chosen anew starts with no check marks.
    if (m_devices->currentIndex() != choice->DeviceIndex())
        choice->SetDeviceIndex(m_devices->currentIndex());
    return true;
}

// ---- TransferTypePage ----------------------------------------------------------

TransferTypePage::TransferTypePage(const QString& title, const QString& subtitle,
                                   std::function<DatasetChoice*()> choice, QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_choice(std::move(choice))
{
    m_selected = new QRadioButton(tr("&Selected Datasets"), this);
    m_complete = new QRadioButton(tr("&Complete Database"), this);
    m_selected->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_selected);
    layout->addWidget(m_complete);
    layout->addStretch();
}

void TransferTypePage::OnSetActive()
{
    // The radio buttons show the stored choice, so a Back keeps the earlier answer.
    if (DatasetChoice* choice = m_choice())
        (choice->Complete() ? m_complete : m_selected)->setChecked(true);
}

bool TransferTypePage::Accept()
{
    DatasetChoice* choice = m_choice();
    if (choice == nullptr)
        return false;
    choice->SetComplete(m_complete->isChecked());
    return true;
}

// ---- DatasetSelectionPage ------------------------------------------------------

DatasetSelectionPage::DatasetSelectionPage(const QString& title, const QString& subtitle,
                                           std::function<DatasetChoice*()> choice, QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_choice(std::move(choice))
{
    m_list = new QListWidget(this);
    m_list->setAccessibleName(tr("Datasets"));
    SpaceCheckList(*m_list);
    auto* selectAll = new QPushButton(tr("Select &All"), this);
    auto* clearAll = new QPushButton(tr("All &Selected"), this);
    auto* invert = new QPushButton(tr("&Invert Selection"), this);
    // Unsaved clicks are taken into the choice first, so a button acts on what is on screen. For
    // example, unchecking row 2 and then pressing Invert leaves row 2 checked. Fill then redraws
    // the list from the choice.
    const auto apply = [this](void (DatasetChoice::*change)()) {
        Take();
        if (DatasetChoice* choice = m_choice())
            (choice->*change)();
        Fill();
    };
    connect(selectAll, &QPushButton::clicked, this, [apply] { apply(&DatasetChoice::SelectAll); });
    connect(clearAll, &QPushButton::clicked, this, [apply] { apply(&DatasetChoice::ClearAll); });
    connect(invert, &QPushButton::clicked, this, [apply] { apply(&DatasetChoice::Invert); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(selectAll);
    buttons->addWidget(clearAll);
    buttons->addWidget(invert);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

void DatasetSelectionPage::OnSetActive()
{
    Fill();
}

void DatasetSelectionPage::Fill()
{
    m_list->clear();
    const DatasetChoice* choice = m_choice();
    if (choice == nullptr)
        return;
    for (const DatasetChoice::Item& entry : choice->Items()) {
        auto* item = new QListWidgetItem(entry.text, m_list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void DatasetSelectionPage::Take()
{
    DatasetChoice* choice = m_choice();
    if (choice == nullptr)
        return;
    // Row N maps to item N because Fill creates the rows in the order of Items.
    for (int row = 0; row < m_list->count(); ++row)
        choice->SetChecked(row, m_list->item(row)->checkState() == Qt::Checked);
}

bool DatasetSelectionPage::Accept()
{
    // Any check marks changed since the last button press are kept even when Next is then refused
    // for having none.
    Take();
    const DatasetChoice* choice = m_choice();
    return choice != nullptr && choice->AnyChecked();
}

// ---- FormatPage ----------------------------------------------------------------

FormatPage::FormatPage(const QString& title, const QString& subtitle, std::function<ExchangeFormatForm*()> form,
                       QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_form(std::move(form))
{
    // Each box sizes itself to its longest entry.
    const auto box = [this](const QString& name) {
        auto* combo = new QComboBox(this);
        combo->setAccessibleName(name);
        combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return combo;
    };
    m_separatorLabel = new QLabel(tr("&Column separator:"), this);
    m_separator = box(tr("Column separator"));
    auto* decimalLabel = new QLabel(tr("Decimal &point:"), this);
    m_decimalPoint = box(tr("Decimal point"));
    auto* dateLabel = new QLabel(tr("&Date/Time format:"), this);
    m_dateTime = box(tr("Date/Time format"));
    m_outputLabel = new QLabel(tr("&Output format:"), this);
    m_output = box(tr("Output format"));
    m_separatorLabel->setBuddy(m_separator);
    decimalLabel->setBuddy(m_decimalPoint);
    dateLabel->setBuddy(m_dateTime);
    m_outputLabel->setBuddy(m_output);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_separatorLabel, 0, 0);
    layout->addWidget(m_separator, 0, 1);
    layout->addWidget(decimalLabel, 1, 0);
    layout->addWidget(m_decimalPoint, 1, 1);
    layout->addWidget(dateLabel, 2, 0);
    layout->addWidget(m_dateTime, 2, 1);
    layout->addWidget(m_outputLabel, 3, 0);
    layout->addWidget(m_output, 3, 1);
    // Stretching the spare column and row keeps the label and box pairs packed at the top left.
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(4, 1);
}

void FormatPage::OnSetActive()
{
    const ExchangeFormatForm* form = m_form();
    if (form == nullptr)
        return;
    // A combo row's position equals the choice's position in the form's list. This is why the form
    // stores plain indices.
    const auto fill = [](QComboBox* combo, const std::vector<ExportChoice>& choices, int current) {
        combo->clear();
        for (const ExportChoice& choice : choices)
            combo->addItem(choice.text);
        combo->setCurrentIndex(current);
    };
    fill(m_separator, form->Separators(), form->separator);
    fill(m_decimalPoint, form->DecimalPoints(), form->decimalPoint);
    fill(m_dateTime, form->DateTimes(), form->dateTime);
    fill(m_output, form->OutputFormats(), form->outputFormat);
    // Hiding a combo does not stop Accept from storing its index.
    m_separatorLabel->setVisible(form->ShowsSeparator());
    m_separator->setVisible(form->ShowsSeparator());
    m_outputLabel->setVisible(form->ShowsOutputFormat());
    m_output->setVisible(form->ShowsOutputFormat());
}

bool FormatPage::Accept()
{
    ExchangeFormatForm* form = m_form();
    if (form == nullptr)
        return false;
    // An empty combo stores -1.
    form->separator = m_separator->currentIndex();
    form->decimalPoint = m_decimalPoint->currentIndex();
    form->dateTime = m_dateTime->currentIndex();
    form->outputFormat = m_output->currentIndex();
    return true;
}

// ---- ConfirmPage ---------------------------------------------------------------

ConfirmPage::ConfirmPage(const QString& title, const QString& subtitle, const QString& action,
                         std::function<QString()> text, QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_describe(std::move(text)), m_text(new QLabel(this))
{
    SetNextText(action);
    m_text->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addStretch();
}

void ConfirmPage::OnSetActive()
{
    // The text is rebuilt on every visit, so it reflects the answers given since the last visit.
    // It is empty when no describer is set.
    m_text->setText(m_describe ? m_describe() : QString());
}

// ---- ProgressPage --------------------------------------------------------------

ProgressPage::ProgressPage(const QString& title, const QString& subtitle, const QString& caption,
                           const QString& itemCaption, Prompt& prompt, QWidget* parent)
    : ExchangePage(title, subtitle, parent), m_prompt(prompt)
{
    auto* captionLabel = new QLabel(caption, this);
    m_bar = new QProgressBar(this);
    m_bar->setAccessibleName(caption);
    m_bar->setAlignment(Qt::AlignCenter);
    auto* itemCaptionLabel = new QLabel(itemCaption, this);
    m_item = new QLabel(this);
    m_item->setObjectName(QStringLiteral("currentItem"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(captionLabel, 0, 0, 1, 2);
    layout->addWidget(m_bar, 1, 0, 1, 2);
    layout->setRowMinimumHeight(2, 12);
    layout->addWidget(itemCaptionLabel, 3, 0);
    layout->addWidget(m_item, 3, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);
}

void ProgressPage::OnSetActive()
{
    // Only Cancel stays enabled while the work runs.
    SetButtons(false, false, true);
    // A range of 0 to 0 shows a busy bar until ExportStarted reports the total.
    m_bar->setRange(0, 0);
    m_bar->setValue(0);
    m_item->clear();
    // The page counts as running before the work starts, so a Cancel pressed early still goes
    // through OnCancel's stop path.
    m_running = true;
    // The page is on screen before the worker starts.
    QTimer::singleShot(0, this, [this] {
        // `start` is read only when the timer fires, not when the page is activated.
        if (start)
            start();
    });
}

bool ProgressPage::OnCancel()
{
    // Once the work has ended, Cancel closes the wizard normally.
    if (!m_running)
        return true;
    // The worker stops before its next step; the wizard closes when it has.
    if (cancel)
        cancel();
    // Disabling every button keeps a second Cancel or a move from being pressed while the stop
    // takes effect. Returning false keeps the wizard open until OnFinished rejects it.
    SetButtons(false, false, false);
    return false;
}

void ProgressPage::OnProgress(int code, int parameter, const QString& text)
{
    switch (code) {
    case ExportStarted:
        // A total of 0 becomes a range of 0 to 1, which stops the bar from going back into busy
        // mode.
        m_bar->setRange(0, std::max(parameter, 1));
        m_bar->setValue(0);
        break;
    case ExportSubWritten:
        // The count is clamped, so extra reports beyond the total leave the bar full instead of
        // out of range.
        m_bar->setValue(std::min(m_bar->value() + 1, m_bar->maximum()));
        break;
    case ExportNextDataset:
        m_item->setText(text);
        break;
    default:
        break;
    }
}

void ProgressPage::OnFinished(bool success, const QString& errorText)
{
    // This is cleared first, so a Cancel that arrives after this point simply closes the wizard.
    m_running = false;
    if (ended)
        ended(success);
    CGenericWizardDlg* wizard = Wizard();
    if (wizard == nullptr)
        return;
    // A worker that finished before it saw the cancel has done its work.
    if (success) {
        m_bar->setValue(m_bar->maximum());
        Move(+1);
        return;
    }
    // A failure with no text, such as a stop after Cancel, closes the wizard silently.
    if (!errorText.isEmpty())
        m_prompt.ShowError(errorText);
    wizard->reject();
}

// ---- FinishPage ----------------------------------------------------------------

FinishPage::FinishPage(const QString& title, const QString& text, QWidget* parent)
    : ExchangePage(title, text, parent), m_detail(new QLabel(this))
{
    m_detail->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_detail);
    layout->addStretch();
}

void FinishPage::OnSetActive()
{
    // Back and Cancel are off, and only Finish is left, because the work is already done.
    SetButtons(false, true, false);
    m_detail->setText(detail ? detail() : QString());
}

} // namespace zev
