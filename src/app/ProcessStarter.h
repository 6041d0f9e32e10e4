#pragma once

#include <QString>
#include <QStringList>

namespace zev {

// Starts a separate process without waiting for it (the partner instance).
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};

class DetachedProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program, const QStringList& arguments) override;
};

} // namespace zev
