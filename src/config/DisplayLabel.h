#pragma once

#include <QString>

namespace zev {

struct FieldDescriptor;

// The label beside the display text of a value (ToDisplayText): a number
// that shows its own unit ("100 MHz", "-3.00 dB") gets no unit in brackets
// ("Fmin", not "Fmin [Hz]"); other labels are Label(). Files keep Label().
QString DisplayLabel(const FieldDescriptor& descriptor);

} // namespace zev
