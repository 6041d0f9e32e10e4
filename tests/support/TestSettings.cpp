/*
 * Opens an INI-format QSettings on a file inside the object's own temporary directory, and Path
 * names that same file.
 */
#include "TestSettings.h"

namespace zev::test {

TestSettings::TestSettings()
    : m_settings(std::make_unique<QSettings>(m_dir.filePath(QStringLiteral("zevpc.ini")), QSettings::IniFormat))
{
}

QString TestSettings::Path() const
{
    return m_dir.filePath(QStringLiteral("zevpc.ini"));
}

} // namespace zev::test
