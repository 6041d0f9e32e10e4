#pragma once

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace zev::test {

// A settings store in a temporary INI file, so tests never touch the user's.
class TestSettings {
public:
    TestSettings();
    QSettings& Store() { return *m_settings; }
    QString Path() const;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_settings;
};

} // namespace zev::test
