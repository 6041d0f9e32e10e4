/*
 * Defines the field descriptors of dataset parameters, header elements and record flags, and the
 * helpers that create, label, read and copy values of them. The parameter and header descriptors
 * are built once into a constant static hash keyed by label number, which DatasetElement looks up.
 * The flag descriptors live in their own statics outside that hash. Most keyword lists use the
 * same strings as keywords and labels; the unit list instead pairs ASCII keywords with display
 * labels. ReadElement and CopyFieldValue work on values that MakeFieldValue creates from these
 * descriptors.
 */
#include "data/DatasetElements.h"

#include "config/ArchiveReader.h"
#include "config/FieldValueFactory.h"
#include "data/ColorValue.h"
#include "data/DatasetLabels.h"

#include <QHash>

namespace zev {
namespace {

// The two lists are parallel by position: the n-th keyword is stored and the n-th label shown, so
// index 3 is stored as dBuV and shown as dBµV.
const QString kUnitKeywords = QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A");
const QString kUnitLabels =
    QStringLiteral("dBm,dBV,dBmV,dB\u00B5V,dBV/m,dBmV/m,dB\u00B5V/m,dBA/m,V/m,A/m,W/m\u00B2,W/cm\u00B2,%,mA");

// Keywords double as labels. A non-empty unit makes the unit fixed, so ElementLabel does not put
// the dataset's unit in its place.
FieldDescriptor Keywords(const char* label, const QString& keywords, QString unit = QString())
{
    FieldDescriptor d = FieldDescriptor::MakeEnum(QLatin1String(label), keywords, keywords);
    if (!unit.isEmpty()) {
        d.unitMode = UnitMode::Fixed;
        d.unit = std::move(unit);
    }
    return d;
}

// A 32-bit number in the unit of the dataset.
FieldDescriptor DatasetUnitNumber(const char* label)
{
    FieldDescriptor d = FieldDescriptor::MakeReal(QLatin1String(label));
    // Caller mode makes ElementLabel fill the label's %s with the dataset's unit keyword.
    d.unitMode = UnitMode::Caller;
    return d;
}

// Builds 60, 120 and so on up to 1800: thirty keywords in steps of one minute.
QString AverageTimeKeywords()
{
    QStringList keywords;
    for (int seconds = 60; seconds <= 1800; seconds += 60)
        keywords.append(QString::number(seconds));
    return keywords.join(QLatin1Char(','));
}

QHash<int, FieldDescriptor> BuildElements()
{
    using D = FieldDescriptor;
    QHash<int, FieldDescriptor> e;
    e.insert(label::Sub, D::MakeInteger(QStringLiteral("Sub"), 1, 32767));
    e.insert(label::DatasetType, Keywords("Dataset Type", QStringLiteral("SPEC,TAB,LIST,VAL,UTAB")));
    e.insert(label::StoreMode, Keywords("Store Mode", QStringLiteral("MAN,C_FIRST,C_ALL,AUTO_N,AUTO_S,AUTO_A")));
    e.insert(label::Date, D::MakeDate(QStringLiteral("Date")));
    e.insert(label::Time, D::MakeTime(QStringLiteral("Time")));
    e.insert(label::Fmin, D::MakeFrequency(QStringLiteral("Fmin [%s]")));
    e.insert(label::Fmax, D::MakeFrequency(QStringLiteral("Fmax [%s]")));
    e.insert(label::Fcent, D::MakeFrequency(QStringLiteral("Fcent [%s]")));
    e.insert(label::Rbw, D::MakeReal(QStringLiteral("RBW [%s]"), QStringLiteral("Hz")));
    e.insert(label::MeasRange, DatasetUnitNumber("Meas. Range [%s]"));
    {
        // Unit is the only list whose labels differ from its keywords, so it is built directly
        // rather than through Keywords.
        D unit = D::MakeEnum(QStringLiteral("Unit"), kUnitKeywords, kUnitLabels);
        e.insert(label::Unit, unit);
    }
    e.insert(label::ResultType, Keywords("Result Type", QStringLiteral("ACT,AVG,MAX,MAX_AVG,SAVG")));
    e.insert(label::Detector, Keywords("Detector", QStringLiteral("RMS,PEAK")));
    e.insert(label::AverageType, Keywords("Average Type", QStringLiteral("NUMBER,TIME")));
    e.insert(label::AverageTime, Keywords("Average Time [%s]", AverageTimeKeywords(), QStringLiteral("s")));
    e.insert(label::NumberOfAverages, Keywords("Number of Averages", QStringLiteral("4,8,16,32,64")));
    // Has the same label text as AverageTime but a different keyword list, and is kept under its
    // own label number.
    e.insert(label::ListAverageTime,
             Keywords("Average Time [%s]",
                      QStringLiteral("0.96,1.2,2.4,3.6,6,12,18,30,60,120,180,300,360,600,900,1200,1800"),
                      QStringLiteral("s")));
    // These lists match AverageFlagElement and OverdriveFlagElement, so legacy values read through
    // the table give indexes that fit the flag constants.
    e.insert(label::AverageFlag, Keywords("Average Flag", QStringLiteral("AV,OK")));
    e.insert(label::OverdriveFlag, Keywords("Overdrive Flag", QStringLiteral("OV,OK,MAX_OV")));
    e.insert(label::NoiseThresholdFactor,
             Keywords("Noise Threshold Factor [%s]", QStringLiteral("0,3,6,10,15,20"), QStringLiteral("dB")));
    e.insert(label::NoiseThreshold, Keywords("Noise Threshold", QStringLiteral("ON,OFF")));
    e.insert(label::Threshold, DatasetUnitNumber("Threshold [%s]"));
    e.insert(label::YScaleRef, DatasetUnitNumber("Y-Scale Ref [%s]"));
    e.insert(label::YScaleRange, Keywords("Y-Scale Range [%s]", QStringLiteral("20,40,60,80,100"), QStringLiteral("dB")));
    e.insert(label::ObservationTime, Keywords("Observation Time [%s]",
                                              QStringLiteral("60,120,180,300,360,600,1200,1800,3000,3600"),
                                              QStringLiteral("s")));
    e.insert(label::Display, Keywords("Display", QStringLiteral("DETAIL,CONDENSED")));
    e.insert(label::DisplayType, Keywords("Display Type", QStringLiteral("NUM,GRAPH,BOTH")));
    e.insert(label::UmtsDisplay,
             Keywords("UMTS Display", QStringLiteral("TABLE_NORMAL,TABLE_RATIO,BARS,NUM,GRAPH,BOTH")));
    e.insert(label::DemodAlgorithm, Keywords("Selection of Demod. Algorithm", QStringLiteral("FAST,SENSITIVE")));
    e.insert(label::Column, Keywords("Column", QStringLiteral("CODE,VALUE,MAX_VALUE,CELL")));
    e.insert(label::ExtrPolFactor, D::MakeReal(QStringLiteral("Extr. Pol Factor")));
    e.insert(label::ExtrPol, Keywords("Extr. Pol", QStringLiteral("ON,OFF")));
    e.insert(label::GraphContent, Keywords("Graph Content", QStringLiteral("VALUE,MAX_VALUE")));
    e.insert(label::Axis, Keywords("Axis", QStringLiteral("X,Y,Z,RSS,SINGLE")));
    e.insert(label::StandardName, D::MakeText(QStringLiteral("Standard Name"), 10));
    e.insert(label::ServiceTableName, D::MakeText(QStringLiteral("Service Table Name"), 15));
    e.insert(label::CellNameTable, D::MakeText(QStringLiteral("Cell Name Table"), 15));
    e.insert(label::Comment, D::MakeText(QStringLiteral("Comment"), 40));
    e.insert(label::DeviceSerial, D::MakeText(QStringLiteral("Device Serial No."), 15));
    e.insert(label::DeviceCalibrationDate, D::MakeDate(QStringLiteral("Device Calibration Date")));
    // The firmware version is kept as the instrument wrote it.
    e.insert(label::DeviceFirmware, D::MakeText(QStringLiteral("Device Firmware Version"), -1));
    e.insert(label::CableName, D::MakeText(QStringLiteral("Cable Name"), 10));
    e.insert(label::CableSerial, D::MakeText(QStringLiteral("Cable Serial No."), 15));
    e.insert(label::CableCalibrationDate, D::MakeDate(QStringLiteral("Cable Calibration Date")));
    e.insert(label::AntennaName, D::MakeText(QStringLiteral("Antenna Name"), 10));
    e.insert(label::AntennaSerial, D::MakeText(QStringLiteral("Antenna Serial No."), 15));
    e.insert(label::AntennaCalibrationDate, D::MakeDate(QStringLiteral("Antenna Calibration Date")));
    return e;
}

const QHash<int, FieldDescriptor>& Elements()
{
    // Built on the first call. The local static is initialised only once, even when first calls
    // run concurrently, and references into it stay valid for the rest of the program.
    static const QHash<int, FieldDescriptor> elements = BuildElements();
    return elements;
}

} // namespace

const FieldDescriptor& AverageFlagElement()
{
    static const FieldDescriptor d = Keywords("Average Flag", QStringLiteral("AV,OK"));
    return d;
}

const FieldDescriptor& OverdriveFlagElement()
{
    static const FieldDescriptor d = Keywords("Overdrive Flag", QStringLiteral("OV,OK,MAX_OV"));
    return d;
}

// The record list stops at OK and has no MAX_OV, so index 2 is invalid here.
const FieldDescriptor& RecordOverdriveFlagElement()
{
    static const FieldDescriptor d = Keywords("Overdrive Flag", QStringLiteral("OV,OK"));
    return d;
}

const FieldDescriptor& NoiseFlagElement()
{
    static const FieldDescriptor d = Keywords("Noise Flag", QStringLiteral("UNCHECKED,LOW,OK"));
    return d;
}

const FieldDescriptor& SelectedElement()
{
    static const FieldDescriptor d = Keywords("Selected", QStringLiteral("Yes,No"));
    return d;
}

const FieldDescriptor* DatasetElement(int label)
{
    const auto& elements = Elements();
    const auto it = elements.constFind(label);
    // The returned pointer refers into the constant static hash and stays valid for the rest of
    // the program.
    return it == elements.constEnd() ? nullptr : &*it;
}

std::unique_ptr<FieldValue> MakeFieldValue(const FieldDescriptor* descriptor)
{
    // The descriptor is dereferenced, so it must not be null; the colour kind is built here and
    // every other kind goes to CreateFieldValue.
    if (descriptor->kind == kColorFieldKind)
        return std::make_unique<ColorValue>(descriptor);
    return CreateFieldValue(descriptor);
}

QString ElementLabel(const FieldDescriptor& descriptor, const QString& datasetUnit)
{
    if (descriptor.unitMode != UnitMode::Caller)
        return descriptor.Label();
    // For example, Threshold [%s] with dataset unit dBuV/m becomes Threshold [dBuV/m].
    QString text = descriptor.labelFormat;
    return text.replace(QLatin1String("%s"), datasetUnit);
}

void ReadElement(FieldValue& value, ArchiveReader& archive)
{
    value.Serialize(archive);
    // The check runs after reading, so the reader has already moved past a bad index when this
    // throws.
    if (value.Kind() == FieldKind::Enum && !static_cast<const EnumValue&>(value).IsValid())
        throw ArchiveError(ArchiveError::Cause::BadIndex, QStringLiteral("keyword index of %1").arg(value.Label()));
}

bool CopyFieldValue(const FieldValue& from, FieldValue& to)
{
    // Extracts a double from the two numeric kinds and returns false for every other kind.
    const auto number = [](const FieldValue& value, double& out) {
        if (value.Kind() == FieldKind::Real) {
            out = static_cast<const RealValue&>(value).Value();
            return true;
        }
        if (value.Kind() == FieldKind::Frequency) {
            out = static_cast<const FrequencyValue&>(value).Value();
            return true;
        }
        return false;
    };
    // A numeric source whose target is neither numeric kind falls through to the text copy below.
    double value = 0.0;
    if (number(from, value)) {
        // Frequency to Real narrows to float: 123456789 becomes 123456792.
        if (to.Kind() == FieldKind::Real) {
            static_cast<RealValue&>(to).SetValue(float(value));
            return true;
        }
        if (to.Kind() == FieldKind::Frequency) {
            static_cast<FrequencyValue&>(to).SetValue(value);
            return true;
        }
    }
    // Keywords, dates, times and texts have exact text forms.
    return to.SetFromText(from.ToText());
}

} // namespace zev
