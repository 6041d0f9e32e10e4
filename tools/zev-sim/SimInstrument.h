#pragma once

#include "SimOptions.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// One command as the instrument received it.
struct SimRequest {
    QString name;       // upper case, without a leading ';'
    QString parameters; // text after the first blank, as sent
    bool query = false;
};

// What a handler decides: an answer for a query, or an error code.
struct SimReply {
    std::optional<QString> answer;
    int error = 0;
};

// A reply carrying an answer text, and a refusal with an instrument error code.
inline SimReply Answer(const QString& text)
{
    SimReply reply;
    reply.answer = text;
    return reply;
}

inline SimReply Error(int code)
{
    SimReply reply;
    reply.error = code;
    return reply;
}

// The instrument's command interpreter: its state, its handlers and the
// faults it has been told to inject.
class SimInstrument {
public:
    using Handler = std::function<SimReply(const SimRequest&)>;

    explicit SimInstrument(const SimOptions& options);

    // Handles one received line (without the terminator). Returns the bytes
    // to send back, or nothing.
    std::optional<QByteArray> Process(const QByteArray& line);

    void Register(const QString& name, Handler handler);

    // A gate sees every command the interpreter is about to handle and may
    // refuse it with an error code (0 lets it through), for instrument
    // states that reject most commands, such as a running range search.
    using Gate = std::function<int(const SimRequest&)>;
    void AddGate(Gate gate) { m_gates.push_back(std::move(gate)); }

    const SimOptions& Options() const { return m_options; }
    int CommandCount() const { return m_commandCount; }

    // Instrument state shared by the handler families.
    bool remote = false;
    int baud = 115200;
    QString mode = QStringLiteral("SPECTRUM");
    QHash<QString, QString> store; // generic setting/query pairs, keyed by name

private:
    static SimRequest Parse(const QByteArray& line);
    std::optional<QString> Dispatch(const SimRequest& request);
    bool InjectFault(const SimRequest& request);
    static bool AllowedWithoutRemote(const QString& name);

    SimOptions m_options;
    QHash<QString, Handler> m_handlers;
    std::vector<Gate> m_gates;
    int m_lastError = 0;
    int m_commandCount = 0;
};

// Handler families; each file registers its own commands.
void RegisterDeviceCommands(SimInstrument& instrument);
