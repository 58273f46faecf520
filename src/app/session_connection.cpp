#include "app/session_connection.h"

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace zorv {
namespace {

// The connection's socket is replaced by an object that is never ready to
// be read: Qt, which watches the socket, would otherwise find it readable at
// its end for ever and hand it to libICE again and again, taking a whole
// core. The number stays taken, so that no file the program opens later
// gets it, and libICE, which has marked the connection broken, writes
// nothing more to it; closing it is left to the application's own end.
void Silence(IceConn connection)
{
    if (connection == nullptr)
        return;
    const int socket = IceConnectionNumber(connection);
    const int quiet = ::eventfd(0, EFD_CLOEXEC);
    if (socket < 0 || quiet < 0)
        return;
    ::dup3(quiet, socket, O_CLOEXEC);
    ::close(quiet);
}

void ConnectionLost(IceConn connection)
{
    std::fputs("Zorvan: the connection to the session manager was lost; the program goes on without it.\n",
               stderr);
    Silence(connection);
}

void IceFailure(IceConn connection, Bool, int, unsigned long, int, int severity, IcePointer)
{
    if (severity != IceCanContinue)
        ConnectionLost(connection);
}

void SmcFailure(SmcConn connection, Bool, int, unsigned long, int, int severity, SmPointer)
{
    if (severity != IceCanContinue)
        ConnectionLost(connection != nullptr ? SmcGetIceConnection(connection) : nullptr);
}

} // namespace

void InstallSessionConnectionHandlers()
{
    IceSetIOErrorHandler(ConnectionLost);
    IceSetErrorHandler(IceFailure);
    SmcSetErrorHandler(SmcFailure);
}

} // namespace zorv
