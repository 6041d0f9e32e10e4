#include "MenuModel.h"

#include "CommandIds.h"
#include "core/WorkingMode.h"

#include <QCoreApplication>

namespace zev {
namespace {

QString T(const char* text)
{
    return QCoreApplication::translate("menu", text);
}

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

MenuEntry Check(int id, const char* text, const char* tip, unsigned modes = InAllModes)
{
    return Item(id, text, tip, modes, true);
}

MenuEntry Separator(unsigned modes = InAllModes)
{
    MenuEntry entry;
    entry.kind = MenuEntry::Separator;
    entry.modes = modes;
    return entry;
}

MenuEntry Menu(const char* text, unsigned modes, std::vector<MenuEntry> children)
{
    MenuEntry entry;
    entry.kind = MenuEntry::SubMenu;
    entry.text = T(text);
    entry.modes = modes;
    entry.children = std::move(children);
    return entry;
}

MenuEntry RecentFilesMenu(unsigned modes)
{
    MenuEntry entry;
    entry.kind = MenuEntry::RecentFiles;
    entry.text = T("&Recent Files");
    entry.statusTip = T("Open a file opened before");
    entry.modes = modes;
    return entry;
}

constexpr unsigned kConfig = InConfiguration;
constexpr unsigned kRemote = InRemote;
constexpr unsigned kWithMode = InConfiguration | InRemote;

} // namespace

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

std::vector<MenuEntry> ProgramMenu()
{
    using namespace cmd_id;
    return {
        Menu("&Program", InAllModes,
             {
                 Item(SwitchToConfiguration, "Switch To &Device Configuration",
                      "Open the device configuration in a second window", InNoMode | kRemote),
                 Item(SwitchToRemote, "Switch To &Remote && Data Analysis",
                      "Open remote control and data analysis in a second window", InNoMode | kConfig),
                 Separator(),
                 Check(ShowStartupScreen, "Show &Startup Screen",
                       "Ask for the working mode at every start"),
                 Item(EditPassword, "&Edit Password...", "Set or remove the password of this working mode",
                      kWithMode),
                 Separator(),
                 Item(FilePrintSetup, "Pr&int Setup...", "Change the printer and printing options"),
                 Separator(),
                 Item(AppExit, "E&xit", "Quit the program"),
             }),
        Menu("&File", kConfig,
             {
                 Item(FileNew, "&New\tCtrl+N", "Empty the configuration or the library"),
                 Item(FileOpen, "&Open...\tCtrl+O", "Open a configuration or library file"),
                 Item(FileSave, "&Save\tCtrl+S", "Save the configuration and the library"),
                 Item(ConfigurationSaveAs, "Save &As...", "Save a document under a new name"),
                 RecentFilesMenu(kConfig),
                 Separator(),
                 Item(FilePrintPreview, "Print Pre&view", "Show the printed pages"),
                 Item(FilePrint, "&Print...\tCtrl+P", "Print a document"),
             }),
        Menu("&Edit", kConfig,
             {
                 Item(EditCut, "Cu&t\tCtrl+X", "Move the selection to the clipboard"),
                 Item(EditCopy, "&Copy\tCtrl+C", "Copy the selection to the clipboard"),
                 Item(EditPaste, "&Paste\tCtrl+V", "Insert the clipboard contents"),
                 Item(EditClear, "&Delete\tDel", "Delete the selection"),
                 Item(EditSelectAll, "Select &All\tCtrl+A", "Select all items of the list"),
                 Separator(),
                 Item(NewItem, "&New Item", "Add an item with default values"),
                 Item(MoveUp, "Move &Up", "Move the selection one row up"),
                 Item(MoveDown, "Move Do&wn", "Move the selection one row down"),
                 Item(CopyToLibrary, "Copy To &Library", "Copy the selection into the library"),
                 Item(CopyToConfiguration, "Copy To Con&figuration", "Copy the selection into the configuration"),
                 Item(ImportStandards, "&Import Standards...", "Import standards from a text file"),
             }),
        Menu("Data&base", kRemote,
             {
                 Item(DatabaseNew, "&New...\tCtrl+N", "Create a new database"),
                 Item(DatabaseOpen, "&Open...\tCtrl+O", "Open a database"),
                 Item(DatabaseSaveAs, "Save &As...", "Save the database under a new name"),
                 Item(DatabaseClose, "&Close\tCtrl+W", "Close the database"),
                 RecentFilesMenu(kRemote),
                 Separator(),
                 Menu("&Import", kRemote,
                      {
                          Item(ImportFromDevice, "From &Device...", "Read the datasets stored in the ZEV"),
                          Item(ImportFromDatabase, "From Data&base...", "Import datasets from another database"),
                          Item(ImportFromCsv, "From &CSV File...", "Import datasets from a text file"),
                          Item(ImportFromZip, "From &ZIP File...", "Import datasets from a ZIP file"),
                      }),
                 Menu("&Export", kRemote,
                      {
                          Item(ExportDatasets, "&Datasets...", "Export datasets to text or spreadsheet files"),
                          Item(ExportToZip, "To &ZIP File...", "Export datasets to a ZIP file"),
                      }),
                 Separator(),
                 Item(DeleteSelection, "Delete &Selection", "Delete the shown dataset"),
                 Item(DatabaseDeleteDatasets, "&Delete Datasets...", "Delete datasets from the database"),
                 Separator(),
                 Item(FilePrintPreview, "Print Pre&view", "Show the printed pages"),
                 Item(FilePrint, "&Print...\tCtrl+P", "Print the shown dataset"),
                 Item(FileExportPdf, "Export PD&F...", "Write the report of the shown dataset to a PDF file"),
                 Item(SurveyReport, "Surve&y Report...", "Write the survey report of chosen datasets"),
             }),
        Menu("&View", InAllModes,
             {
                 Check(ViewMenuBar, "&Menu Bar", "Show or hide the menu bar"),
                 Check(ViewToolBar, "&Toolbar", "Show or hide the toolbar"),
                 Check(ViewStatusBar, "&Status Bar", "Show or hide the status bar"),
                 Separator(),
                 Check(BarConfigurationWindow, "Con&figuration", "Show or hide the configuration window", kConfig),
                 Check(BarLibraryWindow, "&Library", "Show or hide the library window", kConfig),
                 Check(BarDatabase, "&Database", "Show or hide the database bar", kRemote),
                 Check(BarGeneral, "&General", "Show or hide the general bar", kRemote),
                 Check(BarConfiguration, "Con&figuration", "Show or hide the configuration bar", kRemote),
                 Check(BarSetup, "S&etup", "Show or hide the setup bar", kRemote),
                 Check(BarDatasetViewOptions, "Dataset &View Options",
                       "Show or hide the dataset view options bar", kRemote),
                 Check(BarModeOptions, "Mode O&ptions", "Show or hide the mode options bar", kRemote),
                 Check(BarStoring, "St&oring", "Show or hide the storing bar", kRemote),
                 Separator(),
                 Item(EditCopy, "&Copy To Clipboard\tCtrl+C", "Copy the shown display to the clipboard", kRemote),
                 Item(Refresh, "&Refresh\tF5", "Read all parameters from the ZEV again", kRemote),
                 Separator(kRemote),
                 Item(RestoreDefaultView, "Restore Defa&ult View", "Put all bars back in their default places"),
                 Item(ChangeTheme, "C&hange Theme", "Switch between the two looks of the program"),
             }),
        Menu("&Device", InAllModes,
             {
                 Item(CommunicationSettings, "&Communication Settings...", "Choose the serial port and its speed"),
                 Separator(),
                 Item(StopTransmission, "&Stop Transmission\tEsc", "Stop the running transmission"),
                 Separator(kRemote),
                 Check(LiveSignal, "&Live Signal", "Start or stop the live display of the ZEV", kRemote),
                 Check(Hold, "&Hold", "Hold or continue the measurement on the ZEV", kRemote),
                 Menu("&Mode", kRemote,
                      {
                          Check(ModeSpectrum, "&Spectrum Analysis", "Switch the ZEV to spectrum analysis"),
                          Check(ModeSafety, "S&afety Evaluation", "Switch the ZEV to safety evaluation"),
                          Check(ModeUmts, "&UMTS P-CPICH Demodulation", "Switch the ZEV to UMTS demodulation"),
                          Check(ModeTime, "&Time Analysis", "Switch the ZEV to time analysis"),
                      }),
                 Separator(kRemote),
                 Item(DeleteDeviceDatasets, "&Delete Datasets...", "Delete datasets stored in the ZEV", kRemote),
                 Item(ChangeDeviceComments, "Change C&omments...", "Change the comments of stored datasets",
                      kRemote),
                 Separator(),
                 Item(UpdateFirmware, "&Update Firmware...", "Load a new firmware into the ZEV"),
                 Item(DeviceDiagnostics, "Device D&iagnostics...", "Show the self-test results of the ZEV"),
             }),
        Menu("&Help", InAllModes,
             {
                 Item(HelpFinder, "&Help Topics", "Open the help"),
                 Separator(),
                 Item(AppAbout, "&About ZEV-PC...", "Show the program version"),
             }),
    };
}

std::vector<MenuEntry> MenuForMode(const std::vector<MenuEntry>& menu, int mode)
{
    const unsigned bit = ModeBit(mode);
    std::vector<MenuEntry> result;
    for (const MenuEntry& entry : menu) {
        if ((entry.modes & bit) == 0)
            continue;
        if (entry.kind == MenuEntry::Separator) {
            if (result.empty() || result.back().kind == MenuEntry::Separator)
                continue;
            result.push_back(entry);
        } else if (entry.kind == MenuEntry::SubMenu) {
            MenuEntry copy = entry;
            copy.children = MenuForMode(entry.children, mode);
            if (!copy.children.empty())
                result.push_back(std::move(copy));
        } else {
            result.push_back(entry);
        }
    }
    while (!result.empty() && result.back().kind == MenuEntry::Separator)
        result.pop_back();
    return result;
}

std::vector<Accelerator> AcceleratorsForMode(int mode)
{
    using namespace cmd_id;
    using K = QKeySequence;
    if (mode == ModeRemote) {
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
    return {{Help, {K(Qt::Key_F1)}}};
}

std::vector<int> ToolbarForMode(int mode)
{
    using namespace cmd_id;
    if (mode == ModeRemote) {
        return {DatabaseNew, DatabaseOpen, 0, ImportFromDevice, ExportDatasets, 0, FilePrint, 0,
                LiveSignal, Hold, Refresh, StopTransmission, 0, CommunicationSettings, 0, AppAbout};
    }
    if (mode == ModeConfiguration) {
        return {FileNew, FileOpen, FileSave, 0, EditCut, EditCopy, EditPaste, 0, FilePrint, 0,
                TransferFromDevice, TransferToDevice, StopTransmission, 0, CommunicationSettings, 0, AppAbout};
    }
    return {AppAbout};
}

BarText ControlBarText(int id)
{
    using namespace cmd_id;
    switch (id) {
    case BarConfigurationWindow:
        return {T("Show or hide the configuration window"), T("Configuration")};
    case BarLibraryWindow:
        return {T("Show or hide the library window"), T("Library")};
    case BarDatabase:
        return {T("Select the database bar"), T("Database")};
    case BarGeneral:
        return {T("Select the general bar"), T("General")};
    case BarConfiguration:
        return {T("Select the configuration bar"), T("Configuration")};
    case BarSetup:
        return {T("Select the setup bar"), T("Setup")};
    case BarDatasetViewOptions:
        return {T("Select the dataset view options bar"), T("Dataset View Options")};
    case BarModeOptions:
        return {T("Select the mode options bar"), T("Mode Options")};
    case BarStoring:
        return {T("Select the storing bar"), T("Storing")};
    default:
        return {};
    }
}

} // namespace zev
