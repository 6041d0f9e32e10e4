/*
 * Lays out the remote view: the Live Signal and Hold check buttons and the mode box in a toolbar,
 * and a tab area that a label replaces while there are no pages. OnUpdate is the entry for
 * broadcast notifications. It first rebuilds the pages or refills or empties the mode box for the
 * hint. It then forwards the hint to the pages: all of them for a display change, only the first
 * for theme and view-option hints. Next it passes the hint to each registered bar in slot order,
 * and finally refreshes the controls. Toolbar actions go to the RemoteOperation when one is
 * attached and then move focus back to the window.
 */
#include "ui/remote/CDatabaseView.h"

#include "core/Hints.h"
#include "core/Notifier.h"
#include "link/InstrumentState.h"
#include "link/InstrumentLink.h"
#include "remote/DisplayModel.h"
#include "remote/EmptyViewText.h"
#include "remote/RemoteOperation.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMimeData>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zev {
namespace {


// The caller sets the width from the font; the button shows text only.
QToolButton* MakeCheckButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setCheckable(true);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

CDatabaseView::CDatabaseView(CDisplayModel& model, Notifier& notifier, RemoteOperation* remote, QWidget* parent)
    : QWidget(parent), m_model(model), m_notifier(notifier), m_remote(remote),
      m_liveButton(MakeCheckButton(tr("Live Signal"), this)), m_holdButton(MakeCheckButton(tr("Hold"), this)),
      m_modeBox(new QComboBox(this)), m_tabs(new QTabWidget(this)), m_emptyText(new QLabel(this))
{
    setObjectName(QStringLiteral("CDatabaseView"));
    // The check buttons are a little wider than their text, the box fits its
    // longest entry with some room.
    const QFontMetrics metrics(font());
    // Integer arithmetic rounding down: a text 80 px wide gives Live Signal at least 104 px and
    // Hold at least 120 px.
    m_liveButton->setMinimumWidth(metrics.horizontalAdvance(m_liveButton->text()) * 13 / 10);
    m_holdButton->setMinimumWidth(metrics.horizontalAdvance(m_holdButton->text()) * 15 / 10);
    int longest = 0;
    for (const ModeBox::Entry& entry : ModeBox::Entries())
        longest = std::max(longest, metrics.horizontalAdvance(entry.text));
    // With the contents length set to 0 the explicit width decides: a longest entry of 100 px
    // gives a minimum of 100*12/10+30 = 150 px.
    m_modeBox->setMinimumContentsLength(0);
    m_modeBox->setMinimumWidth(longest * 12 / 10 + 30);
    m_liveButton->setToolTip(tr("Live Signal: start or stop the live display of the ZEV"));
    m_holdButton->setToolTip(tr("Hold: hold or continue the measurement on the ZEV"));
    m_modeBox->setToolTip(tr("Measurement mode of the ZEV: choosing another mode switches the ZEV to it"));
    m_modeBox->setAccessibleName(tr("Measurement mode"));

    auto* toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(4, 4, 4, 0);
    toolbar->addWidget(m_liveButton);
    toolbar->addWidget(m_holdButton);
    toolbar->addWidget(m_modeBox);
    toolbar->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(toolbar);
    layout->addWidget(m_tabs, 1);
    // In place of the pages while there are none: why the view is empty.
    m_emptyText->setAlignment(Qt::AlignCenter);
    m_emptyText->setObjectName(QStringLiteral("EmptyViewText"));
    QFont large = m_emptyText->font();
    large.setPointSizeF(large.pointSizeF() * 1.4);
    m_emptyText->setFont(large);
    m_emptyText->setForegroundRole(QPalette::PlaceholderText);
    layout->addWidget(m_emptyText, 1);

    // After the toggle, UpdateControls sets the checked and enabled state from the remote,
    // overriding the state the click itself gave the button.
    connect(m_liveButton, &QToolButton::clicked, this, [this] {
        if (m_remote)
            m_remote->ToggleLiveSignal();
        UpdateControls();
        ReturnFocus();
    });
    connect(m_holdButton, &QToolButton::clicked, this, [this] {
        if (m_remote)
            m_remote->ToggleHold();
        UpdateControls();
        ReturnFocus();
    });
    // activated is emitted only for user choices, not for setCurrentIndex; OnModeChosen still
    // checks m_fillingBox as well.
    connect(m_modeBox, &QComboBox::activated, this, &CDatabaseView::OnModeChosen);
    // currentChanged reports -1 when no tab remains; the guard keeps that value out of the model's
    // remembered page.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            m_model.SetSelectedPage(index);
    });
    connect(&m_notifier, &Notifier::notified, this, &CDatabaseView::OnUpdate);
    if (m_remote) {
        // A refused switch puts the box back on the mode the instrument reports; when IndexOf
        // returns -1 the box keeps its current entry.
        connect(m_remote, &RemoteOperation::modeSwitchRefused, this, [this] {
            const int index = ModeBox::IndexOf(m_remote->State().mode);
            if (index >= 0)
                m_modeBox->setCurrentIndex(index);
        });
    }
    // Pages are built for whatever the model already shows, so the view is complete before the
    // first notification arrives.
    RebuildPagesIfNeeded();
    UpdateControls();
}

