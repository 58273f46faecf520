#include "shell/system_end.h"

#include "shell/main_window.h"

#include <QEvent>
#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zorv {
namespace {

// Who ends the program on a signal, as the handler reads it.
enum EndBy : int {
    kEndAtOnce,          // the main window has not started: the handler ends the program
    kTheWindow,          // the event loop runs the window's end
    kTheProgramsOwnExit, // the event loop is over: the program's exit ends it
};
std::atomic<int> endBy{kEndAtOnce};
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");

// The socket pair's two ends: the signal handler writes into the second, the
// event loop reads the first.
int signalSockets[2] = {-1, -1};

extern "C" void EndSignalReceived(int)
{
    switch (endBy.load()) {
    case kEndAtOnce:
        ::_exit(EXIT_SUCCESS);
    case kTheWindow: {
        if (signalSockets[1] < 0)
            ::_exit(EXIT_SUCCESS);
        const int saved = errno;
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
        errno = saved;
        break;
    }
    default:
        break;
    }
}

} // namespace

SystemEnd::SystemEnd()
{
    endBy = kEndAtOnce;
    if (signalSockets[0] < 0)
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets);
    struct sigaction action {};
    action.sa_handler = EndSignalReceived;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    // The program may have been started with the signals blocked: one sent
    // before it could be handled is handled now, and every later one as it
    // comes (the threads the program starts take this mask).
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGHUP);
    ::pthread_sigmask(SIG_UNBLOCK, &endSignals, nullptr);
}

SystemEnd::SystemEnd(MainWindow& window) : SystemEnd()
{
    endThrough(window);
}

SystemEnd::~SystemEnd()
{
    programEnding();
    for (int& end : signalSockets) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void SystemEnd::endThrough(MainWindow& window)
{
    window_ = &window;
    if (signalSockets[0] >= 0) {
        notifier_ = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SystemEnd::signalled);
    }
    if (window.HasStarted())
        endBy = kTheWindow;
    else
        connect(&window, &MainWindow::started, this, [] { endBy = kTheWindow; });
    connect(&window, &QObject::destroyed, this, &SystemEnd::programEnding);
    connect(qApp, &QCoreApplication::aboutToQuit, this, &SystemEnd::programEnding);
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, &SystemEnd::sessionSaved);
    connect(qGuiApp, &QGuiApplication::saveStateRequest, this, &SystemEnd::sessionSaved);
#endif
    qApp->installEventFilter(this);
}

bool SystemEnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Quit && watched == qApp && window_ != nullptr)
        return window_->QuitComes();
    return QObject::eventFilter(watched, event);
}

// A save of type Both comes as both signals, Global as the first alone and
// Local as the second alone: one save is made for each request, which Qt
// gives a session key of its own.
void SystemEnd::sessionSaved(QSessionManager& manager)
{
#if QT_CONFIG(sessionmanager)
    if (window_ == nullptr || manager.sessionKey() == savedKey_)
        return;
    savedKey_ = manager.sessionKey();
    window_->SaveSession();
#else
    (void)manager;
#endif
}

void SystemEnd::signalled()
{
    char bytes[16];
    while (::read(signalSockets[0], bytes, sizeof bytes) > 0) {
    }
    if (window_ != nullptr)
        window_->EndWithoutQuestions();
}

void SystemEnd::programEnding()
{
    if (qApp != nullptr)
        qApp->removeEventFilter(this);
    endBy = kTheProgramsOwnExit;
    window_ = nullptr;
    delete notifier_;
    notifier_ = nullptr;
}

} // namespace zorv
