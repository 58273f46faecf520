// A socket bound at a path, for the tests of what must never open one or
// wait on one where the program expects a file of its own: the socket is
// closed at once, and its name stays in the folder.
#pragma once

#ifndef _WIN32

#include <filesystem>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zorv::testing {

// False when the path does not fit a socket's address or cannot be bound.
inline bool MakeSocketFile(const std::filesystem::path& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.string().size() >= sizeof(address.sun_path))
        return false;
    path.string().copy(address.sun_path, sizeof(address.sun_path) - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}

} // namespace zorv::testing

#endif
