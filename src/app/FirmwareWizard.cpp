/*
 * Builds the Update Firmware wizard from five pages in order: a warning text, the preparation
 * steps, the file and licence page, the transfer page and a finish text. The file page holds the
 * image path and a licence agreement that must be ticked before Next is accepted. The transfer
 * page reads that path through a lambda only when its transfer starts, so a path changed after
 * returning to the file page is used. The file and transfer pages share one services value for
 * error prompts, the settings store and the communication settings dialog.
 */
#include "FirmwareWizard.h"

#include "core/Prompt.h"
#include "firmware/FirmwareImage.h"
#include "firmware/FirmwareMessages.h"
#include "ui/FileDialogs.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

namespace zev {
namespace {

// A page of explanatory texts only.
class TextPage : public CWizardPage {
public:
    // Each text becomes a word-wrapped label followed by 12 pixels of space; the closing stretch
    // keeps the texts at the top.
    TextPage(const QString& title, const QString& subtitle, const QStringList& texts, QWidget* parent = nullptr)
        : CWizardPage(title, subtitle, parent)
    {
        auto* layout = new QVBoxLayout(this);
        for (const QString& text : texts) {
            auto* label = new QLabel(text, this);
            label->setWordWrap(true);
            layout->addWidget(label);
            layout->addSpacing(12);
        }
        layout->addStretch();
    }
};

class CFirmwarePage0 : public TextPage {
public:
    explicit CFirmwarePage0(QWidget* parent = nullptr)
        : TextPage(QObject::tr("Warning"), QObject::tr("Please read the following carefully."),
                   {QObject::tr("Updating the firmware will delete all the measurement results stored in the ZEV basic "
                                "unit.\n\nYou should therefore transfer all the measurement results from the ZEV to "
                                "your PC before you update the firmware."),
                    QObject::tr("Configurations and setups are not affected by the update and will be adjusted to "
                                "match the new firmware automatically at the end of the update process.\n\nThis "
                                "process may take a few minutes.")},
                   parent)
    {
    }
};

class CFirmwarePage1 : public TextPage {
public:
    explicit CFirmwarePage1(QWidget* parent = nullptr)
        : TextPage(QObject::tr("Initial Steps"),
                   QObject::tr("Perform the following tasks to prepare the device for the firmware update."),
                   {QObject::tr("1. Connect the device to the computer over serial communication port.\n\n2. Connect "
                                "the AC/DC adapter to the device to ensure that there is no power drop during the "
                                "update.\n\n3. Switch the device off."),
                    QObject::tr("Note:\nIt is important that the device is turned off when beginning the update "
                                "process. Otherwise it will not be able to switch to firmware update mode.")},
                   parent)
    {
    }
};

class CFirmwareFinishPage : public TextPage {
public:
    explicit CFirmwareFinishPage(QWidget* parent = nullptr)
        : TextPage(firmware::CompleteTitle(), firmware::CompleteText(),
                   {QObject::tr("To close this wizard, click Finish.")}, parent)
    {
    }
    void OnSetActive() override { SetButtons(false, true, false); }
};

} // namespace

CFirmwarePage2::CFirmwarePage2(const FirmwareWizardServices& services, QWidget* parent)
    : CWizardPage(tr("Binary File Selection"), tr("Select the firmware binary (.bin) file for transmission to device."),
                  parent),
      m_services(services)
{
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("imageFile"));
    auto* fileLabel = new QLabel(tr("Firmware &file:"), this);
    fileLabel->setBuddy(m_file);
    auto* browse = new QPushButton(tr("..."), this);
    browse->setToolTip(tr("Browse for the firmware file"));
    browse->setAccessibleName(tr("Browse for the firmware file"));
    connect(browse, &QPushButton::clicked, this, &CFirmwarePage2::Browse);
    m_license = new QPlainTextEdit(this);
    m_license->setReadOnly(true);
    m_license->setAccessibleName(tr("Terms and conditions"));
    m_agree = new QCheckBox(tr("I agree to the &terms and conditions stated above"), this);
    // The buttons follow the agreement box on every toggle, and OnWizardNext refuses while it is
    // unticked.
    connect(m_agree, &QCheckBox::toggled, this, [this](bool on) { SetButtons(true, on); });

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileLabel);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(m_license, 1);
    layout->addWidget(m_agree);
}

