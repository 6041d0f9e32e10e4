// Feeds arbitrary text to the object text parsers of all six kinds and to
// the setup check evaluation.
#include "config/ConfigText.h"
#include "config/SetupCheck.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char*>(bytes), qsizetype(size));
    for (zev::ConfigTableType type : zev::kAllConfigTables) {
        zev::ObjectTextResult result = zev::ParseObjectResponse(type, text);
        if (result.status == zev::ObjectTextResult::Status::Parsed) {
            // A parsed object formats to a text that parses again.
            QString again = result.item->FormatText();
            if (type != zev::ConfigTableType::Setups && again.endsWith(QLatin1Char('\r')))
                again.chop(1);
            if (zev::ParseObjectResponse(type, again).status != zev::ObjectTextResult::Status::Parsed)
                __builtin_trap();
        }
    }
    zev::SetupCheckContext context;
    context.offeredObjects[0] = QStringList{QStringLiteral("A")};
    zev::SetupCheck check;
    if (zev::EvaluateSetupCheck(text, context, check))
        (void)zev::BuildChangeRecord(1, check, {1, 1, 1, 1, 1});
    return 0;
}
