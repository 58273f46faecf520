// The main window's start-up, its placement and the end of the program.
#include "core/data_file_names.h"
#include "core/program_version.h"
#include "core/sample_simulations.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "core/startup.h"
#include "shell/event_handler.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/program_texts.h"
#include "shell/recent_files.h"
#include "shell/splash_screen.h"
#include "shell/update_check.h"
#include "shell/widget_twips.h"
#include "shell/window_geometry.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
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
        if (!InitializeProgram(sim, context_.dialogs, *this)) {
            goOn = false;
            return;
        }
        restorePlacement();
        recent_->GetRecentFiles();
        const bool resumed = resumeEndedSession();
        sim.CommandLineFile.clear();
        if (!options.commandLineFile.empty()) {
            // A file named without a folder lies in the current folder.
            std::error_code ignored;
            sim.CommandLineFile =
                std::filesystem::absolute(options.commandLineFile, ignored).lexically_normal().string();
            files_->LoadCommandLineFile(resumed);
            sim.CommandLineFile.clear();
        }
        // The simulation the program starts with is the one Load compares
        // with until the user loads, saves or makes another; a resumed one
        // compares with its file (a file loaded over it is remembered by its
        // load).
        if (!resumed)
            files_->RememberAsSaved();
        sim.ProgramStarted = true;
        started_ = true;
        emit started();
        // The record of an ended session is used once; should this start be
        // ended before here, it is kept for the next.
        context_.store.remove(QString::fromLatin1(kEndedSessionSettings));
        context_.store.sync();
    });
    if (goOn && options.quietUpdateCheck)
        IgnoringErrors([&] { updates_->StartQuietCheck(); });
    return goOn;
}

// The system ended the last session while the simulation held changes its
// own file did not (auto-save off): the default simulation file holds them,
// and the settings store names the file (rememberEndedSession). When the
// start has that file current, the changes take its place, counted as
// changed: Save writes them, Load, New and the exit ask about them.
bool MainWindow::resumeEndedSession()
{
    const QSettings& store = context_.store;
    const Simulation& sim = context_.sim;
    const std::string folder =
        store.value(QString::fromLatin1(kEndedSessionFolderSetting)).toByteArray().toStdString();
    const std::string file =
        store.value(QString::fromLatin1(kEndedSessionFileSetting)).toByteArray().toStdString();
    if (file.empty() || file == kDefaultSimulationFileName || file != sim.SimulationFileName ||
        folder != sim.SimulationFolder)
        return false;
    return files_->ResumeKeptSimulation(DefaultSimulationFilePath(sim.AppDataFolder));
}

void MainWindow::rememberEndedSession()
{
    const Simulation& sim = context_.sim;
    context_.store.setValue(QString::fromLatin1(kEndedSessionFolderSetting),
                            QByteArray::fromStdString(sim.SimulationFolder));
    context_.store.setValue(QString::fromLatin1(kEndedSessionFileSetting),
                            QByteArray::fromStdString(sim.SimulationFileName));
    context_.store.sync();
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
    RunHandler(context_.errorTrap, "frmZORV", "MDIForm_QueryUnload", [&] {
        // The system's end has run the exit already.
        if (!context_.sim.ClosingProgram && !ending_)
            mayEnd = ExitProgram();
    });
    if (!mayEnd) {
        event->ignore();
        return;
    }
    event->accept();
    exiting_ = true;
    emit programEnding();
}

bool MainWindow::ExitProgram()
{
    return Trapped("General", "ExitProgram", [&] {
        Simulation& sim = context_.sim;
        if (!ConfirmTypedWork(CommandKind::Close))
            return false;
        // Written whatever the user answers below.
        writeExitFiles();
        if (sim.SimulationFileName == kDefaultSimulationFileName) {
            // The current simulation is already in the default simulation file.
            return context_.dialogs.message({kConfirmExitText, kConfirmExitTitle, MessageIcon::Question,
                                             MessageButtons::OKCancel, 1}) == Answer::OK;
        }
        if (sim.AutoSaveOnExit) {
            if (context_.dialogs.message({kConfirmExitText, kConfirmExitTitle, MessageIcon::Question,
                                          MessageButtons::OKCancel, 1}) != Answer::OK)
                return false;
            return saveOnExit();
        }
        const Answer answer =
            context_.dialogs.message({SaveBeforeExitText(sim.SimulationFileName), kSaveBeforeExitTitle,
                                      MessageIcon::Question, MessageButtons::YesNoCancel, 1});
        if (answer == Answer::Cancel)
            return false;
        if (answer == Answer::No)
            return true;
        return saveOnExit();
    });
}

