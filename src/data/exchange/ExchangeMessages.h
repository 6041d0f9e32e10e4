#pragma once

#include <QString>

namespace zev {

// Message numbers of the exports and imports.
namespace xmsg {
constexpr int ExportComplete = 16;
constexpr int ReadImportFile = 24;
constexpr int NoTextLines = 25;
constexpr int ParseCsv = 27;
constexpr int NoValidDatasets = 28;
constexpr int ZipImportRemoteOnly = 218;
constexpr int ImportComplete = 231;
constexpr int ReplaceFile = 288;
constexpr int WriteFile = 335;
constexpr int SpreadsheetMissing = 418; // never shown: the spreadsheet writer is built in
constexpr int SpreadsheetError = 419;
constexpr int OpenCsv = 718;
constexpr int EmptyDatabase = 853;
} // namespace xmsg

// The text of a message number with "%s" left in place; empty when unknown.
QString ExchangeMessageText(int number);
// The text with the file name, shortened as the database layer shortens it,
// in place of "%s".
QString ExchangeMessage(int number, const QString& fileName = QString());

// Texts of the export and import file choosers.
namespace xtext {
inline constexpr const char* CsvFilter = "Comma Separated Value Files (*.csv)|*.csv";
inline constexpr const char* TxtFilter = "Text Files (*.txt)|*.txt";
inline constexpr const char* TextExtensionRule = "Only file names ending with \".csv\" or \".txt\" are allowed.";
inline constexpr const char* SheetFilter = "Microsoft Excel Files (*.xlsx)|*.xlsx";
inline constexpr const char* SheetExtensionRule = "Only file names ending with \".xlsx\" are allowed.";
inline constexpr const char* SheetExtension = ".xlsx";
inline constexpr const char* ZipFilter = "ZIP Files (*.zip)|*.zip";
inline constexpr const char* ZipExtensionRule = "Only file names ending with \".zip\" are allowed.";
inline constexpr const char* AllFilesFilter = "All Files (*.*)|*.*||";
} // namespace xtext

} // namespace zev
