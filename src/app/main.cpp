// Zorvan: start-up only. Reads what the program needs from the system (the
// regional settings, the special folders, the settings store), sets up the
// error routine, makes sure only one instance runs unless the user wants
// another, and opens the main window.
#include "app/file_size_limit.h"
#include "app/program_screens.h"
#include "app/session_connection.h"
#include "core/error_routine.h"
#include "core/feed_library_entry.h"
#include "core/program_info.h"
#include "core/simulation.h"
#include "model/model_state.h"
#include "platform/dialogs/qt_dialogs.h"
#include "platform/document/qt/print_dialogs.h"
#include "platform/feedlib/library_install.h"
#include "shell/kept_work.h"
#include "shell/main_window.h"
#include "shell/settings_store.h"
#include "shell/single_instance.h"
#include "shell/system_end.h"
#include "shell/system_regional_settings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {

std::string Folder(QStandardPaths::StandardLocation location)
{
    return QStandardPaths::writableLocation(location).toStdString();
}

// Puts any built-in feed library the user's library folder lacks there from
// the program's own copies; the user's files are never replaced.
void InstallBuiltInLibraries(const zorv::Simulation& sim, zorv::Dialogs& dialogs)
{
    const std::filesystem::path programCopies =
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()) /
        zorv::feedlib::kProgramFeedLibraryFolder;
    const auto result =
        zorv::feedlib::InstallMissingBuiltInLibraries(programCopies, zorv::FeedLibrariesFolder(sim.DocumentsFolder));
    if (result.ok())
        return;
    std::string text = "Some of the built-in feed libraries could not be put in your feed-library folder";
    text += result.error.empty() ? "." : ":\r\n" + result.error;
    for (const auto& name : result.unavailable)
        text += "\r\n" + name;
    dialogs.inform(text, "Feed Libraries", zorv::MessageIcon::Exclamation);
}

} // namespace

int main(int argc, char** argv)
{
    // The system may end the program from its first moment to its last
    // (SIGTERM, SIGHUP): until the main window has started, at once and
    // writing nothing; then through the window's end without questions.
    zorv::SystemEnd systemEnd;
    // A session manager that goes away ends nothing.
    zorv::InstallSessionConnectionHandlers();
    // A file that would grow past the system's limit is a write that fails.
    zorv::LetWritesFailPastTheFileSizeLimit();
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("PEXO"));
    QApplication::setApplicationName(QString::fromLatin1(zorv::kProgramTitle));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Ration evaluation and formulation for beef and dairy cattle"));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A simulation file to open."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    zorv::Simulation sim;
    sim.Regional = zorv::SystemRegionalSettings();
    sim.DocumentsFolder = Folder(QStandardPaths::DocumentsLocation);
    // The user's application-data root (what Windows calls Roaming): the data
    // folder "PEXO/ZORV Files" is made under it, as on every system.
    sim.AppDataFolder = Folder(QStandardPaths::GenericDataLocation);
    // The user's store, read and written by the program itself (never
    // waiting on what stands in its place or on another instance's lock).
    zorv::SettingsStore store(zorv::SettingsStore::UserStoreFile());
    sim.BuiltInLibraryPassword =
        store.value(zorv::kBuiltInPasswordSetting, QString::fromLatin1(zorv::kStandardBuiltInLibraryPassword))
            .toString()
            .toStdString();

    zorv::QtDialogs dialogs;
    zorv::ErrorTrap errorTrap(
        zorv::TraceLog(
            zorv::ChooseLogPath(QCoreApplication::applicationFilePath().toStdString(), sim.AppDataFolder),
            sim.Regional),
        [&dialogs](const std::string& text, const std::string& title) {
            dialogs.inform(text, title, zorv::MessageIcon::Critical);
        },
        [] { std::_Exit(EXIT_FAILURE); });

    zorv::SingleInstance instance;
    const bool another = instance.anotherOrListen();
    if (another && !zorv::ConfirmSecondInstance(dialogs)) {
        // The running instance comes to the front; this one writes nothing.
        instance.activateOther();
        return EXIT_SUCCESS;
    }

    // The model keeps its working values from one run to the next, as long as
    // the program runs: one state for every window.
    zorv::ModelState model;
    zorv::QtPrintDialogs printDialogs;
    zorv::ShellContext context{
        sim, dialogs, errorTrap, store, model, printDialogs, QCoreApplication::applicationDirPath()};
    zorv::MainWindow window(context, zorv::ProgramScreens());
    // Once the window has started, whatever runs: once its end has written
    // what it writes, nothing else may run (the rest of a command waiting for
    // a dialog would go on with no one's answer).
    systemEnd.endThrough(window);
    QObject::connect(&window, &zorv::MainWindow::mustEndNow, [&store] {
        store.finish();
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
    if (!another) {
        QObject::connect(&instance, &zorv::SingleInstance::activationRequested, &window, [&window] {
            if (window.isMinimized())
                window.showNormal();
            window.raise();
            window.activateWindow();
        });
    }

    InstallBuiltInLibraries(sim, dialogs);

    zorv::StartOptions options;
    if (!files.isEmpty())
        options.commandLineFile = zorv::CommandLineFileBytes(files.front(), argc, argv);
    options.secondInstance = another;
    if (!window.Load(options))
        return EXIT_FAILURE;
    // Once the start has told what it tells, the user learns, once, where
    // the settings cannot be kept, as where the work cannot be: never over
    // a dialog or what is being typed.
    store.tellThrough([&window](const std::string& text) {
        window.keptWork().tellWhenFree(text, zorv::kSettingsStoreTitle);
    });
    return app.exec();
}
