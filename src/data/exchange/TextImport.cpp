// Import of text files written by the export.
#include "data/exchange/DatasetImport.h"

#include "core/Windows1252.h"
#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetElements.h"
#include "data/DatasetHeader.h"
#include "data/DatasetLabels.h"
#include "data/DatasetTypes.h"
#include "data/ListData.h"
#include "data/exchange/ExchangeMessages.h"

#include <QFile>

#include <memory>
#include <vector>

namespace zev {
namespace {

const QString kIndex = QStringLiteral("Index");

struct ImportedDataset {
    int number = 0;
    std::vector<std::unique_ptr<CDatasetData>> subs;
};

// The file's lines split at the separator; lines end at LF, a CR before it
// is dropped.
std::vector<QStringList> SplitLines(const QString& text, const QString& separator)
{
    std::vector<QStringList> lines;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.push_back(line.toString().split(separator));
    }
    while (!lines.empty() && IsEmptyLine(lines.back()))
        lines.pop_back();
    return lines;
}

// "Index" S d "," s; the comma between the numbers is part of the item, or
// the separator itself when the separator is a comma.
bool ParseIndexLine(const QStringList& items, int& dataset, int& sub)
{
    const QStringList numbers = items.mid(1).join(QLatin1Char(',')).split(QLatin1Char(','));
    if (numbers.size() != 2)
        return false;
    bool datasetOk = false;
    bool subOk = false;
    dataset = numbers[0].trimmed().toInt(&datasetOk);
    sub = numbers[1].trimmed().toInt(&subOk);
    return datasetOk && subOk && dataset >= 1 && sub >= 1;
}

// One sub-dataset block, from its "Dataset Version" line on.
std::unique_ptr<CDatasetData> ParseBlock(std::vector<QStringList> lines, const ExchangeFormat& format)
{
    if (lines.size() < 2 || lines[0].size() < 2 || lines[1].size() < 2)
        return nullptr;
    bool versionOk = false;
    const int version = lines[0][1].trimmed().toInt(&versionOk);
    auto content = CreateData(TypeFromKeyword(lines[1][1].trimmed()));
    if (!versionOk || content == nullptr)
        return nullptr;
    lines.erase(lines.begin());
    ImportRows rows(std::move(lines), format);
    if (!content->ParseImport(version, rows))
        return nullptr;
    return content;
}

// The header of a dataset built from its sub-datasets, as the read-out
// fills it.
std::unique_ptr<CDatasetHeader> HeaderOf(const ImportedDataset& dataset)
{
    const CDatasetData& first = *dataset.subs.front();
    auto header = std::make_unique<CDatasetHeader>();
    for (int label : {label::DatasetType, label::StoreMode, label::Date, label::Time}) {
        if (const FieldValue* value = first.Parameter(label))
            header->Elements().Ensure(label).SetFromText(value->ToText());
    }
    header->Elements().Ensure(label::Sub).SetFromText(QString::number(dataset.subs.size()));
    header->SetSubCount(int(dataset.subs.size()));
    header->SetComment(first.Comment());
    if (first.TypeMask() == TypeList)
        header->SetRecordCount(std::int32_t(static_cast<const CListData&>(first).Records().size()));
    for (std::size_t i = 0; i < dataset.subs.size(); ++i) {
        header->SetSubDateTime(int(i), SubDateTime::From(dataset.subs[i]->DateTime()));
        header->SetSubComment(int(i), dataset.subs[i]->Comment());
    }
    return header;
}

// Reads every dataset of one file; the failure message number, or 0.
int ReadFile(const QString& path, const ExchangeFormat& format, std::vector<ImportedDataset>& datasets)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return xmsg::OpenCsv;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return xmsg::ReadImportFile;
    const std::vector<QStringList> lines = SplitLines(FromWindows1252(bytes), format.separator);
    if (lines.empty())
        return xmsg::NoTextLines;

    std::size_t at = 0;
    while (at < lines.size() && lines[at].value(0).trimmed() != kIndex)
        ++at;
    while (at < lines.size()) {
        int number = 0;
        int sub = 0;
        if (!ParseIndexLine(lines[at], number, sub))
            return xmsg::ParseCsv;
        std::size_t end = at + 1;
        while (end < lines.size() && lines[end].value(0).trimmed() != kIndex)
            ++end;
        std::vector<QStringList> block(lines.begin() + qsizetype(at) + 1, lines.begin() + qsizetype(end));
        auto content = ParseBlock(std::move(block), format);
        if (content == nullptr)
            return xmsg::ParseCsv;
        // A new dataset number starts a dataset; sub-datasets of one dataset
        // must share its type.
        if (datasets.empty() || datasets.back().number != number || sub == 1) {
            datasets.push_back(ImportedDataset{number, {}});
        } else if (datasets.back().subs.front()->TypeMask() != content->TypeMask()) {
            return xmsg::ParseCsv;
        }
        datasets.back().subs.push_back(std::move(content));
        at = end;
    }
    return datasets.empty() ? xmsg::NoValidDatasets : 0;
}

// Adds one dataset; when a later sub-dataset cannot be stored the dataset
// keeps the sub-datasets written so far.
void AddImported(Database& target, const ImportedDataset& dataset)
{
    const QString serial = dataset.subs.front()->Parameters().Text(label::DeviceSerial);
    DatasetNode& node = target.AddDataset(serial, HeaderOf(dataset), *dataset.subs.front());
    for (std::size_t i = 1; i < dataset.subs.size(); ++i) {
        try {
            target.AppendSubDataset(node, *dataset.subs[i]);
        } catch (const CDatasetArchiveException&) {
            node.header->SetSubCount(int(i));
            throw;
        }
    }
}

} // namespace

ImportResult ImportTextFiles(Database& target, const QStringList& paths, const ExchangeFormat& format)
{
    ImportResult result;
    try {
        for (const QString& path : paths) {
            std::vector<ImportedDataset> datasets;
            if (const int failure = ReadFile(path, format, datasets)) {
                result.errorText = ExchangeMessage(failure, path);
                break;
            }
            for (const ImportedDataset& dataset : datasets) {
                AddImported(target, dataset);
                ++result.datasetCount;
            }
        }
    } catch (const CDatasetArchiveException& e) {
        result.errorText = e.Text();
    }
    result.success = result.errorText.isEmpty();
    // What was added stays, also after a failure, so the index must list it.
    if (result.datasetCount > 0)
        SaveImportedIndex(target, result);
    return result;
}

} // namespace zev
