/*
 * Builds a frameless, always-on-top start-up dialog showing the emblem, banner, version, platform
 * box and plain-text description above a progress bar counting down from kSeconds. A 500 ms timer
 * drives tick, which derives the seconds left from elapsed_ and accepts the dialog at zero. An
 * event filter on each part catches presses: a press on the countdown restarts it, and a press on
 * any other part accepts. Keys, and clicks on the dialog's own margin, accept it too.
 */
#include "shell/splash_screen.h"

#include "shell/program_icons.h"
#include "shell/program_texts.h"
#include "shell/widget_twips.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace zorv {

SplashScreen::SplashScreen(const QString& aboutText, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    setPalette(grey);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addWidget(frame);
    auto* layout = new QVBoxLayout(frame);

    auto* top = new QHBoxLayout;
    auto* emblem = new QLabel(frame);
    emblem->setObjectName(QStringLiteral("Picture2"));
    const QSize emblemSize = TwipsSize(960, 960, this);
    emblem->setPixmap(ProgramEmblemPixmap(emblemSize.width()));
    top->addWidget(emblem, 0, Qt::AlignTop);
    auto* banner = new QLabel(frame);
    banner->setObjectName(QStringLiteral("Picture3"));
    banner->setToolTip(QStringLiteral("Zorvan"));
    const QSize bannerSize = TwipsSize(7560, 750, this);
    banner->setPixmap(ProgramBanner(bannerSize.width(), bannerSize.height()));
    top->addWidget(banner, 1, Qt::AlignVCenter);
    layout->addLayout(top);

    auto* middle = new QHBoxLayout;
    auto* version = new QLabel(VersionCaption(), frame);
    version->setObjectName(QStringLiteral("lblVersion"));
    version->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    version->setAlignment(Qt::AlignCenter);
    middle->addWidget(version, 1);
    auto* platform = new QLabel(PlatformText(RunningPlatform()), frame);
    platform->setObjectName(QStringLiteral("Label2"));
    platform->setToolTip(QStringLiteral("Platform"));
    platform->setFont(QFont(QStringLiteral("Courier New"), 8));
    platform->setAutoFillBackground(true);
    QPalette white = platform->palette();
    white.setColor(QPalette::Window, Qt::white);
    platform->setPalette(white);
    platform->setFrameShape(QFrame::Box);
    platform->setMargin(4);
    platform->setTextFormat(Qt::PlainText);
    // A system name longer than the box is wide goes on to the next line.
    platform->setWordWrap(true);
    platform->setFixedWidth(TwipsSize(2925, 0, this).width());
    middle->addWidget(platform);
    layout->addLayout(middle);

    auto* description = new QLabel(aboutText, frame);
    description->setObjectName(QStringLiteral("lblDisclaimer"));
    description->setToolTip(QStringLiteral("Disclaimer"));
    description->setFont(QFont(QStringLiteral("Arial"), 8));
    description->setWordWrap(true);
    description->setTextFormat(Qt::PlainText);
    layout->addWidget(description, 1);

    countdown_ = new QProgressBar(frame);
    countdown_->setObjectName(QStringLiteral("ProgressBar1"));
    // The bar starts full and falls one step per elapsed second; with its text hidden, only its
    // length shows the time left.
    countdown_->setRange(0, kSeconds);
    countdown_->setValue(kSeconds);
    countdown_->setTextVisible(false);
    countdown_->setFixedHeight(TwipsSize(0, 150, this).height());
    // A press on the bar restarts the countdown instead of closing the splash.
    countdown_->installEventFilter(this);
    layout->addWidget(countdown_);

    // Every part but the countdown closes the splash when clicked.
    for (QWidget* part : {static_cast<QWidget*>(frame), static_cast<QWidget*>(emblem),
                          static_cast<QWidget*>(banner), static_cast<QWidget*>(version),
                          static_cast<QWidget*>(platform), static_cast<QWidget*>(description)})
        part->installEventFilter(this);

    // Sized before the move, which reads width() and height() to centre the dialog on the primary
    // screen's available area; with no primary screen it keeps its default place.
    resize(TwipsSize(9100, 5450, this));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }

    // elapsed_ starts before the timer, so the first tick, 500 ms on, already measures from
    // construction.
    elapsed_.start();
    timer_ = new QTimer(this);
    timer_->setInterval(500);
    connect(timer_, &QTimer::timeout, this, &SplashScreen::tick);
    timer_->start();
}

int SplashScreen::secondsLeft() const
{
    // Whole seconds, rounded down: at 19,600 ms, seconds is 19 and 1 is left; from 20,000 ms on, 0
    // is left.
    const qint64 seconds = elapsed_.elapsed() / 1000;
    return seconds >= kSeconds ? 0 : static_cast<int>(kSeconds - seconds);
}

void SplashScreen::tick()
{
    countdown_->setValue(secondsLeft());
    if (secondsLeft() == 0)
        accept();
}

void SplashScreen::restartCountdown()
{
    // Resets the clock the seconds are measured from, so the next tick counts down from kSeconds
    // again.
    elapsed_.restart();
    countdown_->setValue(kSeconds);
}

void SplashScreen::keyPressEvent(QKeyEvent*)
{
    // Every key accepts, Escape included, since this override replaces the dialog's own key
    // handling.
    accept();
}

void SplashScreen::mousePressEvent(QMouseEvent*)
{
    // Only presses outside the filtered parts, such as the margin around the frame, arrive here,
    // because the filter consumes the parts' presses.
    accept();
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == countdown_)
            restartCountdown();
        else
            accept();
        // Returning true keeps the press from the watched widget; other events, releases included,
        // pass on unchanged.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zorv
