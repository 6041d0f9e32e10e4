#pragma once

#include <QString>

namespace zev {

class CDatabaseDoc;

// Why datasets cannot be imported into the document's database now (it is
// read-only); empty when they can.
QString ImportRefusal(const CDatabaseDoc& document);

} // namespace zev
