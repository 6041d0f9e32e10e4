#pragma once

#include "remote/ModeSwitch.h"
#include "ui/remote/PageFactory.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QTabWidget;
class QToolButton;

namespace zev {

class CDisplayModel;
class Notifier;
class RemoteOperation;

// The one view of the "Remote & Data Analysis" mode: a toolbar with the
// "Live Signal" and "Hold" check buttons and the mode box, and a tab control
// with the pages of the shown dataset. It routes every notification to its
// pages and then to the remote-mode bars in their fixed order.
class CDatabaseView : public QWidget {
    Q_OBJECT
public:
    // The bars in the order they receive notifications.
    enum BarSlot {
        DatabaseBar,
        GeneralBar,
        ConfigurationBar,
        SetupBar,
        ModeOptionsBar,
        StoringBar,
        DatasetViewOptionsBar,
        BarSlotCount
    };
    using BarReceiver = std::function<void(int hint, void* pointer)>;

    // `remote` may be null (no instrument attached): the toolbar stays disabled.
    CDatabaseView(CDisplayModel& model, Notifier& notifier, RemoteOperation* remote, QWidget* parent = nullptr);
    ~CDatabaseView() override;

    // A bar that wants the view's notifications after the pages.
    void SetBarReceiver(BarSlot slot, BarReceiver receiver);

    // The page code of the selected tab (0 without pages): Copy To Clipboard,
    // printing and the dataset view options consult it.
    int CurrentPageCode() const;
    QTabWidget* Tabs() const { return m_tabs; }
    QComboBox* ModeCombo() const { return m_modeBox; }
    QToolButton* LiveSignalButton() const { return m_liveButton; }
    QToolButton* HoldButton() const { return m_holdButton; }
    DisplayPage* Page(int index) const;
    // The text shown in place of the pages while there are none ("Not
    // connected", "Refreshing..."); empty while pages are shown.
    QString EmptyText() const;

    // Copy To Clipboard: the shown page has data to copy, and copies it.
    bool CanCopy() const;
    bool CopyToClipboard();

    // Handles a broadcast notification: the view first, then its pages, then the bars.
    void OnUpdate(int hint, void* pointer);
    // Enables and checks the toolbar controls from the command state.
    void UpdateControls();

private:
    void RebuildPagesIfNeeded();
    void RemovePages();
    void FillModeBox(int mode);
    void EmptyModeBox();
    void OnModeChosen(int index);
    void ReturnFocus();
    void UpdateEmptyText();

    CDisplayModel& m_model;
    Notifier& m_notifier;
    RemoteOperation* m_remote;
    QToolButton* m_liveButton;
    QToolButton* m_holdButton;
    QComboBox* m_modeBox;
    QTabWidget* m_tabs;
    QLabel* m_emptyText;
    ModeBox m_modeState;
    bool m_fillingBox = false;
    // What the pages were built for: dataset type and tab count.
    int m_builtType = 0;
    size_t m_builtCount = 0;
    std::array<BarReceiver, BarSlotCount> m_bars;
};

} // namespace zev
