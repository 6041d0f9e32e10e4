/*
 * Describes the program's menus, shortcuts, toolbars and bar texts as plain data for each working
 * mode. ProgramMenu builds one tree of MenuEntry values, and each entry carries a mask of the
 * modes it appears in. MenuForMode prunes that tree for one mode through ModeBit, dropping
 * submenus left empty and stray separators. AcceleratorsForMode, ToolbarForMode and ControlBarText
 * return fixed tables keyed by mode or command id. Texts pass through QCoreApplication::translate
 * in the "menu" context, so they take whatever translation is current when each function runs.
 */
#include "MenuModel.h"

#include "CommandIds.h"
#include "core/WorkingMode.h"

#include <QCoreApplication>

namespace zev {
namespace {

// QT_TRANSLATE_NOOP only marks strings for extraction; the lookup happens here with the same
// "menu" context, and a mismatch between the two would leave the text untranslated.
QString T(const char* text)
{
    return QCoreApplication::translate("menu", text);
}

// Defaults to every mode and not checkable; kind is not set here, so the entry keeps MenuEntry's
// default kind.
MenuEntry Item(int id, const char* text, const char* tip, unsigned modes = InAllModes, bool checkable = false)
{
    MenuEntry entry;
    entry.id = id;
    entry.text = T(text);
    entry.statusTip = T(tip);
    entry.modes = modes;
    entry.checkable = checkable;
    return entry;
}

// Same as Item, with checkable set.
MenuEntry Check(int id, const char* text, const char* tip, unsigned modes = InAllModes)
{
    return Item(id, text, tip, modes, true);
}

// Separators carry a mode mask as well, so a separator that only divides remote-only entries can
// vanish with them, as Separator(kRemote) does in View and Device.
MenuEntry Separator(unsigned modes = InAllModes)
{
    MenuEntry entry;
    entry.kind = MenuEntry::Separator;
    entry.modes = modes;
    return entry;
}

// MenuForMode tests the submenu's own mask first and then filters the children by their masks, so
// a child shows only when both masks hold the mode's bit.
MenuEntry Menu(const char* text, unsigned modes, std::vector<MenuEntry> children)
{
    MenuEntry entry;
    entry.kind = MenuEntry::SubMenu;
    entry.text = T(text);
    entry.modes = modes;
    entry.children = std::move(children);
    return entry;
}

// Has no children; only its kind marks the spot where the recent file list belongs.
MenuEntry RecentFilesMenu(unsigned modes)
{
    MenuEntry entry;
    entry.kind = MenuEntry::RecentFiles;
    entry.text = T(QT_TRANSLATE_NOOP("menu", "&Recent Files"));
    entry.statusTip = T(QT_TRANSLATE_NOOP("menu", "Open a file opened before"));
    entry.modes = modes;
    return entry;
}

// kWithMode leaves out InNoMode, so Edit Password, for example, shows only once a working mode has
// been chosen.
constexpr unsigned kConfig = InConfiguration;
constexpr unsigned kRemote = InRemote;
constexpr unsigned kWithMode = InConfiguration | InRemote;

} // namespace

// Cuts off the shortcut text after the tab: "&Save\tCtrl+S" gives "&Save", and the '&' mnemonic
// stays. Text without a tab comes back whole.
QString MenuLabel(const QString& text)
{
    return text.section(QLatin1Char('\t'), 0, 0);
}

// Every value other than configuration or remote, invalid ones included, maps to InNoMode and so
// gets the no-mode menu.
unsigned ModeBit(int mode)
{
    switch (mode) {
    case ModeConfiguration:
        return InConfiguration;
    case ModeRemote:
        return InRemote;
    default:
        return InNoMode;
    }
}

// Builds the whole tree anew on each call, with texts translated at that moment.
std::vector<MenuEntry> ProgramMenu()
{
    using namespace cmd_id;
    // Some ids appear twice. FilePrint and FilePrintPreview sit in both File (configuration) and
    // Database (remote), and EditCopy sits in both Edit (configuration) and View (remote only).
    // The masks keep each pair from showing in the same mode.
    return {
        Menu(QT_TRANSLATE_NOOP("menu", "&Program"), InAllModes,
             {
                 Item(SwitchToConfiguration, QT_TRANSLATE_NOOP("menu", "Switch To &Device Configuration"),
                      QT_TRANSLATE_NOOP("menu", "Open the device configuration in a second window"),
                      InNoMode | kRemote),
                 Item(SwitchToRemote, QT_TRANSLATE_NOOP("menu", "Switch To &Remote && Data Analysis"),
                      QT_TRANSLATE_NOOP("menu", "Open remote control and data analysis in a second window"),
                      InNoMode | kConfig),
                 Separator(),
                 Check(ShowStartupScreen, QT_TRANSLATE_NOOP("menu", "Show &Startup Screen"),
                       QT_TRANSLATE_NOOP("menu", "Ask for the working mode at every start")),
                 Item(EditPassword, QT_TRANSLATE_NOOP("menu", "&Edit Password..."),
                      QT_TRANSLATE_NOOP("menu", "Set or remove the password of this working mode"),
                      kWithMode),
                 Separator(),
                 Item(FilePrintSetup, QT_TRANSLATE_NOOP("menu", "Pr&int Setup..."),
                      QT_TRANSLATE_NOOP("menu", "Change the printer and printing options")),
                 Separator(),
                 Item(AppExit, QT_TRANSLATE_NOOP("menu", "E&xit"), QT_TRANSLATE_NOOP("menu", "Quit the program")),
             }),
        Menu(QT_TRANSLATE_NOOP("menu", "&File"), kConfig,
             {
                 Item(FileNew, QT_TRANSLATE_NOOP("menu", "&New\tCtrl+N"),
                      QT_TRANSLATE_NOOP("menu", "Empty the configuration or the library")),
                 Item(FileOpen, QT_TRANSLATE_NOOP("menu", "&Open...\tCtrl+O"),
                      QT_TRANSLATE_NOOP("menu", "Open a configuration or library file")),
                 Item(FileSave, QT_TRANSLATE_NOOP("menu", "&Save\tCtrl+S"),
                      QT_TRANSLATE_NOOP("menu", "Save the configuration and the library")),
                 Item(ConfigurationSaveAs, QT_TRANSLATE_NOOP("menu", "Save &As..."),
                      QT_TRANSLATE_NOOP("menu", "Save a document under a new name")),
                 RecentFilesMenu(kConfig),
                 Separator(),
                 Item(FilePrintPreview, QT_TRANSLATE_NOOP("menu", "Print Pre&view"),
                      QT_TRANSLATE_NOOP("menu", "Show the printed pages")),
                 Item(FilePrint, QT_TRANSLATE_NOOP("menu", "&Print...\tCtrl+P"),
                      QT_TRANSLATE_NOOP("menu", "Print a document")),
             }),
        Menu(QT_TRANSLATE_NOOP("menu", "&Edit"), kConfig,
             {
                 Item(EditCut, QT_TRANSLATE_NOOP("menu", "Cu&t\tCtrl+X"),
                      QT_TRANSLATE_NOOP("menu", "Move the selection to the clipboard")),
                 Item(EditCopy, QT_TRANSLATE_NOOP("menu", "&Copy\tCtrl+C"),
                      QT_TRANSLATE_NOOP("menu", "Copy the selection to the clipboard")),
                 Item(EditPaste, QT_TRANSLATE_NOOP("menu", "&Paste\tCtrl+V"),
                      QT_TRANSLATE_NOOP("menu", "Insert the clipboard contents")),
                 Item(EditClear, QT_TRANSLATE_NOOP("menu", "&Delete\tDel"),
                      QT_TRANSLATE_NOOP("menu", "Delete the selection")),
                 Item(EditSelectAll, QT_TRANSLATE_NOOP("menu", "Select &All\tCtrl+A"),
                      QT_TRANSLATE_NOOP("menu", "Select all items of the list")),
                 Separator(),
                 Item(NewItem, QT_TRANSLATE_NOOP("menu", "&New Item"),
                      QT_TRANSLATE_NOOP("menu", "Add an item with default values")),
                 Item(MoveUp, QT_TRANSLATE_NOOP("menu", "Move &Up"),
                      QT_TRANSLATE_NOOP("menu", "Move the selection one row up")),
                 Item(MoveDown, QT_TRANSLATE_NOOP("menu", "Move Do&wn"),
                      QT_TRANSLATE_NOOP("menu", "Move the selection one row down")),
                 Item(CopyToLibrary, QT_TRANSLATE_NOOP("menu", "Copy To &Library"),
                      QT_TRANSLATE_NOOP("menu", "Copy the selection into the library")),
                 Item(CopyToConfiguration, QT_TRANSLATE_NOOP("menu", "Copy To Con&figuration"),
                      QT_TRANSLATE_NOOP("menu", "Copy the selection into the configuration")),
                 Item(ImportStandards, QT_TRANSLATE_NOOP("menu", "&Import Standards..."),
                      QT_TRANSLATE_NOOP("menu", "Import standards from a text file")),
             }),
        Menu(QT_TRANSLATE_NOOP("menu", "Data&base"), kRemote,
             {
                 Item(DatabaseNew, QT_TRANSLATE_NOOP("menu", "&New...\tCtrl+N"),
                      QT_TRANSLATE_NOOP("menu", "Create a new database")),
                 Item(DatabaseOpen, QT_TRANSLATE_NOOP("menu", "&Open...\tCtrl+O"),
                      QT_TRANSLATE_NOOP("menu", "Open a database")),
                 Item(DatabaseSaveAs, QT_TRANSLATE_NOOP("menu", "Save &As..."),
                      QT_TRANSLATE_NOOP("menu", "Save the database under a new name")),
                 Item(DatabaseClose, QT_TRANSLATE_NOOP("menu", "&Close\tCtrl+W"),
                      QT_TRANSLATE_NOOP("menu", "Close the database")),
                 RecentFilesMenu(kRemote),
                 Separator(),
                 Menu(QT_TRANSLATE_NOOP("menu", "&Import"), kRemote,
                      {
                          Item(ImportFromDevice, QT_TRANSLATE_NOOP("menu", "From &Device..."),
                               QT_TRANSLATE_NOOP("menu", "Read the datasets stored in the ZEV")),
                          Item(ImportFromDatabase, QT_TRANSLATE_NOOP("menu", "From Data&base..."),
                               QT_TRANSLATE_NOOP("menu", "Import datasets from another database")),
                          Item(ImportFromCsv, QT_TRANSLATE_NOOP("menu", "From &CSV File..."),
                               QT_TRANSLATE_NOOP("menu", "Import datasets from a text file")),
                          Item(ImportFromZip, QT_TRANSLATE_NOOP("menu", "From &ZIP File..."),
                               QT_TRANSLATE_NOOP("menu", "Import datasets from a ZIP file")),
                      }),
                 Menu(QT_TRANSLATE_NOOP("menu", "&Export"), kRemote,
                      {
                          Item(ExportDatasets, QT_TRANSLATE_NOOP("menu", "&Datasets..."),
                               QT_TRANSLATE_NOOP("menu", "Export datasets to text or spreadsheet files")),
                          Item(ExportToZip, QT_TRANSLATE_NOOP("menu", "To &ZIP File..."),
                               QT_TRANSLATE_NOOP("menu", "Export datasets to a ZIP file")),
                      }),
                 Separator(),
                 Item(DeleteSelection, QT_TRANSLATE_NOOP("menu", "Delete &Selection"),
                      QT_TRANSLATE_NOOP("menu", "Delete the shown dataset")),
                 Item(DatabaseDeleteDatasets, QT_TRANSLATE_NOOP("menu", "&Delete Datasets..."),
                      QT_TRANSLATE_NOOP("menu", "Delete datasets from the database")),
                 Separator(),
                 Item(FilePrintPreview, QT_TRANSLATE_NOOP("menu", "Print Pre&view"),
                      QT_TRANSLATE_NOOP("menu", "Show the printed pages")),
                 Item(FilePrint, QT_TRANSLATE_NOOP("menu", "&Print...\tCtrl+P"),
                      QT_TRANSLATE_NOOP("menu", "Print the shown dataset")),
                 Item(FileExportPdf, QT_TRANSLATE_NOOP("menu", "Export PD&F..."),
                      QT_TRANSLATE_NOOP("menu", "Write the report of the shown dataset to a PDF file")),
                 Item(SurveyReport, QT_TRANSLATE_NOOP("menu", "Surve&y Report..."),
                      QT_TRANSLATE_NOOP("menu", "Write the survey report of chosen datasets")),
             }),
        Menu(QT_TRANSLATE_NOOP("menu", "&View"), InAllModes,
             {
                 Check(ViewMenuBar, QT_TRANSLATE_NOOP("menu", "&Menu Bar"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the menu bar")),
                 Check(ViewToolBar, QT_TRANSLATE_NOOP("menu", "&Toolbar"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the toolbar")),
                 Check(ViewStatusBar, QT_TRANSLATE_NOOP("menu", "&Status Bar"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the status bar")),
                 Separator(),
                 Check(BarConfigurationWindow, QT_TRANSLATE_NOOP("menu", "Con&figuration"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the configuration window"), kConfig),
                 Check(BarLibraryWindow, QT_TRANSLATE_NOOP("menu", "&Library"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the library window"), kConfig),
                 Check(BarDatabase, QT_TRANSLATE_NOOP("menu", "&Database"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the database bar"), kRemote),
                 Check(BarGeneral, QT_TRANSLATE_NOOP("menu", "&General"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the general bar"), kRemote),
                 Check(BarConfiguration, QT_TRANSLATE_NOOP("menu", "Con&figuration"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the configuration bar"), kRemote),
                 Check(BarSetup, QT_TRANSLATE_NOOP("menu", "S&etup"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the setup bar"), kRemote),
                 Check(BarDatasetViewOptions, QT_TRANSLATE_NOOP("menu", "Dataset &View Options"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the dataset view options bar"), kRemote),
                 Check(BarModeOptions, QT_TRANSLATE_NOOP("menu", "Mode O&ptions"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the mode options bar"), kRemote),
                 Check(BarStoring, QT_TRANSLATE_NOOP("menu", "St&oring"),
                       QT_TRANSLATE_NOOP("menu", "Show or hide the storing bar"), kRemote),
                 Separator(),
                 Item(EditCopy, QT_TRANSLATE_NOOP("menu", "&Copy To Clipboard\tCtrl+C"),
                      QT_TRANSLATE_NOOP("menu", "Copy the shown display to the clipboard"), kRemote),
                 Item(Refresh, QT_TRANSLATE_NOOP("menu", "&Refresh\tF5"),
                      QT_TRANSLATE_NOOP("menu", "Read all parameters from the ZEV again"), kRemote),
                 Separator(kRemote),
                 Item(RestoreDefaultView, QT_TRANSLATE_NOOP("menu", "Restore Defa&ult View"),
                      QT_TRANSLATE_NOOP("menu", "Put all bars back in their default places")),
                 Item(ChangeTheme, QT_TRANSLATE_NOOP("menu", "C&hange Theme"),
                      QT_TRANSLATE_NOOP("menu", "Switch between the two looks of the program")),
             }),
        Menu(QT_TRANSLATE_NOOP("menu", "&Device"), InAllModes,
             {
                 Item(CommunicationSettings, QT_TRANSLATE_NOOP("menu", "&Communication Settings..."),
                      QT_TRANSLATE_NOOP("menu", "Choose the serial port and its speed")),
                 Separator(),
                 Item(StopTransmission, QT_TRANSLATE_NOOP("menu", "&Stop Transmission\tEsc"),
                      QT_TRANSLATE_NOOP("menu", "Stop the running transmission")),
                 Separator(kRemote),
                 Check(LiveSignal, QT_TRANSLATE_NOOP("menu", "&Live Signal"),
                       QT_TRANSLATE_NOOP("menu", "Start or stop the live display of the ZEV"), kRemote),
                 Check(Hold, QT_TRANSLATE_NOOP("menu", "&Hold"),
                       QT_TRANSLATE_NOOP("menu", "Hold or continue the measurement on the ZEV"), kRemote),
                 Menu(QT_TRANSLATE_NOOP("menu", "&Mode"), kRemote,
                      {
                          Check(ModeSpectrum, QT_TRANSLATE_NOOP("menu", "&Spectrum Analysis"),
                                QT_TRANSLATE_NOOP("menu", "Switch the ZEV to spectrum analysis")),
                          Check(ModeSafety, QT_TRANSLATE_NOOP("menu", "S&afety Evaluation"),
                                QT_TRANSLATE_NOOP("menu", "Switch the ZEV to safety evaluation")),
                          Check(ModeUmts, QT_TRANSLATE_NOOP("menu", "&UMTS P-CPICH Demodulation"),
                                QT_TRANSLATE_NOOP("menu", "Switch the ZEV to UMTS demodulation")),
                          Check(ModeTime, QT_TRANSLATE_NOOP("menu", "&Time Analysis"),
                                QT_TRANSLATE_NOOP("menu", "Switch the ZEV to time analysis")),
                      }),
                 Separator(kRemote),
                 Item(DeleteDeviceDatasets, QT_TRANSLATE_NOOP("menu", "&Delete Datasets..."),
                      QT_TRANSLATE_NOOP("menu", "Delete datasets stored in the ZEV"), kRemote),
                 Item(ChangeDeviceComments, QT_TRANSLATE_NOOP("menu", "Change C&omments..."),
                      QT_TRANSLATE_NOOP("menu", "Change the comments of stored datasets"),
                      kRemote),
                 Separator(),
                 Item(UpdateFirmware, QT_TRANSLATE_NOOP("menu", "&Update Firmware..."),
                      QT_TRANSLATE_NOOP("menu", "Load a new firmware into the ZEV")),
                 Item(DeviceDiagnostics, QT_TRANSLATE_NOOP("menu", "Device D&iagnostics..."),
                      QT_TRANSLATE_NOOP("menu", "Show the self-test results of the ZEV")),
             }),
        Menu(QT_TRANSLATE_NOOP("menu", "&Help"), InAllModes,
             {
                 Item(HelpFinder, QT_TRANSLATE_NOOP("menu", "&Help Topics"),
                      QT_TRANSLATE_NOOP("menu", "Open the help")),
                 Separator(),
                 Item(AppAbout, QT_TRANSLATE_NOOP("menu", "&About ZEV-PC..."),
                      QT_TRANSLATE_NOOP("menu", "Show the program version")),
             }),
    };
}

// Filters recursively and leaves the input tree untouched. In no mode, Device keeps Communication
// Settings, a separator, Stop Transmission, the last plain separator, Update Firmware and
// Diagnostics: the remote-only separators, items and Mode submenu all drop out, so only one
// separator lies between Stop Transmission and Update Firmware.
std::vector<MenuEntry> MenuForMode(const std::vector<MenuEntry>& menu, int mode)
{
    const unsigned bit = ModeBit(mode);
    std::vector<MenuEntry> result;
    for (const MenuEntry& entry : menu) {
        // A mask without the mode's bit skips the entry together with all its children.
        if ((entry.modes & bit) == 0)
            continue;
        if (entry.kind == MenuEntry::Separator) {
            // Prevents a separator at the top, or two in a row, when the entries between them were
            // filtered out.
            if (result.empty() || result.back().kind == MenuEntry::Separator)
                continue;
            result.push_back(entry);
        } else if (entry.kind == MenuEntry::SubMenu) {
            // Only the children are replaced; the text and mask are copied as they are.
            MenuEntry copy = entry;
            copy.children = MenuForMode(entry.children, mode);
            // Catches a submenu whose own mask matches the mode while none of its children do.
            if (!copy.children.empty())
                result.push_back(std::move(copy));
        } else {
            result.push_back(entry);
        }
    }
    // Needed when every entry after the last kept separator was filtered out.
    while (!result.empty() && result.back().kind == MenuEntry::Separator)
        result.pop_back();
    return result;
}

// Shortcuts per mode, one or more key sequences per command. These tables are separate from the
// tab text in ProgramMenu's labels, so changing a shortcut means changing both. Ctrl+N and Ctrl+O
// go to the database commands in remote mode and to FileNew and FileOpen in configuration mode,
// matching the labels of each mode's menu.
std::vector<Accelerator> AcceleratorsForMode(int mode)
{
    using namespace cmd_id;
    using K = QKeySequence;
    if (mode == ModeRemote) {
        // ContextHelp (Shift+F1) and Help (F1) have shortcuts here but no entry in ProgramMenu,
        // whose help item is HelpFinder.
        return {
            {ContextHelp, {K(Qt::SHIFT | Qt::Key_F1)}},
            {DatabaseClose, {K(Qt::CTRL | Qt::Key_W)}},
            {DatabaseNew, {K(Qt::CTRL | Qt::Key_N)}},
            {DatabaseOpen, {K(Qt::CTRL | Qt::Key_O)}},
            {StopTransmission, {K(Qt::Key_Escape)}},
            {FilePrint, {K(Qt::CTRL | Qt::Key_P)}},
            {Help, {K(Qt::Key_F1)}},
            {EditCopy, {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
            {Refresh, {K(Qt::Key_F5)}},
        };
    }
    if (mode == ModeConfiguration) {
        // Cut, copy and paste also accept the Insert and Delete key forms, and ServiceMode is
        // reachable only through its Ctrl+Alt+S shortcut, since no menu entry carries it.
        return {
            {StopTransmission, {K(Qt::Key_Escape)}},
            {EditCopy, {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
            {EditCut, {K(Qt::SHIFT | Qt::Key_Delete), K(Qt::CTRL | Qt::Key_X)}},
            {EditClear, {K(Qt::Key_Delete)}},
            {EditPaste, {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
            {EditSelectAll, {K(Qt::CTRL | Qt::Key_A)}},
            {ServiceMode, {K(Qt::CTRL | Qt::ALT | Qt::Key_S)}},
            {FileNew, {K(Qt::CTRL | Qt::Key_N)}},
            {FileOpen, {K(Qt::CTRL | Qt::Key_O)}},
            {FilePrint, {K(Qt::CTRL | Qt::Key_P)}},
            {FileSave, {K(Qt::CTRL | Qt::Key_S)}},
            {Help, {K(Qt::Key_F1)}},
        };
    }
    // Every other mode, invalid ones included, gets only F1.
    return {{Help, {K(Qt::Key_F1)}}};
}

// Command ids in toolbar order, with zeros between groups of ids; no list starts or ends with a
// zero.
std::vector<int> ToolbarForMode(int mode)
{
    using namespace cmd_id;
    if (mode == ModeRemote) {
        return {DatabaseNew, DatabaseOpen, 0, ImportFromDevice, ExportDatasets, 0, FilePrint, 0,
                LiveSignal, Hold, Refresh, StopTransmission, 0, CommunicationSettings, 0, AppAbout};
    }
    if (mode == ModeConfiguration) {
        // TransferFromDevice and TransferToDevice appear only here, not in any entry of
        // ProgramMenu.
        return {FileNew, FileOpen, FileSave, 0, EditCut, EditCopy, EditPaste, 0, FilePrint, 0,
                TransferFromDevice, TransferToDevice, StopTransmission, 0, CommunicationSettings, 0, AppAbout};
    }
    // Without a working mode the toolbar holds About alone.
    return {AppAbout};
}

// Finds a bar's tooltip and title by command id with a linear scan; an unknown id gives a
// default-constructed BarText. The tips of the two configuration-mode windows read "Show or hide",
// while those of the remote bars read "Select".
BarText ControlBarText(int id)
{
    using namespace cmd_id;
    struct Row {
        int id;
        const char* tip;
        const char* title;
    };
    // Only untranslated pointers are stored in this static table; T translates on each call, so a
    // language change shows on the next lookup.
    static constexpr Row kRows[] = {
        {BarConfigurationWindow, QT_TRANSLATE_NOOP("menu", "Show or hide the configuration window"),
         QT_TRANSLATE_NOOP("menu", "Configuration")},
        {BarLibraryWindow, QT_TRANSLATE_NOOP("menu", "Show or hide the library window"),
         QT_TRANSLATE_NOOP("menu", "Library")},
        {BarDatabase, QT_TRANSLATE_NOOP("menu", "Select the database bar"),
         QT_TRANSLATE_NOOP("menu", "Database")},
        {BarGeneral, QT_TRANSLATE_NOOP("menu", "Select the general bar"),
         QT_TRANSLATE_NOOP("menu", "General")},
        {BarConfiguration, QT_TRANSLATE_NOOP("menu", "Select the configuration bar"),
         QT_TRANSLATE_NOOP("menu", "Configuration")},
        {BarSetup, QT_TRANSLATE_NOOP("menu", "Select the setup bar"),
         QT_TRANSLATE_NOOP("menu", "Setup")},
        {BarDatasetViewOptions, QT_TRANSLATE_NOOP("menu", "Select the dataset view options bar"),
         QT_TRANSLATE_NOOP("menu", "Dataset View Options")},
        {BarModeOptions, QT_TRANSLATE_NOOP("menu", "Select the mode options bar"),
         QT_TRANSLATE_NOOP("menu", "Mode Options")},
        {BarStoring, QT_TRANSLATE_NOOP("menu", "Select the storing bar"),
         QT_TRANSLATE_NOOP("menu", "Storing")},
    };
    for (const Row& row : kRows) {
        if (row.id == id)
            return {T(row.tip), T(row.title)};
    }
    return {};
}

} // namespace zev
