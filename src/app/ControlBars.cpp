/*
 * Manages the main window's docking bars: one QDockWidget per bar id, each with its own title row
 * (pin and close buttons) and a SideTab on a vertical tool strip at the left or right edge. Each
 * bar keeps two flags, shown and autoHide, and Apply turns them into a docked bar, a tab or
 * nothing, moving the tab to the strip on the dock's side. Clicking a tab slides the bar out
 * (Peek), and an application-wide event filter folds it back on a click elsewhere. Default
 * docking, default sizes, hiding the live bars and layout save/load all act only on the bars that
 * ModeBarIds picks for the working mode.
 */
#include "ControlBars.h"

#include "CommandIds.h"
#include "MenuModel.h"
#include "SideTab.h"
#include "core/WorkingMode.h"

#include <QApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QIODevice>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zev {
namespace {

using namespace cmd_id;

// LoadLayout rejects any data whose header does not carry exactly this magic and version.
constexpr quint32 kLayoutMagic = 0x5A455642; // "ZEVB"
constexpr quint32 kLayoutVersion = 1;

Qt::DockWidgetArea DefaultSide(int id)
{
    switch (id) {
    case BarDatasetViewOptions:
    case BarModeOptions:
    case BarStoring:
        return Qt::RightDockWidgetArea;
    default:
        return Qt::LeftDockWidgetArea;
    }
}

bool IsConfigurationBar(int id)
{
    return id == BarConfigurationWindow || id == BarLibraryWindow;
}

} // namespace

// The fixed order in which the bars are created.
const std::vector<int>& ControlBars::AllBarIds()
{
    static const std::vector<int> ids = {BarConfigurationWindow, BarLibraryWindow, BarDatabase,
                                         BarGeneral,             BarConfiguration, BarSetup,
                                         BarDatasetViewOptions,  BarModeOptions,   BarStoring};
    return ids;
}

// The bars that SetLiveBarsHidden shows and hides together in the remote mode.
bool ControlBars::IsLiveBar(int id)
{
    return id == BarConfiguration || id == BarSetup || id == BarModeOptions || id == BarStoring;
}

ControlBars::ControlBars(QMainWindow* frame, int mode) : QObject(frame), m_frame(frame), m_mode(mode)
{
    // The strips are made before any bar, because CreateBar puts each new tab into the left
    // strip's column.
    auto makeStrip = [this](const char* name, Qt::ToolBarArea area) {
        auto* strip = new QToolBar(m_frame);
        strip->setObjectName(QLatin1String(name));
        strip->setMovable(false);
        strip->setFloatable(false);
        // Keeps the strip out of the main window's toolbar show/hide menu.
        strip->toggleViewAction()->setVisible(false);
        strip->setOrientation(Qt::Vertical);
        // A plain column of tabs: showing and hiding a tab is then an
        // ordinary layout change.
        auto* column = new QWidget(strip);
        auto* layout = new QVBoxLayout(column);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(2);
        // The stretch always stays the last item, so tabs are inserted at count() - 1 and stack
        // from the top.
        layout->addStretch(1);
        strip->addWidget(column);
        // CreateBar, Apply and BarsOn read the column back through this property.
        strip->setProperty("tabColumn", QVariant::fromValue<QWidget*>(column));
        m_frame->addToolBar(area, strip);
        // A strip stays hidden until UpdateStrips finds a visible tab on it.
        strip->hide();
        return strip;
    };
    m_leftStrip = makeStrip("autoHideLeft", Qt::LeftToolBarArea);
    m_rightStrip = makeStrip("autoHideRight", Qt::RightToolBarArea);
    for (int id : AllBarIds())
        CreateBar(id);
}

// Past the early return, the condition keeps every bar that is not a configuration bar, unless the
// mode is ModeNone. For example, the remote mode gets seven of the nine ids, and ModeNone gets
// none.
std::vector<int> ControlBars::ModeBarIds() const
{
    std::vector<int> ids;
    // The configuration mode shows its two documents in its view; the View
    // menu's "Configuration" and "Library" show or hide the view's panes, so
    // no docking bar of its own is shown.
    if (m_mode == ModeConfiguration)
        return ids;
    for (int id : AllBarIds()) {
        if ((m_mode == ModeConfiguration) == IsConfigurationBar(id) && m_mode != ModeNone)
            ids.push_back(id);
    }
    return ids;
}

