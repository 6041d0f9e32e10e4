#include "CliSynopsis.h"

#include "CliCommand.h"

#include <QRegularExpression>

#include <vector>

namespace zev::cli {
namespace {

// One word of a synopsis: its text without brackets and repeat marks, and
// where it stands.
struct SynopsisWord {
    QString core;          // "DB.zvd", "--pdf", "N[:S]", "..."
    bool topLevel = false; // outside every [ ] and ( )
    bool closes = false;   // ends a bracket: an option so written takes no value
    bool repeated = false; // "N...", "INDEX..."
    bool choice = false;   // the "|" between alternatives
};

// Splits at blanks outside double quotes.
QStringList SplitWords(const QString& text)
{
    QStringList words;
    QString word;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (c == QLatin1Char(' ') && !quoted) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
    return words;
}

bool IsOpening(QChar c)
{
    return c == QLatin1Char('[') || c == QLatin1Char('(');
}

bool IsClosing(QChar c)
{
    return c == QLatin1Char(']') || c == QLatin1Char(')');
}

std::vector<SynopsisWord> ParseSynopsis(const QString& arguments)
{
    std::vector<SynopsisWord> words;
    int depth = 0;
    for (const QString& raw : SplitWords(arguments)) {
        SynopsisWord word;
        qsizetype begin = 0;
        while (begin < raw.size() && IsOpening(raw[begin]))
            ++begin;
        word.topLevel = depth + begin == 0;
        for (const QChar c : raw)
            depth += IsOpening(c) ? 1 : IsClosing(c) ? -1 : 0;
        qsizetype end = raw.size();
        while (end > begin && IsClosing(raw[end - 1]))
            --end;
        word.closes = end < raw.size();
        word.core = raw.mid(begin, end - begin);
        word.choice = word.core == QLatin1String("|");
        if (word.core.size() > 3 && word.core.endsWith(QLatin1String("..."))) {
            word.core.chop(3);
            word.repeated = true;
        }
        words.push_back(word);
    }
    return words;
}

bool IsOption(const QString& text)
{
    return text.startsWith(QLatin1String("--"));
}

// The value words a synopsis gives its options: "--sub N" takes one,
// "--index N..." a run of numbers.
struct OptionValue {
    QString option;
    QString value;
    bool repeated = false;
};

std::vector<OptionValue> OptionValues(const std::vector<SynopsisWord>& words)
{
    std::vector<OptionValue> values;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        const SynopsisWord& word = words[i];
        const SynopsisWord& next = words[i + 1];
        if (IsOption(word.core) && !word.closes && !next.choice && !next.core.isEmpty()
            && !next.core.startsWith(QLatin1Char('-')))
            values.push_back({word.core, next.core, next.repeated});
    }
    return values;
}

const OptionValue* ValueOf(const std::vector<OptionValue>& values, const QString& option)
{
    for (const OptionValue& value : values) {
        if (value.option == option)
            return &value;
    }
    return nullptr;
}

} // namespace

QString MissingArgument(const CliCommand& command, const QStringList& arguments)
{
    const std::vector<SynopsisWord> words = ParseSynopsis(command.arguments);
    // Alternatives outside brackets: nothing is required on its own.
    for (const SynopsisWord& word : words) {
        if (word.topLevel && word.choice)
            return QString();
    }
    const std::vector<OptionValue> values = OptionValues(words);

    // The positional arguments given: every word that is neither an option
    // nor the value of one.
    static const QRegularExpression number(QStringLiteral("^\\d+(:\\d+)?$"));
    int positionals = 0;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (!IsOption(arguments[i])) {
            ++positionals;
            continue;
        }
        const OptionValue* value = ValueOf(values, arguments[i]);
        if (value == nullptr)
            continue;
        if (!value->repeated)
            ++i;
        else
            while (i + 1 < arguments.size() && number.match(arguments[i + 1]).hasMatch())
                ++i;
    }

    int required = 0;
    bool isValue = false;
    for (const SynopsisWord& word : words) {
        const bool wasValue = isValue;
        isValue = IsOption(word.core) && ValueOf(values, word.core) != nullptr;
        if (!word.topLevel || word.choice || word.core.isEmpty() || wasValue)
            continue;
        if (IsOption(word.core)) {
            if (!arguments.contains(word.core)) {
                const OptionValue* value = ValueOf(values, word.core);
                return value ? word.core + QLatin1Char(' ') + value->value : word.core;
            }
        } else if (positionals <= required++) {
            return word.core;
        }
    }
    return QString();
}

} // namespace zev::cli
