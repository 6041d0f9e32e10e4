#pragma once

#include <QString>

#include <map>

namespace zev {

// Values a dataset carries beyond what the index file can hold: named texts
// for the dataset as a whole and for each of its sub-datasets (counted from
// 0, as the index counts sub-dataset comments). They are kept in the index's
// sidecar file, so a feature stores a new kind of value by choosing a key,
// without any change of a file layout. Keys of a newer program that this one
// does not know are kept and written back unchanged.
class DatasetExtensions {
public:
    using Values = std::map<QString, QString>;

    // Empty when unset.
    QString Value(const QString& key) const;
    // An empty value removes the key.
    void SetValue(const QString& key, const QString& value);
    QString SubValue(int sub, const QString& key) const;
    void SetSubValue(int sub, const QString& key, const QString& value);

    const Values& DatasetValues() const { return m_values; }
    const std::map<int, Values>& SubValues() const { return m_subValues; }
    bool Empty() const { return m_values.empty() && m_subValues.empty(); }
    void Clear();

    bool operator==(const DatasetExtensions&) const = default;

private:
    Values m_values;
    std::map<int, Values> m_subValues;
};

} // namespace zev
