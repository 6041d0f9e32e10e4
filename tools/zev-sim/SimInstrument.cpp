/*
 * Interprets each received text line as an instrument command and builds the reply bytes. Process
 * parses the line and counts it. It then applies the silent, garbage and injected-error faults
 * from the options, and passes the rest to Dispatch. Dispatch checks the command table, the remote
 * state and the registered gates, then calls a handler or falls back to the generic setting store.
 * RegisterDeviceCommands registers first and each extension after it, so a later registration of
 * the same name replaces the earlier one.
 */
#include "SimInstrument.h"

#include "SimExtension.h"

#include "link/CommandNames.h"

namespace {

constexpr int kWrongCommand = 401;
constexpr int kNotSupportedInMode = 413;
constexpr int kRemoteNotActivated = 412;

bool IsKnownName(const QString& name)
{
    const QByteArray latin = name.toLatin1();
    // Table entries may be spelled with a leading ';', so both spellings count as known.
    return zev::cmd::Find(latin.constData()) != nullptr
        || zev::cmd::Find((QByteArray(";") + latin).constData()) != nullptr;
}

} // namespace

SimInstrument::SimInstrument(const SimOptions& options) : m_options(options)
{
    baud = options.baud;
    // Preset answers are keyed without '?', which is how the generic store looks queries up.
    for (auto it = options.answers.begin(); it != options.answers.end(); ++it)
        store.insert(it.key(), it.value());
    RegisterDeviceCommands(*this);
    for (const SimExtension& extension : SimExtensions()) {
        if (extension.registerCommands)
            extension.registerCommands(*this);
    }
}

void SimInstrument::Register(const QString& name, Handler handler)
{
    m_handlers.insert(name, std::move(handler));
}

SimRequest SimInstrument::Parse(const QByteArray& line)
{
    SimRequest request;
    const QString text = QString::fromLatin1(line).trimmed();
    const qsizetype blank = text.indexOf(QLatin1Char(' '));
    // Only the first blank splits: " dl_data? 3,2 " gives name DL_DATA?, parameters "3,2", query
    // true.
    request.name = (blank < 0 ? text : text.left(blank)).toUpper();
    request.parameters = blank < 0 ? QString() : text.mid(blank + 1);
    request.query = request.name.endsWith(QLatin1Char('?'));
    return request;
}

std::optional<QByteArray> SimInstrument::Process(const QByteArray& line)
{
    const SimRequest request = Parse(line);
    // Blank lines are ignored and not counted.
    if (request.name.isEmpty())
        return std::nullopt;
    ++m_commandCount;

    std::optional<QString> answer;
    if (m_options.silent.contains(request.name)) {
        // Silence: the command is lost on the line, nothing happens.
    } else if (request.name == QLatin1String("ERROR?")) {
        answer = QString::number(m_lastError);
    } else if (!InjectFault(request)) {
        answer = Dispatch(request);
    }
    if (!answer)
        return std::nullopt;
    if (m_options.garbage.contains(request.name))
        answer = QStringLiteral("#?%&garbage!");
    return answer->toLatin1() + ';';
}

// Returns true when a fault took the command over.
bool SimInstrument::InjectFault(const SimRequest& request)
{
    auto error = m_options.errors.find(request.name);
    if (error != m_options.errors.end() && error->skip > 0) {
        --error->skip;
        return false;
    }
    // times 0 fails on every run. A positive count runs down, and when it reaches zero it becomes
    // -1, so later runs pass. With times 2 and skip 1, run one passes, runs two and three fail,
    // and the rest pass.
    if (error != m_options.errors.end() && error->times >= 0) {
        m_lastError = error->code;
        if (error->times > 0 && --error->times == 0)
            error->times = -1; // used up
        return true;
    }
    return false;
}

bool SimInstrument::AllowedWithoutRemote(const QString& name)
{
    return name == QLatin1String("REMOTE") || name == QLatin1String("REMOTE?")
        || name == QLatin1String("BAUD") || name == QLatin1String("DEV_ID?")
        || name == QLatin1String("DEV_INFO?");
}

std::optional<QString> SimInstrument::Dispatch(const SimRequest& request)
{
    if (!IsKnownName(request.name)) {
        m_lastError = kWrongCommand;
        return std::nullopt;
    }
    if (!remote && !AllowedWithoutRemote(request.name)) {
        m_lastError = kRemoteNotActivated;
        return std::nullopt;
    }
    for (const Gate& gate : m_gates) {
        if (const int refused = gate(request)) {
            m_lastError = refused;
            return std::nullopt;
        }
    }
    SimReply reply;
    const auto handler = m_handlers.constFind(request.name);
    if (handler != m_handlers.constEnd()) {
        reply = (*handler)(request);
    } else if (request.query) {
        // Generic store: a setting "X v" is answered by "X?" with v.
        const QString key = request.name.chopped(1);
        if (store.contains(key))
            reply.answer = store.value(key);
        else
            reply.error = kNotSupportedInMode;
    } else {
        store.insert(request.name, request.parameters);
    }
    // A handler or store access that succeeded also resets the error to 0.
    m_lastError = reply.error;
    return reply.answer;
}