CDatabaseView::~CDatabaseView() = default;

void CDatabaseView::SetBarReceiver(BarSlot slot, BarReceiver receiver)
{
    // Slots outside 0 to BarSlotCount-1 are ignored, and so is BarSlotCount itself.
    if (slot >= 0 && slot < BarSlotCount)
        m_bars[size_t(slot)] = std::move(receiver);
}

int CDatabaseView::CurrentPageCode() const
{
    const DisplayPage* page = Page(m_tabs->currentIndex());
    // Page() returns null for index -1 (no tabs), which gives PAGE_NONE.
    return page ? page->PageCode() : PAGE_NONE;
}

DisplayPage* CDatabaseView::Page(int index) const
{
    // qobject_cast yields null when the index has no tab or the widget is not a DisplayPage.
    return qobject_cast<DisplayPage*>(m_tabs->widget(index));
}

QString CDatabaseView::EmptyText() const
{
    return m_emptyText->isHidden() ? QString() : m_emptyText->text();
}

void CDatabaseView::UpdateEmptyText()
{
    const bool empty = m_tabs->count() == 0;
    if (empty) {
        // Without a remote the text is chosen as for a disconnected link.
        const LinkState link = m_remote ? m_remote->Link().Link().State() : LinkState::Disconnected;
        m_emptyText->setText(EmptyViewText(m_remote != nullptr, link));
    }
    // The text changes only while empty; the tabs and the label always swap visibility here.
    m_tabs->setVisible(!empty);
    m_emptyText->setVisible(empty);
}

bool CDatabaseView::CanCopy() const
{
    const DisplayPage* page = Page(m_tabs->currentIndex());
    return page != nullptr && page->HasData();
}

bool CDatabaseView::CopyToClipboard()
{
    DisplayPage* page = Page(m_tabs->currentIndex());
    if (page == nullptr || !page->HasData())
        return false;
    // QClipboard::setMimeData takes ownership of the data object.
    auto* data = new QMimeData;
    page->Copy(*data);
    QApplication::clipboard()->setMimeData(data);
    return true;
}

void CDatabaseView::OnUpdate(int hint, void* pointer)
{
    switch (hint) {
    case HINT_DISPLAY_CHANGED:
        RebuildPagesIfNeeded();
        break;
    case HINT_SEQUENCE_END:
        // Pages of a stored dataset are kept; only live pages are dropped before the box is
        // refilled with the instrument's mode.
        if (m_remote && m_modeState.NeedsRefill(m_remote->State().mode)) {
            if (!m_model.ShowsStored())
                RemovePages();
            FillModeBox(m_remote->State().mode);
        }
        break;
    case HINT_DISCONNECTED:
        EmptyModeBox();
        if (!m_model.ShowsStored())
            RemovePages();
        break;
    default:
        break;
    }
    // Forwarding follows the view's own handling, so pages rebuilt just above receive the display
    // change too.
    if (hint == HINT_DISPLAY_CHANGED) {
        for (int i = 0; i < m_tabs->count(); ++i) {
            if (DisplayPage* page = Page(i))
                page->OnUpdate(hint, pointer);
        }
    } else if (hint == HINT_THEME_CHANGED || (hint >= HINT_FIRST_VIEW_OPTION && hint <= HINT_LAST_VIEW_OPTION)) {
        // Theme and view-option hints reach only the first page.
        if (DisplayPage* page = Page(0))
            page->OnUpdate(hint, pointer);
    }
    for (const BarReceiver& bar : m_bars) {
        if (bar)
            bar(hint, pointer);
    }
    // Runs last so the empty text and buttons reflect the state after the pages and bars have
    // handled the hint.
    UpdateControls();
}