void ControlBars::CreateBar(int id)
{
    const BarText text = ControlBarText(id);
    auto* dock = new QDockWidget(text.caption, m_frame);
    // The per-id object name is the key QMainWindow::saveState and restoreState use to match this
    // dock.
    dock->setObjectName(QStringLiteral("bar%1").arg(id));
    dock->setToolTip(text.tooltip);
    dock->setAllowedAreas(Qt::AllDockWidgetAreas);
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    // Until the bar's own panel arrives it shows its caption over an empty panel.
    auto* panel = new QWidget(dock);
    panel->setObjectName(QStringLiteral("emptyBarPanel"));
    panel->setMinimumSize(120, 80);
    dock->setWidget(panel);
    dock->setFocusPolicy(Qt::StrongFocus);
    m_frame->addDockWidget(DefaultSide(id), dock);
    // The bar starts hidden; only Apply makes it visible, from its flags.
    dock->hide();

    BarState bar;
    bar.id = id;
    bar.dock = dock;
    QWidget* column = m_leftStrip->property("tabColumn").value<QWidget*>();
    // Every tab starts on the left strip; Apply moves it to the right strip when the dock sits in
    // the right area.
    bar.tab = new SideTab(text.caption, column);
    bar.tab->hide();
    auto* columnLayout = static_cast<QVBoxLayout*>(column->layout());
    columnLayout->insertWidget(columnLayout->count() - 1, bar.tab);
    connect(bar.tab, &QToolButton::clicked, this, [this, id] { Peek(id); });
    auto [it, inserted] = m_bars.emplace(id, bar);
    // The custom title replaces the dock's native title bar, so closing goes through SetShown and
    // the bar's flags stay in step with what is on screen.
    dock->setTitleBarWidget(CreateTitle(it->second));
}

QWidget* ControlBars::CreateTitle(BarState& bar)
{
    const int id = bar.id;
    auto* title = new QWidget(bar.dock);
    title->setObjectName(QStringLiteral("barTitle"));
    title->setAutoFillBackground(true);
    auto* caption = new QLabel(bar.dock->windowTitle(), title);
    caption->setObjectName(QStringLiteral("barCaption"));
    auto* pin = new QToolButton(title);
    pin->setObjectName(QStringLiteral("barPin"));
    pin->setAutoRaise(true);
    pin->setIcon(QIcon(QStringLiteral(":/icons/pin.svg")));
    pin->setIconSize(QSize(12, 12));
    pin->setToolTip(tr("Auto Hide"));
    // A screen reader names the bar the button belongs to.
    pin->setAccessibleName(tr("Pin the %1 bar").arg(bar.dock->windowTitle()));
    auto* close = new QToolButton(title);
    close->setObjectName(QStringLiteral("barClose"));
    close->setAutoRaise(true);
    close->setIcon(QIcon(QStringLiteral(":/icons/close.svg")));
    close->setIconSize(QSize(12, 12));
    close->setToolTip(tr("Hide"));
    close->setAccessibleName(tr("Close the %1 bar").arg(bar.dock->windowTitle()));
    connect(pin, &QToolButton::clicked, this, [this, id] { SetAutoHide(id, !IsAutoHide(id)); });
    // Hides through SetShown rather than hide(), so shown becomes false and a saved layout records
    // the bar as closed.
    connect(close, &QToolButton::clicked, this, [this, id] { SetShown(id, false); });
    auto* layout = new QHBoxLayout(title);
    layout->setContentsMargins(6, 2, 2, 2);
    layout->setSpacing(1);
    layout->addWidget(caption, 1);
    layout->addWidget(pin);
    layout->addWidget(close);
    return title;
}

QDockWidget* ControlBars::Bar(int id) const
{
    const auto* bar = Find(id);
    return bar != nullptr ? bar->dock : nullptr;
}

ControlBars::BarState* ControlBars::Find(int id)
{
    const auto it = m_bars.find(id);
    return it == m_bars.end() ? nullptr : &it->second;
}

const ControlBars::BarState* ControlBars::Find(int id) const
{
    const auto it = m_bars.find(id);
    return it == m_bars.end() ? nullptr : &it->second;
}

bool ControlBars::IsShown(int id) const
{
    const auto* bar = Find(id);
    return bar != nullptr && bar->shown;
}

void ControlBars::SetShown(int id, bool shown)
{
    if (BarState* bar = Find(id)) {
        bar->shown = shown;
        Apply(*bar);
    }
}

bool ControlBars::IsAutoHide(int id) const
{
    const auto* bar = Find(id);
    return bar != nullptr && bar->autoHide;
}

