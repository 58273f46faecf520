/*
 * Acts as an XSMP session manager for tests, built on libICE and libSM. start() listens on local
 * ICE sockets, writes a cookie authority file and installs process-wide error handlers;
 * clientEnvironment() then hands a program what it needs to connect. Nothing runs in the
 * background: every wait goes through State::waitFor, which polls, accepts and processes ICE
 * messages, so libSM calls the static callbacks that record what clients send. The first program
 * to register while none is connected becomes the client, and its properties, save outcome and the
 * event log live in the single State.
 */
#include "common/xsmp_manager.h"

#include "common/scratch_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <set>
#include <sys/socket.h>
#include <unistd.h>

// Last: they define macros (Bool, Status, True, False) that nothing above
// should see.
#include <X11/SM/SMlib.h>
// Needs ICElib.h, which SMlib.h includes, before it.
#include <X11/ICE/ICEutil.h>

namespace zorv::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The only authentication scheme written to the file and given to libICE, so a client has to
// present this cookie.
const char* const kCookieName = "MIT-MAGIC-COOKIE-1";
// The slice of a wait between two calls of the test's own work.
constexpr int kSliceMs = 10;

// A write to a client that has gone raises SIGPIPE, which would end the
// test program: while libICE writes, the signal is held for this thread
// and a SIGPIPE it raised is taken back before the signal is let through.
class HeldBrokenPipe {
  public:
    // Blocks SIGPIPE for this thread, keeps the previous mask, and notes whether a SIGPIPE was
    // already pending, so the destructor never swallows one that came from elsewhere.
    HeldBrokenPipe()
    {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
        sigset_t pending;
        ::sigpending(&pending);
        pendingBefore_ = sigismember(&pending, SIGPIPE) == 1;
    }
    // Takes back one SIGPIPE only if it became pending while held, then restores the thread's mask
    // as it was.
    ~HeldBrokenPipe()
    {
        sigset_t pending;
        ::sigpending(&pending);
        if (!pendingBefore_ && sigismember(&pending, SIGPIPE) == 1) {
            // A zero timeout makes sigtimedwait take a pending signal and return at once instead
            // of waiting.
            const timespec now{};
            ::sigtimedwait(&pipe_, nullptr, &now);
        }
        ::pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    HeldBrokenPipe(const HeldBrokenPipe&) = delete;
    HeldBrokenPipe& operator=(const HeldBrokenPipe&) = delete;

  private:
    sigset_t pipe_;
    sigset_t before_;
    bool pendingBefore_ = false;
};

// libSM's values, in the order of the enums' members.
constexpr int kSmSaveTypes[] = {SmSaveLocal, SmSaveGlobal, SmSaveBoth};
// Each table is indexed by the enum's integer value, so the enum must hold exactly these three
// members in this order.
constexpr int kSmInteractStyles[] = {SmInteractStyleNone, SmInteractStyleErrors, SmInteractStyleAny};

// type must be one of the three SaveType members, since its value indexes kSmSaveTypes directly.
int SmSaveType(SaveType type)
{
    return kSmSaveTypes[static_cast<int>(type)];
}

int SmInteractStyle(InteractStyle style)
{
    return kSmInteractStyles[static_cast<int>(style)];
}

// Turns libSM's values back into text for the log; any other value shows as "?".
std::string SaveTypeName(int type)
{
    return type == SmSaveLocal    ? "Local"
           : type == SmSaveGlobal ? "Global"
           : type == SmSaveBoth   ? "Both"
                                  : "?";
}

std::string InteractStyleName(int style)
{
    return style == SmInteractStyleNone     ? "None"
           : style == SmInteractStyleErrors ? "Errors"
           : style == SmInteractStyleAny    ? "Any"
                                            : "?";
}

std::string YesNo(int value)
{
    return value != 0 ? "yes" : "no";
}

// "type=Both shutdown=yes interact=Any fast=no"
std::string SaveText(int type, int shutdown, int style, int fast)
{
    return "type=" + SaveTypeName(type) + " shutdown=" + YesNo(shutdown) +
           " interact=" + InteractStyleName(style) + " fast=" + YesNo(fast);
}

// The separator goes only between items: {"a", "b"} with "; " gives "a; b", and an empty list
// gives "".
std::string Joined(const std::vector<std::string>& texts, const char* between)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += (joined.empty() ? "" : between) + text;
    return joined;
}

