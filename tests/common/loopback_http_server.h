// A small HTTP/1.1 server on 127.0.0.1 for tests of the downloads: it serves
// fixed files by path (GET and HEAD), answers 404 for anything else, and
// records the requests it saw. Each answer closes its connection.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QMap>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace zorv::testing {

class LoopbackHttpServer : public QObject {
  public:
    LoopbackHttpServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Takes every connection waiting, since one signal can stand for several.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        // Port 0 lets the system pick a free port, which url() reads back.
        server_.listen(QHostAddress::LocalHost);
    }

    // The server's address: "http://127.0.0.1:<port>".
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort())); }
    void setFile(const QString& path, const QByteArray& content) { files_[path] = content; }
    const QStringList& requests() const { return requests_; }

  private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& buffer = pending_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        // The headers are not complete yet, so the bytes are kept for the next readyRead.
        if (end < 0)
            return;
        // "GET /a.zsim HTTP/1.1" gives method "GET" and path "/a.zsim"; value() gives an empty
        // text for a missing part.
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        pending_.remove(socket);
        const QByteArray method = requestLine.value(0);
        const QString path = QString::fromLatin1(requestLine.value(1));
        requests_ << QString::fromLatin1(method) + QLatin1Char(' ') + path;
        QByteArray answer;
        // The path must match exactly, including any query string.
        if (files_.contains(path)) {
            const QByteArray& body = files_[path];
            answer = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                     QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
            // A HEAD request gets the same Content-Length as a GET but no body.
            if (method != "HEAD")
                answer += body;
        } else {
            answer = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        }
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    QMap<QString, QByteArray> files_;
    QMap<QTcpSocket*, QByteArray> pending_;
    QStringList requests_;
};

} // namespace zorv::testing
