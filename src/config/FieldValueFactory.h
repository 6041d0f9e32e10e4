#pragma once

#include "config/FieldValue.h"

#include <memory>

namespace zev {

// A fresh value element of the descriptor's kind, or nullptr for a kind the
// configuration model does not know (other subsystems add their own kinds).
std::unique_ptr<FieldValue> CreateFieldValue(const FieldDescriptor* descriptor);

} // namespace zev
