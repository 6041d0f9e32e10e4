/*
 * Keeps the program's copy of the instrument: five lists of twenty stored objects, status values,
 * and maps of parameters and limits keyed by label. List records become configuration items of the
 * list's kind. Parameter and limit answers become value elements that own a copy of their
 * descriptor. The reset methods return status values to their unknown markers, which StateComplete
 * checks.
 */
#include "link/InstrumentState.h"

#include "config/FieldValueFactory.h"
#include "link/ParameterTable.h"
#include "link/Protocol.h"

#include <algorithm>

namespace zev {
namespace {

constexpr ConfigTableType kListTypes[InstrumentState::ListCount] = {
    ConfigTableType::Antennas, ConfigTableType::Cables, ConfigTableType::ServiceTables,
    ConfigTableType::CellNameTables, ConfigTableType::Standards,
};

const QStringList& ModeKeywords()
{
    // The order gives the mode numbers: position plus one, so SPECTRUM is 1 and UMTS is 4,
    // matching the Mode enum.
    static const QStringList keywords = {QStringLiteral("SPECTRUM"), QStringLiteral("SAFETY"),
                                         QStringLiteral("TIME"), QStringLiteral("UMTS")};
    return keywords;
}

} // namespace

// A list record names a stored object: its short name and its long name.
std::unique_ptr<ConfigItem> ParseListObject(int list, const QStringList& fields)
{
    if (list < 0 || list >= InstrumentState::ListCount || fields.size() < 2)
        return nullptr;
    std::unique_ptr<ConfigItem> item = CreateConfigItem(kListTypes[list]);
    // Only kinds with a short and a long name can be filled; any other kind gives nullptr.
    auto* named = dynamic_cast<ListConfigItem*>(item.get());
    if (named == nullptr)
        return nullptr;
    named->ShortName().SetText(fields[0]);
    named->LongName().SetText(fields[1]);
    return item;
}

std::unique_ptr<ConfigItem> ParseObjectText(int list, const QString& text)
{
    if (list < 0 || list >= InstrumentState::ListCount)
        return nullptr;
    std::unique_ptr<ConfigItem> item = CreateConfigItem(kListTypes[list]);
    if (!item || !item->ParseText(SplitFields(text, QStringLiteral(",\r"))))
        return nullptr;
    return item;
}

InstrumentState::InstrumentState() = default;
InstrumentState::~InstrumentState() = default;

bool InstrumentState::ParseStoredList(int list, const QString& answer)
{
    if (list < 0 || list >= ListCount)
        return false;
    const QStringList records = SplitFields(answer, QStringLiteral("\r"));
    if (records.size() != ListSize)
        return false;
    for (int i = 0; i < ListSize; ++i) {
        const QStringList fields = SplitFields(records[i], QStringLiteral(","));
        if (fields.size() < 2)
            return false;
        // "noData" in the long-name field marks an empty slot and clears the stored object.
        if (fields[1] == QLatin1String("noData")) {
            m_lists[list][i].reset();
            continue;
        }
        // When no object can be built, the slot keeps its previous object. A record with fewer
        // than two fields stops the parse with the earlier slots already replaced.
        if (std::unique_ptr<ConfigItem> item = ParseListObject(list, fields))
            m_lists[list][i] = std::move(item);
    }
    return true;
}

const ConfigItem* InstrumentState::StoredObject(int list, int index) const
{
    if (list < 0 || list >= ListCount || index < 0 || index >= ListSize)
        return nullptr;
    return m_lists[list][index].get();
}

void InstrumentState::ResetStatus()
{
    // Clears battery and memory as ResetBatteryMemory does, plus the clock, setups, mode and poll
    // flag. Selections are left to ResetSelections.
    powerSource = 0;
    batteryLevel = -1;
    memoryLevel = -1;
    holdState = 0;
    instrumentDate = QDate();
    instrumentTime = QTime();
    standardSelection = -1;
    for (SetupSlot& setup : setups)
        setup = SetupSlot();
    freeSetupCount = -1;
    mode = ModeUnknown;
    statusPolled = false;
}

void InstrumentState::ResetSelections()
{
    antennaSelection = -1;
    cableSelection = -1;
}

void InstrumentState::ResetBatteryMemory()
{
    powerSource = 0;
    batteryLevel = -1;
    memoryLevel = -1;
}

bool InstrumentState::StateComplete() const
{
    // Each check tests a marker that ResetStatus sets. The state is complete only once every
    // marker has been replaced by a polled value.
    return holdState != 0 && instrumentDate.isValid() && instrumentTime.isValid() && standardSelection != -1
        && freeSetupCount != -1 && mode != ModeUnknown && statusPolled;
}

int InstrumentState::ModeFromKeyword(const QString& keyword)
{
    // An unknown keyword gives indexOf -1, hence 0, which is ModeUnknown. "TIME" sits at index 2
    // and gives 3, which is ModeTime.
    return int(ModeKeywords().indexOf(keyword)) + 1;
}

QString InstrumentState::ModeKeyword(int mode)
{
    return mode >= 1 && mode <= 4 ? ModeKeywords()[mode - 1] : QString();
}

const FieldValue* InstrumentState::Parameter(int label) const
{
    const auto it = m_parameters.find(label);
    return it == m_parameters.end() ? nullptr : it->second.value.get();
}

const ParameterSlot* InstrumentState::ParameterSlotFor(int label) const
{
    const auto it = m_parameters.find(label);
    return it == m_parameters.end() ? nullptr : &it->second;
}

const LimitSlot* InstrumentState::Limit(int label) const
{
    const auto it = m_limits.find(label);
    return it == m_limits.end() ? nullptr : &it->second;
}

void InstrumentState::ClearParameters(std::initializer_list<int> keep)
{
    // The lambda returns true for labels absent from keep, so those entries are erased.
    std::erase_if(m_parameters,
                  [keep](const auto& entry) { return std::ranges::find(keep, entry.first) == keep.end(); });
    m_limits.clear();
}

bool InstrumentState::SetParameter(int label, const FieldDescriptor& prototype, int decimals, const QString& answer)
{
    ParameterSlot slot;
    // The slot owns a heap copy of the prototype, so the value's descriptor pointer stays valid
    // when the slot is moved into the map.
    slot.descriptor = std::make_shared<FieldDescriptor>(prototype);
    slot.value = CreateFieldValue(slot.descriptor.get());
    slot.decimals = decimals;
    const bool parsed = slot.value->SetFromText(answer);
    // The slot replaces any earlier one even when parsing failed; the return value is the only
    // sign of failure.
    m_parameters[label] = std::move(slot);
    return parsed;
}

bool InstrumentState::SetLimit(int label, const FieldDescriptor& prototype, const QString& answer)
{
    LimitSlot slot;
    slot.descriptor = std::make_shared<FieldDescriptor>(prototype);
    slot.low = CreateFieldValue(slot.descriptor.get());
    slot.high = CreateFieldValue(slot.descriptor.get());
    const QStringList fields = SplitFields(answer, QStringLiteral(","));
    // The answer must be exactly "low,high". If either half fails, the slot is still stored but
    // false is reported.
    const bool parsed = fields.size() == 2 && slot.low->SetFromText(fields[0]) && slot.high->SetFromText(fields[1]);
    m_limits[label] = std::move(slot);
    return parsed;
}

} // namespace zev
