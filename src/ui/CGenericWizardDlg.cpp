/*
 * Implements a wizard dialog with a header, a stack of pages and Back, Next and Cancel buttons. A
 * page finds its dialog by walking up its parent widgets, so it can change the buttons only after
 * it has been added. Next and Back first ask the current page through OnWizardNext or OnWizardBack
 * and move only if it agrees. Next on the last page accepts the dialog, and Cancel asks OnCancel
 * before rejecting.
 */
#include "ui/CGenericWizardDlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace zev {

CWizardPage::CWizardPage(const QString& title, const QString& subtitle, QWidget* parent)
    : QWidget(parent), m_title(title), m_subtitle(subtitle), m_nextText(QObject::tr("&Next >"))
{
}

void CWizardPage::SetNextText(const QString& text)
{
    m_nextText = text;
    // The button changes at once only while this page is shown. Otherwise UpdateHeaderAndButtons
    // reads the stored text when the page becomes current.
    if (CGenericWizardDlg* wizard = Wizard(); wizard != nullptr && wizard->CurrentPage() == this)
        wizard->NextButton()->setText(text);
}

CGenericWizardDlg* CWizardPage::Wizard() const
{
    // The direct parent of an added page is the stacked widget, not the dialog, hence the walk
    // upward. It returns null before the page is added.
    for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (auto* wizard = qobject_cast<CGenericWizardDlg*>(w))
            return wizard;
    }
    return nullptr;
}

void CWizardPage::SetButtons(bool back, bool next, bool cancel)
{
    // Does nothing while the page belongs to no wizard.
    if (CGenericWizardDlg* wizard = Wizard())
        wizard->SetButtons(back, next, cancel);
}

CGenericWizardDlg::CGenericWizardDlg(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* header = new QFrame(this);
    header->setObjectName(QStringLiteral("wizardHeader"));
    header->setAutoFillBackground(true);
    header->setBackgroundRole(QPalette::Base);
    m_titleLabel = new QLabel(header);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    m_subtitleLabel = new QLabel(header);
    m_subtitleLabel->setWordWrap(true);
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->addWidget(m_titleLabel);
    headerLayout->addWidget(m_subtitleLabel);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    m_stack = new QStackedWidget(this);
    auto* bottomLine = new QFrame(this);
    bottomLine->setFrameShape(QFrame::HLine);
    bottomLine->setFrameShadow(QFrame::Sunken);

    m_back = new QPushButton(tr("< &Back"), this);
    m_next = new QPushButton(tr("&Next >"), this);
    m_next->setDefault(true);
    m_cancel = new QPushButton(tr("Cancel"), this);
    connect(m_back, &QPushButton::clicked, this, &CGenericWizardDlg::Back);
    connect(m_next, &QPushButton::clicked, this, &CGenericWizardDlg::Next);
    connect(m_cancel, &QPushButton::clicked, this, &CGenericWizardDlg::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addSpacing(8);
    buttons->addWidget(m_cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(header);
    layout->addWidget(line);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(16, 8, 16, 8);
    body->addWidget(m_stack, 1);
    layout->addLayout(body, 1);
    layout->addWidget(bottomLine);
    auto* buttonMargins = new QHBoxLayout;
    buttonMargins->setContentsMargins(10, 0, 10, 0);
    buttonMargins->addLayout(buttons);
    layout->addLayout(buttonMargins);
}

void CGenericWizardDlg::AddPage(CWizardPage* page)
{
    m_pages.push_back(page);
    m_stack->addWidget(page);
    // The first page added becomes current at once, which fills the header and calls its
    // OnSetActive.
    if (m_current < 0)
        SetCurrentIndex(0);
    else
        // The page that was last until now is no longer the one that finishes.
        UpdateHeaderAndButtons();
}

CWizardPage* CGenericWizardDlg::CurrentPage() const
{
    // Null while no page has been added.
    return m_current >= 0 && m_current < PageCount() ? m_pages[size_t(m_current)] : nullptr;
}

void CGenericWizardDlg::SetCurrentIndex(int index)
{
    if (index < 0 || index >= PageCount())
        return;
    m_current = index;
    m_stack->setCurrentIndex(index);
    // Default buttons first; the page may change them when it becomes active.
    SetButtons(index > 0, true, true);
    UpdateHeaderAndButtons();
    CurrentPage()->OnSetActive();
}

void CGenericWizardDlg::SetButtons(bool back, bool next, bool cancel)
{
    m_back->setEnabled(back);
    m_next->setEnabled(next);
    m_cancel->setEnabled(cancel);
}

void CGenericWizardDlg::UpdateHeaderAndButtons()
{
    CWizardPage* page = CurrentPage();
    m_titleLabel->setText(page->Title());
    m_subtitleLabel->setText(page->Subtitle());
    // On the last page the button reads Finish, whatever NextText the page holds.
    const bool last = m_current == PageCount() - 1;
    m_next->setText(last ? tr("&Finish") : page->NextText());
}

void CGenericWizardDlg::Next()
{
    CWizardPage* page = CurrentPage();
    // A page that returns false from OnWizardNext keeps the wizard where it is.
    if (page == nullptr || !page->OnWizardNext())
        return;
    if (m_current == PageCount() - 1)
        accept();
    else
        SetCurrentIndex(m_current + 1);
}

void CGenericWizardDlg::Back()
{
    CWizardPage* page = CurrentPage();
    // Back is ignored on the first page, even when the button is enabled.
    if (page == nullptr || m_current == 0 || !page->OnWizardBack())
        return;
    SetCurrentIndex(m_current - 1);
}

void CGenericWizardDlg::reject()
{
    CWizardPage* page = CurrentPage();
    // A page can refuse cancelling by returning false from OnCancel. With no pages the dialog
    // rejects directly.
    if (page != nullptr && !page->OnCancel())
        return;
    QDialog::reject();
}

} // namespace zev
