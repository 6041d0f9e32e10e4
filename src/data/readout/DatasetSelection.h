#pragma once

#include <QString>

#include <map>
#include <set>

namespace zev {

class DeviceDatasetList;

// The user's choice among the instrument's datasets once the list has been
// read: the selection dialog of the read-out and of the deletion, and the
// comment dialog. The windows implement it with their dialogs, the
// command-line tool and the tests with IndexSelection.
class DatasetSelection {
public:
    virtual ~DatasetSelection() = default;
    // Marks entries and sub-datasets (header selection flags); false on Cancel.
    virtual bool SelectForReadout(DeviceDatasetList& list) = 0;
    virtual bool SelectForDeletion(DeviceDatasetList& list) = 0;
    // Marks entries and gives their new comment; false when the dialog closed.
    virtual bool SelectForCommentChange(DeviceDatasetList& list, QString& comment) = 0;
};

// A selection given in advance: every entry, or entries by instrument index,
// each with all its sub-datasets or only the listed ones (numbered from 1).
// Indexes the list does not have are remembered in Missing().
class IndexSelection : public DatasetSelection {
public:
    static IndexSelection All();
    void AddIndex(int index) { m_indexes[index]; }
    void AddSub(int index, int sub) { m_indexes[index].insert(sub); }
    void SetComment(const QString& comment) { m_comment = comment; }
    void SetCancel(bool cancel) { m_cancel = cancel; }

    bool SelectForReadout(DeviceDatasetList& list) override { return Apply(list); }
    bool SelectForDeletion(DeviceDatasetList& list) override { return Apply(list); }
    bool SelectForCommentChange(DeviceDatasetList& list, QString& comment) override;

    const std::set<int>& Missing() const { return m_missing; }

private:
    bool Apply(DeviceDatasetList& list);

    bool m_all = false;
    bool m_cancel = false;
    std::map<int, std::set<int>> m_indexes;
    QString m_comment;
    std::set<int> m_missing;
};

// A comment the instrument can store and list again: at most 40 characters,
// none of which ends or splits a field or the command line.
bool IsValidDeviceComment(const QString& comment);
constexpr int kDeviceCommentLength = 40;

} // namespace zev
