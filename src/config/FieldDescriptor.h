#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace zev {

// The kind of value a field holds. The numbers are stable: they are part of
// every descriptor and other subsystems add their own kinds after these.
enum class FieldKind : int {
    Text = 0,
    Enum = 1,
    Real = 2,      // 32-bit float
    Frequency = 3, // 64-bit double, hertz
    Integer = 4,   // signed 16-bit
    Date = 6,      // day, month, two-digit year
    Time = 7,      // hours, minutes, seconds
};

enum class UnitMode : int {
    None = 0,   // no unit
    Fixed = 1,  // the descriptor's unit text
    Caller = 2, // supplied by the caller at display time
};

// What a field is: its kind, label, unit and limits. One static descriptor
// exists per field of every object class; values point to it and never own it.
struct FieldDescriptor {
    FieldKind kind = FieldKind::Text;
    // The label; with UnitMode::Fixed a "%s" in it is replaced by the unit.
    QString labelFormat;
    UnitMode unitMode = UnitMode::None;
    QString unit;

    // Text: maximum length in characters, negative for unlimited.
    int maxLength = -1;
    // Enum: keywords (instrument form) and display names, in index order.
    QStringList keywords;
    QStringList displayNames;
    // Integer: optional inclusive range.
    bool hasRange = false;
    std::int16_t minimum = 0;
    std::int16_t maximum = 0;

    QString Label() const;

    static FieldDescriptor MakeText(QString label, int maxLength);
    // keywords and displayNames are comma-separated lists.
    static FieldDescriptor MakeEnum(QString label, const QString& keywords, const QString& displayNames);
    static FieldDescriptor MakeReal(QString label, QString unit = QString());
    static FieldDescriptor MakeFrequency(QString label, QString unit = QStringLiteral("Hz"));
    static FieldDescriptor MakeInteger(QString label);
    static FieldDescriptor MakeInteger(QString label, std::int16_t minimum, std::int16_t maximum);
    static FieldDescriptor MakeDate(QString label);
    static FieldDescriptor MakeTime(QString label);
};

} // namespace zev