// Frees a list of strings as libSM hands it over.
std::vector<std::string> TakeStrings(int count, char** strings)
{
    // The strings are copied before SmFreeReasons frees them together with their array.
    std::vector<std::string> taken(strings, strings + count);
    SmFreeReasons(count, strings);
    return taken;
}

} // namespace

struct XsmpManager::State {
    // One ICE connection: a program connecting, the client, another client
    // left alone, or a program without the cookie. libSM's callbacks get it
    // as their manager data.
    struct Connection {
        // The owning State, which the static callbacks reach through this field.
        State* state = nullptr;
        IceConn ice = nullptr; // null once closed
        // Set by newClient once XSMP is set up on the ICE connection; null before that and once
        // closed.
        SmsConn sms = nullptr;
        // Set when RegisterClient was answered, whether for the client or for another program
        // beside it.
        bool registered = false;
        bool taken = false; // waitForClient() has returned it
    };

    // Set by start() and cleared by stop(); the ICE and XSMP error callbacks log into it, and it
    // keeps a second manager from starting.
    static State* active; // libICE's and libSM's handlers are process-wide

    // Holds the ICEauthority file; start() fails if this folder has no path.
    ScratchFolder folder{"zorv-xsmp"};
    std::string error;
    int listenerCount = 0;
    // A malloc'd array of listenerCount objects, in libICE's list form so that IceFreeListenObjs
    // can free it.
    IceListenObj* listeners = nullptr; // the local ones only
    // libICE's composed network id list, handed out as SESSION_MANAGER.
    std::string address;
    std::string authorityFile;
    // The handlers replaced by start(), put back by stop().
    IceIOErrorHandler ioHandlerBefore = nullptr;
    IceErrorHandler iceHandlerBefore = nullptr;
    SmsErrorHandler smsHandlerBefore = nullptr;

    // Held through unique_ptr because libSM keeps raw Connection pointers as callback data, and
    // these must stay valid when the vector grows.
    std::vector<std::unique_ptr<Connection>> connections;
    Connection* client = nullptr; // the registered client, also once it has gone
    std::string clientId;
    // Every id this manager has handed out; registerClient accepts a previous id only if it is in
    // this set.
    std::set<std::string> issuedIds;
    // True from saveYourself() until SaveYourselfDone arrives or the client's connection ends;
    // while true, a new save is refused.
    bool saving = false;
    // Reset at each saveYourself() and at each new client registration.
    SaveOutcome save;
    // Only the client's properties are kept; another program's are logged but not stored.
    std::map<std::string, ClientProperty> properties;
    std::vector<std::string> events;
    // Test work that waitFor runs between polls.
    std::function<void()> whileWaiting;

    // Ending the State closes every connection and restores the handlers.
    ~State() { stop(); }

    // Returns false, so callers can write return fail(...).
    bool fail(const std::string& why)
    {
        error = why;
        return false;
    }
    void log(const std::string& event) { events.push_back(event); }

    bool start();
    bool listenLocally();
    bool writeAuthority();
    void stop();

    // A registered client whose ICE connection is still open.
    bool clientConnected() const { return client != nullptr && client->ice != nullptr; }
    // What the log puts before the messages of a program registered beside
    // the client.
    std::string from(const Connection& connection) const
    {
        // Empty for the client and for a program that has not registered yet.
        return connection.registered && &connection != client ? "another client: " : "";
    }
    bool send(const char* name, void (*message)(SmsConn));
    bool waitFor(const std::function<bool()>& done, int timeoutMs, const std::string& what);
    void pollOnce(int timeoutMs);
    void accept(IceListenObj listener);
    void process(Connection& connection);
    void close(Connection& connection);

    // libSM's and libICE's callbacks.
    static Status newClient(SmsConn sms, SmPointer managerData, unsigned long* mask, SmsCallbacks* callbacks,
                            char** failureReason);
    static Status registerClient(SmsConn sms, SmPointer data, char* previousId);
    static void interactRequest(SmsConn sms, SmPointer data, int dialogType);
    static void interactDone(SmsConn sms, SmPointer data, Bool cancelShutdown);
    static void saveYourselfRequest(SmsConn sms, SmPointer data, int type, Bool shutdown, int style,
                                    Bool fast, Bool global);
    static void saveYourselfPhase2Request(SmsConn sms, SmPointer data);
    static void saveYourselfDone(SmsConn sms, SmPointer data, Bool success);
    static void closeConnection(SmsConn sms, SmPointer data, int count, char** reasons);
    static void setProperties(SmsConn sms, SmPointer data, int count, SmProp** props);
    static void deleteProperties(SmsConn sms, SmPointer data, int count, char** names);
    static void getProperties(SmsConn sms, SmPointer data);
    static void ioError(IceConn ice);
    static void iceError(IceConn ice, Bool swap, int offendingMinorOpcode, unsigned long offendingSequence,
                         int errorClass, int severity, IcePointer values);
    static void smsError(SmsConn sms, Bool swap, int offendingMinorOpcode, unsigned long offendingSequence,
                         int errorClass, int severity, SmPointer values);
};

