// A private X server (Xvfb) for the tests that start a program on Qt's xcb
// platform. It takes the first free display number, listens on local
// sockets only and admits only the clients that hold its cookie (the
// XAUTHORITY file that clientEnvironment() names); it ends with the object,
// or with the test program's main thread, however that ends.
#pragma once

#include "common/last_guard.h"
#include "common/scratch_folder.h"

#include <filesystem>
#include <map>
#include <string>
#include <sys/types.h>

namespace zorv::testing {

class PrivateXServer {
  public:
    PrivateXServer();
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Starts the server and waits until it takes connections. False, with
    // error() telling why, when it did not start within the time.
    bool start(int timeoutMs = kLastGuardMs);
    // Ends the server (SIGTERM, then SIGKILL if it lingers).
    void stop();

    // ":<number>" once started.
    const std::string& display() const { return display_; }
    // DISPLAY and XAUTHORITY for a client of this server, and no D-Bus
    // session bus (DBUS_SESSION_BUS_ADDRESS "disabled:").
    std::map<std::string, std::string> clientEnvironment() const;
    const std::string& error() const { return error_; }

  private:
    bool fail(const std::string& why);
    std::string logText() const;

    ScratchFolder folder_;
    std::filesystem::path authority_;
    std::filesystem::path log_;
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

} // namespace zorv::testing
