#include "data/readout/DatasetSelection.h"

#include "data/readout/DeviceDatasetList.h"

namespace zev {

IndexSelection IndexSelection::All()
{
    IndexSelection selection;
    selection.m_all = true;
    return selection;
}

bool IndexSelection::Apply(DeviceDatasetList& list)
{
    if (m_cancel)
        return false;
    list.SelectAll(m_all);
    m_missing.clear();
    for (const auto& [index, subs] : m_indexes) {
        DeviceDatasetEntry* entry = list.AtIndex(index);
        if (entry == nullptr) {
            m_missing.insert(index);
            continue;
        }
        if (subs.empty()) {
            entry->Select(true);
            continue;
        }
        for (int sub : subs) {
            if (sub >= 1 && sub <= entry->header->SubCount())
                entry->header->SetSubSelected(sub - 1, true);
            else
                m_missing.insert(index);
        }
    }
    return true;
}

bool IndexSelection::SelectForCommentChange(DeviceDatasetList& list, QString& comment)
{
    comment = m_comment;
    return Apply(list);
}

bool IsValidDeviceComment(const QString& comment)
{
    // A comma would split the list entry into too many fields, a ';' would
    // end the command line and a carriage return would start a new line.
    return comment.size() <= kDeviceCommentLength && !comment.contains(QLatin1Char(','))
        && !comment.contains(QLatin1Char(';')) && !comment.contains(QLatin1Char('\r'))
        && !comment.contains(QLatin1Char('\n'));
}

} // namespace zev