// No manager is active until start() succeeds.
XsmpManager::State* XsmpManager::State::active = nullptr;

bool XsmpManager::State::start()
{
    // Once listening, a second call succeeds without doing anything more.
    if (listeners != nullptr)
        return true;
    if (active != nullptr)
        return fail("another XsmpManager runs in this test program");
    if (folder.path().empty())
        return fail("no scratch folder for the manager's files");
    char message[256] = "";
    // newClient receives this State as its manager data, which is how a new XSMP client finds its
    // Connection.
    if (SmsInitialize("Zorvan tests", "1.0", newClient, this, nullptr, sizeof message, message) == 0)
        return fail(std::string("SmsInitialize: ") + message);
    // Set before the handlers are installed, so errors from this point on are logged into this
    // State.
    active = this;
    // libICE's own handlers end the program on a client's error or end.
    ioHandlerBefore = IceSetIOErrorHandler(ioError);
    iceHandlerBefore = IceSetErrorHandler(iceError);
    smsHandlerBefore = SmsSetErrorHandler(smsError);
    // stop() takes back the handlers and any kept listeners, and a later start() can try again.
    if (!listenLocally() || !writeAuthority()) {
        stop();
        return false;
    }
    return true;
}

// libICE listens on every transport it knows; the network ones (inet,
// inet6) are closed again at once, and the Unix-socket ones ("local/..."
// on an abstract socket, "unix/..." in /tmp/.ICE-unix) stay. The lists are
// libICE's own kind (malloc'd arrays that IceFreeListenObjs frees with
// their objects), so each object is closed the way libICE closes a list.
bool XsmpManager::State::listenLocally()
{
    int count = 0;
    IceListenObj* all = nullptr;
    char message[256] = "";
    if (IceListenForConnections(&count, &all, sizeof message, message) == 0)
        return fail(std::string("IceListenForConnections: ") + message);
    // There is room for every listener, though fewer may be kept. If malloc fails, listeners is
    // null, so every object is freed below and the call fails with no local socket.
    listeners = static_cast<IceListenObj*>(std::malloc(sizeof(IceListenObj) * static_cast<size_t>(count)));
    for (int i = 0; i < count; ++i) {
        // libICE returns a malloc'd string, freed here with free().
        char* id = IceGetListenConnectionString(all[i]);
        const std::string networkId = id != nullptr ? id : "";
        std::free(id);
        if (listeners != nullptr && (networkId.starts_with("local/") || networkId.starts_with("unix/"))) {
            listeners[listenerCount++] = all[i];
            continue;
        }
        // Each dropped object is wrapped in a one-element malloc'd list, so that IceFreeListenObjs
        // closes it as it would close a list.
        auto* one = static_cast<IceListenObj*>(std::malloc(sizeof(IceListenObj)));
        if (one == nullptr)
            continue;
        one[0] = all[i];
        IceFreeListenObjs(1, one);
    }
    // Only the outer array is freed here; each of its objects is now either kept in listeners or
    // already freed.
    std::free(all);
    if (listenerCount == 0)
        return fail("libICE offers no local socket to listen on");
    // The kept network ids joined with commas, the form SESSION_MANAGER takes.
    char* list = IceComposeNetworkIdList(listenerCount, listeners);
    address = list != nullptr ? list : "";
    std::free(list);
    return true;
}

