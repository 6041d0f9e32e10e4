/*
 * Builds a new value object for a field descriptor by switching on the descriptor's kind and
 * passing the descriptor pointer to the chosen class's constructor. A kind that matches none of
 * the seven cases falls out of the switch and yields nullptr.
 */
#include "config/FieldValueFactory.h"

namespace zev {

std::unique_ptr<FieldValue> CreateFieldValue(const FieldDescriptor* descriptor)
{
    // The descriptor is dereferenced before any check, so callers must pass a non-null pointer.
    switch (descriptor->kind) {
    case FieldKind::Text: return std::make_unique<TextValue>(descriptor);
    case FieldKind::Enum: return std::make_unique<EnumValue>(descriptor);
    case FieldKind::Real: return std::make_unique<RealValue>(descriptor);
    case FieldKind::Frequency: return std::make_unique<FrequencyValue>(descriptor);
    case FieldKind::Integer: return std::make_unique<IntegerValue>(descriptor);
    case FieldKind::Date: return std::make_unique<DateValue>(descriptor);
    case FieldKind::Time: return std::make_unique<TimeValue>(descriptor);
    }
    return nullptr;
}

} // namespace zev
