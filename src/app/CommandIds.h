/*
 * Fixed integer identifiers for every command, grouped by where they are used. They are the keys
 * of CommandMap entries and the ids CommandRouter passes to each handler, so each value has to
 * stay distinct. CommandMap::Add replaces an entry that has the same key, and the router hands an
 * id to the first handler that knows it. Some ids share one action, such as the two select-all
 * identifiers and the two delete identifiers of the configuration editor.
 */
#pragma once

// Command identifiers shared by menus, toolbars, accelerators and the
// handlers of the frame, the application, the documents and the views.
namespace zev::cmd_id {

// Framework commands.
inline constexpr int FileNew = 57600;
// In the configuration editor, a chosen file ending in .zvl (any case) opens as the library, and
// any other file opens as the configuration.
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
// The configuration editor saves only documents that are modified and not read-only, and asks
// which ones when both qualify.
inline constexpr int FileSave = 57603;
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintPreview = 57609;
// The report of the shown dataset as a PDF file (remote mode).
inline constexpr int FileExportPdf = 32960;
// Runs the same action as ConfigDeleteSelection in the configuration editor.
inline constexpr int EditClear = 57632;
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
// Runs the same action as ConfigSelectAll in the configuration editor.
inline constexpr int EditSelectAll = 57642;
inline constexpr int AppAbout = 57664;
inline constexpr int AppExit = 57665;
inline constexpr int HelpFinder = 57667;
inline constexpr int ContextHelp = 57669;
inline constexpr int Help = 57670;
inline constexpr int DefaultHelp = 57671;

// Bars (the command shows or hides the bar with the same identifier).
inline constexpr int ViewMenuBar = 130;
inline constexpr int ViewToolBar = 59392;
inline constexpr int ViewStatusBar = 59393;
// In the configuration mode, this id and BarLibraryWindow toggle the editor's two panes and show
// as checked while their pane is shown.
inline constexpr int BarConfigurationWindow = 32836;
inline constexpr int BarLibraryWindow = 32837;
inline constexpr int BarDatabase = 159;
inline constexpr int BarGeneral = 796;
inline constexpr int BarConfiguration = 232;
inline constexpr int BarSetup = 285;
inline constexpr int BarDatasetViewOptions = 311;
inline constexpr int BarModeOptions = 297;
inline constexpr int BarStoring = 307;

// Application and frame commands.
inline constexpr int ChangeTheme = 32825;
inline constexpr int RestoreDefaultView = 32918;
inline constexpr int SwitchToConfiguration = 32926;
inline constexpr int SwitchToRemote = 32927;
inline constexpr int ShowStartupScreen = 32940;
inline constexpr int EditPassword = 32941;
inline constexpr int StopTransmission = 32942;
inline constexpr int CommunicationSettings = 32943;
inline constexpr int DeviceDiagnostics = 32930;

// Device and remote-mode commands.
inline constexpr int Refresh = 32786;
inline constexpr int LiveSignal = 32803;
inline constexpr int Hold = 32804;
inline constexpr int ModeSpectrum = 32806;
inline constexpr int ModeSafety = 32807;
inline constexpr int ModeUmts = 32808;
inline constexpr int ModeTime = 32809;
inline constexpr int UpdateFirmware = 32816;
inline constexpr int DeleteDeviceDatasets = 32832;
inline constexpr int ChangeDeviceComments = 32925;

// Database menu.
inline constexpr int DatabaseNew = 32790;
inline constexpr int DatabaseOpen = 32791;
inline constexpr int DatabaseClose = 32792;
inline constexpr int DatabaseDeleteDatasets = 32793;
inline constexpr int ImportFromDevice = 32796;
inline constexpr int ImportFromZip = 32797;
inline constexpr int ExportDatasets = 32798;
inline constexpr int ExportToZip = 32824;
inline constexpr int DatabaseSaveAs = 32826;
inline constexpr int ImportFromDatabase = 32923;
inline constexpr int ImportFromCsv = 32924;
inline constexpr int DeleteSelection = 32933;
inline constexpr int SurveyReport = 32990;

// Configuration editor.
inline constexpr int ConfigurationSaveAs = 32847;
// Disabled while a transfer runs or while the configuration is read-only; TransferToDevice only
// needs no transfer to be running.
inline constexpr int TransferFromDevice = 32850;
inline constexpr int TransferToDevice = 32851;
inline constexpr int NewItem = 32853;
inline constexpr int ConfigSelectAll = 32858;
inline constexpr int MoveUp = 32859;
inline constexpr int MoveDown = 32860;
inline constexpr int ConfigDeleteSelection = 32861;
inline constexpr int ImportStandards = 32871;
inline constexpr int CopyToConfiguration = 32873;
inline constexpr int CopyToLibrary = 32874;
// Accepting the service password puts both the configuration and the library into service mode.
inline constexpr int ServiceMode = 32879;

} // namespace zev::cmd_id
