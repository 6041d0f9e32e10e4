#include "PartnerInstance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace zev {
namespace {

constexpr char kRaiseRequest[] = "RAISE\n";
constexpr int kConnectTimeoutMs = 500;

} // namespace

PartnerInstance::PartnerInstance(const QString& instanceId, QObject* parent)
    : QObject(parent), m_instanceId(instanceId)
{
}

PartnerInstance::~PartnerInstance() = default;

QString PartnerInstance::ServerName(const QString& instanceId, int mode)
{
    QString id = instanceId;
    id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    return QStringLiteral("zevpc-%1-%2").arg(id).arg(mode);
}

bool PartnerInstance::Listen(int mode)
{
    delete m_server;
    m_server = new QLocalServer(this);
    // Only this user's instances may ask for the window.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(m_instanceId, mode);
    // A name left behind by an instance that crashed would block the new one.
    QLocalServer::removeServer(name);
    connect(m_server, &QLocalServer::newConnection, this, &PartnerInstance::OnConnection);
    return m_server->listen(name);
}

void PartnerInstance::OnConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto handle = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine() == kRaiseRequest)
                    emit raiseRequested();
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, handle);
        handle();
    }
}

bool PartnerInstance::RaisePartner(int partnerMode) const
{
    QLocalSocket socket;
    socket.connectToServer(ServerName(m_instanceId, partnerMode));
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    // No answer is awaited: the partner may be this very process (tests), whose
    // event loop is blocked right here.
    socket.write(kRaiseRequest);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    return true;
}

} // namespace zev
