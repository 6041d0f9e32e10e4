/*
 * Builds the help text of the "Mode Options" rows. ModeOptionDescription finds a row label in a
 * fixed table of label and description pairs. ModeOptionRangeText writes a row's known limits with
 * the formatter that matches its edit kind. ModeOptionToolTip puts the description, the current
 * value, an edit hint and the allowed range on separate lines.
 */
#include "remote/ModeOptionHelp.h"

#include "config/FieldText.h"

#include <QCoreApplication>
#include <QStringList>

namespace zev {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

} // namespace

QString ModeOptionDescription(const QString& rowLabel)
{
    // QT_TRANSLATE_NOOP only marks both strings for extraction; they are translated at lookup
    // time, so the table itself holds source text and is built once.
    static const std::pair<const char*, const char*> table[] = {
        {QT_TRANSLATE_NOOP("zev", "Main Parameters"),
         QT_TRANSLATE_NOOP("zev", "The main measurement parameters of the instrument's current mode")},
        {QT_TRANSLATE_NOOP("zev", "Zoom"),
         QT_TRANSLATE_NOOP("zev", "The zoomed frequency range of the live spectrum")},
        {QT_TRANSLATE_NOOP("zev", "Meas. Range"),
         QT_TRANSLATE_NOOP("zev", "The highest level the instrument measures without overload")},
        {QT_TRANSLATE_NOOP("zev", "Automatic Measurement Range"),
         QT_TRANSLATE_NOOP("zev", "Whether the instrument chooses the measurement range itself")},
        {QT_TRANSLATE_NOOP("zev", "MR Search"),
         QT_TRANSLATE_NOOP("zev", "Let the instrument search the best measurement range once")},
        {QT_TRANSLATE_NOOP("zev", "RBW"),
         QT_TRANSLATE_NOOP("zev", "The resolution bandwidth of the measurement")},
        {QT_TRANSLATE_NOOP("zev", "RBW Automatic"),
         QT_TRANSLATE_NOOP("zev", "How the instrument chooses the resolution bandwidth")},
        {QT_TRANSLATE_NOOP("zev", "Frequency Selected By"),
         QT_TRANSLATE_NOOP("zev", "Set the measured range by its limits or by its centre and span")},
        {QT_TRANSLATE_NOOP("zev", "Fmin"),
         QT_TRANSLATE_NOOP("zev", "The lowest frequency of the measured range")},
        {QT_TRANSLATE_NOOP("zev", "Fmax"),
         QT_TRANSLATE_NOOP("zev", "The highest frequency of the measured range")},
        {QT_TRANSLATE_NOOP("zev", "Fcent"),
         QT_TRANSLATE_NOOP("zev", "The centre frequency of the measurement")},
        {QT_TRANSLATE_NOOP("zev", "Fspan"),
         QT_TRANSLATE_NOOP("zev", "The width of the measured frequency range")},
        {QT_TRANSLATE_NOOP("zev", "Full Span"),
         QT_TRANSLATE_NOOP("zev", "Measure the instrument's whole frequency range")},
        {QT_TRANSLATE_NOOP("zev", "Result Type"),
         QT_TRANSLATE_NOOP("zev", "Which result the instrument shows: actual, average or maximum values")},
        {QT_TRANSLATE_NOOP("zev", "Unit"),
         QT_TRANSLATE_NOOP("zev", "The unit of the measured levels")},
        {QT_TRANSLATE_NOOP("zev", "Zoom min"),
         QT_TRANSLATE_NOOP("zev", "The lower end of the zoomed range of the chart")},
        {QT_TRANSLATE_NOOP("zev", "Zoom max"),
         QT_TRANSLATE_NOOP("zev", "The upper end of the zoomed range of the chart")},
        {QT_TRANSLATE_NOOP("zev", "Exec Zoom"),
         QT_TRANSLATE_NOOP("zev", "Let the instrument measure the zoomed range")},
        {QT_TRANSLATE_NOOP("zev", "Zoom to Mrk"),
         QT_TRANSLATE_NOOP("zev", "Zoom the chart around the marker")},
        {QT_TRANSLATE_NOOP("zev", "Sel. First Service"),
         QT_TRANSLATE_NOOP("zev", "The first service of the service table that is evaluated")},
        {QT_TRANSLATE_NOOP("zev", "Sel. Last Service"),
         QT_TRANSLATE_NOOP("zev", "The last service of the service table that is evaluated")},
        {QT_TRANSLATE_NOOP("zev", "Sel. All Services"),
         QT_TRANSLATE_NOOP("zev", "Evaluate all services of the service table")},
        {QT_TRANSLATE_NOOP("zev", "Table Reset"),
         QT_TRANSLATE_NOOP("zev", "Empty the table of scrambling codes on the instrument")},
        {QT_TRANSLATE_NOOP("zev", "Max Reset"),
         QT_TRANSLATE_NOOP("zev", "Reset the maximum values of the scrambling codes")},
        {QT_TRANSLATE_NOOP("zev", "Select Menu"),
         QT_TRANSLATE_NOOP("zev", "Choose the scrambling codes the instrument demodulates")},
        {QT_TRANSLATE_NOOP("zev", "Select All"),
         QT_TRANSLATE_NOOP("zev", "Let the instrument demodulate all scrambling codes")},
        {QT_TRANSLATE_NOOP("zev", "Detector"),
         QT_TRANSLATE_NOOP("zev", "How the instrument weighs the signal over time")},
    };
    for (const auto& [label, description] : table) {
        // Each entry is compared in translated form, so row labels must be in the current
        // language. The first matching entry wins.
        if (rowLabel == Tr(label))
            return Tr(description);
    }
    // An unknown label gives no description, and the tooltip then simply leaves that line out.
    return QString();
}

QString ModeOptionRangeText(const ModeOptionRow& row)
{
    // Choice and action rows, and value rows without known limits, have no range text.
    if (row.type != ModeOptionRowType::Value || !row.limits.known)
        return QString();
    switch (row.editKind) {
    case ValueEditKind::Frequency: return RangeText(row.limits, FrequencyText);
    case ValueEditKind::Time: return RangeText(row.limits, TimeText);
    // Integer bounds use FormatG, so they show no fixed decimals.
    case ValueEditKind::Integer: return RangeText(row.limits, [](double v) { return FormatG(v); });
    // Plain value rows leave the switch and are written as levels in the row's unit.
    case ValueEditKind::Value: break;
    }
    const QString unit = row.unit;
    return RangeText(row.limits, [&unit](double v) { return LevelText(v, unit); });
}

QString ModeOptionToolTip(const ModeOptionRow& row)
{
    QStringList lines;
    const QString description = ModeOptionDescription(row.label);
    if (!description.isEmpty())
        lines << description;
    // The full value is listed because the cell may cut it short; an empty value text adds no
    // line.
    if ((row.type == ModeOptionRowType::Value || row.type == ModeOptionRowType::Choice) && !row.valueText.isEmpty())
        lines << row.label + QStringLiteral(": ") + row.valueText;
    // Only editable value rows get the edit hint and the range; read-only rows show just their
    // description and value.
    if (row.type == ModeOptionRowType::Value && row.editable) {
        lines << Tr("Click or press Enter to change it.");
        const QString range = ModeOptionRangeText(row);
        if (!range.isEmpty())
            lines << Tr("Allowed: %1").arg(range);
    }
    if (row.type == ModeOptionRowType::Choice)
        lines << Tr("Choose from the list to change it.");
    // A row with nothing to say gets an empty tooltip.
    return lines.join(QLatin1Char('\n'));
}

} // namespace zev
