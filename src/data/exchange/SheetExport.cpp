// The spreadsheet export: one worksheet "counter,sub" per selected
// sub-dataset, its lines as rows from A1, one cell per item.
#include "data/exchange/DatasetExporter.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/exchange/ExchangeMessages.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <xlsxwriter.h>

namespace zev {
namespace {

class SheetRows : public ExportRowSink {
public:
    explicit SheetRows(lxw_worksheet* sheet) : m_sheet(sheet) {}
    void Row(const QStringList& items) override
    {
        for (qsizetype column = 0; column < items.size(); ++column) {
            if (items[column].isEmpty())
                continue;
            const QByteArray text = items[column].toUtf8();
            if (worksheet_write_string(m_sheet, m_row, lxw_col_t(column), text.constData(), nullptr) != LXW_NO_ERROR)
                m_failed = true;
        }
        ++m_row;
    }
    bool Failed() const { return m_failed; }

private:
    lxw_worksheet* m_sheet;
    lxw_row_t m_row = 0;
    bool m_failed = false;
};

// The workbook is written beside the target and moved over it only when
// complete, so a cancelled or failed export leaves no partial workbook.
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
        QFile::remove(target);
        if (!m_staging.rename(target))
            return false;
        m_staging.setAutoRemove(false);
        return true;
    }

private:
    QTemporaryFile m_staging;
    lxw_workbook* m_book = nullptr;
};

} // namespace

bool DatasetExporter::ExportSheet(const QString& path)
{
    m_errorText.clear();
    // The separator plays no part in a spreadsheet.
    const ExchangeFormat format = m_options.Effective(m_locale);
    const std::vector<DatasetNode*> datasets = DatasetsToExport(m_database);
    Report(ExportStarted, CountSubs(datasets));

    Workbook workbook(path);
    if (workbook.Book() == nullptr)
        return Fail(ExchangeMessage(xmsg::WriteFile, path));
    int counter = 0;
    for (DatasetNode* node : datasets) {
        ++counter;
        const CDatasetHeader& header = *node->header;
        Report(ExportNextDataset, counter, header.SummaryText());
        int written = 0;
        for (int i = 0; i < header.SubCount(); ++i) {
            if (!header.IsSubSelected(i))
                continue;
            if (Cancelled())
                return Fail(QString());
            try {
                const auto content = m_database.ReadSubDataset(*node, i);
                ++written;
                const QByteArray name = QStringLiteral("%1,%2").arg(counter).arg(written).toUtf8();
                lxw_worksheet* sheet = workbook_add_worksheet(workbook.Book(), name.constData());
                if (sheet == nullptr)
                    return Fail(ExchangeMessageText(xmsg::SpreadsheetError));
                SheetRows rows(sheet);
                WriteExportBlock(*content, rows, format);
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
