/*
 * Downloads one file from the update server into a local folder, or asks for its size with a HEAD
 * request, reporting each step through signals. start() checks the server and the file name, opens
 * an AtomicFile and a SHA-256 hash, then sends a GET. onReadyRead streams each chunk of a 200
 * answer into both and enforces the size limit. onDownloadFinished sorts the outcome into cancel,
 * network error, HTTP error, checksum mismatch, save failure or success before endTransfer drops
 * the file and the hash and signals the end. Clearing download_ is how each path marks the
 * transfer as handled, so later callbacks return early.
 */
#include "platform/download/downloader.h"

#include "core/atomic_file.h"
#include "core/program_error.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QFile>

namespace zorv {
namespace {

// The source name given with every error signal.
const QString kSource = QStringLiteral("Downloader");

QString HttpFailureText(int status, const QString& reason)
{
    // Example: status 404 with reason "Not Found" gives "The server answered 404 (Not Found)."
    QString text = QStringLiteral("The server answered %1").arg(status);
    if (!reason.isEmpty())
        text += QStringLiteral(" (%1)").arg(reason);
    return text + QStringLiteral(".");
}

} // namespace

Downloader::Downloader(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {}

Downloader::~Downloader()
{
    // Replies belong to the access manager; a running transfer ends unheard.
    if (download_)
        download_->disconnect(this);
    if (info_)
        info_->disconnect(this);
}

QString Downloader::FileNamePart(const QString& remotePath)
{
    const qsizetype slash = remotePath.lastIndexOf(QLatin1Char('/'));
    // "/pub/app.zip" gives "app.zip", and a path without a slash is kept whole. A trailing slash
    // gives "", which prepare() refuses.
    return slash < 0 ? remotePath : remotePath.mid(slash + 1);
}

bool Downloader::IsLoopbackHost(const QString& host)
{
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

bool Downloader::IsAllowedServer(const QUrl& server, QString* reason)
{
    auto refuse = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (!server.isValid() || server.host().isEmpty())
        return refuse(QStringLiteral("The update server's address is not set."));
    // The reserved domain names no server: nothing to look up.
    const QString host = server.host().toLower();
    if (host == QLatin1String("invalid") || host.endsWith(QLatin1String(".invalid")))
        return refuse(QStringLiteral("No update server has been set (%1).").arg(server.host()));
    const QString scheme = server.scheme().toLower();
    // HTTPS is accepted for any host; plain HTTP is accepted only for a loopback address.
    if (scheme == QLatin1String("https"))
        return true;
    if (scheme == QLatin1String("http") && IsLoopbackHost(server.host()))
        return true;
    return refuse(
        QStringLiteral("The update server must be reached over HTTPS (%1).").arg(server.toString()));
}

QString Downloader::localFile() const
{
    return QDir(localFolder_).filePath(FileNamePart(remoteFile_));
}

QUrl Downloader::fileUrl() const
{
    QUrl url = server_;
    // The server's own path is replaced and its query and fragment are dropped: "pub/a.zip"
    // becomes "/pub/a.zip".
    url.setPath(remoteFile_.startsWith(QLatin1Char('/')) ? remoteFile_ : QLatin1Char('/') + remoteFile_);
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

bool Downloader::prepare(QString* reason, int* number) const
{
    // Both pointers are written without a check on the second path, so callers must pass non-null
    // ones.
    if (!IsAllowedServer(server_, reason)) {
        *number = kServerNotAllowed;
        return false;
    }
    if (FileNamePart(remoteFile_).isEmpty()) {
        *number = kServerNotAllowed;
        *reason = QStringLiteral("No file to download was named.");
        return false;
    }
    return true;
}

QNetworkReply* Downloader::send(bool headOnly)
{
    QNetworkRequest request(fileUrl());
    // Plain HTTP is only ever spoken to this computer; never follow a
    // redirect away from it, and never from HTTPS to HTTP.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         server_.scheme().toLower() == QLatin1String("https")
                             ? QNetworkRequest::NoLessSafeRedirectPolicy
                             : QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(timeoutMs_);
    // Asking for no encoding keeps the received bytes equal to the file, which the hash and the
    // size limit count.
    request.setRawHeader("Accept-Encoding", "identity");
    return headOnly ? network_->head(request) : network_->get(request);
}

void Downloader::start()
{
    // Cancelling a running download ends it through endTransfer, with its own transferFinished,
    // before the new one starts.
    if (download_)
        cancel();
    finished_ = false;
    succeeded_ = false;
    started_ = false;
    cancelling_ = false;
    received_ = 0;

    QString reason;
    int number = 0;
    if (!prepare(&reason, &number)) {
        refuse(number, reason);
        return;
    }
    // A SHA-256 in hex is 64 characters. When no checksum is required and none is given, the
    // comparison after the download is skipped.
    if (checksumRequired_ && expectedSha256_.size() != 64) {
        refuse(kChecksumMissing,
               QStringLiteral("The update list gives no valid SHA-256 checksum for this file, so it is not "
                              "downloaded."));
        return;
    }
    // The result is not checked; a folder that cannot be made shows up as the AtomicFile failing
    // below.
    QDir().mkpath(localFolder_);
    try {
        file_ = std::make_unique<AtomicFile>(QFile::encodeName(localFile()).toStdString());
    } catch (const ProgramError& e) {
        refuse(kCannotWriteFile, QStringLiteral("The file cannot be written in %1: %2")
                                     .arg(localFolder_, QString::fromStdString(e.description())));
        return;
    }
    hash_ = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);

    emit contactingServer();
    download_ = send(false);
    emit sendingServerRequest();
    QNetworkReply* reply = download_;
    connect(reply, &QNetworkReply::requestSent, this, [this] {
        emit connected();
        emit sendCompleted();
    });
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        // sendProgress reports the bytes still to send, and an unknown total is skipped.
        if (total > 0)
            emit sendProgress(sent, total - sent);
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // started_ keeps downloadStarted to one emission, however often the metadata changes.
        // Without a Content-Length, fileSize_ keeps its earlier value.
        if (status == 200 && !started_) {
            started_ = true;
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                fileSize_ = length.toLongLong();
            emit downloadStarted();
        }
    });
    connect(reply, &QNetworkReply::readyRead, this, &Downloader::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (!started_)
            return;
        // The remaining byte count is reported; an unknown total (-1) gives 0.
        emit downloadProgress(received, total >= received ? total - received : 0);
    });
    connect(reply, &QNetworkReply::finished, this, &Downloader::onDownloadFinished);
}

