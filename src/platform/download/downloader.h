// Fetches one file from the program's server into a local folder and reports
// each stage as an event, the way the update window shows it.
//
// The server is a setting: scheme, host and port. Only HTTPS is used, except
// for the loopback address 127.0.0.1 (or ::1), where plain HTTP is accepted so
// the program can be tested without a network. The file is written under a
// temporary name beside its target and renamed into place only when the whole
// transfer succeeded and, when a digest is expected, its SHA-256 matches; a
// failed or refused transfer leaves nothing behind, and a file marked
// read-only is never replaced (core's AtomicFile writes it, as it writes
// every file of the program). Nothing downloaded is ever run.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace zorv {

class AtomicFile;

class Downloader : public QObject {
    Q_OBJECT

  public:
    // Error numbers of failures that are not the network's own (those carry
    // QNetworkReply's error code; a refusing server its HTTP status).
    static constexpr int kServerNotAllowed = 1001;
    static constexpr int kChecksumMissing = 1002;
    static constexpr int kChecksumMismatch = 1003;
    static constexpr int kCannotWriteFile = 1004;
    static constexpr int kTooLarge = 1005;

    explicit Downloader(QObject* parent = nullptr);
    ~Downloader() override;

    // "https://updates.example.org" or "https://host:8443"; its path is ignored.
    void setServer(const QUrl& server) { server_ = server; }
    QUrl server() const { return server_; }
    // The file's path on the server: "/download/update.txt".
    void setRemoteFile(const QString& path) { remoteFile_ = path; }
    QString remoteFile() const { return remoteFile_; }
    // The folder the file is saved in, under the file-name part of the remote
    // path.
    void setLocalFolder(const QString& folder) { localFolder_ = folder; }
    QString localFolder() const { return localFolder_; }
    QString localFile() const;
    // The SHA-256 digest (hexadecimal) the file must have. With a digest
    // required, a transfer without one is refused before it starts.
    void setExpectedSha256(const QByteArray& hexDigest) { expectedSha256_ = hexDigest.trimmed().toLower(); }
    void setChecksumRequired(bool required) { checksumRequired_ = required; }
    // Transfers longer than this are stopped as failed; 0 for no limit.
    void setMaximumSize(qint64 bytes) { maximumSize_ = bytes; }
    // A transfer that stalls this long is stopped as failed.
    void setTimeout(int milliseconds) { timeoutMs_ = milliseconds; }

    // Starts the download; a download already running is cancelled first.
    void start();
    // Stops a running download; its partial file is discarded.
    void cancel();
    // Asks the server for the file's size; fileInfoRetrieved follows.
    void requestFileInfo();

    // True once a started transfer has ended, however it ended.
    bool isFinished() const { return finished_; }
    bool succeeded() const { return succeeded_; }
    // The file's size in bytes as the server gave it; -1 while unknown.
    qint64 fileSize() const { return fileSize_; }

    // The text after the last "/" of a remote path.
    static QString FileNamePart(const QString& remotePath);
    // Whether the program may fetch from server (HTTPS, or HTTP on the
    // loopback address; never a host of the reserved ".invalid" domain);
    // why not in reason.
    static bool IsAllowedServer(const QUrl& server, QString* reason = nullptr);
    static bool IsLoopbackHost(const QString& host);

  signals:
    void connected();
    void contactingServer();
    void sendingServerRequest();
    void sendProgress(qint64 sent, qint64 remaining);
    void sendCompleted();
    void fileInfoRetrieved();
    void downloadStarted();
    void downloadProgress(qint64 received, qint64 remaining);
    void downloadCompleted();
    void disconnected();
    void error(int number, const QString& source, const QString& description);
    // After the last event of a started transfer, however it ended.
    void transferFinished();

  private:
    QUrl fileUrl() const;
    bool prepare(QString* reason, int* number) const;
    QNetworkReply* send(bool headOnly);
    void onReadyRead();
    void onDownloadFinished();
    void onInfoFinished();
    void fail(int number, const QString& description);
    // A transfer refused before it started.
    void refuse(int number, const QString& description);
    // Puts the whole file in place; why not, or nothing.
    QString commitFile();
    void endTransfer();

    QNetworkAccessManager* network_;
    QUrl server_;
    QString remoteFile_;
    QString localFolder_;
    QByteArray expectedSha256_;
    bool checksumRequired_ = false;
    qint64 maximumSize_ = 0;
    int timeoutMs_ = 60000;

    QPointer<QNetworkReply> download_;
    QPointer<QNetworkReply> info_;
    std::unique_ptr<AtomicFile> file_;
    std::unique_ptr<QCryptographicHash> hash_;
    qint64 received_ = 0;
    bool started_ = false; // downloadStarted sent for this transfer
    bool cancelling_ = false;
    bool finished_ = false;
    bool succeeded_ = false;
    qint64 fileSize_ = -1;
};

} // namespace zorv
