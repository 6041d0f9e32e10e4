/*
 * Turns the command line into SimOptions for the virtual instrument. ParseSimOptions declares the
 * built-in options plus every extension's options, parses them, and fills SimOptions field by
 * field. Extension options are copied into extras for the extensions to read later. Command names
 * given to --silent, --garbage, --error, --babble-on and --answer are normalised to match the
 * names the interpreter compares against. Any failure, and --help, returns false with the text to
 * print in error.
 */
#include "SimOptions.h"

#include "SimExtension.h"

#include <QCommandLineParser>

namespace {

// Trims, upper-cases and drops leading ';', so " ;f_min?" becomes "F_MIN?".
QString NormaliseName(const QString& name)
{
    QString upper = name.trimmed().toUpper();
    while (upper.startsWith(QLatin1Char(';')))
        upper.remove(0, 1);
    return upper;
}

// Parses one --error value into options.errors, setting error and returning false on the first bad
// field.
bool ParseError(const QString& spec, SimOptions& options, QString& error)
{
    // CMD=CODE, CMD=CODE:TIMES or CMD=CODE:TIMES:SKIP
    const qsizetype eq = spec.indexOf(QLatin1Char('='));
    // Rejects a spec without '=' and one with nothing before it.
    if (eq <= 0) {
        error = QStringLiteral("--error expects CMD=CODE[:TIMES[:SKIP]], got %1").arg(spec);
        return false;
    }
    // split always yields at least one part, so parts[0] exists even for "CMD="; its empty text
    // then fails the code check.
    const QStringList parts = spec.mid(eq + 1).split(QLatin1Char(':'));
    bool ok = false;
    InjectedError injected;
    // "dl_data?=402:2:1" gives code 402, times 2 and skip 1, while "X=402" leaves times 0, failing
    // every run.
    injected.code = parts[0].toInt(&ok);
    if (!ok || injected.code <= 0) {
        error = QStringLiteral("--error: bad code in %1").arg(spec);
        return false;
    }
    if (parts.size() > 1) {
        injected.times = parts[1].toInt(&ok);
        if (!ok || injected.times < 0) {
            error = QStringLiteral("--error: bad count in %1").arg(spec);
            return false;
        }
    }
    if (parts.size() > 2) {
        injected.skip = parts[2].toInt(&ok);
        if (!ok || injected.skip < 0) {
            error = QStringLiteral("--error: bad skip count in %1").arg(spec);
            return false;
        }
    }
    // A later spec for the same command replaces the earlier one.
    options.errors.insert(NormaliseName(spec.left(eq)), injected);
    return true;
}

} // namespace