// One MIT-MAGIC-COOKIE-1 entry for each local network id and each of the
// two protocols a client authenticates (ICE's connection, then XSMP), in a
// file for the clients and in libICE's memory for the manager: a program
// without the file, or with another cookie, is turned away (no host-based
// authentication is set up to let it in).
bool XsmpManager::State::writeAuthority()
{
    authorityFile = (folder.path() / "ICEauthority").string();
    // Mode 0600 leaves the cookie readable by its owner only; O_TRUNC drops any entries from an
    // earlier run.
    const int fd = ::open(authorityFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FILE* file = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (file == nullptr) {
        if (fd >= 0)
            ::close(fd);
        return fail("cannot write " + authorityFile);
    }
    // One 16-byte cookie shared by every entry in the file and in memory.
    constexpr int kCookieLength = 16;
    char* cookie = IceGenerateMagicCookie(kCookieLength);
    bool written = cookie != nullptr;
    // Copied into strings because libICE's entry structs take non-const char pointers.
    std::string authName = kCookieName;
    // The protocol data is empty, with a length of zero.
    std::string noData;
    for (int i = 0; written && i < listenerCount; ++i) {
        char* id = IceGetListenConnectionString(listeners[i]);
        std::string networkId = id != nullptr ? id : "";
        std::free(id);
        for (std::string protocol : {"ICE", "XSMP"}) {
            IceAuthFileEntry entry{protocol.data(), 0,     noData.data(), networkId.data(), authName.data(),
                                   kCookieLength,   cookie};
            // Once a write fails, further writes are skipped, but the in-memory entries are still
            // set.
            written = written && IceWriteAuthFileEntry(file, &entry) != 0;
            IceAuthDataEntry known{protocol.data(), networkId.data(), authName.data(), kCookieLength, cookie};
            IceSetPaAuthData(1, &known);
        }
    }
    std::free(cookie);
    // The file is closed in every case, and a failing fclose also counts as a failed write.
    written = std::fclose(file) == 0 && written;
    return written || fail("cannot write " + authorityFile);
}

void XsmpManager::State::stop()
{
    // Only open connections are closed; those libICE has already freed have ice null.
    for (const auto& connection : connections)
        if (connection->ice != nullptr)
            close(*connection);
    connections.clear();
    client = nullptr;
    // A second call finds listeners null and active no longer this State, so it does nothing more.
    if (listeners != nullptr) {
        IceFreeListenObjs(listenerCount, listeners);
        listeners = nullptr;
        listenerCount = 0;
    }
    if (active == this) {
        IceSetIOErrorHandler(ioHandlerBefore);
        IceSetErrorHandler(iceHandlerBefore);
        SmsSetErrorHandler(smsHandlerBefore);
        active = nullptr;
    }
}

bool XsmpManager::State::send(const char* name, void (*message)(SmsConn))
{
    if (!clientConnected()) {
        log(std::string(name) + ": no client is connected");
        return false;
    }
    // Sent to the client only; another program registered beside it never gets these messages.
    const HeldBrokenPipe held;
    message(client->sms);
    log(std::string("sent ") + name);
    return true;
}

// Between checks of done, it polls for at most the time left, or for slices of at most 10 ms when
// whileWaiting is set. Example: 25 ms with whileWaiting polls about 10, 10 and 5 ms, then 0 ms,
// and checks done once more at the deadline. An empty what logs no timeout.
bool XsmpManager::State::waitFor(const std::function<bool()>& done, int timeoutMs, const std::string& what)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (done())
            return true;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Without whileWaiting, a single poll may take all the time left; poll returns early on
        // any activity, and the loop checks done again.
        const long long slice = whileWaiting ? std::min<long long>(left, kSliceMs) : left;
        pollOnce(static_cast<int>(std::max<long long>(slice, 0)));
        if (whileWaiting)
            whileWaiting();
        if (left <= 0) {
            if (done())
                return true;
            if (!what.empty())
                log("timed out after " + std::to_string(timeoutMs) + " ms waiting for " + what);
            return false;
        }
    }
}

