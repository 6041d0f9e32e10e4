#pragma once

#include "config/ConfigItem.h"

#include <QHash>

#include <cstdint>

namespace zev {

class ArchiveReader;

// Reading of the two older file layouts (version 0x92FD7A03 and files
// without a version word). Each table is an object list of the legacy
// classes, converted into the current objects; nothing is ever written in
// these layouts.
//
// Legacy objects start with an ignored 32-bit word followed by elements,
// each beginning with its name string, either directly (stored in place) or
// after the element's class tag (stored as an object record):
//   string element: string, ignored 32-bit word (the value is trimmed)
//   date/time element: 32-bit status, 64-bit OLE automation date
//   enum element: 32-bit index
//   double element: three doubles (the first is the value) and a string
//   list element: record count, ignored word, records in use, ignored word,
//                 then record-count raw records of 44 bytes

// Class names and schemas of the legacy objects that can appear in a list.
const QHash<QByteArray, std::uint16_t>& LegacyObjectClasses();
// Class names and schemas of the legacy elements.
const QHash<QByteArray, std::uint16_t>& LegacyElementClasses();

// Legacy list order: antennas, cables, service tables, standards, cell-name
// tables (version 0x92FD7A03 only), setups.
void ReadLegacyTables(ArchiveReader& archive, std::uint32_t version, int tableLimit, ConfigTables& tables);

// Calendar parts of an OLE automation date (days since 30 Dec 1899, the
// fraction is the time of day). False when out of the representable range.
bool OleDateToParts(double date, int& year, int& month, int& day, int& hours, int& minutes, int& seconds);

} // namespace zev
