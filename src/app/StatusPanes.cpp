/*
 * Owns the four status-bar panes and keeps the message pane's text in three pieces of state: the
 * last result, the text due to be shown, and a pin flag. ShowMessage and ShowResult update the due
 * text but write the label only while unpinned. PinMessage overrides the label without touching
 * the due text, and UnpinMessage puts it back. Progress is clamped to 0–100, and the connection
 * state sets the text pane and the icon together.
 */
#include "StatusPanes.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QStatusBar>

namespace zev {
namespace {

constexpr int kProgressWidth = 100;
constexpr int kIconWidth = 27;
constexpr int kIconHeight = 16;
constexpr int kConnectionWidth = 75;

} // namespace

StatusPanes::StatusPanes(QStatusBar* bar) : QObject(bar)
{
    // Every pane is parented to the bar, which owns them; this object is itself a child of the
    // bar.
    m_message = new QLabel(IdleStatusText(), bar);
    m_message->setObjectName(QStringLiteral("messagePane"));
    m_message->setMinimumWidth(40);
    m_progress = new QProgressBar(bar);
    m_progress->setObjectName(QStringLiteral("progressPane"));
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setAccessibleName(QCoreApplication::translate("zev", "Progress"));
    m_progress->setFixedSize(kProgressWidth, 14);
    m_icon = new QLabel(bar);
    m_icon->setObjectName(QStringLiteral("connectionIconPane"));
    m_icon->setFixedWidth(kIconWidth);
    m_icon->setAlignment(Qt::AlignCenter);
    m_icon->setAccessibleName(QCoreApplication::translate("zev", "Connection"));
    m_connection = new QLabel(bar);
    m_connection->setObjectName(QStringLiteral("connectionTextPane"));
    // At least the classic width, and always wide enough for the longest text.
    const QFontMetrics metrics(m_connection->font());
    int textWidth = 0;
    // The marked texts are translated in the same "zev" context that ShowConnection uses, so the
    // width measured here matches what appears. For example, a longest text of 80 pixels gives
    // max(75, 92) = 92.
    for (const char* text : {QT_TRANSLATE_NOOP("zev", "Searching..."), QT_TRANSLATE_NOOP("zev", "Connecting..."),
                             QT_TRANSLATE_NOOP("zev", "Connected"), QT_TRANSLATE_NOOP("zev", "Disconnected")})
        textWidth = qMax(textWidth, metrics.horizontalAdvance(QCoreApplication::translate("zev", text)));
    m_connection->setFixedWidth(qMax(kConnectionWidth, textWidth + 12));

    bar->addWidget(m_message, 1);
    bar->addPermanentWidget(m_progress);
    bar->addPermanentWidget(m_icon);
    bar->addPermanentWidget(m_connection);
    // Starts as disconnected so both connection panes hold text and a picture from the first
    // frame.
    ShowConnection(Connection::Disconnected);
}

void StatusPanes::ShowResult(const QString& text)
{
    // Stored before ShowMessage so that a later idle-text message falls back to this text.
    m_result = text;
    ShowMessage(text);
}

void StatusPanes::ShowMessage(const QString& text)
{
    // The idle pane keeps saying what was done last.
    m_shown = text == IdleStatusText() && !m_result.isEmpty() ? m_result : text;
    // While pinned, the due text still tracks every call. For example, after ShowResult("Saved")
    // and then the idle text, it holds "Saved", which UnpinMessage restores.
    if (!m_pinned)
        m_message->setText(m_shown);
}

void StatusPanes::PinMessage(const QString& text)
{
    m_pinned = true;
    m_message->setText(text);
    // Paint now: the error box that follows runs its own event loop, but the
    // text must be visible from its first frame.
    m_message->repaint();
}

void StatusPanes::UnpinMessage()
{
    m_pinned = false;
    // Restores the newest due text, not the text shown before pinning.
    m_message->setText(m_shown);
}

void StatusPanes::SetProgress(int percent)
{
    // Clamps into the bar's 0–100 range: -5 shows 0 and 150 shows 100.
    m_progress->setValue(percent < 0 ? 0 : qMin(percent, 100));
}

void StatusPanes::ShowConnection(Connection state, bool blinkPhase)
{
    QString text;
    bool connected = false;
    switch (state) {
    case Connection::Searching:
        text = QCoreApplication::translate("zev", "Searching...");
        break;
    case Connection::Connecting:
        text = QCoreApplication::translate("zev", "Connecting...");
        // While connecting, the icon follows blinkPhase, so alternating calls flash between the
        // two pictures. Searching and Disconnected always show the disconnected picture.
        connected = blinkPhase;
        break;
    case Connection::Connected:
        text = QCoreApplication::translate("zev", "Connected");
        connected = true;
        break;
    case Connection::Disconnected:
        text = QCoreApplication::translate("zev", "Disconnected");
        break;
    }
    m_connection->setText(text);
    m_connectedIcon = connected;
    const QIcon icon(connected ? QStringLiteral(":/icons/connected.svg") : QStringLiteral(":/icons/disconnected.svg"));
    m_icon->setPixmap(icon.pixmap(QSize(kIconWidth, kIconHeight)));
    // The text is repeated as tooltip and accessible description because the picture alone tells a
    // screen reader nothing.
    m_icon->setToolTip(text);
    m_icon->setAccessibleDescription(text);
}

QString StatusPanes::MessageText() const
{
    return m_message->text();
}

QString StatusPanes::ConnectionText() const
{
    return m_connection->text();
}

int StatusPanes::Progress() const
{
    return m_progress->value();
}

} // namespace zev
