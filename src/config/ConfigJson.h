#pragma once

#include <QJsonObject>
#include <QString>

namespace zev {

class CAbstractConfigDoc;

// A complete, lossless JSON form of a document's objects, used by the
// command-line tools:
//   {"kind": "configuration"|"library", "version": "92FD7A04",
//    "tables": {"antennas": [{"fields": [{"label": ..., "value": ...}, ...],
//                             "lists": [[[v, v], ...], ...],
//                             "setupData": "..."}], ...}}
// Numbers (real, frequency, integer) are JSON numbers with full precision;
// enums, texts, dates and times are their instrument text.
QJsonObject DocumentToJson(const CAbstractConfigDoc& doc);

// Fills an empty document from that form; objects enter their tables under
// the name rules. Returns false with a reason when the JSON does not fit.
bool DocumentFromJson(const QJsonObject& json, CAbstractConfigDoc& doc, QString& error);

} // namespace zev
