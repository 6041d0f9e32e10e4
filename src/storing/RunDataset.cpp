/*
 * Gathers the records of one recording run into one dataset node. The first Add creates the node
 * with a header built from that record's type, store mode, date and time, and a sub count of 1.
 * Each later Add appends a sub-dataset and raises the sub count, the "Sub" element and the sub
 * date and time. After each record, the index is saved when the database is persistent.
 */
#include "storing/RunDataset.h"

#include "data/Database.h"
#include "data/DatasetData.h"
#include "data/DatasetLabels.h"
#include "data/ListData.h"

namespace zev {
namespace {

std::unique_ptr<CDatasetHeader> HeaderOfFirstRecord(const CDatasetData& content)
{
    auto header = std::make_unique<CDatasetHeader>();
    // Only the header elements the record actually carries are copied; a missing one is left out
    // of the header.
    for (int label : {label::DatasetType, label::StoreMode, label::Date, label::Time}) {
        if (const FieldValue* value = content.Parameter(label))
            header->Elements().Ensure(label).SetFromText(value->ToText());
    }
    header->Elements().Ensure(label::Sub).SetFromText(QStringLiteral("1"));
    header->SetSubCount(1);
    header->SetSubDateTime(0, SubDateTime::From(content.DateTime()));
    // Only list datasets carry a record count; other dataset types leave it unset.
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
        // Example: after the first record SubCount is 1, so the second record makes it 2 and
        // stores its time in slot 1.
        const int subs = header.SubCount() + 1;
        header.SetSubCount(subs);
        header.Elements().Ensure(label::Sub).SetFromText(QString::number(subs));
        header.SetSubDateTime(subs - 1, SubDateTime::From(content.DateTime()));
    }
    // m_count is raised only after the record reached its file; if AddDataset or AppendSubDataset
    // throws, the count stays. If SaveIndex throws after this line, m_count already includes the
    // record while m_saved lags behind it.
    ++m_count;
    if (m_database.IsPersistent())
        m_database.SaveIndex();
    m_saved = m_count;
    return *m_node;
}

} // namespace zev
