#include "data/ParameterMap.h"

#include "data/DatasetElements.h"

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
    for (const auto& [label, value] : other.m_values)
        m_values.emplace(label, value->Clone());
    return *this;
}

FieldValue& ParameterMap::Ensure(int label)
{
    return Ensure(label, DatasetElement(label));
}

FieldValue& ParameterMap::Ensure(int label, const FieldDescriptor* descriptor)
{
    auto it = m_values.find(label);
    if (it == m_values.end())
        it = m_values.emplace(label, MakeFieldValue(descriptor)).first;
    return *it->second;
}

FieldValue* ParameterMap::Find(int label)
{
    const auto it = m_values.find(label);
    return it == m_values.end() ? nullptr : it->second.get();
}

const FieldValue* ParameterMap::Find(int label) const
{
    const auto it = m_values.find(label);
    return it == m_values.end() ? nullptr : it->second.get();
}

bool ParameterMap::IsEqual(const ParameterMap& other) const
{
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
