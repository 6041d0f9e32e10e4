/*
 * Builds files in the byte layout of the two older archive formats from a LegacyFile description,
 * so the legacy reader can be tested on real bytes. A Builder owns one ArchiveWriter and walks the
 * file's lists in a fixed order. Each list writes a count, then for each object a class tag, the
 * ignored object word and the object's elements. Class tags depend on shared state (m_classIndex
 * and m_mapCount), so objects and elements must be written in exactly the order a reader meets
 * them. BuildLegacyFile makes a fresh Builder for each call, so map indices start again for every
 * file.
 */
#include "LegacyArchiveWriter.h"

#include "config/ArchiveWriter.h"

#include <QHash>

namespace zev::test {
namespace {

constexpr int kRecordSize = 44;
constexpr std::uint32_t kObjectWord = 0x00010001u; // ignored by the reader
// Fixed filler word: written after each string element's value, and after each count in a list
// element's header.
constexpr std::uint32_t kElementWord = 0xDEADBEEFu;

class Builder {
public:
    explicit Builder(const LegacyFile& file) : m_file(file) {}

    QByteArray Build()
    {
        // The oldest layout starts directly with the first list count; leaving out the version
        // word also leaves out the cell-name list further down.
        if (m_file.hasVersionWord)
            m_archive.WriteUInt32(m_file.version);
        List(m_file.antennas, m_file.sensorClassName, [this](const LegacySensor& s) { Sensor(s); });
        List(m_file.cables, "CZEVCable", [this](const LegacyReceiver& r) { Receiver(r); });
        List(m_file.serviceTables, "CZEVServiceTable", [this](const LegacyServiceTable& t) { ServiceTable(t); });
        List(m_file.standards, "CZEVStandard", [this](const LegacyStandard& s) { Standard(s); });
        // Cell-name tables are written only when the version word has exactly this value; any
        // other version, or no version word, leaves out the whole list, including its count.
        if (m_file.hasVersionWord && m_file.version == 0x92FD7A03u)
            List(m_file.cellTables, "CZEVCellName", [this](const LegacyCellTable& t) { CellTable(t); });
        List(m_file.setups, "CZEVSetup", [this](const LegacySetup& s) { Setup(s); });
        QByteArray data = m_archive.TakeData();
        // The checksum is the XOR of every byte written so far, appended as one extra byte; for
        // example, data 0x01 0x03 gets 0x02.
        if (m_file.appendChecksum) {
            char sum = 0;
            for (char c : data)
                sum ^= c;
            data.append(sum);
        }
        return data;
    }

private:
    template <typename T, typename F>
    void List(const std::vector<T>& objects, const QByteArray& className, F write)
    {
        // The count is written even for an empty list, so every list takes at least its count's
        // bytes.
        m_archive.WriteCount(objects.size());
        for (const T& object : objects) {
            // Each object takes a map index, so the order of objects here also fixes the indices
            // that later references use.
            ClassTag(className, m_file.schema);
            m_archive.WriteUInt32(kObjectWord);
            write(object);
        }
    }

    // The object-record tag of the archive conventions, written here from
    // the layout rather than with the program's writer: the first object of
    // a class gets 0xFFFF, the schema, the name length and the name; later
    // ones 0x8000 | the class's map index. The class and every object take
    // one map index each, index 0 being the null object.
    void ClassTag(const QByteArray& className, std::uint16_t schema)
    {
        // Class names are compared as exact bytes, so the same class given two spellings gets two
        // new-class tags.
        const auto known = m_classIndex.constFind(className);
        if (known != m_classIndex.constEnd()) {
            m_archive.WriteUInt16(std::uint16_t(0x8000u | *known));
        } else {
            m_archive.WriteUInt16(0xFFFF);
            m_archive.WriteUInt16(schema);
            m_archive.WriteUInt16(std::uint16_t(className.size()));
            m_archive.WriteBytes(className);
            // The class takes the current index and the increment below gives its first object the
            // next one. Starting from 1, the first class is 1 and its object 2, and the next new
            // class gets 3.
            m_classIndex.insert(className, m_mapCount++);
        }
        // Runs for both branches: every object, whether it opens a class or refers to one, takes
        // one map index.
        ++m_mapCount;
    }

    // The start of an element: its class tag when elements are object
    // records, then its name.
    void ElementStart(const QByteArray& className, const char* name)
    {
        // Without element tags an element starts directly with its name. With them, each element
        // also takes map indices, which shifts every later object's index.
        if (m_file.elementClassTags)
            ClassTag(className, m_file.elementSchema);
        String(QString::fromLatin1(name));
    }

    void String(const QString& text)
    {
        // The same flag covers every string in the file: element names, values and the unit text
        // of double elements.
        if (m_file.wideStrings)
            m_archive.WriteWideString(text);
        else
            m_archive.WriteString8(text.toLatin1());
    }

    void StringElement(const char* name, const QString& value)
    {
        // The element's value comes right after its name, then the filler word.
        ElementStart(m_file.stringElementClassName, name);
        String(value);
        m_archive.WriteUInt32(kElementWord);
    }

    void DateElement(const char* name, const LegacyDate& date, const QByteArray& className = "CZEVObjectDateElement")
    {
        // The status from LegacyDate is written as given, so the tests can store invalid or null
        // dates. Setup's Time passes its own class name, so it gets a separate class and map
        // index.
        ElementStart(className, name);
        m_archive.WriteInt32(date.status);
        m_archive.WriteDouble(date.oleDate);
    }

