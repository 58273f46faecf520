/*
 * A single-shot timer, restarted by each user input that an application-wide event filter sees;
 * when it runs out, keep() calls the stored callback. start() installs the filter, and stop()
 * removes it and stops the timer.
 */
#include "shell/work_keeper.h"

#include <QCoreApplication>
#include <QEvent>

namespace zorv {

WorkKeeper::WorkKeeper(std::function<void()> keep, QObject* parent) : QObject(parent), keep_(std::move(keep))
{
    timer_.setSingleShot(true);
    timer_.setInterval(kPause);
    connect(&timer_, &QTimer::timeout, this, &WorkKeeper::keep);
}

WorkKeeper::~WorkKeeper()
{
    stop();
}

void WorkKeeper::start()
{
    // With no application there is nothing to filter; a second start installs no second filter.
    if (watching_ || QCoreApplication::instance() == nullptr)
        return;
    watching_ = true;
    QCoreApplication::instance()->installEventFilter(this);
}

void WorkKeeper::stop()
{
    timer_.stop();
    if (watching_ && QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
    watching_ = false;
}

void WorkKeeper::arm()
{
    // Only after start(), so nothing is armed during start-up or after stop().
    if (watching_)
        timer_.start();
}

bool WorkKeeper::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::Drop:
    case QEvent::InputMethod:
        // Each of these restarts the pause, so the keep comes kPause after the last of them;
        // presses and moves do not count.
        acted_ = true;
        timer_.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A keep that shows a message runs the events meanwhile: the user's next
// steps are kept after it.
void WorkKeeper::keep()
{
    // A timeout that comes while keep_ is still running is dropped, not nested.
    if (keeping_)
        return;
    keeping_ = true;
    keep_();
    keeping_ = false;
}

} // namespace zorv
