#pragma once

#include "config/FieldValue.h"

#include <memory>
#include <utility>
#include <vector>

namespace zev {

// Value elements by label number, owned. Copies are deep.
class ParameterMap {
public:
    ParameterMap() = default;
    ParameterMap(const ParameterMap& other);
    ParameterMap& operator=(const ParameterMap& other);
    ParameterMap(ParameterMap&&) = default;
    ParameterMap& operator=(ParameterMap&&) = default;

    // Creates the element of the label (the dataset element of that number)
    // with its default value when missing, and returns it.
    FieldValue& Ensure(int label);
    FieldValue& Ensure(int label, const FieldDescriptor* descriptor);
    FieldValue* Find(int label);
    const FieldValue* Find(int label) const;
    bool Contains(int label) const { return Find(label) != nullptr; }
    void Clear() { m_values.clear(); }
    std::size_t Size() const { return m_values.size(); }

    // Same labels with equal values.
    bool IsEqual(const ParameterMap& other) const;

    // The text form of a parameter; empty when absent.
    QString Text(int label) const;

    using Entry = std::pair<int, std::unique_ptr<FieldValue>>;
    // Ordered by label.
    const std::vector<Entry>& Values() const { return m_values; }

private:
    // A sorted vector: a few dozen elements, looked up far more than inserted.
    std::vector<Entry> m_values;
};

} // namespace zev
