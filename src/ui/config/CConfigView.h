#pragma once

#include "ConfigUiHooks.h"
#include "config/ConfigDocument.h"

#include <QWidget>

class QMimeData;

namespace zev {

class ConfigPane;
class Prompt;

// The window of the "Device Configuration" mode: the configuration and the
// library side by side, and the commands on their objects. The documents
// belong to the caller; the view reads and changes them.
class CConfigView : public QWidget {
    Q_OBJECT
public:
    CConfigView(CConfigDoc& config, CLibraryDoc& library, Prompt& prompt, QWidget* parent = nullptr);

    ConfigUiHooks& Hooks() { return m_hooks; }
    ConfigPane& ConfigurationPane() { return *m_panes[0]; }
    ConfigPane& LibraryPane() { return *m_panes[1]; }
    // The pane the user worked in last; the commands apply to it.
    ConfigPane& FocusedPane() { return *m_panes[m_focused]; }
    bool LibraryFocused() const { return m_focused == 1; }
    void FocusPane(bool library);

    // Connecting or a running command sequence disables every command.
    void SetBusy(bool busy) { m_busy = busy; }
    bool Busy() const { return m_busy; }
    void SetGainView(bool gainView);
    // The View menu's "Configuration" and "Library" show or hide a pane;
    // the last shown pane stays.
    bool PaneShown(bool library) const;
    void SetPaneShown(bool library, bool shown);
    // Rebuilds both panes from their documents.
    void Refresh();

    // The commands and their rules.
    bool CanNewItem() const;
    void NewItem();
    bool CanSelectAll() const;
    void SelectAll();
    bool CanDeleteSelection() const;
    void DeleteSelection();
    bool CanMove(bool up) const;
    void Move(bool up);
    bool CanCopyToLibrary() const;
    void CopyToLibrary();
    bool CanCopyToConfiguration() const;
    void CopyToConfiguration();
    bool CanCopy() const;
    void Copy();
    void Cut();
    bool CanPaste() const;
    void Paste();
    bool CanImportStandards() const;
    void ImportStandards();
    void ImportStandardsFrom(const QString& path);
    // Appends the objects of `data` to `pane`'s active table; false (and the
    // internal error message) for foreign or damaged data, false without a
    // message for a read-only document. `added`: how many it took.
    bool InsertFromMimeData(ConfigPane& pane, const QMimeData* data, int* added = nullptr);

signals:
    // A document changed (caption, modified flag).
    void documentsChanged();

private:
    ConfigPane& Other(ConfigPane& pane);
    void CopyAcross(ConfigPane& from, ConfigPane& to);
    void Drop(ConfigPane& target, const QMimeData* data, bool move);
    // Places the objects on the clipboard; false (and the internal error
    // message) when that fails.
    bool CopyToClipboard(ConfigTableType type, const std::vector<const ConfigItem*>& items);
    void AfterChange(ConfigPane& pane);

    CConfigDoc& m_config;
    CLibraryDoc& m_library;
    Prompt& m_prompt;
    ConfigUiHooks m_hooks;
    ConfigPane* m_panes[2] = {};
    int m_focused = 0;
    bool m_busy = false;
};

} // namespace zev
