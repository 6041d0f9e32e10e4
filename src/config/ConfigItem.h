#pragma once

#include "config/ConfigTableType.h"
#include "config/FieldValue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace zev {

class ArchiveReader;
class ArchiveWriter;

// Which lists an object's table view shows.
struct TableLayout {
    bool hasList = false;
    bool hasSecondList = false;
};

// A row of the configuration status list: an object that cannot be sent to
// the instrument, because a list is too short or (when `reason` is set) a
// text would break the instrument's command.
struct MinSizeRow {
    QString tableLabel; // "Antenna", "Standard (H-Field)", ...
    QString name;       // the object's long name (a setup's Name)
    int entries = 0;
    int minimum = 0;
    QString reason;     // empty for a list that is too short
};

// One configuration object of the instrument: antenna, cable, standard,
// service table, cell-name table or setup. It is built from typed fields and
// knows its instrument text (ParseText/FormatText) and its file record
// (Serialize).
class ConfigItem {
public:
    virtual ~ConfigItem() = default;

    // A deep copy; the device position starts at 0.
    virtual std::unique_ptr<ConfigItem> Clone() const = 0;
    // Fills the object from the tokens of its instrument text. On failure the
    // lists are emptied and the caller discards the object.
    virtual bool ParseText(const QStringList& tokens) = 0;
    virtual void Serialize(ArchiveWriter& archive) const = 0;
    // Reads the file record; `maxEntries` limits are enforced with BadIndex.
    virtual void Serialize(ArchiveReader& archive) = 0;
    virtual QString FormatText() const = 0;
    virtual TableLayout GetTableLayout() const = 0;
    virtual ConfigTableType TableType() const = 0;

    // The head fields in text and file order (what the property grid shows).
    virtual QList<FieldValue*> HeadFields() = 0;
    QList<const FieldValue*> HeadFields() const;
    // The name that must be unique within a table: the long name, or the
    // Name of a setup.
    virtual TextValue& UniqueName() = 0;
    const TextValue& UniqueName() const { return const_cast<ConfigItem*>(this)->UniqueName(); }

    TextValue& ShortName() { return m_shortName; }
    const TextValue& ShortName() const { return m_shortName; }

protected:
    explicit ConfigItem(const FieldDescriptor* shortNameDescriptor) : m_shortName(shortNameDescriptor) {}
    ConfigItem(const ConfigItem&) = default;
    ConfigItem& operator=(const ConfigItem&) = default;

    TextValue m_shortName;
};

// An object with a long name, a device slot and one or two entry lists.
class ListConfigItem : public ConfigItem {
public:
    TextValue& LongName() { return m_longName; }
    const TextValue& LongName() const { return m_longName; }
    TextValue& UniqueName() override { return m_longName; }

    // 0 = none, 1..20 = the instrument slot the object was read from.
    int DevicePosition() const { return m_devicePosition; }
    void SetDevicePosition(int position) { m_devicePosition = position; }

    virtual int MinEntries() const = 0;
    virtual int MaxEntries() const = 0;
    virtual int ListCount() const { return 1; }
    virtual int EntryCount(int list = 0) const = 0;
    virtual QList<FieldValue*> EntryFields(int row, int list = 0) = 0;
    QList<const FieldValue*> EntryFields(int row, int list = 0) const;
    // Appends an entry with default values and returns its row.
    virtual int AppendEntry(int list = 0) = 0;
    virtual void DeleteEntries(const QList<int>& rows, int list = 0) = 0;
    virtual QStringList EntryColumnLabels(int list = 0) const = 0;
    // Adds rows of a table import: `tokens` holds the columns of each row in
    // field order; values may carry their column's unit with a prefix
    // ("100 kHz", "3 dB", "28 kV/m"). Rows that fail a check are skipped.
    // Returns the number of rows added.
    virtual int ImportEntries(const QStringList& tokens, int list = 0) = 0;
    // Adds a status row for every list shorter than MinEntries; true when
    // the object can be sent to the instrument.
    virtual bool CheckMinSize(std::vector<MinSizeRow>& rows) const;

protected:
    ListConfigItem(const FieldDescriptor* shortNameDescriptor, const FieldDescriptor* longNameDescriptor)
        : ConfigItem(shortNameDescriptor), m_longName(longNameDescriptor) {}
    ListConfigItem(const ListConfigItem& other);
    ListConfigItem& operator=(const ListConfigItem&) = default;

    // The status label of list `list` ("Antenna", "Standard (E-Field)", ...).
    virtual QString StatusLabel(int list) const = 0;

    TextValue m_longName;
    int m_devicePosition = 0;
};

// An ordered table of owned objects of one kind.
using ConfigTable = std::vector<std::unique_ptr<ConfigItem>>;
using ConfigTables = std::array<ConfigTable, kConfigTableCount>;

// The long-name descriptor shared by every list object.
const FieldDescriptor& LongNameDescriptor();

// A default object of a table (defaults of a new item, today's date where
// the object carries a calibration date).
std::unique_ptr<ConfigItem> CreateConfigItem(ConfigTableType type);

} // namespace zev
