// What every part of the main window works with: the simulation, the way to
// ask the user, the error routine, the settings store, the program's one
// model state, the printers, and the few services of the system that tests
// replace (opening documents, folders and web pages, the program's folder,
// the update server). The program makes each of them once, in main(); tests
// hand in scripted dialogs and print dialogs.
#pragma once

#include "core/dialogs.h"
#include "core/error_routine.h"
#include "core/simulation.h"
#include "model/model_state.h"
#include "platform/document/qt/print_dialogs.h"

#include "shell/settings_store.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace zorv {

// Opens a document, folder or web address with the program the system
// associates with it; false when that failed.
using UrlOpener = std::function<bool(const QUrl&)>;
bool OpenWithSystem(const QUrl& url);

struct ShellContext {
    Simulation& sim;
    Dialogs& dialogs;
    ErrorTrap& errorTrap;
    // The per-user settings store: recent files, the update server, the
    // built-in library password.
    SettingsStore& store;
    // The model's working state, which keeps its values between runs and
    // between groups. Nothing else makes one: a screen runs the model through
    // GroupOutputComputations(context, ...) (shell/model_call.h), and the
    // optimizer is handed this state.
    ModelState& model;
    // The system's printers and print dialogs: a screen prints through a
    // ReportPrinter made over them (ReportPrinter printer(context.printDialogs)).
    PrintDialogs& printDialogs;
    // The folder of the program itself, where the help documents lie.
    QString programFolder;
    UrlOpener openUrl = OpenWithSystem;
};

// Keys and standard values of the settings store.
inline constexpr const char* kUpdateServerSetting = "Update/ServerAddress";
// Until the program has a server, the standard address names the reserved
// ".invalid" domain: every check fails at once and quietly.
inline constexpr const char* kStandardUpdateServer = "https://updates.zorvan.invalid";
inline constexpr const char* kBuiltInPasswordSetting = "FeedLibraries/BuiltInPassword";
// The system ended the program while the simulation held changes its own file
// did not: a record per instance (EndedSessions), under this group. Earlier
// versions kept one record in the group itself, the file's folder and name
// (as the bytes the system names them by), the default simulation file
// holding the changes; the start still reads it.
inline constexpr const char* kEndedSessionSettings = "EndedSession";
inline constexpr const char* kEndedSessionFolderSetting = "EndedSession/SimulationFolder";
inline constexpr const char* kEndedSessionFileSetting = "EndedSession/SimulationFileName";

// The update server's address from the store (its standard value when unset).
QUrl UpdateServer(const SettingsStore& store);
// The program's web page on the same server.
QUrl ProgramWebPage(const SettingsStore& store);

// The short name every untitled message box carries.
inline constexpr const char* kShortProgramName = "ZORV";

} // namespace zorv