void ControlBars::SetAutoHide(int id, bool autoHide)
{
    if (BarState* bar = Find(id)) {
        // Only the change from tab to docked bar, while shown, counts as pinning.
        const bool pinning = bar->autoHide && !autoHide && bar->shown;
        bar->autoHide = autoHide;
        Apply(*bar);
        // A bar pinned open from its tab gets the width it shows its grid in,
        // not the narrow width the dock area would give it.
        if (pinning && !bar->dock->isFloating())
            m_frame->resizeDocks({bar->dock}, {DefaultWidth(*bar)}, Qt::Horizontal);
    }
}

QToolBar* ControlBars::StripFor(const BarState& bar)
{
    // A dock that is floating, or docked at the top or bottom, gets its tab on the left strip.
    return m_frame->dockWidgetArea(bar.dock) == Qt::RightDockWidgetArea ? m_rightStrip : m_leftStrip;
}

void ControlBars::Apply(BarState& bar)
{
    // A slid-out bar is folded back first, which also removes the event filter before the bar's
    // state changes.
    if (m_peeking == bar.id)
        CollapsePeek();
    // Shown and pinned gives a visible dock and no tab; shown and auto-hide gives a hidden dock
    // and a visible tab; not shown hides both.
    const bool docked = bar.shown && !bar.autoHide;
    const bool tabbed = bar.shown && bar.autoHide;
    if (docked && bar.dock->isFloating())
        bar.dock->setFloating(false);
    bar.dock->setVisible(docked);
    // The tab sits on the strip of the bar's side.
    QToolBar* strip = StripFor(bar);
    auto* column = static_cast<QVBoxLayout*>(strip->property("tabColumn").value<QWidget*>()->layout());
    // The tab changes strips only when the dock has changed sides since the last Apply; it leaves
    // its old column's layout first.
    if (bar.tab->parentWidget() != column->parentWidget()) {
        if (QWidget* previous = bar.tab->parentWidget(); previous != nullptr && previous->layout() != nullptr)
            previous->layout()->removeWidget(bar.tab);
        bar.tab->setParent(column->parentWidget());
        // Before the closing stretch, so tabs stack from the top.
        column->insertWidget(column->count() - 1, bar.tab);
    }
    bar.tab->setVisible(tabbed);
    bar.tab->setChecked(false);
    UpdateStrips();
}

void ControlBars::UpdateStrips()
{
    for (QToolBar* strip : {m_leftStrip, m_rightStrip}) {
        bool any = false;
        for (const BarState* bar : BarsOn(strip))
            any = any || !bar->tab->isHidden();
        strip->setVisible(any);
    }
}

std::vector<const ControlBars::BarState*> ControlBars::BarsOn(QToolBar* strip) const
{
    std::vector<const BarState*> bars;
    QWidget* column = strip->property("tabColumn").value<QWidget*>();
    for (const auto& [id, bar] : m_bars) {
        if (bar.tab->parentWidget() == column)
            bars.push_back(&bar);
    }
    return bars;
}

void ControlBars::Peek(int id)
{
    BarState* bar = Find(id);
    // Only a shown bar in auto-hide state can slide out.
    if (bar == nullptr || !bar->autoHide || !bar->shown)
        return;
    // A second click on the same tab folds the bar back; a click on another tab first folds the
    // bar that is out.
    if (m_peeking == id) {
        CollapsePeek();
        return;
    }
    CollapsePeek();
    m_peeking = id;
    bar->tab->setChecked(true);
    bar->dock->show();
    bar->dock->raise();
    bar->dock->setFocus(Qt::OtherFocusReason);
    // Installed on the whole application, so presses on any widget reach eventFilter; CollapsePeek
    // removes it again.
    qApp->installEventFilter(this);
}

void ControlBars::CollapsePeek()
{
    // A peeking id of 0 means no bar is slid out.
    if (m_peeking == 0)
        return;
    BarState* bar = Find(m_peeking);
    m_peeking = 0;
    qApp->removeEventFilter(this);
    if (bar != nullptr) {
        bar->tab->setChecked(false);
        // A bar that was pinned while out (autoHide already false when Apply calls here) stays
        // visible.
        if (bar->autoHide)
            bar->dock->hide();
    }
}

bool ControlBars::eventFilter(QObject* watched, QEvent* event)
{
    // A click outside the slid-out bar (and outside its tab) folds it back.
    if (m_peeking != 0 && event->type() == QEvent::MouseButtonPress) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const BarState* bar = Find(m_peeking);
            const bool inside = bar != nullptr && (bar->dock == widget || bar->dock->isAncestorOf(widget) ||
                                                   bar->tab == widget);
            // Presses in other top-level windows, such as dialogs, leave the bar out.
            if (!inside && widget->window() == m_frame)
                CollapsePeek();
        }
    }
    // The press is never swallowed; it still reaches its widget.
    return QObject::eventFilter(watched, event);
}

