#pragma once

// Names of the settings store: organisation, application, sections and values.
// Every key the program reads or writes is named here once.
namespace zev::settings {

inline constexpr const char* Organisation = "Tavomi Instruments GmbH";
inline constexpr const char* Application = "ZEVPC";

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

} // namespace zev::settings
