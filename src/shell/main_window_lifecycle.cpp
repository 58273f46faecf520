// The main window's start-up, its placement and the end of the program.
#include "core/data_file_names.h"
#include "core/program_version.h"
#include "core/sample_simulations.h"
#include "core/settings_file.h"
#include "core/simulation_copy.h"
#include "core/simulation_file.h"
#include "core/simulation_snapshot.h"
#include "core/startup.h"
#include "core/unreadable_copies.h"
#include "shell/ended_sessions.h"
#include "shell/event_handler.h"
#include "shell/file_commands.h"
#include "shell/file_state.h"
#include "shell/kept_work.h"
#include "shell/main_window.h"
#include "shell/pending_edits.h"
#include "shell/program_texts.h"
#include "shell/recent_files.h"
#include "shell/splash_screen.h"
#include "shell/update_check.h"
#include "shell/widget_twips.h"
#include "shell/window_geometry.h"
#include "shell/work_keeper.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QTimer>

#include <filesystem>

namespace zorv {

std::string CommandLineFileBytes(const QString& file, int argc, const char* const* argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == file)
            return argv[i];
    }
    return QFile::encodeName(file).toStdString();
}

namespace {

constexpr int kStandardLeft = 10;
constexpr int kStandardTop = 10;
constexpr int kStandardWidth = 14000;
constexpr int kStandardHeight = 10500;

// The folders the program keeps its files in under the user's documents
// and application-data folders.
const char* const kDocumentSubfolders[] = {"", "Simulations", "Feed Libraries", "Feed Collections",
                                           "Feed Mixes"};

// Whether two paths name one file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code unknown;
    return a.lexically_normal() == b.lexically_normal() || std::filesystem::equivalent(a, b, unknown);
}

} // namespace

std::string SaveBeforeExitText(const std::string& simulationFileName)
{
    return SaveBeforeText(simulationFileName, "exiting the program");
}

void MainWindow::createDataFolders()
{
    const Simulation& sim = context_.sim;
    std::error_code ignored;
    if (!sim.DocumentsFolder.empty()) {
        const std::filesystem::path root = std::filesystem::path(sim.DocumentsFolder) / kDataFolderName;
        const std::filesystem::path simulations = SimulationsFolder(sim.DocumentsFolder);
        const bool firstStart = !std::filesystem::exists(simulations, ignored);
        for (const char* folder : kDocumentSubfolders)
            std::filesystem::create_directories(root / folder, ignored);
        if (firstStart)
            copySampleSimulations(simulations);
    }
    if (!sim.AppDataFolder.empty())
        std::filesystem::create_directories(ProgramDataFolder(sim.AppDataFolder), ignored);
}

// The sample herds go into the Simulations folder the first start made; a
// copy that fails is told, and the program goes on without it.
void MainWindow::copySampleSimulations(const std::filesystem::path& simulationsFolder)
{
    const std::filesystem::path programSamples =
        std::filesystem::path(context_.programFolder.toStdString()) / kProgramSamplesFolder;
    const MissingCopies copies = CopySampleSimulations(programSamples, simulationsFolder);
    if (!copies.error.empty())
        context_.dialogs.inform(kSamplesNotCopiedText + copies.error, kSamplesNotCopiedTitle,
                                MessageIcon::Exclamation);
}

