// zevpc-cli describes each command once: the top-level help, each group's
// and command's --help, the manual page written from the help and the
// manual's command table must all say the same; and every command reports
// a missing argument in one style.
#include "CliRun.h"

#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zev::test;

namespace {

// One command as a help text lists it: its synopsis over its summary.
struct Listed {
    QString synopsis;
    QString summary;
    bool operator==(const Listed& other) const = default;
    bool operator<(const Listed& other) const { return synopsis < other.synopsis; }
};

std::ostream& operator<<(std::ostream& os, const Listed& listed)
{
    return os << qPrintable(listed.synopsis) << " / " << qPrintable(listed.summary);
}

// The "Commands:" section of a help text: "  SYNOPSIS" over "      SUMMARY".
std::vector<Listed> ListedCommands(const QString& help)
{
    // Walks the lines after the first line that is exactly "Commands:" and stops at the first
    // empty line or at the end of the text. A line "  db view DB.zvd INDEX" followed by a
    // six-space-indented summary line yields the synopsis "db view DB.zvd INDEX" and the trimmed
    // summary.
    const QStringList lines = help.split(QLatin1Char('\n'));
    std::vector<Listed> listed;
    qsizetype i = lines.indexOf(QStringLiteral("Commands:"));
    // Without that heading the list is empty, so a caller's ASSERT_FALSE or its list comparison
    // fails.
    if (i < 0)
        return listed;
    for (++i; i < lines.size() && !lines[i].isEmpty(); ++i) {
        // value() gives an empty string past the last line, so a synopsis on the final line fails
        // the summary check instead of reading out of range.
        const QString next = lines.value(i + 1);
        // A synopsis is indented by exactly two spaces; any deeper indent belongs to a summary.
        const bool synopsis = lines[i].startsWith(QLatin1String("  ")) && !lines[i].startsWith(QLatin1String("   "));
        if (!synopsis || !next.startsWith(QLatin1String("      "))) {
            // A line of the wrong shape is kept with a marker summary rather than skipped, so
            // every comparison against this list fails and shows the line.
            listed.push_back({lines[i], QStringLiteral("<not a synopsis over a summary>")});
            continue;
        }
        listed.push_back({lines[i].mid(2), next.trimmed()});
        // Skips the summary line just used, so the loop's own ++i lands on the next synopsis.
        ++i;
    }
    return listed;
}

// The command words at the start of a synopsis: "db view", "send", "live".
QStringList CommandWords(const QString& synopsis)
{
    // The first word is always taken, and the second only when it is lowercase letters and hyphens
    // alone. "db view a.zvd" gives "db view" because "a.zvd" has a dot, and "record --db a.zvd"
    // gives "record" because "--db" starts with a hyphen.
    const QStringList words = synopsis.split(QLatin1Char(' '));
    static const QRegularExpression word(QStringLiteral("^[a-z][a-z-]*$"));
    return words.size() > 1 && word.match(words[1]).hasMatch() ? words.mid(0, 2) : words.mid(0, 1);
}

std::vector<Listed> TopLevelCommands()
{
    // Uses EXPECT rather than ASSERT because gtest's ASSERT macros can only be used in functions
    // returning void; a failed run still returns whatever ListedCommands finds.
    const CliResult help = RunCli({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0) << qPrintable(help.err);
    return ListedCommands(help.out);
}

QString Unescaped(QString html)
{
    // Tags go first, then entities, with &amp; last so "&amp;lt;" ends as "&lt;" and not "<".
    // simplified() folds the table's line breaks and indentation into single spaces to match the
    // one-line help text.
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    return html.replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&amp;"), QLatin1String("&"))
        .simplified();
}

// The rows of the manual's command tables: the code of the first cell, the
// text of the second.
std::vector<Listed> ManualCommands(const QString& page)
{
    // Only rows whose first cell is wrapped in <code> count. The lazy .*? with
    // DotMatchesEverythingOption lets a cell span lines but stops it at the first closing tag.
    static const QRegularExpression row(
        QStringLiteral("<tr>\\s*<td>\\s*<code>(.*?)</code>\\s*</td>\\s*<td>(.*?)</td>\\s*</tr>"),
        QRegularExpression::DotMatchesEverythingOption);
    std::vector<Listed> listed;
    for (auto it = row.globalMatch(page); it.hasNext();) {
        const auto match = it.next();
        listed.push_back({Unescaped(match.captured(1)), Unescaped(match.captured(2))});
    }
    return listed;
}

QString Html(const QString& text)
{
    // & is escaped first so the entities added after it are not escaped twice.
    return QString(text).replace(QLatin1String("&"), QLatin1String("&amp;"))
        .replace(QLatin1String("<"), QLatin1String("&lt;"))
        .replace(QLatin1String(">"), QLatin1String("&gt;"));
}

// The text of a manual page as man shows it: the roff requests and font
// changes taken out, the escaped characters as themselves.
QStringList ManPageLines(const QString& roff)
{
    QStringList lines;
    for (QString line : roff.split(QLatin1Char('\n'))) {
        // Lines starting with a dot are roff requests and are dropped whole.
        if (line.startsWith(QLatin1Char('.')))
            continue;
        // Each escape becomes what man shows: \- a hyphen, \(aq and \(dq quotes. \&, \, and \/
        // print nothing, and \fB, \fI, \fR and \fP only switch fonts.
        line.replace(QLatin1String("\\-"), QLatin1String("-"))
            .replace(QLatin1String("\\(aq"), QLatin1String("'"))
            .replace(QLatin1String("\\(dq"), QLatin1String("\""))
            .replace(QLatin1String("\\&"), QString())
            .remove(QLatin1String("\\,"))
            .remove(QLatin1String("\\/"))
            .remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
        lines << line;
    }
    return lines;
}

} // namespace

TEST(CliHelp, EveryListedCommandHasOneLineSynopsisAndItsOwnHelpSaysTheSame)
{
    // The commands come from the program's own top-level help, so a command added there is checked
    // here without changing the test.
    const std::vector<Listed> commands = TopLevelCommands();
    ASSERT_FALSE(commands.empty());
    Cli cli;
    for (const Listed& command : commands) {
        // The listing omits the program name because the command's own help prefixes "Usage:
        // zevpc-cli ", as checked below.
        EXPECT_FALSE(command.synopsis.contains(QLatin1String("zevpc-cli"))) << command;
        EXPECT_FALSE(command.synopsis.contains(QLatin1String("usage"), Qt::CaseInsensitive)) << command;
        const CliResult own = cli.Run(CommandWords(command.synopsis) << QStringLiteral("--help"));
        EXPECT_EQ(own.exitCode, 0) << command;
        const QStringList lines = own.out.split(QLatin1Char('\n'));
        // The own help must open with the usage line and then the same summary; value() yields an
        // empty string if the help is shorter.
        EXPECT_EQ(lines.value(0), QStringLiteral("Usage: zevpc-cli ") + command.synopsis) << command;
        EXPECT_EQ(lines.value(1), command.summary) << command;
    }
}

TEST(CliHelp, EveryGroupListsItsCommandsAndNamesAnUnknownOne)
{
    const std::vector<Listed> all = TopLevelCommands();
    Cli cli;
    // Each group must be the first command word of at least one top-level entry, which the ASSERT
    // below enforces.
    for (const QString group : {"config", "db", "device", "firmware"}) {
        std::vector<Listed> expected;
        QStringList names;
        for (const Listed& command : all) {
            // Collects the group's entries in top-level order, with their second command words for
            // the error message.
            if (CommandWords(command.synopsis).value(0) == group) {
                expected.push_back(command);
                names << CommandWords(command.synopsis).value(1);
            }
        }
        ASSERT_FALSE(expected.empty()) << qPrintable(group);

        const CliResult help = cli.Run({group, QStringLiteral("--help")});
        EXPECT_EQ(help.exitCode, 0) << qPrintable(help.err);
        // The vector comparison is order-sensitive, so the group's listing must keep the top-level
        // order as well as the same text.
        EXPECT_EQ(ListedCommands(help.out), expected) << qPrintable(help.out);

        // A mistyped subcommand exits with 2 and names the group and the word. It also lists the
        // group's commands joined by ", " in listing order.
        const CliResult typo = cli.Run({group, QStringLiteral("shw")});
        EXPECT_EQ(typo.exitCode, 2);
        EXPECT_TRUE(typo.err.startsWith(QStringLiteral("zevpc-cli %1: unknown command 'shw'").arg(group)))
            << qPrintable(typo.err);
        EXPECT_TRUE(typo.err.contains(names.join(QStringLiteral(", ")))) << qPrintable(typo.err);

        const CliResult bare = cli.Run({group});
        EXPECT_EQ(bare.exitCode, 2);
        EXPECT_TRUE(bare.err.startsWith(QStringLiteral("zevpc-cli %1: missing COMMAND").arg(group)))
            << qPrintable(bare.err);
    }
    // At top level the typo message lists the groups; only the start of that list is fixed here.
    const CliResult unknown = cli.Run({QStringLiteral("shw")});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains(QLatin1String("unknown command 'shw'; the commands are config, db, device")))
        << qPrintable(unknown.err);
}

