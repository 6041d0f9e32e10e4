#include "storing/RunDataset.h"

#include "data/Database.h"
#include "data/DatasetArchiveException.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/ListData.h"

#include <QFile>

#include <algorithm>

namespace zev {
namespace {

std::unique_ptr<CDatasetHeader> HeaderOfFirstRecord(const CDatasetData& content)
{
    auto header = std::make_unique<CDatasetHeader>();
    for (int label : {label::DatasetType, label::StoreMode, label::Date, label::Time}) {
        if (const FieldValue* value = content.Parameter(label))
            header->Elements().Ensure(label).SetFromText(value->ToText());
    }
    header->Elements().Ensure(label::Sub).SetFromText(QStringLiteral("1"));
    header->SetSubCount(1);
    header->SetSubDateTime(0, SubDateTime::From(content.DateTime()));
    if (const auto* list = dynamic_cast<const CListData*>(&content))
        header->SetRecordCount(std::int32_t(list->Records().size()));
    return header;
}

} // namespace

RunDataset::RunDataset(Database& database, const QString& serialNumber)
    : m_database(database), m_serialNumber(serialNumber)
{
}

DatasetNode& RunDataset::Add(const CDatasetData& content)
{
    if (m_node == nullptr) {
        m_node = &m_database.AddDataset(m_serialNumber, HeaderOfFirstRecord(content), content);
    } else {
        m_database.AppendSubDataset(*m_node, content);
        CDatasetHeader& header = *m_node->header;
        const int subs = header.SubCount() + 1;
        header.SetSubCount(subs);
        header.Elements().Ensure(label::Sub).SetFromText(QString::number(subs));
        header.SetSubDateTime(subs - 1, SubDateTime::From(content.DateTime()));
    }
    ++m_count;
    if (m_database.IsPersistent())
        m_database.SaveIndex();
    return *m_node;
}

void RunDataset::Discard()
{
    if (m_node == nullptr)
        return;
    const QString path = m_node->filePath;
    for (auto& device : m_database.Tree().Devices()) {
        auto& datasets = device->datasets;
        datasets.erase(std::remove_if(datasets.begin(), datasets.end(),
                                      [this](const std::unique_ptr<DatasetNode>& n) { return n.get() == m_node; }),
                       datasets.end());
    }
    m_database.Tree().RemoveEmptyDevices();
    m_node = nullptr;
    m_count = 0;
    if (!path.isEmpty())
        QFile::remove(path);
    if (m_database.IsPersistent()) {
        try {
            m_database.SaveIndex();
        } catch (const CDatasetArchiveException&) {
            // The index keeps naming the removed file; its rebuild drops it.
        }
    }
}

} // namespace zev
