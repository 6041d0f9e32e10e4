// The spreadsheet export: one worksheet "counter,sub" per selected
// sub-dataset, its lines as rows from A1, one cell per item: numbers (and
// keywords that stand for numbers) as number cells, dates as date cells,
// times as time cells, texts as text cells.
#include "data/exchange/DatasetExporter.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/SafeFileWrite.h"
#include "data/exchange/ExchangeMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace zev {
namespace {

std::function<void(const QString&)>& ReplaceHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

// The value a number cell holds: the number as its exact text reads, so a
// 32-bit value is stored as the decimal number it stands for (0.96, not
// 0.9599999785...), and a 64-bit one unchanged.
double CellNumber(const ExportItem& item)
{
    char buffer[kExactNumberChars];
    const char* end = FormatExactTo(buffer, item.Number(), item.Precision());
    double value = item.Number();
    std::from_chars(buffer, end, value);
    return value;
}

// The spreadsheet form of an export date format: "DD.MM.YYYY" is "dd.mm.yyyy".
QByteArray SheetDateFormat(const QString& dateFormat)
{
    return dateFormat.toLower().toLatin1();
}

// Writes the lines as rows from A1: texts as text cells, numbers as number
// cells and dates as date cells shown in the chosen date format.
class SheetRows : public ExportRowSink {
public:
    SheetRows(lxw_worksheet* sheet, lxw_format* dateFormat, lxw_format* timeFormat)
        : m_sheet(sheet), m_dateFormat(dateFormat), m_timeFormat(timeFormat)
    {
    }
    void Row(const ExportLine& items) override
    {
        for (std::size_t column = 0; column < items.size(); ++column) {
            if (Write(lxw_col_t(column), items[column]) != LXW_NO_ERROR)
                m_failed = true;
        }
        ++m_row;
    }
    bool Failed() const { return m_failed; }

private:
    lxw_error Write(lxw_col_t column, const ExportItem& item)
    {
        switch (item.ItemKind()) {
        case ExportItem::Kind::Number:
            if (std::isfinite(item.Number()))
                return worksheet_write_number(m_sheet, m_row, column, CellNumber(item), nullptr);
            // A cell holds no infinity or NaN: these stay their text.
            return WriteText(column, FormatExact(item.Number(), item.Precision()));
        case ExportItem::Kind::Date: {
            // Two-digit years are years of this century.
            lxw_datetime date{2000 + item.Year(), item.Month(), item.Day(), 0, 0, 0.0};
            return worksheet_write_datetime(m_sheet, m_row, column, &date, m_dateFormat);
        }
        case ExportItem::Kind::Time: {
            // A time of day is the fraction of a day, shown as a time.
            const double seconds = item.Hours() * 3600.0 + item.Minutes() * 60.0 + item.Seconds();
            return worksheet_write_number(m_sheet, m_row, column, seconds / 86400.0, m_timeFormat);
        }
        case ExportItem::Kind::Text:
            if (item.IsNumberKeyword())
                return worksheet_write_number(m_sheet, m_row, column, item.Number(), nullptr);
            break;
        }
        return WriteText(column, item.Text());
    }

    lxw_error WriteText(lxw_col_t column, const QString& text)
    {
        if (text.isEmpty())
            return LXW_NO_ERROR;
        const QByteArray bytes = text.toUtf8();
        return worksheet_write_string(m_sheet, m_row, column, bytes.constData(), nullptr);
    }

