/*
 * Turns the instrument state into the texts and rows of the configuration bar. Battery, memory and
 * device information values come straight from state fields. Each mode page is described by a
 * static list of RowSpec entries from Specs. PageRows walks that list, looks up each row's
 * parameter through its query to get the keywords and the state's current value, picks the texts
 * to show, and decides from firmware, mode and idleness whether the row may be changed.
 */
#include "remote/ConfigurationRows.h"

#include "config/FieldValue.h"
#include "link/CommandNames.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"

#include <QCoreApplication>

namespace zev::configuration {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("zev", text);
}

QString Percent(int value)
{
    // Values outside 0 to 100 give an empty text: 42 gives "42%", while -1 or 150 give nothing.
    return value >= 0 && value <= 100 ? QStringLiteral("%1%").arg(value) : QString();
}

// Rows that instruments before firmware 1.5 do not know.
enum class Since { Any, Fw15 };

struct RowSpec {
    const char* label;
    const char* command;
    const char* query;
    const char* texts; // comma-separated; null: the keywords themselves
    Since since = Since::Any;
    // Before firmware 1.5, such a row is enabled only while the instrument is in spectrum mode.
    bool spectrumOnlyBefore15 = false;
};

QStringList MinuteTexts()
{
    QStringList texts;
    for (int minutes = 1; minutes <= 30; ++minutes)
        texts << QStringLiteral("%1 min").arg(minutes);
    return texts;
}

// Rows shared by several pages are defined once here and copied into each page's list.
const RowSpec kAverageType{QT_TRANSLATE_NOOP("zev", "Average Type"), cmd::AVG_METHOD, cmd::AVG_METHOD_Q,
                           "NUMBER OF AVERAGES,AVERAGE TIME", Since::Fw15};
const RowSpec kAverages{QT_TRANSLATE_NOOP("zev", "Number of Averages"), cmd::N_AVG, cmd::N_AVG_Q, "4,8,16,32,64"};
const RowSpec kMinuteAverage{QT_TRANSLATE_NOOP("zev", "AVERAGE TIME"), cmd::TIME_AVG, cmd::TIME_AVG_Q, nullptr,
                             Since::Fw15};
const RowSpec kRbwAuto{
    QT_TRANSLATE_NOOP("zev", "RBW Automatic"), cmd::RBW_AUTO, cmd::RBW_AUTO_Q, nullptr, Since::Any, true};
const RowSpec kNoiseCap{QT_TRANSLATE_NOOP("zev", "Noise Threshold"), cmd::NOISE_CAP, cmd::NOISE_CAP_Q, nullptr};
const RowSpec kNoiseFactor{QT_TRANSLATE_NOOP("zev", "Noise Threshold Factor"), cmd::NOISE_CAP_FACT,
                           cmd::NOISE_CAP_FACT_Q, "0 dB,3 dB,6 dB,10 dB,15 dB,20 dB", Since::Fw15};

std::vector<RowSpec> Specs(int page)
{
    switch (page) {
    case General:
        return {{QT_TRANSLATE_NOOP("zev", "Number Format"), cmd::NUM_FORMAT, cmd::NUM_FORMAT_Q, nullptr},
                {QT_TRANSLATE_NOOP("zev", "MRSearch Mode"), cmd::MR_SEARCH_MODE, cmd::MR_SEARCH_MODE_Q,
                 "CONSERVATIVE,NORMAL"},
                {QT_TRANSLATE_NOOP("zev", "MRSearch on Setup Recall"), cmd::MR_SEARCH_SETUP, cmd::MR_SEARCH_SETUP_Q,
                 "ON,OFF"}};
    case Safety:
        return {kAverageType, kAverages, kMinuteAverage, kRbwAuto, kNoiseCap, kNoiseFactor};
    case Spectrum:
        return {kAverageType, kAverages, kMinuteAverage, kRbwAuto};
    case Umts:
        return {
            kAverageType,
            kAverages,
            kMinuteAverage,
            {QT_TRANSLATE_NOOP("zev", "Selection of Demod. Algorithm"), cmd::UMTS_PARAM, cmd::UMTS_PARAM_Q,
             "FAST,SENSITIVE"},
            kNoiseCap,
            kNoiseFactor,
            {QT_TRANSLATE_NOOP("zev", "Graph Content"), cmd::GRAPH_CONTENT, cmd::GRAPH_CONTENT_Q, "Value,Max. Value"}};
    case Time:
        return {
            {QT_TRANSLATE_NOOP("zev", "AVERAGE TIME"), cmd::T_AVG, cmd::T_AVG_Q,
             "0.96 s,1.2 s,2.4 s,3.6 s,6 s,12 s,18 s,30 s,1 min,2 min,3 min,5 min,6 min,10 min,15 min,20 min,30 min"},
            kNoiseCap,
            kNoiseFactor};
    default:
        // Unknown pages have no rows, so PageRows returns an empty list for them.
        return {};
    }
}