bool MainWindow::Load(const StartOptions& options)
{
    bool goOn = true;
    RunHandler(context_.errorTrap, "frmZORV", "MDIForm_Load", [&] {
        Simulation& sim = context_.sim;
        coverScreen();
        setWindowTitle(QStringLiteral("Zorvan v. ") + QString::fromStdString(ProgramVersionText()));
        sim.DisclaimerText = kDisclaimerText;
        sim.AboutText = kAboutText;
        if (options.showSplash && !options.secondInstance) {
            SplashScreen splash(QString::fromStdString(sim.AboutText));
            splash.exec();
        }
        createDataFolders();
        // A file named without a folder lies in the current folder.
        std::filesystem::path commandLine;
        if (!options.commandLineFile.empty()) {
            std::error_code ignored;
            commandLine = std::filesystem::absolute(options.commandLineFile, ignored).lexically_normal();
        }
        // An instance killed as it ran (no end of its own wrote the
        // settings since) had its own simulation open: a start naming no
        // file opens that one, with its changes, as a start naming it would;
        // a simulation without a file of its own in place of the settings'.
        const std::optional<KeptSession> unended =
            commandLine.empty() ? ended_->NewestWithoutAnEnd() : std::nullopt;
        const bool unendedDefault = unended && unended->file == kDefaultSimulationFileName;
        if (unended && !unendedDefault)
            commandLine = std::filesystem::path(unended->folder) / WithSimulationExtension(unended->file);
        // A start that names a file opens that file, with its own kept
        // changes; the file the settings name is then loaded as it is, and
        // its kept changes are set aside with every other file's below.
        if (!InitializeProgram(sim, context_.dialogs, *this, [&](Simulation& started) {
                if (!commandLine.empty())
                    return false;
                if (unendedDefault)
                    started.SimulationFileName = kDefaultSimulationFileName;
                return resumeEndedSession(KeptAgainstPath(started), false);
            })) {
            goOn = false;
            return;
        }
        restorePlacement();
        recent_->GetRecentFiles();
        sim.CommandLineFile.clear();
        if (!commandLine.empty()) {
            sim.CommandLineFile = commandLine.string();
            if (!resumeEndedSession(commandLine, true))
                files_->LoadCommandLineFile();
            sim.CommandLineFile.clear();
        }
        // The simulation the program starts with is the one Load compares
        // with until the user loads, saves or makes another; a resumed one
        // compares with its file.
        if (!resumed_)
            files_->RememberAsSaved();
        sim.ProgramStarted = true;
        started_ = true;
        emit started();
        // What ended sessions kept for other files is set aside where the
        // user finds it. Should this start be ended before here, all of it
        // is kept for the next.
        const std::string setAside = ended_->SetAside(resumed_ ? &*resumed_ : nullptr);
        if (!setAside.empty())
            context_.dialogs.inform(setAside, kKeptChangesTitle, MessageIcon::Information);
    });
    if (goOn && options.quietUpdateCheck)
        IgnoringErrors([&] { updates_->StartQuietCheck(); });
    return goOn;
}

// The system ended the last session while the simulation held changes its
// file did not (EndedSessions). When the start-up opens that file (the one
// the settings name, or the one named on the command line, which then
// takes its place), the kept changes take its place, counted as changed:
// Save writes them, Load, New and the exit ask about them. The newest kept
// for the file is taken, and only over the file as the copy was made
// against it: a file changed since opens as it is, and the start sets the
// copy aside (SetAside). A file that cannot be read, or is missing, gives
// way to the copy. A copy that cannot be read is kept aside and told of;
// one that is gone is dropped, told of where the file is as it was.
bool MainWindow::resumeEndedSession(const std::filesystem::path& file, bool named)
{
    const Simulation& sim = context_.sim;
    for (const KeptSession& kept : ended_->Recorded()) {
        const std::filesystem::path keptFor = kept.file == kDefaultSimulationFileName
                                                  ? DefaultSimulationFilePath(sim.AppDataFolder)
                                                  : std::filesystem::path(kept.folder) / WithSimulationExtension(kept.file);
        if (kept.file.empty() || !SameFile(keptFor, file))
            continue;
        // A file that cannot be read as a simulation counts as none.
        const std::string now = ReadSimulationFile(file, sim.Regional).ok() ? FileStateOf(file) : std::string();
        const bool changedSince = kept.fileState && !now.empty() && now != *kept.fileState;
        std::error_code unknown;
        if (!std::filesystem::exists(kept.copy, unknown)) {
            ended_->ForgetRecord(kept);
            if (!changedSince)
                context_.dialogs.inform(kKeptCopyUnreadableText, kKeptChangesTitle, MessageIcon::Exclamation);
            continue;
        }
        if (changedSince)
            continue;
        if (named ? files_->ResumeCommandLineFile(file, kept.copy) : files_->ResumeKeptSimulation(kept.copy)) {
            resumed_ = kept;
            // Auto-save as it was when the changes were kept: a file the
            // user had asked to leave alone stays so.
            if (kept.autoSave)
                kept_->resumeAutoSave(*kept.autoSave);
            // Its own from here on, until the user decides on it: a save,
            // a load or a new simulation gives it up.
            ended_->Adopt(kept, files_->FileState());
            return true;
        }
        const std::optional<std::filesystem::path> aside = KeepUnreadableFile(kept.copy);
        context_.dialogs.inform(WithKeptFileLine(kKeptCopyUnreadableText, aside), kKeptChangesTitle,
                                MessageIcon::Exclamation);
        if (aside)
            ended_->Forget(kept);
        else
            ended_->ForgetRecord(kept);
    }
    return false;
}