void XsmpManager::State::pollOnce(int timeoutMs)
{
    // Listeners come first and open connections after them, so connection i's entry sits at index
    // listenerCount + i.
    std::vector<pollfd> watched;
    for (int i = 0; i < listenerCount; ++i)
        watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    // A snapshot, because accept() appends to connections during the loops below.
    std::vector<Connection*> open;
    for (const auto& connection : connections)
        if (connection->ice != nullptr) {
            watched.push_back({IceConnectionNumber(connection->ice), POLLIN, 0});
            open.push_back(connection.get());
        }
    // On a timeout or a poll error, nothing is accepted or processed.
    if (::poll(watched.data(), watched.size(), timeoutMs) <= 0)
        return;
    for (int i = 0; i < listenerCount; ++i)
        if ((watched[static_cast<size_t>(i)].revents & POLLIN) != 0)
            accept(listeners[i]);
    // A hangup or error also goes to process(), where libICE reports it as a closed connection or
    // an IO error.
    for (size_t i = 0; i < open.size(); ++i)
        if ((watched[static_cast<size_t>(listenerCount) + i].revents & (POLLIN | POLLHUP | POLLERR)) != 0 &&
            open[i]->ice != nullptr)
            process(*open[i]);
    // Connections that have ended are forgotten, the client's but once
    // another has taken its place.
    std::erase_if(connections, [this](const std::unique_ptr<Connection>& connection) {
        // The client's ended Connection is kept so that waitForConnectionClosed can read its ice.
        // It is erased only after registerClient has pointed client at a newer one.
        return connection->ice == nullptr && connection.get() != client;
    });
}

void XsmpManager::State::accept(IceListenObj listener)
{
    IceAcceptStatus status = IceAcceptFailure;
    IceConn ice = nullptr;
    {
        const HeldBrokenPipe held;
        // This only opens the ICE connection. The handshake and authentication go on in later
        // process() calls, and newClient runs once the program sets up XSMP.
        ice = IceAcceptConnection(listener, &status);
    }
    if (ice == nullptr) {
        log("error: IceAcceptConnection failed");
        return;
    }
    auto connection = std::make_unique<Connection>();
    connection->state = this;
    connection->ice = ice;
    connections.push_back(std::move(connection));
}

void XsmpManager::State::process(Connection& connection)
{
    IceProcessMessagesStatus status = IceProcessMessagesSuccess;
    {
        const HeldBrokenPipe held;
        status = IceProcessMessages(connection.ice, nullptr, nullptr);
    }
    // ConnectionClosed also follows a close() made inside the closeConnection callback, which set
    // ice to null; the check keeps that case from being logged twice.
    if (status == IceProcessMessagesConnectionClosed) {
        // libICE has closed and freed it (unless CloseConnection closed it
        // already).
        if (connection.ice != nullptr && connection.registered)
            log(from(connection) + "ConnectionClosed");
        connection.ice = nullptr;
        connection.sms = nullptr;
    } else if (status == IceProcessMessagesIOError) {
        log(connection.registered ? from(connection) + "ConnectionLost"
                                  : "ConnectionLost before registering");
        close(connection);
    } else if (IceConnectionStatus(connection.ice) == IceConnectRejected) {
        log("ConnectionRejected");
        close(connection);
    }
    // The client's end finishes any save, so waitForSaveDone returns and a new client may save.
    if (&connection == client && connection.ice == nullptr) {
        save.connectionClosed = true;
        saving = false;
    }
}

// connection.ice must be open; every caller checks this first.
void XsmpManager::State::close(Connection& connection)
{
    const HeldBrokenPipe held;
    if (connection.sms != nullptr)
        SmsCleanUp(connection.sms);
    connection.sms = nullptr;
    // Without shutdown negotiation, IceCloseConnection closes at once instead of asking the other
    // side first.
    IceSetShutdownNegotiation(connection.ice, False);
    IceCloseConnection(connection.ice);
    connection.ice = nullptr;
}

Status XsmpManager::State::newClient(SmsConn sms, SmPointer managerData, unsigned long* mask,
                                     SmsCallbacks* callbacks, char** failureReason)
{
    // managerData is the State that start() passed to SmsInitialize.
    auto& state = *static_cast<State*>(managerData);
    const IceConn ice = SmsGetIceConnection(sms);
    const auto found = std::find_if(state.connections.begin(), state.connections.end(),
                                    [ice](const std::unique_ptr<Connection>& c) { return c->ice == ice; });
    // A connection that accept() never stored gets a refusal, and XSMP is not set up on it.
    if (found == state.connections.end()) {
        *failureReason = ::strdup("unknown connection");
        return 0;
    }
    Connection* connection = found->get();
    connection->sms = sms;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;
    callbacks->register_client = {registerClient, connection};
    callbacks->interact_request = {interactRequest, connection};
    callbacks->interact_done = {interactDone, connection};
    callbacks->save_yourself_request = {saveYourselfRequest, connection};
    callbacks->save_yourself_phase2_request = {saveYourselfPhase2Request, connection};
    callbacks->save_yourself_done = {saveYourselfDone, connection};
    callbacks->close_connection = {closeConnection, connection};
    callbacks->set_properties = {setProperties, connection};
    callbacks->delete_properties = {deleteProperties, connection};
    callbacks->get_properties = {getProperties, connection};
    return 1;
}