void Downloader::onReadyRead()
{
    if (!download_ || !file_)
        return;
    const int status = download_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The chunk is read before the status test so the body of an error page is drained rather than
    // left in the reply.
    const QByteArray chunk = download_->readAll();
    if (status != 200)
        return; // an error page is not the file
    received_ += chunk.size();
    // A limit of 0 or below means no limit. Example: with a limit of 1000, chunks of 600 and 500
    // reach 1100, so the second chunk is neither hashed nor written.
    if (maximumSize_ > 0 && received_ > maximumSize_) {
        QNetworkReply* reply = download_;
        // download_ is cleared and the reply disconnected before abort(), so the finished signal
        // that abort raises never reaches onDownloadFinished; deleteLater is used because this
        // runs inside the reply's own signal.
        download_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        fail(kTooLarge, QStringLiteral("The file is larger than expected; the transfer was stopped."));
        endTransfer();
        return;
    }
    hash_->addData(chunk);
    try {
        file_->write(std::string_view(chunk.constData(), static_cast<std::size_t>(chunk.size())));
    } catch (const ProgramError& e) {
        QNetworkReply* reply = download_;
        download_ = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        fail(kCannotWriteFile, QStringLiteral("The file cannot be written: %1").arg(QString::fromStdString(e.description())));
        endTransfer();
    }
}