bool ParseSimOptions(const QStringList& arguments, SimOptions& options, QString& error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Virtual ZEV instrument on a pseudo-terminal. Prints the device to open as its first line."));
    parser.addHelpOption();
    const QCommandLineOption link(QStringLiteral("link"), QStringLiteral("Make PATH a symbolic link to the pty."), QStringLiteral("PATH"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Append every received command line to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption firmware(QStringLiteral("firmware"), QStringLiteral("Firmware version text (default V1.5.7)."), QStringLiteral("VERSION"));
    const QCommandLineOption serial(QStringLiteral("serial"), QStringLiteral("Serial number."), QStringLiteral("NUMBER"));
    const QCommandLineOption baud(QStringLiteral("baud"), QStringLiteral("Line speed at start: 115200 or 230400."), QStringLiteral("BAUD"));
    const QCommandLineOption silent(QStringLiteral("silent"), QStringLiteral("Never answer CMD (repeatable)."), QStringLiteral("CMD"));
    const QCommandLineOption garbage(QStringLiteral("garbage"), QStringLiteral("Answer CMD with a malformed text (repeatable)."), QStringLiteral("CMD"));
    const QCommandLineOption errorOption(QStringLiteral("error"), QStringLiteral("Fail CMD with CODE, the first TIMES times or always (0), after SKIP ordinary runs (repeatable)."), QStringLiteral("CMD=CODE[:TIMES[:SKIP]]"));
    const QCommandLineOption byteDelay(QStringLiteral("byte-delay-us"), QStringLiteral("Pause before every byte sent, in microseconds."), QStringLiteral("US"));
    const QCommandLineOption closeAfter(QStringLiteral("close-after"), QStringLiteral("Drop the line after N commands."), QStringLiteral("N"));
    const QCommandLineOption answer(QStringLiteral("answer"), QStringLiteral("Preset the answer of a query, e.g. FOO?=bar (repeatable)."), QStringLiteral("QUERY=TEXT"));
    const QCommandLineOption babble(QStringLiteral("babble"), QStringLiteral("Stream GPS sentences without the terminator ';' from the start and answer nothing."));
    const QCommandLineOption babbleAfter(QStringLiteral("babble-after"), QStringLiteral("Answer N commands, then stream GPS sentences and answer nothing more."), QStringLiteral("N"));
    const QCommandLineOption babbleOn(QStringLiteral("babble-on"), QStringLiteral("Stream GPS sentences instead of answering CMD, and answer nothing more (repeatable)."), QStringLiteral("CMD"));
    const QCommandLineOption babblePause(QStringLiteral("babble-pause-us"), QStringLiteral("Pause after every streamed sentence, in microseconds (default: none)."), QStringLiteral("US"));
    parser.addOptions({link, log, firmware, serial, baud, silent, garbage, errorOption, byteDelay, closeAfter, answer,
                       babble, babbleAfter, babbleOn, babblePause});
    // Extension options must be added before parsing, or the parser would reject them as unknown.
    for (const SimExtension& extension : SimExtensions())
        parser.addOptions(extension.options);

    // parse reports errors instead of exiting, so the caller decides how to show them.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return false;
    }
    // Help is returned as the error text so the caller prints it and stops.
    if (parser.isSet(QStringLiteral("help"))) {
        error = parser.helpText();
        return false;
    }
    for (const SimExtension& extension : SimExtensions()) {
        for (const QCommandLineOption& option : extension.options) {
            // Extension options are stored under their first name, which is what SimOptions::IsSet
            // and Value look up.
            const QString name = option.names().constFirst();
            if (!parser.isSet(name))
                continue;
            // A flag without a value name records one empty text so IsSet still finds it. Valued
            // options keep every repetition, and Value takes the last.
            options.extras.insert(name, option.valueName().isEmpty() ? QStringList{QString()} : parser.values(name));
        }
    }
    options.linkPath = parser.value(link);
    options.logPath = parser.value(log);
    if (parser.isSet(firmware))
        options.firmware = parser.value(firmware);
    if (parser.isSet(serial))
        options.serial = parser.value(serial);
    // Other speeds, and text that is not a number (toInt gives 0), are rejected.
    if (parser.isSet(baud)) {
        options.baud = parser.value(baud).toInt();
        if (options.baud != 115200 && options.baud != 230400) {
            error = QStringLiteral("--baud must be 115200 or 230400");
            return false;
        }
    }
    for (const QString& name : parser.values(silent))
        options.silent.insert(NormaliseName(name));
    for (const QString& name : parser.values(garbage))
        options.garbage.insert(NormaliseName(name));
    for (const QString& spec : parser.values(errorOption)) {
        if (!ParseError(spec, options, error))
            return false;
    }
    // Unset or non-numeric values become 0 through toInt.
    options.byteDelayUs = parser.value(byteDelay).toInt();
    options.closeAfter = parser.value(closeAfter).toInt();
    options.babble = parser.isSet(babble);
    options.babbleAfter = parser.value(babbleAfter).toInt();
    options.babblePauseUs = parser.value(babblePause).toInt();
    for (const QString& name : parser.values(babbleOn))
        options.babbleOn.insert(NormaliseName(name));
    // Text after the first '=' is kept whole, so an answer may itself contain '='.
    for (const QString& spec : parser.values(answer)) {
        const qsizetype eq = spec.indexOf(QLatin1Char('='));
        if (eq <= 0) {
            error = QStringLiteral("--answer expects QUERY=TEXT");
            return false;
        }
        QString name = NormaliseName(spec.left(eq));
        // The '?' is dropped so the key matches the generic store: "--answer f_min?=5e7" stores
        // F_MIN as 5e7, which F_MIN? then answers.
        if (name.endsWith(QLatin1Char('?')))
            name.chop(1);
        options.answers.insert(name, spec.mid(eq + 1));
    }
    return true;
}
