// zevpc-cli device info / device state: identity and the whole instrument mirror.
#include "CliCommand.h"
#include "CliDeviceSession.h"

#include "core/Hints.h"
#include "link/InstrumentState.h"
#include "link/ParameterTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zev::cli {
namespace {

QJsonObject InfoJson(const DeviceInfo& info)
{
    return QJsonObject{
        {"deviceType", info.DeviceType()},
        {"serialNumber", info.SerialNumber()},
        {"identification", info.IdentificationNumber()},
        {"firmware", info.FirmwareVersion()},
        {"calibrationDate", info.CalibrationDateText()},
    };
}

QJsonObject StateJson(const InstrumentState& s)
{
    // Labels of values in the measured quantity's unit name that unit.
    const FieldValue* unitValue = s.Parameter(labels::Unit);
    // Without a Unit parameter, unit is empty and "%s" is simply removed from the labels.
    const QString unit = unitValue ? unitValue->ToText() : QString();
    auto label = [&unit](const FieldDescriptor& d) { return QString(d.Label()).replace(QLatin1String("%s"), unit); };
    QJsonObject parameters;
    for (const auto& [number, slot] : s.Parameters())
        parameters.insert(label(*slot.descriptor), slot.value->ToText());
    QJsonObject limits;
    for (const auto& [number, slot] : s.Limits())
        limits.insert(label(*slot.descriptor), QJsonArray{slot.low->ToText(), slot.high->ToText()});
    QJsonArray lists;
    // A fixed grid of ListCount lists by ListSize slots. An empty slot is a JSON null, so
    // positions are kept.
    for (int list = 0; list < InstrumentState::ListCount; ++list) {
        QJsonArray entries;
        for (int i = 0; i < InstrumentState::ListSize; ++i) {
            const ConfigItem* item = s.StoredObject(list, i);
            entries.append(item ? QJsonValue(item->ShortName().Text()) : QJsonValue());
        }
        lists.append(entries);
    }
    QJsonArray setups;
    for (const SetupSlot& setup : s.setups)
        setups.append(setup.name);
    auto name = [](const std::unique_ptr<ConfigItem>& item) {
        return item ? QJsonValue(item->ShortName().Text()) : QJsonValue();
    };
    return QJsonObject{
        {"mode", InstrumentState::ModeKeyword(s.mode)},
        {"complete", s.StateComplete()},
        {"powerSource", s.powerSource == 1 ? "BATTERY" : s.powerSource == 2 ? "PWR_LINE" : "unknown"},
        {"batteryLevel", s.batteryLevel},
        {"memoryLevel", s.memoryLevel},
        {"axis", s.axis},
        {"hold", s.holdState == 1 ? "ON" : s.holdState == 2 ? "OFF" : "unknown"},
        {"date", s.instrumentDate.toString(Qt::ISODate)},
        {"time", s.instrumentTime.toString(Qt::ISODate)},
        {"standardSelection", s.standardSelection},
        {"freeSetups", s.freeSetupCount},
        {"setups", setups},
        {"antennaSelection", s.antennaSelection},
        {"antenna", name(s.currentAntenna)},
        {"cableSelection", s.cableSelection},
        {"cable", name(s.currentCable)},
        {"serviceTableSelection", s.serviceTableSelection},
        {"serviceTable", name(s.currentServiceTable)},
        {"cellNameTableSelection", s.cellNameTableSelection},
        {"cellNameTable", name(s.currentCellNameTable)},
        {"storedLists", lists},
        {"parameters", parameters},
        {"limits", limits},
    };
}

void PrintJsonAsText(const QJsonObject& object, const QString& indent = QString())
{
    // Nested objects recurse with two more spaces of indent. Arrays print as one compact JSON
    // line; other values print as text, where null prints as an empty value.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isObject()) {
            PrintOut(indent + it.key() + QLatin1Char(':'));
            PrintJsonAsText(it->toObject(), indent + QStringLiteral("  "));
        } else if (it->isArray()) {
            PrintOut(indent + it.key() + QStringLiteral(": ")
                     + QString::fromUtf8(QJsonDocument(it->toArray()).toJson(QJsonDocument::Compact)));
        } else {
            PrintOut(indent + it.key() + QStringLiteral(": ") + it->toVariant().toString());
        }
    }
}

void Print(const QJsonObject& object, bool json)
{
    if (json)
        PrintOut(QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented)).trimmed());
    else
        PrintJsonAsText(object);
}

int RunInfo(const QStringList& args)
{
    QStringList arguments = args;
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    CliDeviceSession session(arguments);
    // Any argument still present after the session is constructed counts as unexpected.
    if (!arguments.isEmpty()) {
        UsageError(QStringLiteral("unexpected argument '%1'").arg(arguments[0]));
        return ExitUsage;
    }
    if (!session.Connect())
        return ExitFailure;
    // The identity is copied out before disconnecting, and printing happens afterwards.
    const QJsonObject info = InfoJson(session.Session().State().Info());
    session.Session().Connect().DisconnectAndWait();
    Print(info, json);
    return ExitOk;
}

int RunState(const QStringList& args)
{
    QStringList arguments = args;
    const bool json = arguments.removeAll(QStringLiteral("--json")) > 0;
    CliDeviceSession session(arguments);
    if (!arguments.isEmpty()) {
        UsageError(QStringLiteral("unexpected argument '%1'").arg(arguments[0]));
        return ExitUsage;
    }
    if (!session.Connect())
        return ExitFailure;
    InstrumentSession& s = session.Session();
    // The refresh and the status poll run as one sequence; its end releases
    // the link, so the mirror is taken as the sequence ends.
    QJsonObject state;
    bool ended = false;
    QObject::connect(&s.Notify(), &Notifier::notified, [&](int code, void*) {
        // ended ensures that only the first sequence end takes the snapshot. It also serves as the
        // stop condition for RunUntil.
        if (code == HINT_SEQUENCE_END && !ended) {
            ended = true;
            state = StateJson(s.State());
            state.insert("device", InfoJson(s.State().Info()));
        }
    });
    // Either a refused Refresh or no sequence end within 60000 ms gives the internal-error message
    // and ExitFailure.
    if (!s.Connect().Refresh(true) || !InstrumentSession::RunUntil([&] { return ended; }, 60000)) {
        PrintError(QStringLiteral("Unable to continue current task due to an internal error."));
        return ExitFailure;
    }
    Print(state, json);
    // The state is printed even when incomplete, but then the exit code is ExitFailure.
    return state.value("complete").toBool() ? ExitOk : ExitFailure;
}

const CliRegistrar infoRegistrar({{QStringLiteral("device"), QStringLiteral("info")},
                                  QStringLiteral("Connects with the set-up sequence and prints the instrument's identity and firmware."),
                                  QStringLiteral("[--port PATH] [--json]"), RunInfo});
const CliRegistrar stateRegistrar({{QStringLiteral("device"), QStringLiteral("state")},
                                   QStringLiteral("Reads the whole instrument state (refresh and status poll) and prints it."),
                                   QStringLiteral("[--port PATH] [--json]"), RunState});

} // namespace
} // namespace zev::cli
