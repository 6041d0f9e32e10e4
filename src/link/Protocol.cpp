/*
 * Converts between commands and instrument text. It splits fields at separators, parses firmware
 * versions into three numbers, and builds command lines with a Windows-1252 parameter part and a
 * ';' terminator. It also decides whether a name is a query and whether parameters would split a
 * line, and maps known instrument error codes to translated messages. The functions share no
 * state.
 */
#include "link/Protocol.h"

#include "core/Windows1252.h"
#include "link/RemoteCommand.h"

#include <QCoreApplication>

namespace zev {

void SplitFields(const QString& text, const QString& separators, QStringList& fields)
{
    fields.clear();
    if (text.isEmpty())
        return;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Each separator ends one field, even an empty one: "a,,b," split at "," gives "a", "",
        // "b" and the trailing "".
        if (separators.contains(text[i])) {
            fields.append(text.mid(start, i - start));
            start = i + 1;
        }
    }
    // Text after the last separator, or the empty field after a trailing one.
    fields.append(text.mid(start));
}

QStringList SplitFields(const QString& text, const QString& separators)
{
    QStringList fields;
    SplitFields(text, separators, fields);
    return fields;
}

QString CommandDisplayText(const RemoteCommand& command)
{
    QString text = QString::fromLatin1(command.name);
    if (command.parameters.isEmpty() || command.shownParameterCount < 1)
        return text;
    const QStringList fields = SplitFields(command.parameters, QStringLiteral(","));
    // mid(0, n) takes at most n fields, so parameters "1,2,3" with a count of 2 show "NAME 1,2". A
    // leading empty field, as in ",5" with count 1, leaves shown empty, and then no blank is
    // added.
    const QString shown = fields.mid(0, command.shownParameterCount).join(QLatin1Char(','));
    if (!shown.isEmpty())
        text += QLatin1Char(' ') + shown;
    return text;
}

namespace {

// A version part must be a decimal number; "0" is the only text for zero.
bool ParseVersionPart(const QString& part, int& value)
{
    bool ok = false;
    value = part.toInt(&ok);
    // toInt gives 0 both for a failed parse and for a real zero. Only the exact text "0" passes,
    // so "00" or an empty part is refused.
    if (!ok || value == 0)
        return ok && part == QLatin1String("0");
    return true;
}

} // namespace

bool ParseFirmwareVersion(const QString& text, int& major, int& minor, int& patch)
{
    // Drops the first character whatever it is, so "V1.4.0" leaves "1.4.0", which gives 1, 4 and
    // 0.
    const QString body = text.mid(1);
    const qsizetype firstDot = body.indexOf(QLatin1Char('.'));
    if (firstDot < 0)
        return false;
    const qsizetype secondDot = body.indexOf(QLatin1Char('.'), firstDot + 1);
    if (secondDot < 0)
        return false;
    const QString majorText = body.left(firstDot);
    if (majorText.isEmpty())
        return false;
    return ParseVersionPart(majorText, major)
        && ParseVersionPart(body.mid(firstDot + 1, secondDot - firstDot - 1), minor)
        && ParseVersionPart(body.mid(secondDot + 1), patch);
}

bool IsQuery(const char* name)
{
    // A '?' counts only before the first blank: "ABC?" is a query, but "ABC X?" is not.
    for (const char* p = name; *p != '\0'; ++p) {
        if (*p == '?')
            return true;
        if (*p == ' ')
            return false;
    }
    return false;
}

QByteArray BuildCommandLine(const char* name, const QString& parameters)
{
    // " mode" with parameters "1" gives "MODE 1;". The parameters keep their case and become
    // Windows-1252 bytes.
    QByteArray line = QByteArray(name).trimmed().toUpper();
    if (!parameters.isEmpty()) {
        line += ' ';
        line += ToWindows1252(parameters);
    }
    line += ';';
    return line;
}

bool SplitsCommandLine(const QString& parameters)
{
    // Checked on the bytes that go out, whatever the text became on the way.
    return ToWindows1252(parameters).contains(';');
}

QString InternalErrorText()
{
    return QCoreApplication::translate("zev", "Unable to continue current task due to an internal error.");
}

QString ErrorCodeText(int code)
{
    const char* text = nullptr;
    switch (code) {
    // QT_TRANSLATE_NOOP only marks each text for extraction. The lookup happens once, after the
    // switch, in the same "zev" context.
    case 401: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 401 - wrong remote command)."); break;
    case 402: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 402 - invalid parameter)."); break;
    case 403: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 403 - invalid count of parameters)."); break;
    case 404: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 404 - invalid parameter range)."); break;
    case 405: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 405 - no complete command)."); break;
    case 406: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 406 - timing error)."); break;
    case 407: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 407 - application problem)."); break;
    case 408: text = QT_TRANSLATE_NOOP("zev", "Problem in data transfer\n(Error 408 - invalid or corrupt)."); break;
    case 409: text = QT_TRANSLATE_NOOP("zev", "Hardware access problem\n(Error 409 - EEPROM access failed)."); break;
    case 410: text = QT_TRANSLATE_NOOP("zev", "Hardware access problem\n(Error 410 - hardware access failed)."); break;
    case 411: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 411 - application problem)."); break;
    case 412: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 412 - remote is not activated)."); break;
    case 413: text = QT_TRANSLATE_NOOP("zev", "Communication problem\n(Error 413 - command is not supported in selected mode)."); break;
    case 414: text = QT_TRANSLATE_NOOP("zev", "Memory full\n(Error 414 - memory full)."); break;
    case 415: text = QT_TRANSLATE_NOOP("zev", "Hardware access problem\n(Error 415 - defragmentation of flash file system is required)."); break;
    case 417: text = QT_TRANSLATE_NOOP("zev", "Incompatible data in versions\n(Error 417 - different data structure)."); break;
    case 418: text = QT_TRANSLATE_NOOP("zev", "Memory full\n(Error 418 - sub index full)."); break;
    case 419: text = QT_TRANSLATE_NOOP("zev", "Memory full\n(Error 419 - file counter full)."); break;
    case 420: text = QT_TRANSLATE_NOOP("zev", "Data lost\n(Error 420 - missing sub index)."); break;
    case 421: text = QT_TRANSLATE_NOOP("zev", "Please wait, MR search is in progress\n(Error 421 - command not accepted during MR search)."); break;
    // Codes outside the list, 416 among them, return the internal-error text directly.
    default: return InternalErrorText();
    }
    return QCoreApplication::translate("zev", text);
}

} // namespace zev