TEST(CliHelp, TheManualsCommandTableListsWhatTheHelpLists)
{
    QFile page(QStringLiteral(ZEV_MANUAL_DIR "/cli.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << qPrintable(page.fileName());
    std::vector<Listed> manual = ManualCommands(QString::fromUtf8(page.readAll()));
    std::vector<Listed> help = TopLevelCommands();
    // Both lists are sorted by synopsis so the manual's table order does not matter; summaries are
    // still compared through operator==.
    std::sort(manual.begin(), manual.end());
    std::sort(help.begin(), help.end());
    QString rows;
    // On a mismatch the message shows the help's entries as ready-made table rows, HTML-escaped,
    // in synopsis order.
    for (const Listed& command : help)
        rows += QStringLiteral("<tr><td><code>%1</code></td><td>%2</td></tr>\n")
                    .arg(Html(command.synopsis), Html(command.summary));
    EXPECT_EQ(manual, help) << "The table rows the help gives:\n" << qPrintable(rows);
}

TEST(CliHelp, TheManualPageListsWhatTheHelpLists)
{
#ifndef ZEVPC_CLI_MANPAGE
    GTEST_SKIP() << "help2man was not found: no manual page is built";
#else
    QFile file(QStringLiteral(ZEVPC_CLI_MANPAGE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
    const QStringList lines = ManPageLines(QString::fromUtf8(file.readAll()));
    for (const Listed& command : TopLevelCommands()) {
        // Each synopsis must be a whole line of the rendered page, with the summary on the very
        // next line.
        const qsizetype at = lines.indexOf(command.synopsis);
        ASSERT_GE(at, 0) << command;
        EXPECT_EQ(lines.value(at + 1), command.summary) << command;
    }
#endif
}

TEST(CliHelp, AMissingArgumentIsNamedWithTheCommandsUsage)
{
    // Each case pairs an incomplete or malformed command line with the exact text of its error
    // line.
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"db", "view"}, "zevpc-cli db view: missing DB.zvd"},
        {{"db", "view", "a.zvd"}, "zevpc-cli db view: missing INDEX"},
        {{"db", "view", "a.zvd", "--sub", "2"}, "zevpc-cli db view: missing INDEX"},
        {{"db", "delete", "a.zvd"}, "zevpc-cli db delete: missing INDEX"},
        {{"db", "report", "a.zvd"}, "zevpc-cli db report: missing --pdf OUT.pdf"},
        {{"db", "export", "--index", "1", "2", "a.zvd"}, "zevpc-cli db export: missing OUT"},
        {{"db", "survey-report", "a.zvd"}, "zevpc-cli db survey-report: missing --pdf, --html or --csv"},
        {{"config", "print", "--pdf", "x.pdf"}, "zevpc-cli config print: missing FILE"},
        {{"config", "convert", "in.zvc"}, "zevpc-cli config convert: missing OUT"},
        {{"send", "--port", "/dev/zev-none"}, "zevpc-cli send: missing COMMAND"},
        {{"record", "--single"}, "zevpc-cli record: missing --db DB.zvd"},
        {{"record", "--db", "a.zvd"}, "zevpc-cli record: missing --single, --conditional or --timed"},
        {{"device", "readout", "--all"}, "zevpc-cli device readout: missing --db DB.zvd"},
        {{"device", "comment", "--index", "1"}, "zevpc-cli device comment: missing --text TEXT"},
        {{"device", "delete"}, "zevpc-cli device delete: missing --all or --index N..."},
        {{"device", "config-pull"}, "zevpc-cli device config-pull: missing OUT.zvc"},
        {{"device", "setup"}, "zevpc-cli device setup: missing list, store NAME, recall N, default or delete N..."},
        {{"device", "clock"}, "zevpc-cli device clock: missing --now or --date YYYY-MM-DD --time HH:MM:SS"},
        {{"device", "select", "cable"}, "zevpc-cli device select: missing INDEX"},
        {{"firmware", "update"}, "zevpc-cli firmware update: missing FILE"},
        // A value in the wrong form says the form it takes.
        {{"record", "--db", "a.zvd", "--timed", "--interval", "2s", "--duration", "00:01:00"},
         "zevpc-cli record: --interval takes a time length as HH:MM:SS (00:00:02 for two seconds), not '2s'"},
    };
    Cli cli;
    for (const auto& c : cases) {
        const CliResult r = cli.Run(c.arguments);
        // Exit code 2 is the same usage-error code the group tests expect.
        EXPECT_EQ(r.exitCode, 2) << qPrintable(c.arguments.join(' '));
        // Commands that draw may have Qt's own notes before the message.
        const QStringList lines = r.err.split(QLatin1Char('\n'));
        // With a regular expression, indexOf needs the whole line to match, so this finds the
        // first line starting with the program name. If none does, at is -1 and value() gives an
        // empty string, so the check fails.
        const qsizetype at = lines.indexOf(QRegularExpression(QStringLiteral("zevpc-cli .*")));
        EXPECT_EQ(lines.value(at), QLatin1String(c.message)) << qPrintable(r.err);
        // The line after the message must equal the first line of the command's own --help, its
        // usage line.
        const QString usage = cli.Run(CommandWords(c.arguments.join(' ')) << QStringLiteral("--help")).Lines().value(0);
        EXPECT_EQ(lines.value(at + 1), usage) << qPrintable(r.err);
    }
}
