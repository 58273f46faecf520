/*
 * Fetches the version list through a Downloader into a VersionListFetch's temporary folder and
 * reads it with CheckForNewerVersion. The start-up check is asynchronous: it keeps a single fetch
 * in quiet_, reports a newer version through ShellServices::AfterWork, and emits
 * quietCheckFinished when done. The interactive checks block in a local event loop for up to
 * waitMs_ and report failure or "no newer version" in a dialog. Otherwise they open a
 * WebUpdateWindow with the server, the archive path, both versions and the archive's SHA-256 taken
 * from the same list.
 */
#include "shell/update_check.h"

#include "core/program_info.h"
#include "core/program_version.h"
#include "core/version_check.h"
#include "platform/download/downloader.h"
#include "shell/event_handler.h"
#include "shell/shell_services.h"
#include "shell/web_update_window.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

#include <filesystem>

namespace zorv {
namespace {

// The version list is a few lines: anything much longer is not one.
constexpr qint64 kVersionListLimit = 64 * 1024;

std::filesystem::path FsPath(const QString& path)
{
    // Goes through UTF-16, so the temporary path's characters are not narrowed through an 8-bit
    // encoding on the way to std::filesystem.
    return std::filesystem::path(path.toStdU16String());
}

} // namespace

std::string NewerVersionText(const std::string& version)
{
    return "Newer version " + version + " available. Click on 'Help/About' to download it.";
}

VersionListFetch::VersionListFetch(const QUrl& server, QObject* parent)
    : QObject(parent), download_(new Downloader(this))
{
    download_->setServer(server);
    download_->setRemoteFile(QString::fromLatin1(kVersionListPath));
    download_->setLocalFolder(folder_.path());
    // Caps the transfer at 65536 bytes.
    download_->setMaximumSize(kVersionListLimit);
    connect(download_, &Downloader::transferFinished, this, &VersionListFetch::done);
}

VersionListFetch::~VersionListFetch()
{
    // The cancel must come in the body: members such as folder_ are destroyed before the QObject
    // base deletes the Downloader child, so a transfer still running would otherwise outlive the
    // folder it writes into.
    download_->cancel();
}

void VersionListFetch::start()
{
    if (!folder_.isValid()) {
        // When no temporary folder could be made, done is still emitted on the next event-loop
        // pass, so a connected slot or a waitUntilDone called after start() is told the fetch is
        // over.
        QTimer::singleShot(0, this, &VersionListFetch::done);
        return;
    }
    download_->start();
}

bool VersionListFetch::isDone() const
{
    return download_->isFinished();
}

void VersionListFetch::waitUntilDone(int milliseconds)
{
    // Without this early return, a fetch already finished would never emit done again, and the
    // loop would sit out the whole limit.
    if (isDone())
        return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &VersionListFetch::done, &loop, &QEventLoop::quit);
    limit.start(milliseconds);
    // No command of the user's runs while the list is awaited.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

QString VersionListFetch::localFile() const
{
    // A failed or cancelled transfer yields an empty string, so callers test for emptiness and do
    // not read a partial file.
    if (!download_->succeeded())
        return {};
    return download_->localFile();
}

UpdateCheck::UpdateCheck(ShellContext& context, ShellServices& shell, QWidget* windows)
    : QObject(windows), context_(context), shell_(shell), windows_(windows)
{
}

QString UpdateCheck::updateFolder() const
{
    return QDir(QString::fromStdString(context_.sim.DocumentsFolder))
        .filePath(QString::fromLatin1(kDataFolderName) + QStringLiteral("/Update"));
}

void UpdateCheck::StartQuietCheck()
{
    // Only one quiet check runs at a time; a second call while one is pending does nothing.
    if (quiet_)
        return;
    auto* fetch = new VersionListFetch(UpdateServer(context_.store), this);
    quiet_ = fetch;
    connect(fetch, &VersionListFetch::done, this, [this, fetch] {
        IgnoringErrors([&] {
            const QString file = fetch->localFile();
            std::string version;
            if (!file.isEmpty() && CheckForNewerVersion(FsPath(file), kShortProgramName, version)) {
                // The message waits for AfterWork, and version is copied into it, because the
                // fetch and its file are gone by the time it runs.
                shell_.AfterWork([this, version] {
                    IgnoringErrors([&] {
                        context_.dialogs.inform(NewerVersionText(version), kShortProgramName,
                                                MessageIcon::None);
                    });
                });
            }
        });
        // deleteLater is needed because this runs inside the fetch's own done signal. quiet_ is
        // cleared by hand so that quietCheckRunning turns false at once, before the deferred
        // deletion would null the QPointer.
        fetch->deleteLater();
        quiet_ = nullptr;
        emit quietCheckFinished();
    });
    fetch->start();
}

void UpdateCheck::CheckForUpdate()
{
    checkInteractively(Opening::Modeless, windows_);
}

void UpdateCheck::CheckFromAboutBox(QWidget* aboutBox)
{
    checkInteractively(Opening::Modal, aboutBox);
}

void UpdateCheck::checkInteractively(Opening opening, QWidget* parent)
{
    IgnoringErrors([&] {
        // The fetch lives on the stack of this lambda, so its file and folder remain until the
        // end, after ArchiveDigest has read the digest from the same list.
        VersionListFetch fetch(UpdateServer(context_.store));
        fetch.start();
        fetch.waitUntilDone(waitMs_);
        const QString file = fetch.localFile();
        if (file.isEmpty() || !QFileInfo::exists(file)) {
            context_.dialogs.inform(kNoUpdateInformationText, kWebUpdateTitle, MessageIcon::Critical);
            return;
        }
        std::string version;
        if (!CheckForNewerVersion(FsPath(file), kShortProgramName, version)) {
            context_.dialogs.inform(kNoNewerVersionText, kWebUpdateTitle, MessageIcon::Information);
            return;
        }
        WebUpdateParameters parameters;
        parameters.server = UpdateServer(context_.store);
        parameters.remoteFile = QString::fromLatin1(kSetupArchivePath);
        parameters.localFolder = updateFolder();
        parameters.listedVersion = QString::fromStdString(version);
        parameters.installedVersion = QString::fromStdString(ProgramVersionText());
        // The window requires a checksum, so the archive it downloads is checked against the
        // digest listed here.
        parameters.sha256 = QByteArray::fromStdString(ArchiveDigest(FsPath(file), kShortProgramName));
        QDir().mkpath(parameters.localFolder);
        if (opening == Opening::Modeless) {
            // A second "Check for update" closes the window left by the first; WA_DeleteOnClose
            // then deletes it, and the QPointer in window_ turns null before it is set again.
            if (window_)
                window_->close();
            auto* window = new WebUpdateWindow(context_, shell_, std::move(parameters), true, parent);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->setWindowFlag(Qt::WindowStaysOnTopHint);
            window_ = window;
            window->show();
        } else {
            // exec blocks here, and with autoStart false the window only requests file information
            // until the user presses Start.
            WebUpdateWindow window(context_, shell_, std::move(parameters), false, parent);
            window.exec();
        }
    });
}

} // namespace zorv