void Downloader::onDownloadFinished()
{
    QNetworkReply* reply = download_;
    if (!reply)
        return;
    // Reads whatever data remains; this may stop the transfer itself and clear download_.
    onReadyRead();
    if (!download_)
        return; // stopped while reading the last data
    download_ = nullptr;
    reply->deleteLater();

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The order matters: a cancel hides the abort's error; status 0 with an error is a network
    // failure; then non-200 HTTP; then a 200 answer cut short. toHex gives lowercase, so
    // expectedSha256_ must be lowercase hex to match.
    if (cancelling_) {
        // The user stopped it: no error, the partial file goes.
    } else if (reply->error() != QNetworkReply::NoError && status == 0) {
        fail(static_cast<int>(reply->error()), reply->errorString());
    } else if (status != 200) {
        fail(status, HttpFailureText(
                         status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
    } else if (reply->error() != QNetworkReply::NoError) {
        fail(static_cast<int>(reply->error()), reply->errorString());
    } else if (!expectedSha256_.isEmpty() && hash_->result().toHex() != expectedSha256_) {
        fail(kChecksumMismatch,
             QStringLiteral("The downloaded file does not match the checksum the update list gives for it; "
                            "it has been discarded."));
    } else if (const QString failure = commitFile(); !failure.isEmpty()) {
        fail(kCannotWriteFile, QStringLiteral("The file cannot be saved: %1").arg(failure));
    } else {
        succeeded_ = true;
        emit downloadCompleted();
    }
    endTransfer();
}

QString Downloader::commitFile()
{
    try {
        // When commit throws, file_ stays, and endTransfer's reset then discards its temporary
        // file.
        file_->commit();
        file_.reset();
        return {};
    } catch (const ProgramError& e) {
        return QString::fromStdString(e.description());
    }
}

void Downloader::endTransfer()
{
    file_.reset(); // an uncommitted file takes its temporary file with it
    hash_.reset();
    finished_ = true;
    cancelling_ = false;
    emit disconnected();
    emit transferFinished();
}

void Downloader::cancel()
{
    if (!download_)
        return;
    cancelling_ = true;
    QNetworkReply* reply = download_;
    reply->abort(); // finished() follows at once and ends the transfer
    // When abort already ran the finished handler, download_ is null and nothing more happens;
    // otherwise the transfer is ended here before cancel returns.
    if (download_ == reply)
        onDownloadFinished();
}

void Downloader::requestFileInfo()
{
    QString reason;
    int number = 0;
    // A refused info request only emits error; no transferFinished follows.
    if (!prepare(&reason, &number)) {
        emit error(number, kSource, reason);
        return;
    }
    // The aborted reply's finished signal, whether it comes during abort or later, emits nothing:
    // the request is either cancelled or no longer info_.
    if (info_)
        info_->abort();
    info_ = send(true);
    connect(info_, &QNetworkReply::finished, this, &Downloader::onInfoFinished);
}

void Downloader::onInfoFinished()
{
    QNetworkReply* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return;
    // Every reply that finishes is deleted, stale ones included.
    reply->deleteLater();
    if (reply != info_)
        return;
    info_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::OperationCanceledError)
        return;
    if (status != 200) {
        if (status == 0)
            emit error(static_cast<int>(reply->error()), kSource, reply->errorString());
        else
            emit error(status, kSource,
                       HttpFailureText(
                           status, reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString()));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // -1 when the server gives no length.
    fileSize_ = length.isValid() ? length.toLongLong() : -1;
    emit fileInfoRetrieved();
}

void Downloader::fail(int number, const QString& description)
{
    emit error(number, kSource, description);
}

void Downloader::refuse(int number, const QString& description)
{
    fail(number, description);
    // Emits transferFinished without disconnected, as no request was ever sent.
    finished_ = true;
    emit transferFinished();
}

} // namespace zorv
