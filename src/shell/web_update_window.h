// The download window of the update check ("ZORV WebUpdate"): the remote
// setup archive, the installed and the listed version, the archive's size,
// the transfer's status and progress, with Start, Stop and Return. The
// archive is saved into the update folder only when its SHA-256 matches the
// version list's; the window then opens that folder for the user. Nothing
// downloaded is run.
#pragma once

#include "shell/shell_context.h"

#include <QDialog>
#include <QUrl>

class QLabel;
class QProgressBar;
class QToolButton;

namespace zorv {

class Downloader;
class ShellServices;

struct WebUpdateParameters {
    QUrl server;
    QString remoteFile;       // "/download/zorv_setup.zip"
    QString localFolder;      // the update folder
    QString listedVersion;    // "1.0.19"
    QString installedVersion; // "1.0.18"
    QByteArray sha256;        // the archive's digest from the version list
};

class WebUpdateWindow : public QDialog {
    Q_OBJECT

  public:
    // With autoStart the first showing starts the download; otherwise it asks
    // for the archive's size and waits for Start. A transfer that ends while
    // long work runs is told of once the work is over.
    WebUpdateWindow(ShellContext& context, ShellServices& shell, WebUpdateParameters parameters,
                    bool autoStart, QWidget* parent = nullptr);
    ~WebUpdateWindow() override;

    void StartDownload();
    void StopDownload();
    void RequestInformation();

    QString status() const;
    Downloader& downloader() { return *download_; }

    // "12,345.67 Kb" in the system's separators.
    static QString FormatKb(qint64 bytes, const RegionalSettings& regional);
    // The status text of a progress report; empty when nothing is known.
    static QString ProgressText(qint64 received, qint64 remaining, const RegionalSettings& regional);
    // The progress bar's value, 0 to 100, counted in 64 bits.
    static int ProgressPercent(qint64 received, qint64 remaining);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void configure();
    void showStatus(const QString& text);
    void connectEvents();

    ShellContext& context_;
    ShellServices& shell_;
    WebUpdateParameters parameters_;
    bool autoStart_;
    bool shownOnce_ = false;
    Downloader* download_;
    QLabel* remoteFile_;
    QLabel* installed_;
    QLabel* listed_;
    QLabel* fileLength_;
    QLabel* status_;
    QProgressBar* progress_;
    QToolButton* start_;
    QToolButton* stop_;
    QToolButton* return_;
    QToolButton* info_;
};

inline constexpr const char* kWebUpdateTitle = "ZORV WebUpdate";

} // namespace zorv