// A program that gives a previous id gets it back when this manager gave it
// out; for any other, the answer is libSM's BadValue error, after which the
// program registers anew without one.
Status XsmpManager::State::registerClient(SmsConn sms, SmPointer data, char* previousId)
{
    auto& connection = *static_cast<Connection*>(data);
    State& state = *connection.state;
    const std::string previous = previousId != nullptr ? previousId : "";
    // libSM hands over the previous id, so it is freed here once copied.
    std::free(previousId);
    state.log(previous.empty() ? "RegisterClient" : "RegisterClient previous=" + previous);
    std::string id = previous;
    // A refusal here makes libSM send BadValue.
    if (!previous.empty() && state.issuedIds.count(previous) == 0) {
        state.log("refused the previous id: not one of this manager's");
        return 0;
    }
    if (id.empty()) {
        char* generated = SmsGenerateClientID(sms);
        // If libSM generates no id, one is built from the pid and a count: pid 4242 with no ids
        // issued yet gives "zorv-test-4242-1".
        id = generated != nullptr ? generated
                                  : "zorv-test-" + std::to_string(::getpid()) + "-" +
                                        std::to_string(state.issuedIds.size() + 1);
        std::free(generated);
    }
    if (SmsRegisterClientReply(sms, id.data()) == 0) {
        state.log("error: SmsRegisterClientReply failed");
        return 0;
    }
    // Recorded only once the reply went out, so a later RegisterClient may give this id back as
    // its previous one.
    state.issuedIds.insert(id);
    connection.registered = true;
    // While the client is still connected, a second program is registered but kept apart: its
    // properties are not stored and it gets no manager messages.
    if (state.clientConnected()) {
        state.log("another client: sent RegisterClientReply " + id);
        return 1;
    }
    // A new client replaces one whose connection has ended, starting with no properties and no
    // save.
    state.client = &connection;
    state.clientId = id;
    state.properties.clear();
    state.saving = false;
    state.save = {};
    state.log("sent RegisterClientReply " + id);
    return 1;
}

void XsmpManager::State::interactRequest(SmsConn sms, SmPointer data, int dialogType)
{
    State& state = *static_cast<Connection*>(data)->state;
    // Any dialog type other than SmDialogError is recorded as Normal.
    const bool error = dialogType == SmDialogError;
    state.save.interactRequested = true;
    state.save.interactDialog = error ? DialogType::Error : DialogType::Normal;
    state.log(error ? "InteractRequest Error" : "InteractRequest Normal");
    // The only client may interact at once.
    SmsInteract(sms);
    state.log("sent Interact");
}

void XsmpManager::State::interactDone(SmsConn, SmPointer data, Bool cancelShutdown)
{
    State& state = *static_cast<Connection*>(data)->state;
    state.save.interactDone = true;
    state.save.cancelledShutdown = cancelShutdown != 0;
    state.log(cancelShutdown != 0 ? "InteractDone cancel-shutdown" : "InteractDone");
}

void XsmpManager::State::saveYourselfRequest(SmsConn, SmPointer data, int type, Bool shutdown, int style,
                                             Bool fast, Bool global)
{
    auto& connection = *static_cast<Connection*>(data);
    // Only logged; this manager answers a client's own save request with nothing.
    connection.state->log(connection.state->from(connection) + "SaveYourselfRequest " +
                          SaveText(type, shutdown, style, fast) + " global=" + YesNo(global));
}

void XsmpManager::State::saveYourselfPhase2Request(SmsConn sms, SmPointer data)
{
    State& state = *static_cast<Connection*>(data)->state;
    state.save.phase2Requested = true;
    state.log("SaveYourselfPhase2Request");
    // The only client has finished its first phase.
    SmsSaveYourselfPhase2(sms);
    state.log("sent SaveYourselfPhase2");
}

void XsmpManager::State::saveYourselfDone(SmsConn, SmPointer data, Bool success)
{
    State& state = *static_cast<Connection*>(data)->state;
    state.save.done = true;
    state.save.success = success != 0;
    // Clearing saving lets the next saveYourself() go ahead.
    state.saving = false;
    state.log(success != 0 ? "SaveYourselfDone success" : "SaveYourselfDone failure");
}

