#include "shell/single_instance.h"

#include "shell/own_lock.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <chrono>

#include <sys/stat.h>
#include <unistd.h>

namespace zorv {
namespace {

constexpr int kWaitMs = 1000;
const QByteArray kActivate = QByteArrayLiteral("activate\n");

// A folder (not a link to one) of this user's that no one else may enter or
// write to.
bool IsPrivateFolder(const QString& path)
{
    struct stat info {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &info) == 0 &&
           S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

} // namespace

QString SingleInstance::DefaultName()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime))
        return runtime + QStringLiteral("/zorvan");
    const QString own = QDir::tempPath() + QStringLiteral("/zorvan-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(own).constData(), 0700); // fails when it is there already
    if (IsPrivateFolder(own))
        return own + QStringLiteral("/instance");
    return {};
}

SingleInstance::SingleInstance(QString name, QObject* parent) : QObject(parent), name_(std::move(name)) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::anotherIsRunning() const
{
    if (name_.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(name_);
    const bool running = socket.waitForConnected(kWaitMs);
    socket.abort();
    return running;
}

bool SingleInstance::anotherOrListen()
{
    if (name_.isEmpty())
        return false;
    // Beside the socket, where a name without a folder puts it too. A start
    // that has not listened within the wait is taken as gone; a lock that
    // cannot be had (nothing but a regular file is locked) leaves the start
    // to look and listen without it.
    const QString socket = QDir::isAbsolutePath(name_) ? name_ : QDir(QDir::tempPath()).filePath(name_);
    const OwnLock oneAtATime(QFile::encodeName(socket + QStringLiteral(".lock")).toStdString(),
                             std::chrono::milliseconds(kWaitMs * 10));
    if (anotherIsRunning())
        return true;
    listen();
    return false;
}

bool SingleInstance::activateOther() const
{
    if (name_.isEmpty())
        return false;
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
    if (name_.isEmpty())
        return false;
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
