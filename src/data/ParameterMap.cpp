/*
 * Keeps value elements in a vector sorted by label, so lookups and inserts both use lower_bound.
 * Ensure is the only insertion point, and it keeps that order. Copies clone each element, so two
 * maps never share one.
 */
#include "data/ParameterMap.h"

#include "data/DatasetElements.h"

#include <algorithm>

namespace zev {

ParameterMap::ParameterMap(const ParameterMap& other)
{
    *this = other;
}

ParameterMap& ParameterMap::operator=(const ParameterMap& other)
{
    if (this == &other)
        return *this;
    m_values.clear();
    m_values.reserve(other.m_values.size());
    for (const auto& [label, value] : other.m_values)
        m_values.emplace_back(label, value->Clone());
    return *this;
}

FieldValue& ParameterMap::Ensure(int label)
{
    return Ensure(label, DatasetElement(label));
}

FieldValue& ParameterMap::Ensure(int label, const FieldDescriptor* descriptor)
{
    auto it = std::lower_bound(m_values.begin(), m_values.end(), label,
                               [](const Entry& entry, int wanted) { return entry.first < wanted; });
    if (it == m_values.end() || it->first != label)
        it = m_values.emplace(it, label, MakeFieldValue(descriptor));
    return *it->second;
}

FieldValue* ParameterMap::Find(int label)
{
    return const_cast<FieldValue*>(std::as_const(*this).Find(label));
}

const FieldValue* ParameterMap::Find(int label) const
{
    const auto it = std::lower_bound(m_values.begin(), m_values.end(), label,
                                     [](const Entry& entry, int wanted) { return entry.first < wanted; });
    return it == m_values.end() || it->first != label ? nullptr : it->second.get();
}

bool ParameterMap::IsEqual(const ParameterMap& other) const
{
    // With equal sizes and unique labels, finding every own label in the other map means both hold
    // the same labels. Kinds are compared before IsEqual is called.
    if (m_values.size() != other.m_values.size())
        return false;
    for (const auto& [label, value] : m_values) {
        const FieldValue* theirs = other.Find(label);
        if (theirs == nullptr || theirs->Kind() != value->Kind() || !value->IsEqual(*theirs))
            return false;
    }
    return true;
}

QString ParameterMap::Text(int label) const
{
    const FieldValue* value = Find(label);
    return value == nullptr ? QString() : value->ToText();
}

} // namespace zev
