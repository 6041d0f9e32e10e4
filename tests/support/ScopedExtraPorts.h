#pragma once

#include <QByteArray>
#include <QStringList>

namespace zev::test {

// Offers the given devices as extra serial ports (ZEVPC_EXTRA_PORTS) while it
// lives and puts the variable back as it found it when it goes, also when a
// failed assertion returns from the test early.
class ScopedExtraPorts {
public:
    explicit ScopedExtraPorts(const QStringList& devices = {});
    explicit ScopedExtraPorts(const QString& device) : ScopedExtraPorts(QStringList{device}) {}
    ~ScopedExtraPorts();
    ScopedExtraPorts(const ScopedExtraPorts&) = delete;
    ScopedExtraPorts& operator=(const ScopedExtraPorts&) = delete;

    // Offers other devices; the variable is still restored at the end.
    void Set(const QStringList& devices);

private:
    bool m_wasSet = false;
    QByteArray m_previous;
};

} // namespace zev::test
