#pragma once

#include "link/ConnectionControl.h"

#include <QObject>
#include <QString>

class QLabel;
class QProgressBar;
class QStatusBar;

namespace zev {

// The four panes of the status bar: message (with pinning), transmission
// progress, connection icon and connection text.
class StatusPanes : public QObject, public StatusDisplay {
    Q_OBJECT
public:
    enum class Connection { Searching, Connecting, Connected, Disconnected };

    explicit StatusPanes(QStatusBar* bar);

    // What the last operation did: shown now, and again whenever the pane
    // would fall back to its idle text, until the next result replaces it.
    void ShowResult(const QString& text);

    // StatusDisplay.
    void ShowMessage(const QString& text) override;
    void PinMessage(const QString& text) override;
    void UnpinMessage() override;
    void SetProgress(int percent) override;

    // `blinkPhase` picks the connected picture while connecting, so the icon
    // alternates on every tick.
    void ShowConnection(Connection state, bool blinkPhase = false);

    QString MessageText() const;
    QString ConnectionText() const;
    bool ShowsConnectedIcon() const { return m_connectedIcon; }
    int Progress() const;
    bool IsPinned() const { return m_pinned; }

private:
    QLabel* m_message = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_icon = nullptr;
    QLabel* m_connection = nullptr;
    QString m_shown;
    QString m_result;
    bool m_pinned = false;
    bool m_connectedIcon = false;
};

} // namespace zev
