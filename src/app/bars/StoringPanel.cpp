// The "Storing" bar: the recording options and the buttons of the recording
// session (database) and of the instrument's own store.
#include "BarPanel.h"
#include "SharedStoring.h"

#include "CommandIds.h"
#include "config/DisplayDate.h"
#include "core/Hints.h"
#include "core/Prompt.h"
#include "link/InstrumentLink.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"
#include "remote/RemoteOperation.h"
#include "storing/StoringSession.h"
#include "storing/TimeText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDockWidget>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace zev {
namespace {

// Edits the shared recording session's StoringOptions and drives its buttons. Every edit goes
// through Change, which writes to the session and then redisplays every field from it. The
// session's signals keep the countdown text and the buttons current.
class StoringBar : public QWidget {
public:
    // The session comes from SharedStoringSession, so this bar and any other user of it work on
    // one session and one set of options.
    StoringBar(RemoteOperation& remote, QWidget* parent)
        : QWidget(parent), m_remote(remote), m_session(SharedStoringSession(remote))
    {
        // Kept as a member because ShowOptions shows and hides rows by their field widget.
        m_form = new QFormLayout;
        m_type = new QComboBox(this);
        // The item order has to match the StoringOptions values, because the chosen index is
        // stored directly as storingType and shown again through setCurrentIndex. The same holds
        // for the conditional list below.
        m_type->addItems({tr("Conditional Storing"), tr("Time Controlled Storing")});
        m_conditional = new QComboBox(this);
        m_conditional->addItems({tr("First Value Over Threshold"), tr("All Values Over Threshold")});
        m_threshold = new QLabel(this);
        m_limit = new QComboBox(this);
        // Each limit is kept as item data, and a negative limit is shown as text. A
        // numberOfDatasets value missing from kRecordLimits makes findData in ShowOptions return
        // -1, which leaves no item chosen.
        for (int limit : StoringOptions::kRecordLimits)
            m_limit->addItem(limit < 0 ? tr("As Many As Possible") : QString::number(limit), limit);
        m_often = new QComboBox(this);
        // Index 0 ("Yes") stands for asOftenAsPossible set to true, and index 1 for false.
        m_often->addItems({tr("Yes"), tr("No")});
        m_interval = new QLineEdit(this);
        m_startDate = new QDateEdit(this);
        m_startDate->setCalendarPopup(true);
        m_startDate->setDisplayFormat(DisplayDateEditPattern());
        m_startTime = new QLineEdit(this);
        m_duration = new QLineEdit(this);
        auto* adjust = new QPushButton(tr("Adjust date/time"), this);
        m_form->addRow(tr("Storing Type"), m_type);
        m_form->addRow(tr("Conditional Storing Option"), m_conditional);
        m_form->addRow(tr("Threshold"), m_threshold);
        m_form->addRow(tr("Max. Number of Records"), m_limit);
        m_form->addRow(tr("As Often As Possible"), m_often);
        m_form->addRow(tr("Time Interval (HH:MM:SS)"), m_interval);
        m_form->addRow(tr("Start Date"), m_startDate);
        m_form->addRow(tr("Start Time (HH:MM:SS)"), m_startTime);
        m_form->addRow(tr("Duration (HH:MM:SS)"), m_duration);
        m_form->addRow(QString(), adjust);

        auto* database = new QGroupBox(tr("Database"), this);
        auto* databaseButtons = new QHBoxLayout(database);
        m_single = new QPushButton(tr("Save Single Record"), database);
        m_startNow = new QPushButton(tr("Start Now"), database);
        m_programmed = new QPushButton(tr("Programmed Start"), database);
        m_stop = new QPushButton(tr("Stop"), database);
        // These buttons act on the session that records into the database; the button in the ZEV
        // group saves a record on the instrument.
        for (QPushButton* b : {m_single, m_startNow, m_programmed, m_stop})
            databaseButtons->addWidget(b);
        auto* zev = new QGroupBox(tr("ZEV"), this);
        auto* zevButtons = new QHBoxLayout(zev);
        m_instrumentSingle = new QPushButton(tr("Save Single Record"), zev);
        zevButtons->addWidget(m_instrumentSingle);
        zevButtons->addStretch();
        m_countdown = new QLabel(this);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(2, 2, 2, 2);
        layout->addLayout(m_form);
        layout->addWidget(database);
        layout->addWidget(zev);
        layout->addWidget(m_countdown);
        layout->addStretch();

        // The fields are filled before any handler is connected. The combo boxes react only to
        // activated, which a user choice sends and setCurrentIndex does not, so ShowOptions never
        // loops back into Change.
        ShowOptions();
        connect(m_type, &QComboBox::activated, this, [this](int i) { Change([i](StoringOptions& o) { o.storingType = i; }); });
        connect(m_conditional, &QComboBox::activated, this,
                [this](int i) { Change([i](StoringOptions& o) { o.conditionalMode = i; }); });
        connect(m_limit, &QComboBox::activated, this, [this](int i) {
            const int limit = m_limit->itemData(i).toInt();
            Change([limit](StoringOptions& o) { o.numberOfDatasets = limit; });
        });
        connect(m_often, &QComboBox::activated, this,
                [this](int i) { Change([i](StoringOptions& o) { o.asOftenAsPossible = i == 0; }); });
        connect(m_interval, &QLineEdit::editingFinished, this, [this] { EditLength(m_interval, true); });
        connect(m_duration, &QLineEdit::editingFinished, this, [this] { EditLength(m_duration, false); });
        connect(m_startTime, &QLineEdit::editingFinished, this, [this] { EditStartTime(); });
        // dateChanged is also sent for programmatic changes, which is why ShowOptions blocks this
        // widget's signals while it sets the date.
        connect(m_startDate, &QDateEdit::dateChanged, this, [this](const QDate& date) {
            // Only the date part changes; the start time of day is kept.
            Change([date](StoringOptions& o) { o.startDate.setDate(date); });
        });
        connect(adjust, &QPushButton::clicked, this, [this] {
            const QDateTime now = QDateTime::currentDateTime();
            // The start is set to the current time with the milliseconds dropped, so 14:05:09.731
            // becomes 14:05:09.
            Change([now](StoringOptions& o) { o.startDate = QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second())); });
        });
        connect(m_single, &QPushButton::clicked, this, [this] { m_session.SaveSingleRecord(); });
        connect(m_startNow, &QPushButton::clicked, this, [this] { m_session.StartNow(); });
        connect(m_programmed, &QPushButton::clicked, this, [this] { m_session.ProgrammedStart(); });
        connect(m_stop, &QPushButton::clicked, this, [this] { m_session.Stop(); });
        connect(m_instrumentSingle, &QPushButton::clicked, this, [this] { m_session.SaveOnInstrument(); });
        connect(&m_session, &StoringSession::labelChanged, this, [this] { m_countdown->setText(m_session.CountdownLabel()); });
        // A change of phase, such as a start or stop, can change which buttons apply.
        connect(&m_session, &StoringSession::phaseChanged, this, [this] { UpdateButtons(); });
        UpdateButtons();
    }

    // A change of link or sequence can change the instrument's threshold parameter and what may
    // start, so both the threshold and the buttons are refreshed. A tick refreshes only the
    // buttons.
    void OnNotify(int hint)
    {
        switch (hint) {
        case HINT_CONNECTED:
        case HINT_DISCONNECTED:
        case HINT_SEQUENCE_BEGIN:
        case HINT_SEQUENCE_END:
            ShowThreshold();
            UpdateButtons();
            break;
        case HINT_TICK:
            // Hold switched on keeps its sequence and says nothing else.
            UpdateButtons();
            break;
        default:
            break;
        }
    }

