#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QSettings;

namespace zev {

// The dialogs the application object opens itself. The program shows the
// widgets below; tests answer them with a scripted implementation.
class ShellDialogs {
public:
    virtual ~ShellDialogs() = default;
    // The startup screen; returns the chosen working mode, or 0 on Cancel.
    virtual int ChooseWorkingMode(int defaultMode) = 0;
    // "Enter Password" in its normal state; false on Cancel.
    virtual bool EnterPassword(const QString& record) = 0;
    // "Edit Password"; on OK `password` holds the new password (empty: none).
    virtual bool EditPassword(QString& password) = 0;
    virtual void About() = 0;
    // "Communication Settings"; on OK the settings have been saved to `store`.
    virtual bool CommunicationSettings(QSettings& store) = 0;
};

class WidgetShellDialogs : public ShellDialogs {
public:
    void SetParent(QWidget* parent) { m_parent = parent; }

    int ChooseWorkingMode(int defaultMode) override;
    bool EnterPassword(const QString& record) override;
    bool EditPassword(QString& password) override;
    void About() override;
    bool CommunicationSettings(QSettings& store) override;

private:
    QPointer<QWidget> m_parent;
};

} // namespace zev