// The window starts over the whole screen, its frame's corner at the
// screen's corner. A window that comes back maximised keeps this as the
// place it takes when the user un-maximises it.
void MainWindow::coverScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect whole = screen->geometry();
    move(whole.topLeft());
    resize(whole.width(), whole.height() - TitleBarHeight(*this));
}

void MainWindow::restorePlacement()
{
    Simulation& sim = context_.sim;
    if (sim.MainWindowState == 1 || sim.MainWindowState == 2) {
        // A window closed while minimised comes back maximised.
        setWindowState(Qt::WindowMaximized);
        return;
    }
    if (sim.MainWindowLeft < 1)
        sim.MainWindowLeft = kStandardLeft;
    if (sim.MainWindowTop < 1)
        sim.MainWindowTop = kStandardTop;
    if (sim.MainWindowWidth < 1)
        sim.MainWindowWidth = kStandardWidth;
    if (sim.MainWindowHeight < 1)
        sim.MainWindowHeight = kStandardHeight;
    const double dpi = LogicalDpi(this);
    // The window is moved by its frame's corner and sized by its inside,
    // which lies below the title bar.
    const int titleBar = TitleBarHeight(*this);
    const QRect wanted(TwipsToPixels(sim.MainWindowLeft, dpi),
                       TwipsToPixels(sim.MainWindowTop, dpi) + titleBar,
                       TwipsToPixels(sim.MainWindowWidth, dpi), TwipsToPixels(sim.MainWindowHeight, dpi));
    // A window kept for a larger screen, or for one that is gone, comes
    // back at the standard place of the screen the program starts on.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : wanted;
    const QRect standard(area.left() + TwipsToPixels(kStandardLeft, dpi),
                         area.top() + TwipsToPixels(kStandardTop, dpi) + titleBar,
                         TwipsToPixels(kStandardWidth, dpi), TwipsToPixels(kStandardHeight, dpi));
    const QRect placed = PlaceOnScreen(wanted, titleBar, ScreenAreas())
                             .value_or(PlaceOnScreen(standard, titleBar, {&area, 1}).value_or(standard));
    setWindowState(Qt::WindowNoState);
    move(placed.left(), placed.top() - titleBar);
    resize(placed.size());
}

WindowPlacement MainWindow::Placement() const
{
    WindowPlacement placement;
    placement.state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    const QRect normal = placement.state == 0 ? QRect(pos(), size()) : normalGeometry();
    const double dpi = LogicalDpi(this);
    placement.left = PixelsToTwips(normal.x(), dpi);
    placement.top = PixelsToTwips(normal.y(), dpi);
    placement.width = PixelsToTwips(normal.width(), dpi);
    placement.height = PixelsToTwips(normal.height(), dpi);
    return placement;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (workDepth_ > 0) {
        // The program never ends in the middle of long work: the request
        // asks the work to stop, when it can, and the user closes again.
        event->ignore();
        if (workCancel_)
            workCancel_();
        return;
    }
    bool mayEnd = true;
    bool answered = false;
    RunHandler(context_.errorTrap, "frmZORV", "MDIForm_QueryUnload", [&] {
        // The system's end has run the exit already.
        if (!context_.sim.ClosingProgram && !ending_) {
            mayEnd = ExitProgram();
            answered = mayEnd;
        }
    });
    if (!mayEnd) {
        event->ignore();
        return;
    }
    event->accept();
    exiting_ = true;
    // The user has decided on what a session save kept for the next start,
    // unless the answer was to keep it.
    if (answered && !keptAtExit_)
        ended_->ForgetOwn();
    emit programEnding();
}

bool MainWindow::ExitProgram()
{
    return Trapped("General", "ExitProgram", [&] {
        const CommandScope command(*this, CommandKind::Close);
        if (!command)
            return false;
        // Every screen stores all it holds (the Mix Feeds screen its
        // quantities) first.
        dispatcher_->StoreInputsBeforeExit();
        // Nothing is written before the last question has been answered:
        // Cancel leaves every file as it was.
        if (!exitAnswered())
            return false;
        if (!keptAtExit_)
            kept_->writeSettings(context_.sim);
        return true;
    });
}