private:
    // Copies the session's options, applies the edit, hands the result back and then redisplays
    // every field from the session.
    void Change(const std::function<void(StoringOptions&)>& change)
    {
        StoringOptions options = m_session.Options();
        change(options);
        m_session.SetOptions(options);
        ShowOptions();
    }

    // On a parse error the message is shown and ShowOptions puts back the stored value, so the
    // field never keeps text that was rejected.
    void EditLength(QLineEdit* edit, bool interval)
    {
        qint64 seconds = 0;
        QString message;
        if (!ParseHms(edit->text(), 99, seconds, message)) {
            m_remote.Ask().ShowError(message);
            ShowOptions();
            return;
        }
        // Capturing by reference holds here because Change calls the edit before it returns. The
        // interval goes to resolutionSeconds and the duration to durationSeconds.
        Change([&](StoringOptions& o) { (interval ? o.resolutionSeconds : o.durationSeconds) = seconds; });
    }

    void EditStartTime()
    {
        qint64 seconds = 0;
        QString message;
        if (!ParseHms(m_startTime->text(), 23, seconds, message)) {
            m_remote.Ask().ShowError(message);
            ShowOptions();
            return;
        }
        // The parsed seconds count from midnight, so 30615 becomes 08:30:15 and the date part
        // stays the same.
        Change([seconds](StoringOptions& o) { o.startDate.setTime(QTime(0, 0).addSecs(int(seconds))); });
    }

    void ShowOptions()
    {
        const StoringOptions& o = m_session.Options();
        const bool timed = o.storingType == StoringOptions::TimeControlled;
        m_type->setCurrentIndex(o.storingType);
        m_conditional->setCurrentIndex(o.conditionalMode);
        // A value missing from the list gives -1, which leaves the box with no item chosen.
        m_limit->setCurrentIndex(m_limit->findData(o.numberOfDatasets));
        m_often->setCurrentIndex(o.asOftenAsPossible ? 0 : 1);
        m_interval->setText(FormatHms(o.resolutionSeconds));
        m_duration->setText(FormatHms(o.durationSeconds));
        // Only the date edit needs blocking; the line edits listen to editingFinished, which
        // programmatic setText does not send.
        const QSignalBlocker blocker(m_startDate);
        m_startDate->setDate(o.startDate.date());
        m_startTime->setText(o.startDate.time().toString(QStringLiteral("HH:mm:ss")));
        // Conditional storing shows its option, threshold and limit rows, and time-controlled
        // storing shows its five timing rows instead; setRowVisible hides each row's label as
        // well.
        for (QWidget* w : {static_cast<QWidget*>(m_conditional), static_cast<QWidget*>(m_threshold), static_cast<QWidget*>(m_limit)})
            m_form->setRowVisible(w, !timed);
        for (QWidget* w : {static_cast<QWidget*>(m_often), static_cast<QWidget*>(m_interval), static_cast<QWidget*>(m_startDate),
                           static_cast<QWidget*>(m_startTime), static_cast<QWidget*>(m_duration)})
            m_form->setRowVisible(w, timed);
        // With "As Often As Possible" set the interval has no effect, so its field is disabled.
        m_interval->setEnabled(!o.asOftenAsPossible);
        ShowThreshold();
    }

    // Shows the instrument's threshold parameter, followed by a space and the unit when a unit is
    // present, and leaves the text empty when there is no threshold parameter.
    void ShowThreshold()
    {
        const InstrumentState& state = m_remote.State();
        const FieldValue* threshold = state.Parameter(labels::Threshold);
        const FieldValue* unit = state.Parameter(labels::Unit);
        m_threshold->setText(threshold ? threshold->ToDisplayText() + (unit ? QLatin1Char(' ') + unit->ToText() : QString())
                                       : QString());
    }

    void UpdateButtons()
    {
        const bool connected = m_remote.Link().Link().State() == LinkState::Connected;
        // Any phase other than Idle counts as running, so Stop remains enabled even after the link
        // drops.
        const bool running = m_session.CurrentPhase() != StoringSession::Phase::Idle;
        m_single->setEnabled(connected && m_session.CanSaveSingleRecord());
        // While the instrument holds, "Start Now" stays available to say why
        // it cannot start.
        m_startNow->setEnabled(connected
                               && (m_remote.CanStartSequence() || m_session.Running() || m_remote.State().holdState == 1));
        // A programmed start needs the connection and a free sequence; the hold state does not
        // enable it.
        m_programmed->setEnabled(connected && m_remote.CanStartSequence());
        m_stop->setEnabled(running);
        // Like "Start Now", saving on the instrument also stays enabled while holdState is 1.
        m_instrumentSingle->setEnabled(connected && (m_remote.CanStartSequence() || m_remote.State().holdState == 1));
        m_countdown->setText(m_session.CountdownLabel());
    }

    RemoteOperation& m_remote;
    StoringSession& m_session;
    QFormLayout* m_form = nullptr;
    QComboBox* m_type = nullptr;
    QComboBox* m_conditional = nullptr;
    QLabel* m_threshold = nullptr;
    QComboBox* m_limit = nullptr;
    QComboBox* m_often = nullptr;
    QLineEdit* m_interval = nullptr;
    QDateEdit* m_startDate = nullptr;
    QLineEdit* m_startTime = nullptr;
    QLineEdit* m_duration = nullptr;
    QPushButton* m_single = nullptr;
    QPushButton* m_startNow = nullptr;
    QPushButton* m_programmed = nullptr;
    QPushButton* m_stop = nullptr;
    QPushButton* m_instrumentSingle = nullptr;
    QLabel* m_countdown = nullptr;
};

} // namespace

// The bar's id and slot are passed as template arguments together with the StoringBar type.
std::unique_ptr<BarPanel> MakeStoringPanel()
{
    return std::make_unique<RemoteBarPanel<StoringBar, cmd_id::BarStoring, CDatabaseView::StoringBar>>();
}

} // namespace zev