void XsmpManager::State::closeConnection(SmsConn, SmPointer data, int count, char** reasons)
{
    auto& connection = *static_cast<Connection*>(data);
    // Reasons are logged joined with "; ", as in "CloseConnection a; b".
    const std::vector<std::string> texts = TakeStrings(count, reasons);
    connection.state->log(connection.state->from(connection) + "CloseConnection" +
                          (texts.empty() ? std::string() : " " + Joined(texts, "; ")));
    // Closed here inside the callback; the IceProcessMessages that called it then reports a closed
    // connection, and process() skips the second log.
    connection.state->close(connection);
}

void XsmpManager::State::setProperties(SmsConn, SmPointer data, int count, SmProp** props)
{
    auto& connection = *static_cast<Connection*>(data);
    State& state = *connection.state;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        // Each value is copied with its length, so bytes after a zero byte are kept.
        ClientProperty property{props[i]->type, {}};
        for (int v = 0; v < props[i]->num_vals; ++v)
            property.values.emplace_back(static_cast<const char*>(props[i]->vals[v].value),
                                         static_cast<size_t>(props[i]->vals[v].length));
        names.emplace_back(props[i]->name);
        // Every program's names are logged, but only the client's values are stored, and a later
        // set of the same name replaces the earlier one.
        if (&connection == state.client)
            state.properties[props[i]->name] = std::move(property);
        // Each property is freed with libSM's call, then the array itself with free().
        SmFreeProperty(props[i]);
    }
    std::free(props);
    state.log(state.from(connection) + "SetProperties " + Joined(names, ","));
}

void XsmpManager::State::deleteProperties(SmsConn, SmPointer data, int count, char** names)
{
    auto& connection = *static_cast<Connection*>(data);
    State& state = *connection.state;
    const std::vector<std::string> deleted = TakeStrings(count, names);
    for (const std::string& name : deleted)
        if (&connection == state.client)
            state.properties.erase(name);
    // Logged even when nothing was stored for this program.
    state.log(state.from(connection) + "DeleteProperties " + Joined(deleted, ","));
}

void XsmpManager::State::getProperties(SmsConn sms, SmPointer data)
{
    auto& connection = *static_cast<Connection*>(data);
    State& state = *connection.state;
    state.log(state.from(connection) + "GetProperties");
    // libSM copies them into its message; these only point at the stored
    // ones. Another client's are not kept: it gets none.
    std::vector<std::string> names;
    std::vector<std::string> types;
    std::vector<std::vector<SmPropValue>> values;
    // Stands in for another program's properties, so its reply is empty.
    std::map<std::string, ClientProperty> none;
    // Iterated by reference, so the values point into the stored strings and copy nothing.
    for (auto& [name, property] : &connection == state.client ? state.properties : none) {
        names.push_back(name);
        types.push_back(property.type);
        values.emplace_back();
        for (std::string& value : property.values)
            values.back().push_back({static_cast<int>(value.size()), value.data()});
    }
    // Built only once names, types and values are complete, because growing those vectors could
    // move the storage the pointers below refer to.
    std::vector<SmProp> props;
    for (size_t i = 0; i < names.size(); ++i)
        props.push_back(
            {names[i].data(), types[i].data(), static_cast<int>(values[i].size()), values[i].data()});
    std::vector<SmProp*> pointers;
    for (SmProp& prop : props)
        pointers.push_back(&prop);
    SmsReturnProperties(sms, static_cast<int>(pointers.size()), pointers.data());
    state.log("sent PropertiesReply");
}

void XsmpManager::State::ioError(IceConn)
{
    // The caller of IceProcessMessages sees the error and closes the
    // connection.
}

void XsmpManager::State::iceError(IceConn, Bool, int offendingMinorOpcode, unsigned long, int errorClass,
                                  int severity, IcePointer)
{
    // Errors that arrive when no manager is active are dropped.
    if (active != nullptr)
        active->log("ICE error: class " + std::to_string(errorClass) + ", severity " +
                    std::to_string(severity) + ", minor opcode " + std::to_string(offendingMinorOpcode));
}

void XsmpManager::State::smsError(SmsConn, Bool, int offendingMinorOpcode, unsigned long, int errorClass,
                                  int severity, SmPointer)
{
    if (active != nullptr)
        active->log("XSMP error: class " + std::to_string(errorClass) + ", severity " +
                    std::to_string(severity) + ", minor opcode " + std::to_string(offendingMinorOpcode));
}

