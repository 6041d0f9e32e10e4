/*
 * Turns dataset levels and setting fields into the text of the page grids. ValueStyleOf reads the
 * unit, the conversion switch and the number format from the model once. Level, Text and
 * TextOfDisplayed then apply that style to each value: they convert first, format second, and put
 * "< " ahead of values flagged below noise. FieldNumber and FieldText read configuration fields,
 * and TabSeparated joins finished rows into clipboard text.
 */
#include "remote/DisplayRows.h"

#include "config/FieldValue.h"
#include "data/DatasetElements.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/SpectrumEvaluation.h"

namespace zev {

double ValueStyle::Level(double level) const
{
    // Conversion happens only when it is switched on and the units differ. With convert false the
    // dataset's level passes through unchanged, even when the two units differ.
    return convert && displayUnit != datasetUnit ? ConvertUnit(level, datasetUnit, displayUnit) : level;
}

QString ValueStyle::Text(double level, int noiseFlag) const
{
    return TextOfDisplayed(Level(level), noiseFlag);
}

QString ValueStyle::TextOfDisplayed(double displayed, int noiseFlag) const
{
    const QString text = FormatValue(displayed, displayUnit, true, format);
    return IsBelowNoise(noiseFlag) ? QStringLiteral("< ") + text : text;
}

ValueStyle ValueStyleOf(const CDisplayModel& model, const InstrumentState* state)
{
    ValueStyle style;
    // An empty model leaves the default style: empty units, no conversion and the Normal format.
    if (model.IsEmpty())
        return style;
    style.datasetUnit = model.Dataset()->UnitKeyword();
    style.displayUnit = DisplayUnit(model);
    style.convert = model.ShowsStored();
    style.format = DisplayNumberFormat(model, state);
    return style;
}

bool IsBelowNoise(int noiseFlag)
{
    return noiseFlag == flag::NoiseLow;
}

double FieldNumber(const FieldValue* value, double fallback)
{
    if (const auto* real = dynamic_cast<const RealValue*>(value))
        return real->Value();
    if (const auto* frequency = dynamic_cast<const FrequencyValue*>(value))
        return frequency->Value();
    if (const auto* integer = dynamic_cast<const IntegerValue*>(value))
        return integer->Value();
    // Any other field type has the first space-separated word of its text parsed, so a text such
    // as "12.5 dB" gives 12.5. A text that does not start with a number falls through to the
    // fallback.
    if (value) {
        bool ok = false;
        const double parsed = value->ToText().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok)
            return parsed;
    }
    return fallback;
}

QString FieldText(const FieldValue* value)
{
    return value ? value->ToText() : QString();
}

QString DisplaySettingText(const CDisplayModel& model, int label)
{
    return FieldText(model.Settings().Setting(label));
}

QString TabSeparated(const QStringList& header, const std::vector<DisplayRow>& rows)
{
    QString text;
    // An empty header adds no line, so the text starts with the first row. With no header and no
    // rows the result is empty.
    if (!header.isEmpty())
        text += header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const DisplayRow& row : rows)
        text += row.cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

} // namespace zev
