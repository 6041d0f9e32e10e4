/*
 * Names the settings store and every key in it as plain strings. A value's full key is its
 * section, a slash and the value name, as LastFolders and RecentFileList build theirs. Values are
 * found only by these exact texts, so renaming a constant leaves what is already stored under the
 * old name unread.
 */
#pragma once

// Names of the settings store: organisation, application, sections and values.
// Every key the program reads or writes is named here once.
namespace zev::settings {

// Organisation and application name pick the store itself; changing either starts from empty
// settings.
inline constexpr const char* Organisation = "Tavomi Instruments GmbH";
inline constexpr const char* Application = "ZEVPC";

// These section names are the groups that the value names below are read and written under.
inline constexpr const char* GeneralSection = "General Settings";
inline constexpr const char* CommunicationSection = "Communication Parameters";
inline constexpr const char* ExportSection = "Export Format Parameters";
inline constexpr const char* StoringSection = "Storing Options";

// "Communication Parameters"
inline constexpr const char* AutomaticSearch = "Automatic Search";
inline constexpr const char* Port = "Port";
inline constexpr const char* HighBaudRate = "High Baud Rate";
inline constexpr const char* AlwaysShowDialog = "Always Show Dialog";
inline constexpr const char* Timeout = "Timeout";
inline constexpr const char* WaitTimeAfterWrite = "Wait Time After Write Command";
inline constexpr const char* RepeatCount = "Repeat Count";

// "General Settings"
inline constexpr const char* DefaultMode = "Default Mode";
inline constexpr const char* DefaultModeSelected = "Default Mode Selected";
// The mode number fills "%1": working mode 2 gives "Password 2", so each mode keeps its own value.
inline constexpr const char* PasswordFormat = "Password %1"; // with the working mode 1 or 2
// These three values, one per document type, are separate from the recent-file list, which has its
// own section.
inline constexpr const char* LastOpenedConfigurationFile = "Last Opened Configuration File";
inline constexpr const char* LastOpenedLibraryFile = "Last Opened Library File";
inline constexpr const char* LastOpenedDatabaseFile = "Last Opened Database File";
inline constexpr const char* LiveSignal = "Live Signal";
inline constexpr const char* AutomaticConnection = "Automatic Connection";
inline constexpr const char* UserInterfaceTheme = "User Interface Theme";
inline constexpr const char* InstallationConfirmed = "Installation Confirmed";
inline constexpr const char* UserLanguage = "User Language";
inline constexpr const char* WindowPlacement = "Window Placement";
// The configuration editor's service password; "Tulip" while not set.
inline constexpr const char* ServicePassword = "Service Password";
// Machine-wide, read only ("General Settings" of the system scope).
inline constexpr const char* DefaultLibraryFile = "Default Library File";
// Like DefaultLibraryFile, this is read from the system scope, not from the user's own settings.
inline constexpr const char* DefaultDatabaseFile = "Default Database File";

// Sections holding the control-bar layouts.
inline constexpr const char* LayoutConfiguration = "Device Configuration";
// The default layout has its own section beside the user's "Device Configuration" layout.
inline constexpr const char* LayoutConfigurationDefault = "Device Configuration Default";
// The layout sections are named after the two working modes, configuration and remote.
inline constexpr const char* LayoutRemote = "Remote";

// "Export Format Parameters"
inline constexpr const char* ExportToExcel = "Export To Excel";
// The export values below belong to the "Export Format Parameters" section.
inline constexpr const char* ColumnSeparator = "Column Separator";
inline constexpr const char* DecimalPoint = "Decimal Point";
inline constexpr const char* DateFormat = "Date Format";
inline constexpr const char* TimeFormat = "Time Format";
inline constexpr const char* MultipleFiles = "Multiple Files";

// "Storing Options"
inline constexpr const char* StoringType = "Storing Type";
// The storing values below belong to the "Storing Options" section.
inline constexpr const char* AsOftenAsPossible = "As Often As Possible";
inline constexpr const char* Resolution = "Resolution";
inline constexpr const char* StartDate = "Start Date";
inline constexpr const char* Duration = "Duration";
inline constexpr const char* ConditionalMode = "Conditional Mode";
inline constexpr const char* NumberOfDatasets = "Number Of Datasets";

} // namespace zev::settings
