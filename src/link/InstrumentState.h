#pragma once

#include "config/ConfigItem.h"
#include "config/FieldValue.h"
#include "link/DeviceInfo.h"

#include <QDate>
#include <QTime>

#include <array>
#include <functional>
#include <map>
#include <memory>

namespace zev {

class InstrumentLink;
class Notifier;
class StatusPoll;

// A parameter of the instrument: its own descriptor and value element.
struct ParameterSlot {
    std::shared_ptr<FieldDescriptor> descriptor;
    std::unique_ptr<FieldValue> value;
    int decimals = 0;
};

// The low and high element of a ranged parameter.
struct LimitSlot {
    std::shared_ptr<FieldDescriptor> descriptor;
    std::unique_ptr<FieldValue> low;
    std::unique_ptr<FieldValue> high;
};

// One of the 20 setup slots ("SU_LIST?"): its name, date and time.
struct SetupSlot {
    QString name;
    QString date;
    QString time;
};

// The program's mirror of the connected instrument: identity, stored
// objects, selections, clock, setups, mode, measurement parameters and
// limits, hold, battery and memory.
class InstrumentState {
public:
    static constexpr int ListCount = 5;
    static constexpr int ListSize = 20;
    enum Mode { ModeUnknown = 0, ModeSpectrum = 1, ModeSafety = 2, ModeTime = 3, ModeUmts = 4 };

    InstrumentState();
    ~InstrumentState();

    DeviceInfo& Info() { return m_info; }
    const DeviceInfo& Info() const { return m_info; }

    // "CT_ANT_LST?" (0), "CT_CBL_LST?" (1), "CT_SRV_LST?" (2), "CT_CLN_LST?" (3), "CT_STN_LST?" (4).
    bool ParseStoredList(int list, const QString& answer);
    const ConfigItem* StoredObject(int list, int index) const;

    void ResetStatus();
    // A new connection knows no selection yet, so its first status poll
    // cannot see a switch of the antenna or cable.
    void ResetSelections();
    void ResetBatteryMemory();
    bool StateComplete() const;

    static int ModeFromKeyword(const QString& keyword);
    static QString ModeKeyword(int mode);

    // Parameter access for the bars and datasets.
    const FieldValue* Parameter(int label) const;
    const ParameterSlot* ParameterSlotFor(int label) const;
    const LimitSlot* Limit(int label) const;
    // Empties the parameter and limit maps; the parameters named in `keep`
    // stay as they are.
    void ClearParameters(std::initializer_list<int> keep = {});
    // Parses `answer` into a fresh slot for the label; false when it does not parse.
    bool SetParameter(int label, const FieldDescriptor& prototype, int decimals, const QString& answer);
    bool SetLimit(int label, const FieldDescriptor& prototype, const QString& answer);
    const std::map<int, ParameterSlot>& Parameters() const { return m_parameters; }
    const std::map<int, LimitSlot>& Limits() const { return m_limits; }

    // Status values (see the status poll).
    int powerSource = 0;      // 0 unknown, 1 battery, 2 external power
    int batteryLevel = -1;    // percent, -1 unknown
    int memoryLevel = -1;     // percent, -1 unknown
    QString axis;             // "X", "Y", "Z", "RSS", "SINGLE" or empty
    int antennaSelection = -1;
    std::unique_ptr<ConfigItem> currentAntenna;
    QString antennaName;
    int cableSelection = -1;
    std::unique_ptr<ConfigItem> currentCable;
    QString cableName;
    int serviceTableSelection = -1;
    std::unique_ptr<ConfigItem> currentServiceTable;
    int cellNameTableSelection = -1;
    std::unique_ptr<ConfigItem> currentCellNameTable;
    int holdState = 0;        // 0 unknown, 1 on, 2 off
    QDate instrumentDate;     // invalid when unknown
    QTime instrumentTime;     // invalid when unknown
    int standardSelection = -1;
    std::array<SetupSlot, 20> setups;
    int freeSetupCount = -1;
    int mode = ModeUnknown;
    bool statusPolled = false;

private:
    DeviceInfo m_info;
    std::array<std::array<std::unique_ptr<ConfigItem>, ListSize>, ListCount> m_lists;
    std::map<int, ParameterSlot> m_parameters;
    std::map<int, LimitSlot> m_limits;
};

// An object of the list's kind (0 antenna, 1 cable, 2 service table,
// 3 cell-name table, 4 standard) named by a list record "short,long", or nullptr.
std::unique_ptr<ConfigItem> ParseListObject(int list, const QStringList& fields);
// An object of the list's kind parsed from its whole instrument text, or nullptr.
std::unique_ptr<ConfigItem> ParseObjectText(int list, const QString& text);

} // namespace zev