// The user's file (the default simulation file for a simulation without
// one of its own) is written only where the simulation differs from what
// this instance last read or wrote, and by UsersFile's rule: a file changed
// since is replaced only when the user says so.
bool MainWindow::exitAnswered()
{
    Simulation& sim = context_.sim;
    const bool changes = files_->ChangedSinceSaved();
    if (sim.SimulationFileName != kDefaultSimulationFileName && !sim.AutoSaveOnExit) {
        const Answer answer =
            context_.dialogs.message({SaveBeforeExitText(sim.SimulationFileName), kSaveBeforeExitTitle,
                                      MessageIcon::Question, MessageButtons::YesNoCancel, 1});
        if (answer == Answer::Cancel)
            return false;
        return answer == Answer::No || !changes || files_->Save();
    }
    if (context_.dialogs.message({kConfirmExitText, kConfirmExitTitle, MessageIcon::Question,
                                  MessageButtons::OKCancel, 1}) != Answer::OK)
        return false;
    if (!changes && !files_->DefaultSimulationToMake(sim))
        return true;
    UsersFile::Write written = files_->WriteUsersFile(sim, UsersFile::Over::AsLastSeen);
    if (written.outcome == UsersFile::Write::Outcome::ChangedSince) {
        switch (context_.dialogs.message({FileChangedSinceText(KeptAgainstPath(sim)), kFileChangedSinceTitle,
                                          MessageIcon::Exclamation, MessageButtons::YesNoCancel, 3})) {
        case Answer::Yes:
            written = files_->WriteUsersFile(sim, UsersFile::Over::Whatever);
            break;
        case Answer::No:
            // Kept for the next start, which sets the changes aside and
            // says where, as after an end no one could answer.
            keptAtExit_ = true;
            kept_->keep(KeptWork::Moment::EndKeepingChanges);
            return true;
        default:
            return false;
        }
    }
    TellIfBusy(context_.dialogs, written, KeptAgainstPath(sim));
    // A save the user gave up, or one that failed, keeps the program open,
    // so nothing is lost.
    return written.written();
}

void MainWindow::EndWithoutQuestions()
{
    if (writeWithoutQuestions())
        endNow();
}

bool MainWindow::QuitComes()
{
    if (exiting_)
        return false;
    EndWithoutQuestions();
    return true;
}

void MainWindow::SaveSession()
{
    if (!started_ || exiting_ || ending_)
        return;
    // The session manager's first save after the program registered finds
    // it as it started: nothing is written for it.
    if (!keeper_->userActed() && !files_->DiffersFromSaved(SimulationFileBytes(context_.sim)))
        return;
    // Memory, the screens, the window's edits and any open dialog are left as
    // they are; nothing is asked or shown meanwhile.
    struct AskAgain {
        Dialogs& dialogs;
        ~AskAgain() { dialogs.askAgain(); }
    } askAgain{context_.dialogs};
    context_.dialogs.stopAsking();
    RunHandler(context_.errorTrap, "frmZORV", "SaveSession", [&] { kept_->keep(KeptWork::Moment::SessionSave); });
}

// No one can answer: the exit's questions are skipped and every message or
// dialog that would show answers itself as its closing would (the program's
// dialogs stop asking), so that nothing waits; the program then ends
// without waiting for any work either, also where what it writes failed (the
// failure goes to the log). False when an end is already under way.
bool MainWindow::writeWithoutQuestions()
{
    if (ending_)
        return false;
    ending_ = true;
    // Before the start-up is over nothing the user did can be lost yet; after
    // the exit, what it writes (the user's answers included) is written.
    if (!started_ || exiting_)
        return true;
    context_.dialogs.stopAsking();
    try {
        Trapped("General", "ExitProgram", [&] { kept_->keep(KeptWork::Moment::End); });
    } catch (const ProgramError& error) {
        context_.errorTrap.WriteTraceLog("The end could not write all it writes: " + error.description());
    }
    return true;
}

void MainWindow::endNow()
{
    if (!exiting_)
        emit programEnding();
    ended_->Release();
    emit mustEndNow();
}

} // namespace zorv
