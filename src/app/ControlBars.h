#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>

#include <map>
#include <vector>

class QDockWidget;
class QMainWindow;
class QToolBar;
class QWidget;

namespace zev {

class SideTab;

// The nine docking bars of the main window and their auto-hide machinery.
//
// A bar is *shown* (its menu item checked) or hidden. A shown bar is either
// docked, or in auto-hide state: then only a tab on the window's edge is
// visible and clicking it slides the bar out until the focus leaves it.
class ControlBars : public QObject {
    Q_OBJECT
public:
    ControlBars(QMainWindow* frame, int mode);

    // The working mode is chosen after the frame exists.
    void SetMode(int mode) { m_mode = mode; }

    // All nine bars, in their order of creation.
    static const std::vector<int>& AllBarIds();
    // The bars the working mode uses.
    std::vector<int> ModeBarIds() const;
    static bool IsLiveBar(int id);

    QDockWidget* Bar(int id) const;

    bool IsShown(int id) const;
    void SetShown(int id, bool shown);
    bool IsAutoHide(int id) const;
    void SetAutoHide(int id, bool autoHide);
    // The bar currently slid out of its tab, or 0.
    int PeekingBar() const { return m_peeking; }
    void Peek(int id);
    void CollapsePeek();

    // Docks the mode's bars on their default sides and gives them their
    // default sizes.
    void DockDefault();
    void ApplyDefaultSizes();

    // The live-display bars (mode 2): hidden while no live signal runs.
    bool LiveBarsHidden() const { return m_liveHidden; }
    void SetLiveBarsHidden(bool hidden);

    // The layout of the mode's bars: docking places, sizes, shown and
    // auto-hide states.
    QByteArray SaveLayout();
    bool LoadLayout(const QByteArray& layout);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct BarState {
        int id = 0;
        QDockWidget* dock = nullptr;
        SideTab* tab = nullptr;
        bool shown = false;
        bool autoHide = false;
    };

    void CreateBar(int id);
    QWidget* CreateTitle(BarState& bar);
    void Apply(BarState& bar);
    // A fifth of the screen, or what the bar needs to show its columns (up
    // to half the client area).
    int DefaultWidth(const BarState& bar) const;
    QToolBar* StripFor(const BarState& bar);
    void UpdateStrips();
    std::vector<const BarState*> BarsOn(QToolBar* strip) const;
    BarState* Find(int id);
    const BarState* Find(int id) const;

    QMainWindow* m_frame;
    int m_mode;
    std::map<int, BarState> m_bars;
    QToolBar* m_leftStrip = nullptr;
    QToolBar* m_rightStrip = nullptr;
    int m_peeking = 0;
    bool m_liveHidden = false;
};

} // namespace zev