// Nothing listens until start().
XsmpManager::XsmpManager() : state_(std::make_unique<State>()) {}

XsmpManager::~XsmpManager() = default;

bool XsmpManager::start()
{
    return state_->start();
}

const std::string& XsmpManager::error() const
{
    return state_->error;
}

std::string XsmpManager::sessionManagerAddress() const
{
    return state_->address;
}

// Both values are empty until start() has succeeded.
std::map<std::string, std::string> XsmpManager::clientEnvironment() const
{
    return {{"SESSION_MANAGER", state_->address}, {"ICEAUTHORITY", state_->authorityFile}};
}

void XsmpManager::setWhileWaiting(std::function<void()> work)
{
    state_->whileWaiting = std::move(work);
}

bool XsmpManager::waitForClient(int timeoutMs)
{
    State& state = *state_;
    // taken makes every registered client come back from here once only; a second call waits for a
    // newer registration.
    if (!state.waitFor([&state] { return state.clientConnected() && !state.client->taken; }, timeoutMs,
                       "a client to register"))
        return false;
    state.client->taken = true;
    return true;
}

const std::string& XsmpManager::clientId() const
{
    return state_->clientId;
}

// Shuts down the sockets of every open connection, including other programs', without closing them
// in libICE. A later poll finds them ended, and process() deals with each one.
void XsmpManager::vanish()
{
    for (const auto& connection : state_->connections) {
        if (connection->ice != nullptr)
            ::shutdown(IceConnectionNumber(connection->ice), SHUT_RDWR);
    }
    state_->log("vanished");
}

bool XsmpManager::saveYourself(SaveType type, bool shutdown, InteractStyle style, bool fast)
{
    State& state = *state_;
    if (!state.clientConnected()) {
        state.log("SaveYourself: no client is connected");
        return false;
    }
    // Only one save may be under way at a time.
    if (state.saving) {
        state.log("SaveYourself: the last save is still under way");
        return false;
    }
    state.save = {};
    state.saving = true;
    {
        const HeldBrokenPipe held;
        // libSM writes the message at once, while SIGPIPE is held.
        SmsSaveYourself(state.client->sms, SmSaveType(type), shutdown, SmInteractStyle(style), fast);
    }
    state.log("sent SaveYourself " + SaveText(SmSaveType(type), shutdown, SmInteractStyle(style), fast));
    return true;
}

SaveOutcome XsmpManager::waitForSaveDone(int timeoutMs)
{
    State& state = *state_;
    // The outcome is returned even after a timeout; done and connectionClosed both false mean that
    // nothing ended the save in time.
    state.waitFor([&state] { return state.save.done || state.save.connectionClosed; }, timeoutMs,
                  "SaveYourselfDone");
    return state.save;
}

bool XsmpManager::saveComplete()
{
    return state_->send("SaveComplete", SmsSaveComplete);
}

bool XsmpManager::shutdownCancelled()
{
    return state_->send("ShutdownCancelled", SmsShutdownCancelled);
}

bool XsmpManager::die()
{
    return state_->send("Die", SmsDie);
}

bool XsmpManager::waitForConnectionClosed(int timeoutMs)
{
    State& state = *state_;
    // The client pointer outlives its connection, so a client that has already gone still counts
    // as closed.
    if (state.client == nullptr) {
        state.log("waitForConnectionClosed: no client has registered");
        return false;
    }
    return state.waitFor([&state] { return state.client->ice == nullptr; }, timeoutMs,
                         "the client's connection to close");
}

bool XsmpManager::waitForEvent(const std::string& text, int timeoutMs)
{
    State& state = *state_;
    return state.waitFor(
        [&state, &text] {
            // Every event is matched by prefix, including those logged before this call.
            return std::any_of(state.events.begin(), state.events.end(),
                               [&text](const std::string& event) { return event.starts_with(text); });
        },
        timeoutMs, "the event \"" + text + "\"");
}

void XsmpManager::pump(int ms)
{
    // done is never true, so this polls for the full ms and logs no timeout.
    state_->waitFor([] { return false; }, ms, "");
}

const std::vector<std::string>& XsmpManager::events() const
{
    return state_->events;
}

std::string XsmpManager::eventText() const
{
    // Events are joined one per line.
    return Joined(state_->events, "\n");
}

const std::map<std::string, ClientProperty>& XsmpManager::properties() const
{
    return state_->properties;
}

} // namespace zorv::testing
