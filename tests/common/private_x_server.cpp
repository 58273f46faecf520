#include "common/private_x_server.h"

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <random>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zorv::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The program's full path, searched for along PATH; empty when not found.
std::string FindProgram(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

// An Xauthority file of one MIT-MAGIC-COOKIE-1 entry for any address and
// any display (family FamilyWild, address and display number empty), which
// the server loads at its start and every client finds. Each field is a
// 16-bit big-endian length followed by its bytes.
bool WriteAuthority(const std::filesystem::path& file)
{
    std::random_device random;
    std::string cookie;
    for (int i = 0; i < 16; ++i)
        cookie.push_back(static_cast<char>(random() & 0xFF));
    std::string entry = {'\xFF', '\xFF'};
    for (const std::string& field :
         {std::string(), std::string(), std::string("MIT-MAGIC-COOKIE-1"), cookie}) {
        entry.push_back(static_cast<char>(field.size() >> 8));
        entry.push_back(static_cast<char>(field.size() & 0xFF));
        entry += field;
    }
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
    return ::close(fd) == 0 && written;
}

// Reads the display number the server writes on the pipe once it listens;
// empty when the pipe closed (the server ended) or the time ran out.
std::string ReadDisplayNumber(int fd, Clock::time_point deadline)
{
    std::string text;
    while (text.find('\n') == std::string::npos) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return {};
        pollfd readable{fd, POLLIN, 0};
        if (::poll(&readable, 1, static_cast<int>(left)) <= 0)
            continue;
        std::array<char, 32> buffer{};
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got <= 0)
            return {};
        text.append(buffer.data(), static_cast<size_t>(got));
    }
    return text.substr(0, text.find('\n'));
}

} // namespace

PrivateXServer::PrivateXServer() : folder_("zorv-x-server") {}

PrivateXServer::~PrivateXServer()
{
    stop();
}

bool PrivateXServer::start(int timeoutMs)
{
    if (pid_ > 0)
        return true;
    if (folder_.path().empty())
        return fail("no scratch folder for the X server's files");
    authority_ = folder_.path() / "Xauthority";
    log_ = folder_.path() / "Xvfb.log";
    if (!WriteAuthority(authority_))
        return fail("cannot write " + authority_.string());
    const std::string program = FindProgram("Xvfb");
    if (program.empty())
        return fail("Xvfb is not installed (scripts/install-deps.sh installs the package xvfb)");

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return fail("no pipe for the display number");
    std::vector<std::string> arguments = {program, "-displayfd",        std::to_string(ends[1]),
                                          "-auth", authority_.string(), "-nolisten",
                                          "tcp",   "-noreset",          "-screen",
                                          "0",     "1280x1024x24"};
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const int input = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    const int output = ::open(log_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const pid_t parent = ::getpid();

    pid_ = ::fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls from here to exec. The server ends
        // with the thread that started it, should the test be killed.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE})
            std::signal(signal, SIG_DFL);
        ::dup2(input, STDIN_FILENO);
        ::dup2(output, STDOUT_FILENO);
        ::dup2(output, STDERR_FILENO);
        ::fcntl(ends[1], F_SETFD, 0); // the server writes its display number here
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(ends[1]);
    ::close(input);
    ::close(output);
    if (pid_ < 0) {
        ::close(ends[0]);
        return fail("cannot start Xvfb");
    }
    const std::string number =
        ReadDisplayNumber(ends[0], Clock::now() + std::chrono::milliseconds(timeoutMs));
    ::close(ends[0]);
    if (number.empty()) {
        const std::string log = logText();
        stop();
        return fail("Xvfb did not start within " + std::to_string(timeoutMs) + " ms; its output:\n" + log);
    }
    display_ = ":" + number;
    return true;
}

void PrivateXServer::stop()
{
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    // It removes its lock file and sockets on the way out.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    display_.clear();
}

std::map<std::string, std::string> PrivateXServer::clientEnvironment() const
{
    // No D-Bus session bus: a program on a display without one asks libdbus
    // to start one for that display (autolaunch), which would outlive the
    // test, or, where dbus-launch is missing, fails and leaks its buffer.
    return {{"DISPLAY", display_},
            {"XAUTHORITY", authority_.string()},
            {"DBUS_SESSION_BUS_ADDRESS", "disabled:"}};
}

bool PrivateXServer::fail(const std::string& why)
{
    error_ = why;
    return false;
}

std::string PrivateXServer::logText() const
{
    std::ifstream file(log_);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace zorv::testing