    lxw_worksheet* m_sheet;
    lxw_format* m_dateFormat;
    lxw_format* m_timeFormat;
    lxw_row_t m_row = 0;
    bool m_failed = false;
};

// The workbook is written beside the target and moved over it only when
// complete, so a cancelled or failed export leaves no partial workbook and
// an existing one stays as it was.
class Workbook {
public:
    explicit Workbook(const QString& target) : m_staging(target + QStringLiteral(".XXXXXX"))
    {
        if (!m_staging.open())
            return;
        m_staging.close();
        m_book = workbook_new(QFile::encodeName(m_staging.fileName()).constData());
    }
    ~Workbook()
    {
        if (m_book != nullptr)
            workbook_close(m_book);
    }
    lxw_workbook* Book() const { return m_book; }
    bool Save(const QString& target)
    {
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        if (error != LXW_NO_ERROR)
            return false;
        const QString finished = m_staging.fileName();
        // On the disk before it takes the target's place, so a crash right
        // after the rename leaves a whole workbook.
        if (!SyncFileToDisk(finished))
            return false;
        if (ReplaceHook())
            ReplaceHook()(finished);
        // One rename puts the new workbook in the old one's place: the
        // target is the old file or the new one at every moment, never
        // missing. The private staging file takes the old one's permissions
        // or those of any new file of the user.
        if (!RenameOver(finished, target))
            return false;
        m_staging.setAutoRemove(false);
        return true;
    }

private:
    QTemporaryFile m_staging;
    lxw_workbook* m_book = nullptr;
};

} // namespace

void SetSheetReplaceHookForTesting(std::function<void(const QString& finishedFile)> hook)
{
    ReplaceHook() = std::move(hook);
}

bool DatasetExporter::ExportSheet(const QString& path)
{
    m_errorText.clear();
    // The separator plays no part in a spreadsheet, nor the decimal point:
    // numbers are number cells, shown as the spreadsheet's locale has them.
    const ExchangeFormat format = m_options.Effective(m_locale);
    const std::vector<DatasetNode*> datasets = DatasetsToExport(m_database);
    Report(ExportStarted, CountSubs(datasets));

    Workbook workbook(path);
    if (workbook.Book() == nullptr)
        return Fail(ExchangeMessage(xmsg::WriteFile, path));
    lxw_format* dateFormat = workbook_add_format(workbook.Book());
    lxw_format* timeFormat = workbook_add_format(workbook.Book());
    if (dateFormat == nullptr || timeFormat == nullptr)
        return Fail(ExchangeMessageText(xmsg::SpreadsheetError));
    format_set_num_format(dateFormat, SheetDateFormat(format.dateFormat).constData());
    format_set_num_format(timeFormat, "hh:mm:ss");
    int counter = 0;
    for (DatasetNode* node : datasets) {
        ++counter;
        const CDatasetHeader& header = *node->header;
        Report(ExportNextDataset, counter, header.SummaryText());
        std::unique_ptr<DatasetFileReader> reader; // the dataset file, read once
        int written = 0;
        for (int i = 0; i < header.SubCount(); ++i) {
            if (!header.IsSubSelected(i))
                continue;
            if (Cancelled())
                return Fail(QString());
            try {
                if (reader == nullptr)
                    reader = m_database.ReadSubDatasets(*node);
                const auto content = reader->Read(i);
                ++written;
                const QByteArray name = QStringLiteral("%1,%2").arg(counter).arg(written).toUtf8();
                lxw_worksheet* sheet = workbook_add_worksheet(workbook.Book(), name.constData());
                if (sheet == nullptr)
                    return Fail(ExchangeMessageText(xmsg::SpreadsheetError));
                SheetRows rows(sheet, dateFormat, timeFormat);
                WriteExportBlock(*content, rows);
                if (rows.Failed())
                    return Fail(ExchangeMessageText(xmsg::SpreadsheetError));
            } catch (const CDatasetArchiveException& e) {
                return Fail(e.Text());
            }
            Report(ExportSubWritten);
        }
    }
    if (counter == 0 && workbook_add_worksheet(workbook.Book(), nullptr) == nullptr)
        return Fail(ExchangeMessageText(xmsg::SpreadsheetError));
    if (!workbook.Save(path))
        return Fail(ExchangeMessageText(xmsg::SpreadsheetError));
    return true;
}

} // namespace zev
