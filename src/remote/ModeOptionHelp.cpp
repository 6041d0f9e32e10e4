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
    static const std::pair<const char*, const char*> table[] = {
        {"Main Parameters", "The main measurement parameters of the instrument's current mode"},
        {"Zoom", "The zoomed frequency range of the live spectrum"},
        {"Meas. Range", "The highest level the instrument measures without overload"},
        {"Automatic Measurement Range", "Whether the instrument chooses the measurement range itself"},
        {"MR Search", "Let the instrument search the best measurement range once"},
        {"RBW", "The resolution bandwidth of the measurement"},
        {"RBW Automatic", "How the instrument chooses the resolution bandwidth"},
        {"Frequency Selected By", "Set the measured range by its limits or by its centre and span"},
        {"Fmin", "The lowest frequency of the measured range"},
        {"Fmax", "The highest frequency of the measured range"},
        {"Fcent", "The centre frequency of the measurement"},
        {"Fspan", "The width of the measured frequency range"},
        {"Full Span", "Measure the instrument's whole frequency range"},
        {"Result Type", "Which result the instrument shows: actual, average or maximum values"},
        {"Unit", "The unit of the measured levels"},
        {"Zoom min", "The lower end of the zoomed range of the chart"},
        {"Zoom max", "The upper end of the zoomed range of the chart"},
        {"Exec Zoom", "Let the instrument measure the zoomed range"},
        {"Zoom to Mrk", "Zoom the chart around the marker"},
        {"Sel. First Service", "The first service of the service table that is evaluated"},
        {"Sel. Last Service", "The last service of the service table that is evaluated"},
        {"Sel. All Services", "Evaluate all services of the service table"},
        {"Table Reset", "Empty the table of scrambling codes on the instrument"},
        {"Max Reset", "Reset the maximum values of the scrambling codes"},
        {"Select Menu", "Choose the scrambling codes the instrument demodulates"},
        {"Select All", "Let the instrument demodulate all scrambling codes"},
        {"Detector", "How the instrument weighs the signal over time"},
    };
    for (const auto& [label, description] : table) {
        if (rowLabel == Tr(label))
            return Tr(description);
    }
    return QString();
}

QString ModeOptionRangeText(const ModeOptionRow& row)
{
    if (row.type != ModeOptionRowType::Value || !row.limits.known)
        return QString();
    switch (row.editKind) {
    case ValueEditKind::Frequency: return RangeText(row.limits, FrequencyText);
    case ValueEditKind::Time: return RangeText(row.limits, TimeText);
    case ValueEditKind::Integer: return RangeText(row.limits, [](double v) { return FormatG(v); });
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
    if ((row.type == ModeOptionRowType::Value || row.type == ModeOptionRowType::Choice) && !row.valueText.isEmpty())
        lines << row.label + QStringLiteral(": ") + row.valueText;
    if (row.type == ModeOptionRowType::Value && row.editable) {
        lines << Tr("Click or press Enter to change it.");
        const QString range = ModeOptionRangeText(row);
        if (!range.isEmpty())
            lines << Tr("Allowed: %1").arg(range);
    }
    if (row.type == ModeOptionRowType::Choice)
        lines << Tr("Choose from the list to change it.");
    return lines.join(QLatin1Char('\n'));
}

} // namespace zev
