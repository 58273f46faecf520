// The check for a newer version: the version list is fetched from the
// update server into a unique temporary folder, read, and deleted with it.
// At start-up the check is quiet (it says something only when a newer
// version is listed); the Help menu's "Check for update" and the about box's
// "Update" say what they found and open the download window.
#pragma once

#include "shell/shell_context.h"
#include "shell/web_update_window.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

namespace zorv {

class Downloader;

inline constexpr const char* kVersionListPath = "/download/update.txt";
inline constexpr const char* kSetupArchivePath = "/download/zorv_setup.zip";

// One fetch of the version list. The fetched file and its folder are
// deleted with the object.
class VersionListFetch : public QObject {
    Q_OBJECT

  public:
    VersionListFetch(const QUrl& server, QObject* parent = nullptr);
    ~VersionListFetch() override;

    void start();
    // Waits, running the events of the transfer only, until the fetch is
    // over or wait milliseconds have passed.
    void waitUntilDone(int milliseconds);
    bool isDone() const;
    // The fetched list; empty when nothing could be fetched.
    QString localFile() const;

  signals:
    void done();

  private:
    QTemporaryDir folder_;
    Downloader* download_;
};

class ShellServices;

class UpdateCheck : public QObject {
    Q_OBJECT

  public:
    // windows is the parent of the download windows.
    UpdateCheck(ShellContext& context, ShellServices& shell, QWidget* windows);

    // The start-up check: runs on while the program does, says only
    // "Newer version ... available", after any long work that runs when the
    // list arrives.
    void StartQuietCheck();
    // Help, "Check for update": the download window opens on its own and
    // starts at once.
    void CheckForUpdate();
    // The about box's "Update": the download window waits for Start, and
    // the about box for the window.
    void CheckFromAboutBox(QWidget* aboutBox);

    // The download window "Check for update" opened, while it is open.
    WebUpdateWindow* window() const { return window_; }
    // How long the interactive checks wait for the list.
    void setWaitMilliseconds(int milliseconds) { waitMs_ = milliseconds; }
    // A quiet check still running (tests wait for it).
    bool quietCheckRunning() const { return quiet_ != nullptr; }

  signals:
    void quietCheckFinished();

  private:
    enum class Opening { Modeless, Modal };
    void checkInteractively(Opening opening, QWidget* parent);
    QString updateFolder() const;

    ShellContext& context_;
    ShellServices& shell_;
    QWidget* windows_;
    QPointer<WebUpdateWindow> window_;
    QPointer<VersionListFetch> quiet_;
    int waitMs_ = 120000;
};

inline constexpr const char* kNoUpdateInformationText =
    "Could not retrieve update information from the web server";
inline constexpr const char* kNoNewerVersionText = "There is no newer version available";
// "Newer version " version " available. Click on 'Help/About' to download it."
std::string NewerVersionText(const std::string& version);

} // namespace zorv
