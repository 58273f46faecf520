// A small X session manager (XSMP, on libSM's manager side) for the tests
// that watch how a program meets a session's checkpoints and its end. Start
// the program with clientEnvironment() added to its own (SESSION_MANAGER
// and an ICEauthority file of the manager's), on Qt's xcb platform with a
// display (see private_x_server.h): its QGuiApplication then registers as
// the manager's client while it is being made.
//
// The manager listens on local (Unix) sockets only and admits only the
// programs that hold its cookie. It drives one client at a time: a second
// program that registers while the client is connected gets its id and is
// left alone (its messages are logged as "another client: ..."); once the
// client has gone, the next program that registers is the client.
//
// The test drives every message. saveYourself() sends a SaveYourself and
// waitForSaveDone() handles the client's messages until its
// SaveYourselfDone, or its end: an interaction it asks for is granted at
// once, and a second phase it asks for is begun at once, as a manager with
// one client does. Real session managers (xsm, ksmserver) send a newly
// registered client a SaveYourself of type Local without shutdown or
// interaction; a test that wants that sends it after waitForClient().
//
// The manager handles messages only inside its own calls: every wait, and
// pump(). Every wait ends at its time-out with a failure (and says so in
// the event log), never hangs. setWhileWaiting() lets the test's own work
// (Qt's event loop, for a QProcess) go on during a wait.
//
// libICE and libSM keep the manager's protocol and their error handlers in
// process-wide state: one manager runs at a time in a test program, on the
// thread that started it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::testing {

enum class SaveType { Local, Global, Both };
enum class InteractStyle { None, Errors, Any };
enum class DialogType { Error, Normal };

// What the client did with a SaveYourself, as far as it went.
struct SaveOutcome {
    bool interactRequested = false;
    std::optional<DialogType> interactDialog; // the dialog type it asked for
    bool interactDone = false;
    bool cancelledShutdown = false; // InteractDone asked to cancel the shutdown
    bool phase2Requested = false;   // SaveYourselfPhase2Request (answered with SaveYourselfPhase2)
    bool done = false;              // SaveYourselfDone came
    bool success = false;           // ... saying that the save succeeded
    bool connectionClosed = false;  // the client closed its connection, or ended
};

// A property the client set: its type (SmARRAY8 "ARRAY8", SmLISTofARRAY8
// "LISTofARRAY8", SmCARD8 "CARD8") and its values' bytes (a CARD8 value in
// its first byte).
struct ClientProperty {
    std::string type;
    std::vector<std::string> values;
};

class XsmpManager {
  public:
    XsmpManager();
    ~XsmpManager();
    XsmpManager(const XsmpManager&) = delete;
    XsmpManager& operator=(const XsmpManager&) = delete;

    // Listens, and writes the client's ICEauthority file. False, with
    // error() telling why, when it cannot.
    bool start();
    const std::string& error() const;

    // SESSION_MANAGER's value: the manager's network ids.
    std::string sessionManagerAddress() const;
    // SESSION_MANAGER and ICEAUTHORITY for a client.
    std::map<std::string, std::string> clientEnvironment() const;

    // Called between the polls of every wait (about every 10 ms).
    void setWhileWaiting(std::function<void()> work);

    // Accepts a program and registers it (it gets an id from
    // SmsGenerateClientID); true once a client has registered, and is
    // connected, that no earlier call returned.
    bool waitForClient(int timeoutMs);
    // The registered client's id; empty before one registers.
    const std::string& clientId() const;

    // Sends the registered client a SaveYourself; false when there is no
    // client or a save is still under way (nothing is sent).
    bool saveYourself(SaveType type, bool shutdown, InteractStyle style, bool fast);
    // Handles the client's messages until its SaveYourselfDone or its end,
    // or the time-out: what the client did (neither done nor
    // connectionClosed when the time ran out).
    SaveOutcome waitForSaveDone(int timeoutMs);

    // Send SaveComplete, ShutdownCancelled, Die; false when there is no
    // connected client.
    bool saveComplete();
    bool shutdownCancelled();
    bool die();
    // Handles the client's messages until its connection is closed (by
    // CloseConnection or its end); true when it was.
    bool waitForConnectionClosed(int timeoutMs);
    // Handles messages until an event that begins with `text` is in the
    // log (one logged before the call counts too); true when there is one.
    bool waitForEvent(const std::string& text, int timeoutMs);
    // Handles whatever comes for the given time.
    void pump(int ms);
    // Goes away as a manager that is killed or crashes does: every
    // connection drops at once, without a word to the client, and the
    // manager takes no more. Nothing else may be asked of it afterwards.
    void vanish();

    // What came and went, in order: the client's messages by their XSMP
    // names ("RegisterClient", "InteractRequest Normal", "SaveYourselfDone
    // success", "SetProperties RestartCommand", "CloseConnection", ...),
    // "ConnectionLost" when the client ended without closing,
    // "ConnectionRejected" for a program without the cookie, the manager's
    // own messages as "sent <name> ...", errors, and the waits that timed
    // out.
    const std::vector<std::string>& events() const;
    // The log on one line each, for a failing test's message.
    std::string eventText() const;
    // The properties the registered client has set, by name ("Program",
    // "RestartCommand", "DiscardCommand", "RestartStyleHint", ...).
    const std::map<std::string, ClientProperty>& properties() const;

  private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace zorv::testing
