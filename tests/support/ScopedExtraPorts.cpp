/*
 * Sets ZEVPC_EXTRA_PORTS for a scope. It remembers whether and how the variable was set, so that
 * the destructor can restore or unset it.
 */
#include "ScopedExtraPorts.h"

#include <QtGlobal>

namespace zev::test {
namespace {
constexpr const char* kVariable = "ZEVPC_EXTRA_PORTS";
} // namespace

ScopedExtraPorts::ScopedExtraPorts(const QStringList& devices)
    : m_wasSet(qEnvironmentVariableIsSet(kVariable)), m_previous(qgetenv(kVariable))
{
    Set(devices);
}

ScopedExtraPorts::~ScopedExtraPorts()
{
    if (m_wasSet)
        qputenv(kVariable, m_previous);
    else
        qunsetenv(kVariable);
}

void ScopedExtraPorts::Set(const QStringList& devices)
{
    // Devices are joined with colons, as "/dev/a:/dev/b".
    qputenv(kVariable, devices.join(QLatin1Char(':')).toLocal8Bit());
}

} // namespace zev::test