void ControlBars::DockDefault()
{
    CollapsePeek();
    for (int id : ModeBarIds()) {
        BarState* bar = Find(id);
        bar->dock->setFloating(false);
        m_frame->removeDockWidget(bar->dock);
        // Removing and re-adding moves the dock back to its default side; Apply then moves its tab
        // to the matching strip.
        m_frame->addDockWidget(DefaultSide(id), bar->dock);
        Apply(*bar);
    }
}

void ControlBars::ApplyDefaultSizes()
{
    const QRect client = m_frame->centralWidget() != nullptr ? m_frame->centralWidget()->geometry()
                                                             : m_frame->rect();
    QList<QDockWidget*> docks;
    QList<int> widths;
    QList<int> heights;
    for (int id : ModeBarIds()) {
        BarState* bar = Find(id);
        docks.append(bar->dock);
        widths.append(DefaultWidth(*bar));
        // Three fifths of the central area's height, at least 80: a 700-pixel central area gives
        // 420.
        heights.append(qMax(80, client.height() * 3 / 5));
    }
    m_frame->resizeDocks(docks, widths, Qt::Horizontal);
    m_frame->resizeDocks(docks, heights, Qt::Vertical);
}

int ControlBars::DefaultWidth(const BarState& bar) const
{
    // 1280 is the fallback width when the window has no screen.
    const int screenWidth = m_frame->screen() != nullptr ? m_frame->screen()->geometry().width() : 1280;
    // Capped by the window, not by the view left between bars already open.
    const int needed = qMin(bar.dock->sizeHint().width(), m_frame->width() / 2);
    // The wider of a fifth of the screen (at least 120) and the dock's wanted width. Example:
    // screen 1920 gives 384; a size hint of 500 in an 800-wide window gives min(500, 400) = 400,
    // so the result is 400.
    return qMax(qMax(120, screenWidth / 5), needed);
}

void ControlBars::SetLiveBarsHidden(bool hidden)
{
    // Acts only in the remote mode; a repeated call with the same value changes nothing.
    if (m_mode != ModeRemote || hidden == m_liveHidden)
        return;
    m_liveHidden = hidden;
    // A bar in auto-hide state keeps that state: hiding only takes its tab
    // away, showing brings the tab back.
    for (int id : ModeBarIds()) {
        if (IsLiveBar(id))
            SetShown(id, !hidden);
    }
}

QByteArray ControlBars::SaveLayout()
{
    // Folds a slid-out bar back first, so its temporary visibility is not saved as an open dock.
    CollapsePeek();
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // Layout: magic, version, main window state, bar count, then id, shown and autoHide for each
    // mode bar.
    out << kLayoutMagic << kLayoutVersion << m_frame->saveState(int(kLayoutVersion));
    const std::vector<int> ids = ModeBarIds();
    out << qint32(ids.size());
    for (int id : ids) {
        const BarState* bar = Find(id);
        out << qint32(id) << bar->shown << bar->autoHide;
    }
    return data;
}

bool ControlBars::LoadLayout(const QByteArray& layout)
{
    if (layout.isEmpty())
        return false;
    QDataStream in(layout);
    quint32 magic = 0;
    quint32 version = 0;
    QByteArray state;
    qint32 count = 0;
    in >> magic >> version >> state >> count;
    // The bound of 32 rejects a corrupt count before the read loop.
    if (in.status() != QDataStream::Ok || magic != kLayoutMagic || version != kLayoutVersion || count < 0 ||
        count > 32)
        return false;
    std::vector<std::tuple<int, bool, bool>> states;
    for (qint32 i = 0; i < count; ++i) {
        qint32 id = 0;
        bool shown = false;
        bool autoHide = false;
        in >> id >> shown >> autoHide;
        states.emplace_back(id, shown, autoHide);
    }
    // A truncated stream fails here, after all reads, so nothing at all is applied from a partial
    // layout.
    if (in.status() != QDataStream::Ok)
        return false;
    CollapsePeek();
    m_frame->restoreState(state, int(kLayoutVersion));
    // Runs after restoreState, so each bar's own flags decide its final visibility. Stored ids
    // that are unknown or outside the mode are skipped, and mode bars missing from the data keep
    // their current flags.
    for (const auto& [id, shown, autoHide] : states) {
        const std::vector<int> modeBars = ModeBarIds();
        if (BarState* bar = Find(id);
            bar != nullptr && std::find(modeBars.begin(), modeBars.end(), id) != modeBars.end()) {
            bar->shown = shown;
            bar->autoHide = autoHide;
            Apply(*bar);
        }
    }
    return true;
}

} // namespace zev
