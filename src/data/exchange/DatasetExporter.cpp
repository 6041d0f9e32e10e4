/*
 * Exports the selected sub-datasets as text, either into one file or into one file per dataset.
 * DatasetsToExport picks and orders the datasets, and ExportText writes one block per selected
 * sub-dataset through a TextRows sink that applies the effective format. Each output is a
 * QSaveFile committed only once its dataset or the run is done. Every failure goes through Fail,
 * which records the message and reports ExportAborted.
 */
#include "data/exchange/DatasetExporter.h"

#include "core/Prompt.h"
#include "core/Windows1252.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetFile.h"
#include "data/exchange/ExchangeMessages.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>

namespace zev {
namespace {

// Collects the lines of one sub-dataset block as text.
class TextRows : public ExportRowSink {
public:
    // The sink holds only references, so the text and format must outlive it; each row becomes one
    // newline-terminated line.
    TextRows(QString& text, const ExchangeFormat& format) : m_text(text), m_format(format) {}
    void Row(const ExportLine& items) override
    {
        m_format.AppendLine(m_text, items);
        m_text += QLatin1Char('\n');
    }

private:
    QString& m_text;
    const ExchangeFormat& m_format;
};

// The path split into base and extension ("out.csv": "out", ".csv").
std::pair<QString, QString> SplitPath(const QString& path)
{
    const qsizetype slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // A dot at the start of the name or inside a directory is not an extension: "dir.v2/out" stays
    // whole, and so does ".csv".
    if (dot <= slash + 1)
        return {path, QString()};
    return {path.left(dot), path.mid(dot)};
}

} // namespace

std::vector<DatasetNode*> DatasetsToExport(Database& database)
{
    std::vector<DeviceNode*> devices;
    for (const auto& device : database.Tree().Devices()) {
        if (device->selected)
            devices.push_back(device.get());
    }
    // stable_sort keeps the tree order among devices whose serial numbers compare equal.
    std::stable_sort(devices.begin(), devices.end(), [](const DeviceNode* a, const DeviceNode* b) {
        return a->device.SerialNumber() < b->device.SerialNumber();
    });
    std::vector<DatasetNode*> datasets;
    for (DeviceNode* device : devices) {
        for (const auto& dataset : device->datasets) {
            // Datasets with no selected sub-dataset are skipped, so each returned dataset yields
            // at least one block.
            if (dataset->header->AnySubSelected())
                datasets.push_back(dataset.get());
        }
    }
    return datasets;
}

DatasetExporter::DatasetExporter(ExportOptions options, Database& database, Prompt& prompt)
    : m_options(std::move(options)), m_database(database), m_prompt(prompt)
{
}

void DatasetExporter::Report(int code, int parameter, const QString& text) const
{
    if (m_progress)
        m_progress(code, parameter, text);
}

bool DatasetExporter::Fail(const QString& text)
{
    m_errorText = text;
    Report(ExportAborted);
    return false;
}

int DatasetExporter::CountSubs(const std::vector<DatasetNode*>& datasets) const
{
    int count = 0;
    for (const DatasetNode* node : datasets) {
        for (int i = 0; i < node->header->SubCount(); ++i)
            count += node->header->IsSubSelected(i) ? 1 : 0;
    }
    return count;
}

bool DatasetExporter::ExportText(const QString& path)
{
    m_errorText.clear();
    const ExchangeFormat format = m_options.Effective(m_locale);
    const std::vector<DatasetNode*> datasets = DatasetsToExport(m_database);
    // The total counts the selected sub-datasets, which equals the number of ExportSubWritten
    // reports in a complete run.
    Report(ExportStarted, CountSubs(datasets));

    // Each file is written beside its target and renamed over it only when
    // its last block is written, so a failure part-way (a full disk, an
    // unreadable dataset) leaves the old file or none, never a cut-off one.
    // A cancel keeps the whole blocks written so far.
    const auto [base, extension] = SplitPath(path);
    auto file = std::make_unique<QSaveFile>(base + extension);
    if (!file->open(QIODevice::WriteOnly))
        return Fail(ExchangeMessage(xmsg::WriteFile, file->fileName()));

    bool replaceAll = false;
    int counter = 0;
    for (DatasetNode* node : datasets) {
        ++counter;
        // With separate files, dataset n after the first goes to the base with n-1 before the
        // extension, giving "out.csv", "out1.csv", "out2.csv".
        if (m_options.multipleFiles && counter > 1) {
            // The previous file is committed once all its blocks are in; it is null when the user
            // declined to replace it.
            if (file != nullptr && !file->commit())
                return Fail(ExchangeMessage(xmsg::WriteFile, file->fileName()));
            file = std::make_unique<QSaveFile>(base + QString::number(counter - 1) + extension);
            // Only the files of later datasets are asked about; the first file, and every file
            // after Yes to All, is replaced without a question.
            if (QFileInfo::exists(file->fileName()) && !replaceAll) {
                const QString question =
                    ExchangeMessageText(xmsg::ReplaceFile).replace(QLatin1String("%s"), file->fileName());
                const PromptAnswer answer =
                    m_prompt.Ask(question, PromptIcon::Question, PromptButtons::YesYesToAllNoCancel);
                if (answer == PromptAnswer::Cancel)
                    return Fail(QString());
                if (answer == PromptAnswer::No) {
                    // The dataset keeps its number; its file is left alone.
                    file.reset();
                    continue;
                }
                // A plain Yes answers for this file only, so the next existing file is asked about
                // again.
                replaceAll = answer == PromptAnswer::YesToAll;
            }
            if (!file->open(QIODevice::WriteOnly))
                return Fail(ExchangeMessage(xmsg::WriteFile, file->fileName()));
        }
        const CDatasetHeader& header = *node->header;
        Report(ExportNextDataset, counter, header.SummaryText());
        std::unique_ptr<DatasetFileReader> reader; // the dataset file, read once
        int written = 0;
        for (int i = 0; i < header.SubCount(); ++i) {
            if (!header.IsSubSelected(i))
                continue;
            if (Cancelled()) {
                // Whole blocks written so far stay; a file that got none yet
                // (the next of separate files) is left as it was.
                if (file->pos() > 0)
                    file->commit();
                return Fail(QString());
            }
            QString text;
            TextRows rows(text, format);
            try {
                // The reader is opened at the first selected sub-dataset and reused for the rest
                // of this dataset.
                if (reader == nullptr)
                    reader = m_database.ReadSubDatasets(*node);
                const auto content = reader->Read(i);
                ++written;
                // Each block opens with the dataset counter and the block's number within it, so
                // "3,2" marks the second written block of the third dataset.
                rows.Row({QStringLiteral("Index"), QStringLiteral("%1,%2").arg(counter).arg(written)});
                WriteExportBlock(*content, rows);
            } catch (const CDatasetArchiveException& e) {
                return Fail(e.Text());
            }
            // Each block is encoded to Windows-1252 just before writing, and a short write ends
            // the export.
            const QByteArray bytes = ToWindows1252(text);
            if (file->write(bytes) != bytes.size())
                return Fail(ExchangeMessage(xmsg::WriteFile, file->fileName()));
            Report(ExportSubWritten);
        }
        // An empty line follows the last block of each dataset.
        if (file->write("\n", 1) != 1)
            return Fail(ExchangeMessage(xmsg::WriteFile, file->fileName()));
    }
    // The last file is committed only here, and it is null if the user declined the final
    // dataset's file.
    if (file != nullptr && !file->commit())
        return Fail(ExchangeMessage(xmsg::WriteFile, file->fileName()));
    return true;
}

} // namespace zev