    void EnumElement(const char* name, std::int32_t index)
    {
        ElementStart(m_file.enumElementClassName, name);
        m_archive.WriteInt32(index);
    }

    void DoubleElement(const char* name, double value)
    {
        // The value is followed by three fixed fields that are the same for every double element:
        // -1.0, 1e9 and the text "dBm".
        ElementStart("CZEVObjectDoubleElement", name);
        m_archive.WriteDouble(value);
        m_archive.WriteDouble(-1.0);
        m_archive.WriteDouble(1e9);
        String(QStringLiteral("dBm"));
    }

    // Records in use first, then spare records filled with garbage.
    void ListElement(const char* name, const std::vector<QByteArray>& records, int spare,
                     const QByteArray& className = "CZEVObjectListElement")
    {
        ElementStart(className, name);
        // The header has the total record count (in use plus spare), the filler, the in-use count
        // and the filler again. For example, three points with two spare give 5, then 3, then
        // three records, then two records of 0xA5 bytes.
        const auto count = std::uint32_t(records.size() + std::size_t(spare));
        m_archive.WriteUInt32(count);
        m_archive.WriteUInt32(kElementWord);
        m_archive.WriteUInt32(std::uint32_t(records.size()));
        m_archive.WriteUInt32(kElementWord);
        for (const QByteArray& record : records)
            m_archive.WriteBytes(record);
        for (int i = 0; i < spare; ++i)
            m_archive.WriteBytes(QByteArray(kRecordSize, char(0xA5)));
    }

    // A record is always kRecordSize bytes: the doubles in order, then the text bytes with no
    // length prefix, then zero padding to the full size.
    static QByteArray Record(std::initializer_list<double> doubles, const QByteArray& text = QByteArray())
    {
        ArchiveWriter record;
        for (double d : doubles)
            record.WriteDouble(d);
        record.WriteBytes(text);
        QByteArray bytes = record.TakeData();
        bytes.append(QByteArray(kRecordSize - bytes.size(), '\0'));
        return bytes;
    }

    void Names(const QString& shortName, const QString& longName)
    {
        StringElement("ShortName", shortName);
        StringElement("LongName", longName);
    }

    // Elements are written in a fixed order that the reader expects. The two reserved strings are
    // constant and do not depend on the input.
    void Receiver(const LegacyReceiver& r)
    {
        Names(r.shortName, r.longName);
        StringElement("Manufacturer", r.manufacturer);
        StringElement("DeviceName", r.deviceName);
        StringElement("TypeNo", r.typeNo);
        StringElement("SerialNo", r.serialNo);
        DateElement("CalibrationDate", r.calibrationDate);
        StringElement("Reserved1", QStringLiteral("  unused  "));
        StringElement("Reserved2", QString());
        std::vector<QByteArray> records;
        for (const auto& [frequency, factor] : r.points)
            records.push_back(Record({frequency, factor}));
        ListElement("Points", records, r.spareRecords);
    }

    // A sensor is a full receiver record followed by two enum elements and one double element.
    void Sensor(const LegacySensor& s)
    {
        Receiver(s.receiver);
        EnumElement("Property", s.property);
        DoubleElement("MNOL", s.mnol);
        EnumElement("Channels", s.channels);
    }

    void Standard(const LegacyStandard& s)
    {
        Names(s.shortName, s.longName);
        // E curve first, then H curve, each as its own list element with no spare records.
        for (const auto* curve : {&s.eField, &s.hField}) {
            std::vector<QByteArray> records;
            for (const auto& p : *curve)
                records.push_back(Record({p[0], p[1], p[2]}));
            ListElement("Curve", records, 0);
        }
    }

    void ServiceTable(const LegacyServiceTable& t)
    {
        Names(t.shortName, t.longName);
        std::vector<QByteArray> records;
        for (const auto& [lower, upper, name] : t.entries)
            records.push_back(Record({lower, upper}, name));
        // Service tables always carry two spare records after their entries.
        ListElement("Entries", records, 2, "CZEVObjectServiceListElement");
    }

    void CellTable(const LegacyCellTable& t)
    {
        Names(t.shortName, t.longName);
        std::vector<QByteArray> records;
        // The cell code is written as the record's only double, followed by the name bytes.
        for (const auto& [code, name] : t.cells)
            records.push_back(Record({code}, name));
        ListElement("Cells", records, 0, "CZEVObjectCellNameListElement");
    }

    void Setup(const LegacySetup& s)
    {
        // A setup has no short or long name; it starts directly with its Name string element.
        StringElement("Name", s.name);
        DateElement("Date", s.date);
        DateElement("Time", s.time, "CZEVObjectTimeElement");
        StringElement("Data", s.data);
    }

    // Held by reference, so the LegacyFile must outlive the Builder; BuildLegacyFile keeps both
    // alive only for the one call.
    const LegacyFile& m_file;
    ArchiveWriter m_archive;
    QHash<QByteArray, std::uint16_t> m_classIndex;
    std::uint16_t m_mapCount = 1;
};

} // namespace

QByteArray BuildLegacyFile(const LegacyFile& file)
{
    // The Builder is a temporary, so class indices never carry over from one file to the next.
    return Builder(file).Build();
}

} // namespace zev::test
