/*
 * Puts a configuration pane (index 0) and a library pane (index 1) in a splitter and runs the
 * editing commands on whichever pane was focused last. Each command has a Can test, most commands
 * repeat their test, and m_busy turns every test false. Changes end in AfterChange, which
 * refreshes the pane and emits documentsChanged. Drops reach the view through Drop; a move removes
 * objects from the other pane only after the target has taken them.
 */
#include "CConfigView.h"

#include "ConfigMime.h"
#include "ConfigPane.h"
#include "config/ArchiveError.h"
#include "config/ConfigTableCommands.h"
#include "core/Prompt.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QMimeData>
#include <QSplitter>

#include <new>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

CConfigView::CConfigView(CConfigDoc& config, CLibraryDoc& library, Prompt& prompt, QWidget* parent)
    : QWidget(parent), m_config(config), m_library(library), m_prompt(prompt)
{
    // Each caption format keeps %s for the document's name, which the pane fills in. Both panes
    // share the view's hooks.
    m_panes[0] = new ConfigPane(config, Tr("Configuration (%s)"), prompt, m_hooks);
    m_panes[1] = new ConfigPane(library, Tr("Library (%s)"), prompt, m_hooks);
    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_panes[0]);
    splitter->addWidget(m_panes[1]);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    for (int i = 0; i < 2; ++i) {
        ConfigPane* pane = m_panes[i];
        // Focus, a tab change or a selection change in a pane makes that pane the target of the
        // commands.
        connect(pane, &ConfigPane::focused, this, [this, i] { m_focused = i; });
        connect(pane, &ConfigPane::documentChanged, this, &CConfigView::documentsChanged);
        // The pane the drop landed on is captured and becomes the drop target.
        connect(pane, &ConfigPane::dropped, this,
                [this, pane](const QMimeData* data, bool move) { Drop(*pane, data, move); });
    }
}

ConfigPane& CConfigView::Other(ConfigPane& pane)
{
    return &pane == m_panes[0] ? *m_panes[1] : *m_panes[0];
}

void CConfigView::FocusPane(bool library)
{
    m_focused = library ? 1 : 0;
}

bool CConfigView::PaneShown(bool library) const
{
    return !m_panes[library ? 1 : 0]->isHidden();
}

void CConfigView::SetPaneShown(bool library, bool shown)
{
    // Hiding is refused while the other pane is hidden, so one pane always stays shown. For
    // example, with the configuration hidden, SetPaneShown(true, false) leaves the library shown.
    if (!shown && !PaneShown(!library))
        return;
    m_panes[library ? 1 : 0]->setVisible(shown);
    // The commands apply to a shown pane.
    if (!shown && LibraryFocused() == library)
        FocusPane(!library);
}

void CConfigView::SetGainView(bool gainView)
{
    for (ConfigPane* pane : m_panes)
        pane->SetGainView(gainView);
}

void CConfigView::Refresh()
{
    for (ConfigPane* pane : m_panes)
        pane->Refresh();
}

void CConfigView::AfterChange(ConfigPane& pane)
{
    pane.Refresh();
    emit documentsChanged();
}

bool CConfigView::CanNewItem() const
{
    // Reads m_panes directly because FocusedPane is not const.
    ConfigPane& pane = *m_panes[m_focused];
    return !m_busy && CanAddNewItem(pane.Document(), pane.ActiveType());
}

void CConfigView::NewItem()
{
    if (!CanNewItem())
        return;
    ConfigPane& pane = FocusedPane();
    // The new row is selected after the refresh; otherwise the refresh would keep the old
    // selection.
    const int row = AddNewItem(pane.Document(), pane.ActiveType());
    AfterChange(pane);
    pane.SelectRows({row});
}

bool CConfigView::CanSelectAll() const
{
    return !m_busy && m_panes[m_focused]->ObjectList()->count() > 0;
}

void CConfigView::SelectAll()
{
    ConfigPane& pane = FocusedPane();
    QList<int> rows;
    // This command has no busy or empty test of its own; an empty list simply selects nothing.
    for (int row = 0; row < pane.ObjectList()->count(); ++row)
        rows << row;
    pane.SelectRows(rows);
}