QString CFirmwarePage2::ImagePath() const
{
    // Spaces around a typed or pasted path are dropped before it is checked or used.
    return m_file->text().trimmed();
}

void CFirmwarePage2::OnSetActive()
{
    // The licence is read on the first display only; later visits keep the loaded text.
    if (!m_licenseLoaded) {
        m_licenseLoaded = true;
        LoadLicense();
    }
    // The agreement must be given again on every visit, including after a missing instrument sends
    // the user back here.
    m_agree->setChecked(false);
    SetButtons(true, false);
}

bool CFirmwarePage2::OnWizardNext()
{
    if (!m_agree->isChecked())
        return false;
    // The checks run in order: the name's form first, then that a regular file exists, then that
    // it can be read. Each failure shows its own message and keeps the page.
    if (!FirmwareImage::IsImageFileName(ImagePath())) {
        m_services.prompt->ShowError(firmware::OnlyImageFilesText());
        return false;
    }
    // Checked here, so a wrong name is corrected on this page instead of
    // ending the whole wizard once the transfer starts.
    const QFileInfo image(ImagePath());
    if (!image.isFile()) {
        m_services.prompt->ShowError(firmware::MissingImageText(ImagePath()));
        return false;
    }
    if (!image.isReadable()) {
        m_services.prompt->ShowError(firmware::UnreadableImageText(ImagePath()));
        return false;
    }
    return true;
}

void CFirmwarePage2::Browse()
{
    const QString path = AskOpenFileName(this, {FileKind::Firmware, QString(),
                                                tr("Binary Image Files (*.bin);;Bootloader Files (*.bld)"), ImagePath(),
                                                QString(), true});
    // A cancelled dialog leaves the typed path as it was; a chosen one is shown with the
    // platform's separators.
    if (!path.isEmpty())
        m_file->setText(QDir::toNativeSeparators(path));
}

// An unreadable licence file leaves the box empty without a message. The
// build puts it beside the program; an installed program finds it with its
// other shared files.
void CFirmwarePage2::LoadLicense()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QString path = m_services.licensePath;
    // An explicit licence path is used as given. Otherwise the file beside the program is tried
    // first and, if it is absent, the shared location one directory up.
    if (path.isEmpty()) {
        path = programDir.filePath(QStringLiteral("license.txt"));
        if (!QFileInfo::exists(path))
            path = programDir.filePath(QStringLiteral("../share/zevpc/license.txt"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream stream(&file);
    QStringList lines;
    // Read line by line and rejoined with '\n', so the box shows the same line breaks whatever
    // endings the file uses.
    while (!stream.atEnd())
        lines << stream.readLine();
    m_license->setPlainText(lines.join(QLatin1Char('\n')));
}

FirmwareWizard::FirmwareWizard(const FirmwareWizardServices& services, QWidget* parent)
    : CGenericWizardDlg(tr("Update Firmware"), parent)
{
    m_filePage = new CFirmwarePage2(services);
    // A plain copy of the page pointer goes into the lambda, so the transfer page asks the file
    // page for its path at transfer time instead of keeping a string.
    CFirmwarePage2* filePage = m_filePage;
    m_transferPage = new CFirmwarePage3(services, [filePage] { return filePage->ImagePath(); });
    // The order of AddPage calls fixes the indices the transfer page jumps to: the file page is
    // index 2 and the finish page index 4.
    AddPage(new CFirmwarePage0);
    AddPage(new CFirmwarePage1);
    AddPage(m_filePage);
    AddPage(m_transferPage);
    AddPage(new CFirmwareFinishPage);
    resize(520, 420);
}

} // namespace zev
