#include "shell/single_instance.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace zorv {
namespace {

constexpr int kWaitMs = 1000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");

} // namespace

QString SingleInstance::DefaultName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = qEnvironmentVariable("USERNAME");
    return QStringLiteral("zorvan-%1").arg(user.isEmpty() ? QStringLiteral("user") : user);
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::anotherIsRunning() const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    const bool running = socket.waitForConnected(kWaitMs);
    socket.abort();
    return running;
}

bool SingleInstance::activateOther() const
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(kActivate);
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

bool SingleInstance::listen()
{
    if (server_)
        return true;
    // The running instance keeps its socket.
    if (anotherIsRunning())
        return false;
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A socket left behind by a program that ended abnormally.
        if (!QLocalServer::removeServer(name_) || !server_->listen(name_)) {
            delete server_;
            server_ = nullptr;
            return false;
        }
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().startsWith(kActivate.trimmed()))
                    emit activationRequested();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    return true;
}

bool ConfirmSecondInstance(Dialogs& dialogs)
{
    return dialogs.message({kSecondInstanceText, kSecondInstanceTitle, MessageIcon::Question,
                            MessageButtons::YesNo, 2}) == Answer::Yes;
}

} // namespace zorv
