#pragma once

#include "config/ConfigDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace zev {

// What the editor shows of one object and how it applies what the user
// types. No widgets: the view only fills its grids from these rows.

// One row of the property grid.
struct PropertyRow {
    enum class Cell { Name, LongName, Text, Date, Time, Choice, Number, ReadOnly };
    QString label;
    Cell cell = Cell::Text;
    FieldValue* value = nullptr;
    QString unit;         // shown after a number ("dBm")
    QStringList choices;  // the display names of a choice cell
};

// The property rows of an object in display order: names, then the fields
// of its class ("Fmin"/"Fmax" read-only for cables and antennas; a setup's
// Name, Date and Time).
std::vector<PropertyRow> PropertyRows(ConfigItem& item);

// Applies a typed property value. Name cells follow the name rules and a
// long name must be unique in the table. On refusal the previous value stays
// and the message to show is returned (empty text: accepted, or refused
// without a message).
struct PropertyEditResult {
    bool accepted = false;
    QString message;
};
PropertyEditResult ApplyPropertyEdit(CAbstractConfigDoc& document, ConfigTableType type, int index,
                                     const PropertyRow& row, const QString& text);

// The setting "Antenna Viewing Type": 1 shows antenna points as gain; every
// other value counts as 0 (antenna factor).
inline constexpr const char* kAntennaViewingTypeKey = "Antenna Viewing Type";
bool IsGainView(int antennaViewingType);

// The group title above an entry list ("Calibration Points", "E-Field", ...).
QString EntryGroupTitle(const ListConfigItem& item, int list);
// The entry grid columns; an antenna's factor column depends on the view.
QStringList EntryGridColumns(const ListConfigItem& item, int list, bool gainView);
// One cell of the entry grid: frequencies in display form, cable factors
// "%.2f dB", antenna factors converted to gain in gain view.
QString EntryGridCell(const ListConfigItem& item, int list, int row, int column, bool gainView);

// What an object list row shows: the long name; a setup's Name, a blank and
// its date and time.
QString ObjectListText(const ConfigItem& item);

} // namespace zev
