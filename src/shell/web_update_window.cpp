/*
 * A dialog that downloads the setup archive. It lays out labels, a progress bar and picture
 * buttons, drives a Downloader configured from WebUpdateParameters, and turns the Downloader's
 * signals into status text, progress and, after the current work, message boxes. Configuration and
 * the first action wait for the first show: with autoStart the download begins at once, otherwise
 * only file information is requested and the user presses Start. The static helpers format byte
 * counts and progress in the simulation's regional settings.
 */
#include "shell/web_update_window.h"

#include "core/number_format.h"
#include "platform/download/downloader.h"
#include "shell/command_binder.h"
#include "shell/event_handler.h"
#include "shell/program_icons.h"
#include "shell/shell_services.h"
#include "shell/widget_twips.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

namespace zorv {
namespace {

QString Formatted(double value, const char* pattern, const RegionalSettings& regional)
{
    return QString::fromStdString(FormatValue(value, pattern, NumberStyle{regional, false}));
}

QLabel* BoldLabel(QWidget* parent, const char* objectName)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(objectName));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

QString WebUpdateWindow::FormatKb(qint64 bytes, const RegionalSettings& regional)
{
    // Bytes are shown as kilobytes of 1024 with grouping: 1536000 bytes is 1500, so "1,500.00 Kb"
    // where the separators are comma and period.
    return Formatted(static_cast<double>(bytes) / 1024.0, "#,##0.00", regional) + QStringLiteral(" Kb");
}

QString WebUpdateWindow::ProgressText(qint64 received, qint64 remaining, const RegionalSettings& regional)
{
    const qint64 total = received + remaining;
    // A total below 1 gives an empty text, which the progress handler skips; it also keeps the
    // ratio below from dividing by zero.
    if (total < 1)
        return {};
    // 51200 bytes received of 102400 gives "Downloading Data...50.00Kb / 100.00Kb (" and then the
    // ratio 0.5 passed through the "###.0%" pattern.
    return QStringLiteral("Downloading Data...") +
           Formatted(static_cast<double>(received) / 1024.0, "0.00", regional) + QStringLiteral("Kb / ") +
           Formatted(static_cast<double>(total) / 1024.0, "0.00", regional) + QStringLiteral("Kb (") +
           Formatted(static_cast<double>(received) / static_cast<double>(total), "###.0%", regional) +
           QStringLiteral(")");
}

int WebUpdateWindow::ProgressPercent(qint64 received, qint64 remaining)
{
    const qint64 total = received + remaining;
    if (total < 1)
        return 0;
    // Integer division truncates: 1 byte received with 2 remaining gives 100 / 3 = 33, and the bar
    // reaches 100 only when nothing remains.
    return static_cast<int>(received * 100 / total);
}

WebUpdateWindow::WebUpdateWindow(ShellContext& context, ShellServices& shell, WebUpdateParameters parameters,
                                 bool autoStart, QWidget* parent)
    : QDialog(parent), context_(context), shell_(shell), parameters_(std::move(parameters)),
      autoStart_(autoStart), download_(new Downloader(this))
{
    setObjectName(QStringLiteral("frmWebUpdate"));
    setWindowTitle(QString::fromLatin1(kWebUpdateTitle));
    // With CustomizeWindowHint and only WindowTitleHint, the title bar has no close button, so
    // Return is the way out.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Remote File:"), this), 0, 0);
    remoteFile_ = BoldLabel(this, "lblRemoteFile");
    grid->addWidget(remoteFile_, 0, 1, 1, 5);
    grid->addWidget(new QLabel(tr("Installed version:"), this), 1, 0);
    installed_ = BoldLabel(this, "Label8");
    grid->addWidget(installed_, 1, 1);
    grid->addWidget(new QLabel(tr("Web version:"), this), 1, 2);
    listed_ = BoldLabel(this, "Label6");
    grid->addWidget(listed_, 1, 3);
    grid->addWidget(new QLabel(tr("File Length:"), this), 1, 4);
    fileLength_ = BoldLabel(this, "lblFileLength");
    grid->addWidget(fileLength_, 1, 5);
    grid->addWidget(new QLabel(tr("Status:"), this), 2, 0);
    status_ = BoldLabel(this, "lblStatus");
    QPalette red = status_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    status_->setPalette(red);
    grid->addWidget(status_, 2, 1, 1, 5);
    grid->setColumnStretch(5, 1);
    layout->addLayout(grid);

    auto* bottom = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    progress_->setFixedSize(TwipsSize(3855, 375, this));
    progress_->setVisible(false);
    bottom->addWidget(progress_, 0, Qt::AlignBottom);
    bottom->addStretch();
    start_ = PictureButton(this, "cmdStart", tr("Start"), tr("Start download"), QStringLiteral("Start"));
    stop_ = PictureButton(this, "cmdCancel", tr("Stop"), tr("Stop download"), QStringLiteral("Stop"));
    return_ = PictureButton(this, "Command1", tr("Return"), tr("Return"), QStringLiteral("Return"));
    info_ = PictureButton(this, "cmdGetInfo", tr("Info"), tr("File information"), QStringLiteral("Help"));
    // The Info button is hidden and never added to a layout; file information is requested by the
    // first show instead.
    info_->setVisible(false);
    bottom->addWidget(start_);
    bottom->addWidget(stop_);
    bottom->addWidget(return_);
    layout->addLayout(bottom);

    // The label joins the server's scheme and host, path removed, with the remote file's path.
    remoteFile_->setText(parameters_.server.toString(QUrl::RemovePath | QUrl::StripTrailingSlash) +
                         parameters_.remoteFile);
    resize(TwipsSize(7200, 2500, this).expandedTo(sizeHint()));
    // The window is centred on the primary screen's available area; with no primary screen it
    // keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));

    // All four buttons go unconfirmed, as nothing here depends on a value being typed in a grid.
    const ControlSite controls = PlainSite(*this, shell_);
    ConnectUnconfirmed(controls, *start_, "cmdStart_Click", [this] { StartDownload(); });
    ConnectUnconfirmed(controls, *stop_, "cmdCancel_Click", [this] { StopDownload(); });
    ConnectUnconfirmed(controls, *info_, "cmdGetInfo_Click", [this] { RequestInformation(); });
    ConnectUnconfirmed(controls, *return_, "Command1_Click", [this] { close(); });
    connectEvents();
}

WebUpdateWindow::~WebUpdateWindow()
{
    // Cancelling first stops the transfer before the labels and bar its signals update are
    // destroyed with the window.
    download_->cancel();
}

void WebUpdateWindow::connectEvents()
{
    Downloader* d = download_;
    // regional refers to the simulation's settings rather than a copy, so the lambdas format with
    // whatever those settings are when each signal arrives.
    const RegionalSettings& regional = context_.sim.Regional;
    connect(d, &Downloader::connected, this, [this] { showStatus(tr("Connected")); });
    connect(d, &Downloader::contactingServer, this, [this] { showStatus(tr("Contacting Server...")); });
    connect(d, &Downloader::sendingServerRequest, this,
            [this] { showStatus(tr("Sending Server Request...")); });
    connect(d, &Downloader::sendProgress, this, [this, &regional](qint64 sent, qint64 remaining) {
        showStatus(tr("Sending Data...") + FormatKb(sent, regional) + QStringLiteral(" / ") +
                   FormatKb(sent + remaining, regional));
    });
    connect(d, &Downloader::sendCompleted, this, [this] { showStatus(tr("Send Complete")); });
    connect(d, &Downloader::fileInfoRetrieved, this,
            [this, &regional] { fileLength_->setText(FormatKb(download_->fileSize(), regional)); });
    connect(d, &Downloader::downloadStarted, this, [this] { showStatus(tr("Downloading Data...")); });
    // Progress with an unknown total leaves both the status and the bar as they were.
    connect(d, &Downloader::downloadProgress, this, [this, &regional](qint64 received, qint64 remaining) {
        const QString text = ProgressText(received, remaining, regional);
        if (text.isEmpty())
            return;
        showStatus(text);
        progress_->setValue(ProgressPercent(received, remaining));
    });
    connect(d, &Downloader::downloadCompleted, this, [this] {
        showStatus(tr("Download Complete"));
        progress_->setVisible(false);
        // The deferred message captures the context and a copy of the folder, not this, so it
        // still runs if the window has been closed and deleted meanwhile.
        shell_.AfterWork([&context = context_, folder = parameters_.localFolder] {
            IgnoringErrors([&] {
                context.dialogs.inform("Download complete!\r\n\r\nThe file was saved at '" +
                                           folder.toStdString() + "'",
                                       kWebUpdateTitle, MessageIcon::Information);
                context.openUrl(QUrl::fromLocalFile(folder));
            });
        });
    });
    connect(d, &Downloader::disconnected, this, [this] {
        showStatus(tr("Disconnected"));
        progress_->setVisible(false);
        start_->setEnabled(true);
    });
    // Start is enabled again so the user can retry; the error text is built now from the number
    // and description and shown after the current work.
    connect(d, &Downloader::error, this, [this](int number, const QString&, const QString& description) {
        progress_->setVisible(false);
        start_->setEnabled(true);
        shell_.AfterWork([&context = context_,
                          text = "ERROR: " + std::to_string(number) + " - " + description.toStdString()] {
            IgnoringErrors([&] { context.dialogs.inform(text, kWebUpdateTitle, MessageIcon::Critical); });
        });
    });
}

void WebUpdateWindow::configure()
{
    // Applied on the first show rather than in the constructor, so the Downloader is configured
    // only for a window that is actually shown.
    download_->setServer(parameters_.server);
    download_->setRemoteFile(parameters_.remoteFile);
    download_->setLocalFolder(parameters_.localFolder);
    download_->setExpectedSha256(parameters_.sha256);
    download_->setChecksumRequired(true);
    listed_->setText(parameters_.listedVersion);
    installed_->setText(parameters_.installedVersion);
}

void WebUpdateWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window hidden and shown again neither reconfigures nor starts a second download.
    if (shownOnce_)
        return;
    shownOnce_ = true;
    configure();
    if (autoStart_)
        StartDownload();
    else
        RequestInformation();
}

void WebUpdateWindow::StartDownload()
{
    progress_->setValue(0);
    progress_->setVisible(true);
    // Start stays disabled until the Downloader reports disconnected or an error, which is what
    // enables it again.
    start_->setEnabled(false);
    download_->start();
}

void WebUpdateWindow::StopDownload()
{
    download_->cancel();
    progress_->setVisible(false);
}

void WebUpdateWindow::RequestInformation()
{
    download_->requestFileInfo();
}

QString WebUpdateWindow::status() const
{
    return status_->text();
}

void WebUpdateWindow::showStatus(const QString& text)
{
    status_->setText(text);
    // repaint paints the label at once instead of on a later event-loop pass, so each status
    // appears even when the next comes before the loop runs.
    status_->repaint();
}

} // namespace zorv
