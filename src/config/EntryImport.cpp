// Table import of list entries (rows of a text file split into columns).
#include "config/AntennaItem.h"
#include "config/CellNameTableItem.h"
#include "config/FieldText.h"
#include "config/FrequencyUnit.h"
#include "config/NameRules.h"
#include "config/ServiceTableItem.h"
#include "config/StandardItem.h"

#include <QHash>

namespace zev {
namespace {

// Imported frequencies must lie within 100 kHz to 3 GHz, bounds included.
constexpr double kMinimumFrequency = 1e5;
constexpr double kMaximumFrequency = 3e9;

// Removes `unit` (searched case-insensitively) and a prefix letter directly
// before it, which becomes the multiplier. A text without the unit is a
// plain number.
bool ParseWithUnit(QString text, const QString& unit, double& value)
{
    double multiplier = 1.0;
    // An empty unit skips the search, so the whole text is parsed as a plain number; steepness
    // uses this.
    const qsizetype at = unit.isEmpty() ? -1 : text.indexOf(unit, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        text.remove(at, unit.size());
        // The prefix letter is matched case-sensitively, so "M" is mega and "m" is milli, even
        // though the unit itself matches in any case.
        static const QHash<QChar, double> prefixes = {
            {QLatin1Char('G'), 1e9},  {QLatin1Char('M'), 1e6},  {QLatin1Char('k'), 1e3},  {QLatin1Char('m'), 1e-3},
            {QChar(0x00B5), 1e-6},    {QLatin1Char('n'), 1e-9}, {QLatin1Char('p'), 1e-12}, {QLatin1Char('f'), 1e-15},
        };
        // Only the character directly before the unit can be a prefix. For example, "2.5MHz" loses
        // "Hz", then "M", and is parsed as 2.5 times 1e6 Hz.
        if (at > 0 && prefixes.contains(text[at - 1])) {
            multiplier = prefixes.value(text[at - 1]);
            text.remove(at - 1, 1);
        }
    }
    double number = 0.0;
    if (!ParseRealText(text, number))
        return false;
    value = number * multiplier;
    return true;
}

bool InRange(double value, double minimum, double maximum)
{
    return value >= minimum && value <= maximum;
}

bool ParseFrequency(const QString& text, double& hertz)
{
    return ParseWithUnit(text, QStringLiteral("Hz"), hertz) && InRange(hertz, kMinimumFrequency, kMaximumFrequency);
}

template <typename Entry>
bool HasFrequency(const EntryList<Entry>& list, double hertz)
{
    for (const Entry& entry : list.Entries()) {
        // Frequencies are compared with exact equality in Hz.
        if (entry.frequency.Value() == hertz)
            return true;
    }
    return false;
}

// Calls `addRow(firstToken)` for every complete row while `hasRoom()`.
template <typename AddRow, typename HasRoom>
int ForEachRow(const QStringList& tokens, int columns, AddRow addRow, HasRoom hasRoom)
{
    // A token count that is not a whole number of rows imports nothing, so one missing column
    // rejects the whole text.
    if (tokens.size() % columns != 0)
        return 0;
    int added = 0;
    // Room is checked before each row, so the import stops at MaxEntries and leaves any remaining
    // rows unread. A rejected row takes no room.
    for (qsizetype first = 0; first < tokens.size() && hasRoom(); first += columns) {
        // A rejected row is skipped, and the later rows are still tried.
        if (addRow(first))
            ++added;
    }
    return added;
}

} // namespace

int CableItem::ImportEntries(const QStringList& tokens, int)
{
    const int added = ForEachRow(
        tokens, CalibrationPoint::kFieldCount,
        [&](qsizetype i) {
            double hertz = 0.0;
            double factor = 0.0;
            // The duplicate test sees rows already added by this import, so a repeated frequency
            // within the file keeps only its first row. The factor is in dB and must lie within 0
            // to 999.
            if (!ParseFrequency(tokens[i], hertz) || HasFrequency(m_points, hertz)
                || !ParseWithUnit(tokens[i + 1], QStringLiteral("dB"), factor) || !InRange(factor, 0.0, 999.0))
                return false;
            m_points.Append(CalibrationPoint(hertz, float(factor)));
            return true;
        },
        [&] { return m_points.Count() < MaxEntries(); });
    // The change is reported once, with -1, and only when at least one point was added.
    if (added > 0)
        EntryChanged(-1);
    return added;
}

int StandardItem::ImportEntries(const QStringList& tokens, int list)
{
    // `list` selects which curve of the standard receives the rows.
    EntryList<StandardPoint>& curve = Curve(list);
    const int added = ForEachRow(
        tokens, StandardPoint::kFieldCount,
        [&](qsizetype i) {
            double hertz = 0.0;
            double value = 0.0;
            double steepness = 0.0;
            // A row needs a frequency, a value in V/m with an optional prefix, and a unitless
            // steepness. For example, "3 mV/m" becomes 0.003. Value must lie within 0 to 9.99e11
            // and steepness within -999 to 999.
            if (!ParseFrequency(tokens[i], hertz) || HasFrequency(curve, hertz)
                || !ParseWithUnit(tokens[i + 1], QStringLiteral("V/m"), value) || !InRange(value, 0.0, 9.99e11)
                || !ParseWithUnit(tokens[i + 2], QString(), steepness) || !InRange(steepness, -999.0, 999.0))
                return false;
            curve.Append(StandardPoint(hertz, float(value), float(steepness)));
            return true;
        },
        [&] { return curve.Count() < MaxEntries(); });
    // The curve is re-sorted so that the new points take their place by ascending frequency.
    curve.Sort();
    return added;
}

int ServiceTableItem::ImportEntries(const QStringList& tokens, int)
{
    const int added = ForEachRow(
        tokens, ServiceEntry::kFieldCount,
        [&](qsizetype i) {
            double lower = 0.0;
            double upper = 0.0;
            if (!ParseFrequency(tokens[i], lower) || !ParseFrequency(tokens[i + 1], upper))
                return false;
            // The two edges may be given in either order.
            if (upper < lower)
                std::swap(lower, upper);
            // A range narrower than 4 kHz is refused.
            if (upper - lower < 4000.0)
                return false;
            for (const ServiceEntry& other : m_entries.Entries()) {
                // The strict comparisons let ranges share an edge, so 900–905 MHz and 905–910 MHz
                // are both accepted.
                if (other.lowerFrequency.Value() < upper && other.upperFrequency.Value() > lower)
                    return false;
            }
            // Names lose separators and are cut to the field's length, as in
            // the entry dialog.
            ServiceEntry entry(lower, upper, QString());
            entry.serviceName.SetText(
                WithoutSeparators(tokens[i + 2]).trimmed().left(entry.serviceName.Descriptor().maxLength));
            m_entries.Append(std::move(entry));
            return true;
        },
        [&] { return m_entries.Count() < MaxEntries(); });
    m_entries.Sort();
    return added;
}

int CellNameTableItem::ImportEntries(const QStringList& tokens, int)
{
    const int added = ForEachRow(
        tokens, CellEntry::kFieldCount,
        [&](qsizetype i) {
            CellEntry entry;
            // Whether a code is accepted, and in what range, is decided by the field's own
            // SetFromText.
            if (!entry.scramblingCode.SetFromText(tokens[i]))
                return false;
            entry.cellName.SetText(
                WithoutSeparators(tokens[i + 1]).trimmed().left(entry.cellName.Descriptor().maxLength));
            // A scrambling code already in the table, including one added earlier in this import,
            // refuses the row.
            for (const CellEntry& other : m_entries.Entries()) {
                if (other.scramblingCode.Value() == entry.scramblingCode.Value())
                    return false;
            }
            m_entries.Append(std::move(entry));
            return true;
        },
        [&] { return m_entries.Count() < MaxEntries(); });
    // The entries are sorted after the import, so the new rows join the table in order of their
    // first field.
    m_entries.Sort();
    return added;
}

} // namespace zev
