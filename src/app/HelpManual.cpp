/*
 * Maps windows and help topics to pages of the HTML user manual and opens them. PageForWidget
 * walks from a widget up through its parents, trying the object-name tables, then the dialog-class
 * table, then the main frame's working mode, and ends at the index page. ShowPage resolves the
 * page against Directory() and hands a file URL to the current opener. An application-wide event
 * filter sends F1 in dialogs to ShowContext, and KnownPages collects every page from the same
 * tables.
 */
#include "HelpManual.h"

#include "CMainFrame.h"
#include "CommandIds.h"
#include "core/Prompt.h"
#include "core/WorkingMode.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QWidget>

#include <utility>

namespace zev {
namespace {

// Besides being the fallback page, this file marks a directory as holding the manual.
constexpr const char* kIndexPage = "index.html";

using namespace cmd_id;

// The bars, found by their object name "bar" and identifier.
const std::pair<int, const char*> kBarPages[] = {
    {BarConfigurationWindow, "bars.html#configuration-window"},
    {BarLibraryWindow, "bars.html#library-window"},
    {BarDatabase, "bars.html#database"},
    {BarGeneral, "bars.html#general"},
    {BarConfiguration, "bars.html#configuration"},
    {BarSetup, "bars.html#setup"},
    {BarDatasetViewOptions, "bars.html#dataset-view-options"},
    {BarModeOptions, "bars.html#mode-options"},
    {BarStoring, "bars.html#storing"},
};

// Other windows found by their object name.

const std::pair<const char*, const char*> kNamedPages[] = {
    {"sideTab", "bars.html#auto-hide"},
    {"CDatabaseView", "remote-mode.html#main-view"},
    {"startupScreen", "getting-started.html#startup-screen"},
};

// Dialogs found by their class.
const std::pair<const char*, const char*> kDialogPages[] = {
    {"zev::CommSettingsDialog", "dialogs.html#communication-settings"},
    {"zev::EditPasswordDialog", "dialogs.html#passwords"},
    {"zev::EnterPasswordDialog", "dialogs.html#passwords"},
    {"zev::AboutDialog", "dialogs.html#about"},
    {"zev::DiagnosticsDialog", "dialogs.html#device-diagnostics"},
    {"zev::FirmwareWizard", "firmware-update.html"},
    {"zev::ValueEditDialog", "bars.html#mode-options"},
    {"zev::MrSearchDialog", "bars.html#mode-options"},
    {"zev::UmtsCodeDialog", "bars.html#mode-options"},
};

QString PageForName(const QString& name)
{
    for (const auto& [id, page] : kBarPages) {
        // A bar's object name is "bar" followed by its decimal identifier, so an identifier of 59
        // must match "bar59" exactly.
        if (name == QStringLiteral("bar%1").arg(id))
            return QLatin1String(page);
    }
    for (const auto& [objectName, page] : kNamedPages) {
        if (name == QLatin1String(objectName))
            return QLatin1String(page);
    }
    return {};
}

QString PageForClass(const QWidget& widget)
{
    for (const auto& [className, page] : kDialogPages) {
        // inherits() also matches subclasses, and the first matching row wins, so row order
        // matters when one listed dialog derives from another.
        if (widget.inherits(className))
            return QLatin1String(page);
    }
    return {};
}

} // namespace

HelpManual::HelpManual(Prompt& prompt, QObject* parent) : QObject(parent), m_prompt(prompt), m_opener(&m_desktop)
{
    // Installed on the application, so the filter sees key events for every object, not only for
    // children of this one.
    qApp->installEventFilter(this);
}

void HelpManual::SetOpener(UrlOpener* opener)
{
    // m_opener is never null afterwards, and ShowPage calls it without a check; the opener is only
    // stored here, never deleted.
    m_opener = opener != nullptr ? opener : &m_desktop;
}

QString HelpManual::Directory()
{
    QStringList candidates;
    // A variable that is set but empty counts as unset; once it is set, the locations beside the
    // program are not tried, so a wrong value yields an empty result.
    if (const QString chosen = qEnvironmentVariable("ZEVPC_MANUAL_DIR"); !chosen.isEmpty()) {
        candidates << chosen;
    } else {
        const QDir programDir(QCoreApplication::applicationDirPath());
        candidates << programDir.filePath(QStringLiteral("manual"))
                   << programDir.filePath(QStringLiteral("../share/zevpc/manual"));
    }
    // The first candidate that holds index.html wins, returned as an absolute path.
    for (const QString& candidate : std::as_const(candidates)) {
        if (QFileInfo(QDir(candidate).filePath(QLatin1String(kIndexPage))).isFile())
            return QDir(candidate).absolutePath();
    }
    return {};
}

QString HelpManual::PageForTopic(int topic)
{
    switch (topic) {
    case 1049:
        return QStringLiteral("configuration-mode.html");
    case 1065:
        return QStringLiteral("remote-mode.html");
    default:
        return QLatin1String(kIndexPage);
    }
}

QStringList HelpManual::KnownPages()
{
    QStringList pages;
    for (int topic : {1000, 1049, 1065})
        pages << PageForTopic(topic);
    for (const auto& [id, page] : kBarPages)
        pages << QLatin1String(page);
    for (const auto& [name, page] : kNamedPages)
        pages << QLatin1String(page);
    for (const auto& [className, page] : kDialogPages)
        pages << QLatin1String(page);
    // Several dialogs share one anchor; each duplicate is dropped and its first occurrence keeps
    // its place.
    pages.removeDuplicates();
    return pages;
}

QString HelpManual::PageForWidget(const QWidget* widget)
{
    // The nearest match wins: a dialog's own name or class is found before the main frame behind
    // it.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (QString page = PageForName(w->objectName()); !page.isEmpty())
            return page;
        if (QString page = PageForClass(*w); !page.isEmpty())
            return page;
        if (const auto* frame = qobject_cast<const CMainFrame*>(w)) {
            const int mode = frame->WorkingMode();
            // For example, configuration mode gives topic 1049 and configuration-mode.html, and
            // any other mode except remote gives 1000 and the index page.
            return PageForTopic(mode == ModeConfiguration ? 1049 : mode == ModeRemote ? 1065 : 1000);
        }
    }
    // Reached for a null widget, or when the parent chain ends without a match.
    return QLatin1String(kIndexPage);
}

bool HelpManual::ShowPage(const QString& page)
{
    const QString directory = Directory();
    // "bars.html#database" splits into the file "bars.html" and the anchor "database"; a page
    // without '#' has an empty anchor.
    const QString file = page.section(QLatin1Char('#'), 0, 0);
    const QString anchor = page.section(QLatin1Char('#'), 1);
    const QString path = QDir(directory).filePath(file);
    if (directory.isEmpty() || !QFileInfo(path).isFile()) {
        m_prompt.ShowError(tr("Unable to start the help for this program."));
        return false;
    }
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    if (!m_opener->Open(url)) {
        m_prompt.ShowError(tr("The user manual could not be shown in a web browser. You can open it yourself: %1")
                               .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

bool HelpManual::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // The main window's F1 command does not reach another window: a dialog
        // or wizard, modal or not, gets the page of what has the focus in it.
        QWidget* modal = QApplication::activeModalWidget();
        auto* widget = qobject_cast<QWidget*>(watched);
        QWidget* window = widget != nullptr ? widget->window() : nullptr;
        // While a modal window is up, only keys in that window are taken; with none, only windows
        // that inherit QDialog are, so the main frame's own F1 passes on.
        if (window != nullptr && (window == modal || (modal == nullptr && window->inherits("QDialog")))) {
            ShowContext(widget);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zev