bool CConfigView::CanDeleteSelection() const
{
    ConfigPane& pane = *m_panes[m_focused];
    return !m_busy && !pane.Document().IsReadOnly() && !pane.SelectedRows().isEmpty();
}

void CConfigView::DeleteSelection()
{
    if (!CanDeleteSelection())
        return;
    // Only Yes deletes; No or closing the box keeps the objects.
    if (m_prompt.Ask(Tr(kDeleteSelectionQuestion), PromptIcon::Question, PromptButtons::YesNo) != PromptAnswer::Yes)
        return;
    ConfigPane& pane = FocusedPane();
    DeleteRows(pane.Document(), pane.ActiveType(), pane.SelectedRows());
    AfterChange(pane);
}

bool CConfigView::CanMove(bool up) const
{
    ConfigPane& pane = *m_panes[m_focused];
    const QList<int> rows = pane.SelectedRows();
    if (m_busy || pane.Document().IsReadOnly() || rows.isEmpty())
        return false;
    // The rows come in ascending order, so the first and last rows bound the block. With rows {0,
    // 3}, up is refused because row 0 is already at the top; with 5 objects and rows {2, 4}, down
    // is refused.
    return up ? rows.first() > 0 : rows.last() < pane.ObjectList()->count() - 1;
}

void CConfigView::Move(bool up)
{
    if (!CanMove(up))
        return;
    ConfigPane& pane = FocusedPane();
    // MoveBlock returns the rows' new positions, and these are reselected so the block stays
    // selected after the refresh.
    const QList<int> moved = MoveBlock(pane.Document(), pane.ActiveType(), pane.SelectedRows(), up);
    AfterChange(pane);
    pane.SelectRows(moved);
}

bool CConfigView::CanCopyToLibrary() const
{
    // Only from a focused configuration pane, and only into a writable library.
    return !m_busy && m_focused == 0 && !m_library.IsReadOnly() && !m_panes[0]->SelectedRows().isEmpty();
}

void CConfigView::CopyToLibrary()
{
    if (CanCopyToLibrary())
        CopyAcross(*m_panes[0], *m_panes[1]);
}

bool CConfigView::CanCopyToConfiguration() const
{
    return !m_busy && m_focused == 1 && !m_config.IsReadOnly() && !m_panes[1]->SelectedRows().isEmpty();
}

void CConfigView::CopyToConfiguration()
{
    if (CanCopyToConfiguration())
        CopyAcross(*m_panes[1], *m_panes[0]);
}

void CConfigView::Drop(ConfigPane& target, const QMimeData* data, bool move)
{
    // added stays 0 unless the insert succeeds. A copy, or a failed insert, ends here.
    int added = 0;
    if (!InsertFromMimeData(target, data, &added) || !move)
        return;
    // Only a drag out of the other pane moves: objects dragged in from
    // another window of the program stay where they came from.
    ConfigPane& other = Other(target);
    if (!other.StartedDrag(data))
        return;
    // RemoveMovedRows gets the number of objects the target took, along with the source's
    // selection. The source refreshes only when rows were removed.
    if (RemoveMovedRows(other.Document(), other.ActiveType(), other.SelectedRows(), added) > 0)
        AfterChange(other);
}

void CConfigView::CopyAcross(ConfigPane& from, ConfigPane& to)
{
    const ConfigTableType type = from.ActiveType();
    const AppendResult result =
        AppendClones(to.Document(), type, SelectedItems(from.Document(), type, from.SelectedRows()));
    // The target switches to the copied objects' table before AfterChange, because the refresh
    // takes the tab from the document.
    to.Document().SetActiveTab(int(type));
    AfterChange(to);
    // The limit warning comes after the refresh, so the objects that were added are already shown.
    if (result.limitReached)
        m_prompt.Ask(LimitReachedMessage(to.Document().TableLimit()), PromptIcon::Warning, PromptButtons::Ok);
}

bool CConfigView::CanCopy() const
{
    return !m_busy && !m_panes[m_focused]->SelectedRows().isEmpty();
}

void CConfigView::Copy()
{
    if (!CanCopy())
        return;
    ConfigPane& pane = FocusedPane();
    CopyToClipboard(pane.ActiveType(), SelectedItems(pane.Document(), pane.ActiveType(), pane.SelectedRows()));
}