void CDatabaseView::RebuildPagesIfNeeded()
{
    // Pages are rebuilt only when the dataset type or tab count differs from what was built; with
    // the same type and count the existing pages and selection stay.
    const std::vector<PageTab> tabs = PageSetFor(m_model);
    if (tabs.empty()) {
        RemovePages();
        return;
    }
    if (m_builtType == m_model.DatasetType() && m_builtCount == tabs.size())
        return;
    RemovePages();
    const PageContext context{m_model, m_notifier, m_remote};
    // Without the blocker, the first addTab would make tab 0 current and write 0 into the model's
    // selected page before the remembered value is read below.
    const QSignalBlocker block(m_tabs);
    for (const PageTab& tab : tabs)
        m_tabs->addTab(PageFactory::Create(context, tab.pageCode, m_tabs), tab.title);
    m_builtType = m_model.DatasetType();
    m_builtCount = tabs.size();
    const int remembered = m_model.SelectedPage();
    // An out-of-range remembered page falls back to the first: remembered 3 with 2 tabs selects 0.
    // The blocker is still active here, so this choice is not written back.
    m_tabs->setCurrentIndex(remembered >= 0 && remembered < m_tabs->count() ? remembered : 0);
}

void CDatabaseView::RemovePages()
{
    // Blocked so the shrinking tab set does not report intermediate indices to the model.
    const QSignalBlocker block(m_tabs);
    while (m_tabs->count() > 0) {
        QWidget* page = m_tabs->widget(0);
        m_tabs->removeTab(0);
        // removeTab does not delete the widget; hide takes it off screen at once and deleteLater
        // defers destruction to the event loop, so the object stays valid for the rest of the
        // current call chain.
        page->hide();
        page->deleteLater();
    }
    // Zeroed markers make the next RebuildPagesIfNeeded build pages again.
    m_builtType = 0;
    m_builtCount = 0;
}

void CDatabaseView::FillModeBox(int mode)
{
    // The flag makes OnModeChosen ignore any index change caused by clearing and refilling.
    m_fillingBox = true;
    m_modeBox->clear();
    for (const ModeBox::Entry& entry : ModeBox::Entries())
        m_modeBox->addItem(entry.text, entry.mode);
    // A mode that IndexOf does not find gives -1, leaving the box without a selection.
    m_modeBox->setCurrentIndex(ModeBox::IndexOf(mode));
    m_modeState.Fill(mode);
    m_fillingBox = false;
}

void CDatabaseView::EmptyModeBox()
{
    m_modeBox->clear();
    m_modeState.Empty();
}

void CDatabaseView::OnModeChosen(int index)
{
    // Ignored while the box is being filled, without a remote, or for index -1.
    if (m_fillingBox || !m_remote || index < 0)
        return;
    m_remote->SwitchMode(m_modeBox->itemData(index).toInt());
    ReturnFocus();
}

void CDatabaseView::ReturnFocus()
{
    // Focus leaves the clicked control and goes to the top-level window.
    if (QWidget* top = window())
        top->setFocus();
}

void CDatabaseView::UpdateControls()
{
    UpdateEmptyText();
    const bool attached = m_remote != nullptr;
    // The && short-circuits before m_remote is used, so without a remote every control is disabled
    // and unchecked. The mode box also needs at least one entry.
    m_liveButton->setEnabled(attached && m_remote->LiveSignalEnabled());
    m_liveButton->setChecked(attached && m_remote->LiveSignalChecked());
    m_holdButton->setEnabled(attached && m_remote->HoldEnabled());
    m_holdButton->setChecked(attached && m_remote->HoldChecked());
    m_modeBox->setEnabled(attached && m_remote->ModeCommandEnabled() && m_modeBox->count() > 0);
}

} // namespace zev
