#pragma once

#include <QDialog>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;

namespace zev {

class CGenericWizardDlg;

// One page of a wizard: a title and a subtitle in the header, its own
// controls below. The page decides whether Back and Next may be used.
class CWizardPage : public QWidget {
    Q_OBJECT
public:
    CWizardPage(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    QString Title() const { return m_title; }
    QString Subtitle() const { return m_subtitle; }

    // Called when the page becomes the current one.
    virtual void OnSetActive() {}
    // Next (or Finish on the last page) was pressed; false keeps the page.
    virtual bool OnWizardNext() { return true; }
    // Back was pressed; false keeps the page.
    virtual bool OnWizardBack() { return true; }
    // Cancel was pressed; false keeps the wizard open (a running job, for instance).
    virtual bool OnCancel() { return true; }

    // The label of the Next button on this page ("&Next >" unless changed,
    // for instance "&Export" on a confirmation page).
    void SetNextText(const QString& text);
    QString NextText() const { return m_nextText; }

protected:
    CGenericWizardDlg* Wizard() const;
    // Enables or disables the wizard's buttons while this page is shown.
    void SetButtons(bool back, bool next, bool cancel = true);

private:
    QString m_title;
    QString m_subtitle;
    QString m_nextText;
};

// The wizard frame: a header with the page title, the page stack and the
// buttons "< &Back", "&Next >" ("&Finish" on the last page) and "Cancel".
class CGenericWizardDlg : public QDialog {
    Q_OBJECT
public:
    explicit CGenericWizardDlg(const QString& title, QWidget* parent = nullptr);

    void AddPage(CWizardPage* page);
    int PageCount() const { return int(m_pages.size()); }
    int CurrentIndex() const { return m_current; }
    CWizardPage* CurrentPage() const;
    void SetCurrentIndex(int index);

    void SetButtons(bool back, bool next, bool cancel);
    QPushButton* BackButton() const { return m_back; }
    QPushButton* NextButton() const { return m_next; }
    QPushButton* CancelButton() const { return m_cancel; }

    void Next();
    void Back();
    void reject() override;

private:
    void UpdateHeaderAndButtons();

    std::vector<CWizardPage*> m_pages;
    int m_current = -1;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_subtitleLabel = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_back = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace zev
