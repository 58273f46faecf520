#include "shell/system_end.h"

#include "shell/main_window.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace zorv {
namespace {

// The socket pair's two ends: the signal handler writes into the second, the
// event loop reads the first. The one value a signal handler may reach.
int signalSockets[2] = {-1, -1};

extern "C" void EndSignalReceived(int)
{
    const int saved = errno;
    const char byte = 1;
    if (signalSockets[1] >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(signalSockets[1], &byte, 1);
    }
    errno = saved;
}

} // namespace

SystemEnd::SystemEnd(MainWindow& window) : window_(window)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) == 0) {
        notifier_ = new QSocketNotifier(signalSockets[0], QSocketNotifier::Read, this);
        connect(notifier_, &QSocketNotifier::activated, this, &SystemEnd::signalled);
        struct sigaction action {};
        action.sa_handler = EndSignalReceived;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &previousTerm_);
        ::sigaction(SIGHUP, &action, &previousHangUp_);
    }
#if QT_CONFIG(sessionmanager)
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        const bool ends = window_.SessionEnds(mayAsk);
        if (!mayAsk)
            return;
        if (!ends)
            manager.cancel();
        manager.release();
    });
#endif
}

SystemEnd::~SystemEnd()
{
    if (notifier_ == nullptr)
        return;
    ::sigaction(SIGTERM, &previousTerm_, nullptr);
    ::sigaction(SIGHUP, &previousHangUp_, nullptr);
    delete notifier_;
    for (int& end : signalSockets) {
        ::close(end);
        end = -1;
    }
}

void SystemEnd::signalled()
{
    char bytes[16];
    while (::read(signalSockets[0], bytes, sizeof bytes) > 0) {
    }
    window_.EndWithoutQuestions();
}

} // namespace zorv
