/*
 * Stores named texts for a dataset and each of its sub-datasets in ordered maps, where an empty
 * text means absent. Setters erase a key rather than store an empty value, and a sub-dataset's map
 * is dropped once it is empty, so Empty and equality see no leftovers.
 */
#include "data/DatasetExtensions.h"

namespace zev {
namespace {

QString Find(const DatasetExtensions::Values& values, const QString& key)
{
    const auto found = values.find(key);
    return found == values.end() ? QString() : found->second;
}

void Put(DatasetExtensions::Values& values, const QString& key, const QString& value)
{
    if (value.isEmpty())
        values.erase(key);
    else
        values[key] = value;
}

} // namespace

QString DatasetExtensions::Value(const QString& key) const
{
    return Find(m_values, key);
}

void DatasetExtensions::SetValue(const QString& key, const QString& value)
{
    if (!key.isEmpty())
        Put(m_values, key, value);
}

QString DatasetExtensions::SubValue(int sub, const QString& key) const
{
    const auto found = m_subValues.find(sub);
    return found == m_subValues.end() ? QString() : Find(found->second, key);
}

void DatasetExtensions::SetSubValue(int sub, const QString& key, const QString& value)
{
    // Negative sub-dataset numbers and empty keys are ignored.
    if (sub < 0 || key.isEmpty())
        return;
    Values& values = m_subValues[sub];
    Put(values, key, value);
    if (values.empty())
        m_subValues.erase(sub);
}

void DatasetExtensions::Clear()
{
    m_values.clear();
    m_subValues.clear();
}

} // namespace zev
