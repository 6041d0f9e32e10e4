#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace zev {

// Finds the instance of the other working mode that shares this instance's
// identifier. Each instance listens on a local socket named after the
// identifier and its own mode; the partner is found by connecting to the
// name with the other mode.
class PartnerInstance : public QObject {
    Q_OBJECT
public:
    explicit PartnerInstance(const QString& instanceId, QObject* parent = nullptr);
    ~PartnerInstance() override;

    QString InstanceId() const { return m_instanceId; }

    // Starts answering under the given working mode.
    bool Listen(int mode);

    // Asks the partner of `partnerMode` to come to the front; false when no
    // such instance runs.
    bool RaisePartner(int partnerMode) const;

    static QString ServerName(const QString& instanceId, int mode);

signals:
    // The partner asked this instance to come to the front.
    void raiseRequested();

private:
    void OnConnection();

    QString m_instanceId;
    QLocalServer* m_server = nullptr;
};

} // namespace zev
