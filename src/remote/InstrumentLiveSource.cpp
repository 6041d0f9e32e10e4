/*
 * Supplies the live-dataset builder with header values read from the mirrored instrument state.
 * Most getters pass a field straight through. The standard name is looked up from a 1-based
 * selection in the stored standards list, and the calibration date is reformatted when it parses.
 * Cable and antenna selections become Accessory records through AccessoryOf. The state is held by
 * reference, so the source must not outlive it.
 */
#include "remote/InstrumentLiveSource.h"

#include "config/CableItem.h"
#include "link/InstrumentState.h"

namespace zev {
namespace {

// The standards list of the instrument state; selections 1 to 20 name its slots.
constexpr int kStandardList = 4;
// Selection index of an object carried by the selection answer itself.
constexpr int kCarriedSelection = 21;

QString ShortNameOf(const ConfigItem* item)
{
    // A missing item gives an empty name instead of a failure.
    return item ? item->ShortName().Text() : QString();
}

LiveStateSource::Accessory AccessoryOf(const ConfigItem* item, int selection, const QString& carriedName)
{
    LiveStateSource::Accessory accessory;
    // A selection of 0 or below means nothing is selected, so the Accessory stays empty even when
    // an item is present.
    if (selection <= 0)
        return accessory;
    // A cable item supplies the name, serial number and calibration date, whatever the positive
    // selection is.
    if (const auto* cable = dynamic_cast<const CableItem*>(item)) {
        // CableItem offers its fields for editing only; they are read here.
        auto& fields = const_cast<CableItem&>(*cable);
        accessory.selected = true;
        accessory.name = cable->ShortName().Text();
        accessory.serialNumber = fields.SerialNo().Text();
        accessory.calibrationDate = fields.CalibrationDate().ToText();
        return accessory;
    }
    // Without a cable item, only the carried selection with a non-empty name counts, and it fills
    // just the name. Other selections stay unselected.
    if (selection == kCarriedSelection && !carriedName.isEmpty()) {
        accessory.selected = true;
        accessory.name = carriedName;
    }
    return accessory;
}

} // namespace

const FieldValue* InstrumentLiveSource::ParameterByLabel(int label) const
{
    return m_state.Parameter(label);
}

QString InstrumentLiveSource::AxisKeyword() const
{
    return m_state.axis;
}

QString InstrumentLiveSource::StandardName() const
{
    const int selection = m_state.standardSelection;
    // Selections are 1-based, so selection 3 reads slot 2 of the list. Values outside 1 to
    // ListSize give an empty name.
    if (selection < 1 || selection > InstrumentState::ListSize)
        return QString();
    return ShortNameOf(m_state.StoredObject(kStandardList, selection - 1));
}

QString InstrumentLiveSource::ServiceTableName() const
{
    return ShortNameOf(m_state.currentServiceTable.get());
}

QString InstrumentLiveSource::CellNameTable() const
{
    return ShortNameOf(m_state.currentCellNameTable.get());
}

QString InstrumentLiveSource::DeviceSerialNumber() const
{
    return m_state.Info().SerialNumber();
}

QString InstrumentLiveSource::DeviceCalibrationDate() const
{
    const QDate date = m_state.Info().CalibrationDate();
    // A valid date is written as two-digit day, month and year. Otherwise the instrument's raw
    // date text is used unchanged.
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yy")) : m_state.Info().CalibrationDateText();
}

QString InstrumentLiveSource::DeviceFirmwareVersion() const
{
    return m_state.Info().FirmwareVersion();
}

LiveStateSource::Accessory InstrumentLiveSource::SelectedCable() const
{
    return AccessoryOf(m_state.currentCable.get(), m_state.cableSelection, m_state.cableName);
}

LiveStateSource::Accessory InstrumentLiveSource::SelectedAntenna() const
{
    return AccessoryOf(m_state.currentAntenna.get(), m_state.antennaSelection, m_state.antennaName);
}

} // namespace zev
