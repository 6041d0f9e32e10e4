// zevpc-cli db view: a stored sub-dataset as one page of the remote-mode view
// shows it, written as Copy To Clipboard writes that page.
#include "CliCommand.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetHeader.h"
#include "data/DisplaySettings.h"
#include "remote/DisplayModel.h"
#include "remote/PageSet.h"
#include "remote/PageText.h"
#include "remote/SpectrumEvaluation.h"
#include "remote/ValueFormat.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace zev::cli {
namespace {

// Prefix for error lines printed by this command.
const QString kName = QStringLiteral("db view");

// Both the accepted unit keywords and the list shown in the unknown-unit message. Matching runs in
// this order.
const QStringList kUnits = QStringLiteral("dBm,dBV,dBmV,dBuV,dBV/m,dBmV/m,dBuV/m,dBA/m,V/m,A/m,W/m^2,W/cm^2,%,A")
                               .split(QLatin1Char(','));

// Takes "--name VALUE" out of the arguments; false when the value is missing.
bool TakeValue(QStringList& arguments, const QString& name, QString& value, bool& present)
{
    // present reports whether the option was found. False is returned only when the option is the
    // last argument: for ["a.zvd", "--page"], present is true and the result is false. Only the
    // first occurrence is taken.
    const qsizetype at = arguments.indexOf(name);
    present = at >= 0;
    if (!present)
        return true;
    if (at + 1 >= arguments.size())
        return false;
    value = arguments[at + 1];
    arguments.remove(at, 2);
    return true;
}

// A unit keyword from its keyword or its shown text ("dBµV/m", "W/m²").
QString UnitKeyword(const QString& text)
{
    // Each keyword is matched both as written and in its display form. An empty result means the
    // unit is unknown to the caller.
    for (const QString& unit : kUnits) {
        if (text == unit || text == UnitDisplayText(unit))
            return unit;
    }
    return QString();
}

QString ColumnKeyword(const QString& text)
{
    // CODE, VALUE and MAX_VALUE pass through unchanged; CELL_NAME becomes the setting text CELL.
    if (text == QLatin1String("CODE") || text == QLatin1String("VALUE") || text == QLatin1String("MAX_VALUE"))
        return text;
    if (text == QLatin1String("CELL_NAME"))
        return QStringLiteral("CELL");
    return QString();
}

// The parsed command-line choices. factor matters only when extrapolate is set.
struct ViewOptions {
    int sub = 1;
    QString page;
    QString unit;
    bool condensed = false;
    QString column;
    bool extrapolate = false;
    double factor = 1.0;
    bool json = false;
};

// Applies the choices to the model's display settings as the options bar would.
QString ApplyOptions(CDisplayModel& model, const ViewOptions& options)
{
    CDisplaySettings& settings = model.Settings();
    // A non-empty return is a refusal message for the caller, not a failure code. The unit check
    // runs before any setting is changed, so a refused unit leaves the settings as read from the
    // dataset.
    if (!options.unit.isEmpty()) {
        const QString datasetUnit = model.Dataset()->UnitKeyword();
        if (QuantityOfUnit(options.unit) != QuantityOfUnit(datasetUnit))
            return QStringLiteral("the unit %1 does not measure what the dataset's unit %2 measures")
                .arg(UnitDisplayText(options.unit), UnitDisplayText(datasetUnit));
        settings.Setting(setting::Unit)->SetFromText(options.unit);
    }
    if (options.condensed)
        settings.Setting(setting::Display)->SetFromText(QStringLiteral("CONDENSED"));
    if (!options.column.isEmpty())
        settings.Setting(setting::Column)->SetFromText(options.column);
    if (options.extrapolate) {
        // Factor 0 stands for OFF: the levels without the dataset's own factor.
        settings.Setting(setting::ExtrPol)->SetFromText(options.factor > 0.0 ? QStringLiteral("ON") : QStringLiteral("OFF"));
        if (options.factor > 0.0)
            settings.Setting(setting::ExtrPolFactor)->SetFromText(QString::number(options.factor, 'g', 9));
    }
    return QString();
}

int RunView(QStringList arguments)
{
    ViewOptions options;
    options.json = arguments.removeAll(QStringLiteral("--json")) > 0;
    options.condensed = arguments.removeAll(QStringLiteral("--condensed")) > 0;
    QString sub, unit, column, factor;
    bool hasSub = false, hasPage = false, hasUnit = false, hasColumn = false;
    // The || chain stops at the first option whose value is missing. "--extrapolation" sets
    // options.extrapolate through the present flag.
    if (!TakeValue(arguments, QStringLiteral("--sub"), sub, hasSub)
        || !TakeValue(arguments, QStringLiteral("--page"), options.page, hasPage)
        || !TakeValue(arguments, QStringLiteral("--unit"), unit, hasUnit)
        || !TakeValue(arguments, QStringLiteral("--column"), column, hasColumn)
        || !TakeValue(arguments, QStringLiteral("--extrapolation"), factor, options.extrapolate))
        return UsageError(QStringLiteral("an option lacks its value"));
    if (hasSub) {
        bool ok = false;
        options.sub = sub.toInt(&ok);
        if (!ok || options.sub < 1)
            return UsageError(QStringLiteral("--sub needs a sub-dataset number from 1"));
    }
    if (hasUnit) {
        options.unit = UnitKeyword(unit);
        if (options.unit.isEmpty())
            return UsageError(QStringLiteral("unknown unit %1; the units are %2")
                                  .arg(unit, kUnits.join(QStringLiteral(", "))));
    }
    if (hasColumn) {
        options.column = ColumnKeyword(column);
        if (options.column.isEmpty())
            return UsageError(QStringLiteral("--column takes CODE, VALUE, MAX_VALUE or CELL_NAME"));
    }
    if (options.extrapolate) {
        // "OFF" matches in any case and sets ok itself, since no number is parsed. "2.5" gives
        // 2.5; "0", "-1" or "abc" give a usage error.
        const bool off = factor.compare(QLatin1String("OFF"), Qt::CaseInsensitive) == 0;
        bool ok = off;
        options.factor = off ? 0.0 : factor.toDouble(&ok);
        if (!ok || (!off && options.factor <= 0.0))
            return UsageError(QStringLiteral("--extrapolation needs a factor above 0 or OFF"));
    }
    if (!ExpectPositionals(arguments, {QStringLiteral("DB.zvd"), QStringLiteral("INDEX")}))
        return ExitUsage;

    // This try/catch does the same work as Guarded. The database's extensions message is not
    // printed by this command.
    try {
        Database db;
        db.OpenDatabase(arguments[0]);
        bool ok = false;
        const int row = arguments[1].toInt(&ok);
        const auto nodes = db.AllDatasets();
        // Same 1-based row rule as in the other db commands: row n is nodes[n - 1].
        if (!ok || row < 1 || row > int(nodes.size()))
            return UsageError(QStringLiteral("no dataset in row %1").arg(arguments[1]));
        DatasetNode& node = *nodes[std::size_t(row - 1)];
        if (options.sub > node.header->SubCount())
            return UsageError(QStringLiteral("the dataset has %1 sub-datasets").arg(node.header->SubCount()));
        CDisplayModel model;
        // The model starts from the header's stored display settings. ApplyOptions then overrides
        // only the choices that were given.
        model.SetStoredDataset(db.ReadSubDataset(node, options.sub - 1), node.header->Settings());
        if (model.IsEmpty()) {
            PrintError(kName + QStringLiteral(": the sub-dataset could not be read"));
            return ExitFailure;
        }
        const QString refused = ApplyOptions(model, options);
        if (!refused.isEmpty())
            return UsageError(refused);
        const std::vector<PageTab> pages = PageSetFor(model);
        QStringList titles;
        QStringList withText;
        std::vector<QString> texts;
        for (const PageTab& tab : pages) {
            titles << tab.title;
            // Every page's text is built up front, so the default choice, the error messages and
            // the list of pages with text can all use it.
            texts.push_back(PageClipboardText(model, tab.pageCode, nullptr));
            if (!texts.back().isEmpty())
                withText << tab.title;
        }
        // A chart page has no text of its own: by default the first page
        // that has one is shown.
        std::size_t chosen = pages.size();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const bool named = pages[i].title.compare(options.page, Qt::CaseInsensitive) == 0;
            // With "--page", the first title equal to it, ignoring case, is chosen. Without it,
            // the first page with text is chosen. For pages "Chart" (no text) and "Table", no
            // option picks Table, and "--page chart" picks Chart.
            if (hasPage ? named : !texts[i].isEmpty()) {
                chosen = i;
                break;
            }
        }
        // Only a named page can be missing. Without "--page", chosen stays at pages.size() only
        // when no page has text, which the next check catches.
        if (hasPage && chosen == pages.size())
            return UsageError(QStringLiteral("no page \"%1\"; this dataset shows %2")
                                  .arg(options.page, titles.join(QStringLiteral(", "))));
        // A dataset with no page of text fails here, even if a page was named.
        if (withText.isEmpty()) {
            PrintError(kName + QStringLiteral(": the dataset has no page with text"));
            return ExitFailure;
        }
        if (texts[chosen].isEmpty())
            return UsageError(QStringLiteral("the page \"%1\" has no text; the pages with text are %2")
                                  .arg(pages[chosen].title, withText.join(QStringLiteral(", "))));
        const PageTab* page = &pages[chosen];
        const QString& text = texts[chosen];
        if (options.json) {
            // One array of cells per line of the text.
            QJsonArray lines;
            // A trailing newline is dropped first, so the last line does not become an empty row.
            // Each line is split on tabs into its cells.
            QStringList textLines = text.split(QLatin1Char('\n'));
            if (text.endsWith(QLatin1Char('\n')))
                textLines.removeLast();
            for (const QString& line : textLines)
                lines.append(QJsonArray::fromStringList(line.split(QLatin1Char('\t'))));
            const QJsonObject out{{QStringLiteral("page"), page->title},
                                  {QStringLiteral("pageCode"), page->pageCode},
                                  {QStringLiteral("pages"), QJsonArray::fromStringList(titles)},
                                  {QStringLiteral("lines"), lines}};
            PrintOut(QString::fromUtf8(QJsonDocument(out).toJson()));
        } else {
            // One trailing newline is removed, since PrintOut is given the text as a whole.
            PrintOut(text.endsWith(QLatin1Char('\n')) ? text.chopped(1) : text);
        }
        return int(ExitOk);
    } catch (const CDatasetArchiveException& e) {
        PrintError(e.Text());
        return ExitFailure;
    }
}

// The final string is an extra note about the default page. The false argument is passed as it
// stands.
const CliRegistrar registrar(CliCommand{
    {QStringLiteral("db"), QStringLiteral("view")},
    QStringLiteral("Shows a sub-dataset (row of db list) as a page of the dataset view, as its Copy To Clipboard text."),
    QStringLiteral("DB.zvd INDEX [--sub N] [--page NAME] [--unit UNIT] [--condensed] "
                   "[--column CODE|VALUE|MAX_VALUE|CELL_NAME] [--extrapolation FACTOR|OFF] [--json]"),
    RunView,
    false,
    QStringLiteral("Without --page the first page that has text is shown.")});

} // namespace
} // namespace zev::cli
