// A socket bound at a path, for the tests of what must never open one or
// wait on one where the program expects a file of its own: the socket is
// closed at once, and its name stays in the folder.
#pragma once

#ifndef _WIN32

#include <filesystem>
#include <string>

#include <fcntl.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zorv::testing {

// False when it cannot be bound. A path longer than a socket's address
// holds is reached through the folder opened: /proc/self/fd/<folder>/<name>.
inline bool MakeSocketFile(const std::filesystem::path& path)
{
    const int folder = ::open(path.parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const std::string reached =
        "/proc/self/fd/" + std::to_string(folder) + "/" + path.filename().string();
    const std::string& name = path.string().size() < sizeof(sockaddr_un::sun_path) ? path.string() : reached;
    bool bound = false;
    if (name.size() < sizeof(sockaddr_un::sun_path)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        name.copy(address.sun_path, sizeof(address.sun_path) - 1);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (fd >= 0) {
            bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
            ::close(fd);
        }
    }
    ::close(folder);
    return bound;
}

} // namespace zorv::testing

#endif