// The exit's writes that need no answer: every screen stores all it holds
// (the Mix Feeds screen its quantities), then the settings file and the
// default simulation file, which holds the current simulation. True when
// the default simulation file was written.
bool MainWindow::writeExitFiles()
{
    Simulation& sim = context_.sim;
    dispatcher_->StoreInputsBeforeExit();
    SaveDefaultDataFile(sim, context_.dialogs, *this);
    return SaveDefaultSimulation(sim, context_.dialogs, *this).written();
}

void MainWindow::EndWithoutQuestions()
{
    if (writeWithoutQuestions())
        endNow();
}

bool MainWindow::SessionEnds(bool mayAsk)
{
    if (!mayAsk || !started_ || ending_ || exiting_ || commandWaits()) {
        // The writes now, while the manager waits for them (or, during long
        // work, as soon as it is over); the end once it has its answer.
        if (writeWithoutQuestions())
            QTimer::singleShot(0, this, [this] { endNow(); });
        return true;
    }
    bool mayEnd = false;
    RunHandler(context_.errorTrap, "frmZORV", "MDIForm_QueryUnload", [&] { mayEnd = ExitProgram(); });
    if (mayEnd) {
        ending_ = true;
        QTimer::singleShot(0, this, [this] { endNow(); });
    }
    return mayEnd;
}

// A command stands half done: a dialog or message of its own waits for the
// user (any modal window), long work runs, or the current file is changing.
// The exit's questions cannot be asked then, on top of it.
bool MainWindow::commandWaits() const
{
    return QApplication::activeModalWidget() != nullptr || workDepth_ > 0 || files_->ChangingFile();
}

// No one can answer: the exit's questions are skipped and every message or
// dialog that would show answers itself as its closing would (the program's
// dialogs stop asking), so that nothing waits. An entry a grid refuses, the
// Edit Inputs window's included, is left out instead of stopping the writes;
// the Mix Feeds screen's mix that does not add up is kept, not deleted (its
// Delete Mix question is not asked). Then the settings file, the default
// simulation file and, with auto-save on, the user's simulation file are
// written. Changes the user's file does not get (auto-save off, or its save
// failed) are kept in the default simulation file, and the settings store
// says so, for the next start to resume them. While a command changes the
// current file (FileCommands::ChangingFile) the user's files are left as
// they are, and nothing is kept for them: the current file's name may
// already be the file being opened, or still be the one Save As saves away
// from. False while the end must wait: long work runs (it is asked to stop,
// and the end follows it, EndWork), or an end is already under way.
bool MainWindow::writeWithoutQuestions()
{
    if (ending_)
        return false;
    if (!started_ || exiting_) {
        // Nothing the user did can be lost yet, or the exit has written
        // what it writes (the user's answers included): nothing is written.
        ending_ = true;
        return true;
    }
    if (workDepth_ > 0) {
        endAfterWork_ = true;
        if (workCancel_)
            workCancel_();
        return false;
    }
    ending_ = true;
    context_.dialogs.stopAsking();
    Trapped("General", "ExitProgram", [&] {
        takeTypedWork(true, RefusedEdit::Dropped);
        const bool kept = writeExitFiles();
        const Simulation& sim = context_.sim;
        if (sim.SimulationFileName == kDefaultSimulationFileName || files_->ChangingFile())
            return;
        const bool saved = sim.AutoSaveOnExit && saveOnExit();
        if (!saved && kept && files_->ChangedSinceSaved())
            rememberEndedSession();
    });
    return true;
}

void MainWindow::endNow()
{
    if (!exiting_)
        emit programEnding();
    emit mustEndNow();
}

// Saves the user's simulation on the way out; a save the user gave up or
// that failed keeps the program open, so nothing is lost.
bool MainWindow::saveOnExit()
{
    const Simulation& sim = context_.sim;
    const std::filesystem::path path =
        std::filesystem::path(sim.SimulationFolder) / WithSimulationExtension(sim.SimulationFileName);
    return SaveSimulationDataFile(context_.sim, path, context_.dialogs, *this).written();
}

} // namespace zorv
