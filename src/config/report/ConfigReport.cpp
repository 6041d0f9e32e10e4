// The printed report of a configuration or library document.
#include "config/report/ConfigReport.h"

#include "config/ConfigDocument.h"
#include "config/ConfigEditing.h"
#include "report/CEasyReport.h"
#include "report/ReportLogo.h"

#include <QCoreApplication>

namespace zev {
namespace {

// The context must match the QT_TRANSLATE_NOOP context of the headings, or their translations are
// not found.
QString Tr(const char* text)
{
    return QCoreApplication::translate("zev::ConfigReport", text);
}

// The section headings in table order.
const char* const kSectionHeadings[kConfigTableCount] = {
    QT_TRANSLATE_NOOP("zev::ConfigReport", "1. Antennas"),
    QT_TRANSLATE_NOOP("zev::ConfigReport", "2. Cables"),
    QT_TRANSLATE_NOOP("zev::ConfigReport", "3. Standards"),
    QT_TRANSLATE_NOOP("zev::ConfigReport", "4. Service Tables"),
    QT_TRANSLATE_NOOP("zev::ConfigReport", "5. Cell Name Tables"),
    QT_TRANSLATE_NOOP("zev::ConfigReport", "6. Setups"),
};

// Widths of the label and value columns, in characters of the text font.
constexpr int kLabelWidth = 22;
// Together with the label width this gives an 82-character row for the head fields.
constexpr int kValueWidth = 60;
// The width of an entry column.
constexpr int kEntryWidth = 26;

// Prints a two-column table of label and value. An item without property rows adds nothing, not
// even an empty table.
void AddFields(CEasyReport& report, ConfigItem& item)
{
    const std::vector<PropertyRow> rows = PropertyRows(item);
    if (rows.empty())
        return;
    report.DefineColumns({{QString(), kLabelWidth, 0}, {QString(), kValueWidth, 0}}, ReportFonts::Text, false);
    for (const PropertyRow& row : rows) {
        report.AddCell(0, row.label + QLatin1Char(':'));
        // A choice prints the name the editor offers; numbers carry their unit.
        QString value = row.value->ToDisplayText();
        if (row.cell == PropertyRow::Cell::Choice)
            value = row.choices.value(static_cast<const EnumValue*>(row.value)->Index(), value);
        report.AddCell(1, value);
    }
    report.EndTable();
}

// Each list gets a bold title and its own table, so a standard prints two tables and a service
// table prints one.
void AddEntries(CEasyReport& report, const ListConfigItem& item, bool gainView)
{
    for (int list = 0; list < item.ListCount(); ++list) {
        report.AddText(EntryGroupTitle(item, list), ReportFonts::Bold);
        const QStringList headings = EntryGridColumns(item, list, gainView);
        std::vector<ReportColumn> columns;
        for (const QString& heading : headings)
            columns.push_back({heading, kEntryWidth, 0});
        report.DefineColumns(columns);
        for (int row = 0; row < item.EntryCount(list); ++row) {
            // Each row has one cell per heading. `gainView` changes both the headings and the cell
            // texts, so they stay in step.
            for (int column = 0; column < int(headings.size()); ++column)
                report.AddCell(column, EntryGridCell(item, list, row, column, gainView));
        }
        report.EndTable();
    }
}

} // namespace

QString ConfigReportTitle(const CAbstractConfigDoc& document)
{
    // A library document is recognised by its dynamic type; every other document gets the device
    // configuration title.
    return dynamic_cast<const CLibraryDoc*>(&document) != nullptr ? Tr("ZEV-PC Library")
                                                                  : Tr("ZEV-PC Device Configuration");
}

void PrepareConfigReport(CEasyReport& report, const CAbstractConfigDoc& document)
{
    report.SetTitle(ConfigReportTitle(document));
    report.SetLogoPath(ProgramLogoPath());
}

void AddConfigItemReport(CEasyReport& report, const ConfigItem& constItem, bool gainView)
{
    // The field rows are only read here; they are built for the editor,
    // which changes the values through them.
    ConfigItem& item = const_cast<ConfigItem&>(constItem);
    // Any item that is not a list item is printed as a single bold line.
    const auto* listItem = dynamic_cast<const ListConfigItem*>(&constItem);
    if (listItem == nullptr) {
        // A setup: its Name followed by date and time.
        report.AddText(ObjectListText(constItem), ReportFonts::Bold);
        return;
    }
    report.AddText(listItem->LongName().ToText(), ReportFonts::Bold);
    // The non-const alias is passed only because the field rows are built for editing.
    AddFields(report, item);
    AddEntries(report, *listItem, gainView);
}

void AddConfigReport(CEasyReport& report, const CAbstractConfigDoc& document, const QString& version, bool gainView)
{
    report.AddText(Tr("ZEV-PC Version %1").arg(version));
    // The heading is looked up by the table type's value, so kSectionHeadings must follow the enum
    // order. An empty table still prints its heading and rule.
    for (ConfigTableType type : kAllConfigTables) {
        report.AddSpace();
        report.AddText(Tr(kSectionHeadings[std::size_t(type)]), ReportFonts::Bold);
        report.AddLine();
        bool first = true;
        for (const auto& item : document.GetTable(type)) {
            // A space separates the items but is not added before the first one.
            if (!first)
                report.AddSpace();
            first = false;
            AddConfigItemReport(report, *item, gainView);
        }
    }
}

bool PrintConfigReport(QPagedPaintDevice& device, const CAbstractConfigDoc& document, const QString& version,
                       bool gainView)
{
    CEasyReport report;
    PrepareConfigReport(report, document);
    // The page size comes from the device and is set before any content is added.
    report.Start(ReportPageSize(device));
    AddConfigReport(report, document, version, gainView);
    return PrintReport(report, device);
}

PdfResult WriteConfigReportPdf(const QString& path, const CAbstractConfigDoc& document, const QString& version,
                               bool gainView)
{
    CEasyReport report;
    PrepareConfigReport(report, document);
    // The content goes in through a callback that receives the report to fill, while the title and
    // logo are already set on `report`.
    return WriteReportPdf(path, report,
                          [&](CEasyReport& out) { AddConfigReport(out, document, version, gainView); });
}

} // namespace zev