int PageMode(int page)
{
    switch (page) {
    case Safety: return InstrumentState::ModeSafety;
    case Spectrum: return InstrumentState::ModeSpectrum;
    case Umts: return InstrumentState::ModeUmts;
    case Time: return InstrumentState::ModeTime;
    // General and unknown pages map to ModeUnknown; PageRows treats General as active in every
    // mode without comparing its mode.
    default: return InstrumentState::ModeUnknown;
    }
}

} // namespace

QString BatteryText(const InstrumentState& state)
{
    // Power source 2 shows external power and 1 shows the battery level; any other value gives an
    // empty text.
    if (state.powerSource == 2)
        return Tr("External Power");
    return state.powerSource == 1 ? Percent(state.batteryLevel) : QString();
}

QString MemoryText(const InstrumentState& state)
{
    return Percent(state.memoryLevel);
}

std::vector<std::pair<QString, QString>> DeviceInformationRows(const InstrumentState& state, bool connected)
{
    const DeviceInfo& info = state.Info();
    auto value = [connected](const QString& text) { return connected ? text : QString(); };
    // The prefix is added only to a known version, so a missing version stays empty instead of
    // showing the prefix alone.
    const QString firmware
        = info.FirmwareVersion().isEmpty() ? QString() : QStringLiteral("ZEV-FW ") + info.FirmwareVersion();
    return {
        {Tr("Device Type"), value(info.DeviceType())},
        {Tr("Serial Number"), value(info.SerialNumber())},
        {Tr("ID Number"), value(info.IdentificationNumber())},
        {Tr("Firmware Version"), value(firmware)},
        {Tr("Calibration Date"), value(info.CalibrationDateText())},
        {Tr("Battery"), value(BatteryText(state))},
        {Tr("Memory"), value(MemoryText(state))},
    };
}

QString PageTitle(int page)
{
    static const char* const titles[kPageCount] = {
        QT_TRANSLATE_NOOP("zev", "Configure General"),
        QT_TRANSLATE_NOOP("zev", "Configure Safety Evaluation Mode"),
        QT_TRANSLATE_NOOP("zev", "Configure Spectrum Analysis Mode"),
        QT_TRANSLATE_NOOP("zev", "Configure UMTS P-CPICH Demodulation Mode"),
        QT_TRANSLATE_NOOP("zev", "Configure Time Analysis Mode")};
    // Out-of-range pages give an empty title rather than reading past the table.
    return page >= 0 && page < kPageCount ? Tr(titles[page]) : QString();
}

std::vector<PageRow> PageRows(const InstrumentState& state, int page, bool idle)
{
    const bool fw15 = state.Info().FirmwareAtLeast(1, 5);
    // The General page is active in every mode; any other page is active only while the state's
    // mode is that page's own.
    const bool pageActive = page == General || state.mode == PageMode(page);
    std::vector<PageRow> rows;
    for (const RowSpec& spec : Specs(page)) {
        PageRow row;
        row.label = Tr(spec.label);
        row.command = spec.command;
        const ParameterRow* parameter = ParameterForQuery(spec.query);
        if (parameter != nullptr)
            row.keywords = parameter->descriptor.keywords;
        if (spec.texts != nullptr)
            row.texts = QString::fromLatin1(spec.texts).split(QLatin1Char(','));
        else if (spec.command == cmd::TIME_AVG)
            row.texts = MinuteTexts();
        else
            row.texts = row.keywords;
        if (parameter != nullptr) {
            if (const FieldValue* value = state.Parameter(parameter->label))
                row.current = int(row.keywords.indexOf(value->ToText()));
        }
        bool enabled = idle && pageActive;
        // Example: with firmware below 1.5, on the Safety page in safety mode while idle, Average
        // Type, AVERAGE TIME and Noise Threshold Factor are disabled by their Since value, and RBW
        // Automatic is disabled because the mode is not spectrum; Number of Averages and Noise
        // Threshold stay enabled.
        if (!fw15 && spec.since == Since::Fw15)
            enabled = false;
        if (!fw15 && spec.spectrumOnlyBefore15 && state.mode != InstrumentState::ModeSpectrum)
            enabled = false;
        row.enabled = enabled;
        rows.push_back(row);
    }
    return rows;
}

} // namespace zev::configuration