bool CConfigView::CopyToClipboard(ConfigTableType type, const std::vector<const ConfigItem*>& items)
{
    bool placed = false;
    try {
        // Writing the archive can throw. Both exception types, and a false return from the hooks,
        // end in the internal error message.
        placed = m_hooks.PlaceOnClipboard(MakeConfigMimeData(type, items));
    } catch (const ArchiveError&) {
        placed = false;
    } catch (const std::bad_alloc&) {
        placed = false;
    }
    if (!placed)
        m_prompt.ShowError(Tr(kInternalErrorMessage));
    return placed;
}

void CConfigView::Cut()
{
    if (!CanCopy())
        return;
    ConfigPane& pane = FocusedPane();
    const ConfigTableType type = pane.ActiveType();
    // The callback places the objects on the clipboard and reports whether that worked. The pane
    // refreshes only when CutRows reports a removal.
    const bool removed = CutRows(pane.Document(), type, pane.SelectedRows(),
                                 [this, type](const std::vector<const ConfigItem*>& items) {
                                     return CopyToClipboard(type, items);
                                 });
    if (removed)
        AfterChange(pane);
}

bool CConfigView::CanPaste() const
{
    ConfigPane& pane = *m_panes[m_focused];
    // Paste is offered only when the clipboard holds objects of the pane's current table.
    return !m_busy && !pane.Document().IsReadOnly()
        && HasConfigMimeData(QApplication::clipboard()->mimeData(), pane.ActiveType());
}

void CConfigView::Paste()
{
    if (!CanPaste())
        return;
    InsertFromMimeData(FocusedPane(), QApplication::clipboard()->mimeData());
}

bool CConfigView::InsertFromMimeData(ConfigPane& pane, const QMimeData* data, int* added)
{
    if (added != nullptr)
        *added = 0;
    // A read-only document takes nothing, whichever way the objects come.
    if (pane.Document().IsReadOnly())
        return false;
    // items owns the objects read from the data and lives until the end of the method, so the raw
    // pointers handed to AppendClones stay valid.
    ConfigTable items;
    if (!ReadConfigMimeData(data, pane.ActiveType(), items)) {
        m_prompt.ShowError(Tr(kInternalErrorMessage));
        return false;
    }
    std::vector<const ConfigItem*> pointers;
    for (const auto& item : items)
        pointers.push_back(item.get());
    const AppendResult result = AppendClones(pane.Document(), pane.ActiveType(), pointers);
    if (added != nullptr)
        *added = result.added;
    // The pane refreshes after every successful read, even when the table limit let nothing in.
    AfterChange(pane);
    if (result.limitReached)
        m_prompt.Ask(LimitReachedMessage(pane.Document().TableLimit()), PromptIcon::Warning, PromptButtons::Ok);
    return true;
}

bool CConfigView::CanImportStandards() const
{
    return !m_busy && !m_library.IsReadOnly();
}

void CConfigView::ImportStandards()
{
    if (!CanImportStandards())
        return;
    // An empty path ends the command.
    const QString path = m_hooks.FileName(
        this, Tr("Configuration Files (*.zvc);;Library Files (*.zvl);;All Files (*)"), false);
    if (!path.isEmpty())
        ImportStandardsFrom(path);
}

void CConfigView::ImportStandardsFrom(const QString& path)
{
    // The test is repeated because this method can be called directly with a path.
    if (!CanImportStandards())
        return;
    int added = 0;
    // A format error shows a fixed text and a file error shows its own message. In both cases the
    // library pane is not refreshed.
    try {
        added = zev::ImportStandards(m_library, path);
    } catch (const ArchiveError&) {
        m_prompt.ShowError(ArchiveError::UnexpectedFormatText());
        return;
    } catch (const DocumentFileError& error) {
        m_prompt.ShowError(error.message());
        return;
    }
    AfterChange(*m_panes[1]);
    // The count is reported even when it is zero.
    m_prompt.Ask(ImportStandardsMessage(added), PromptIcon::Information, PromptButtons::Ok);
}

} // namespace zev
