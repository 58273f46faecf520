// Start-up: the first start, a file named on the command line, the window's
// placement.
#include "shell/dispatcher.h"
#include "shell/parameters_screen.h"
#include "shell/program_texts.h"
#include "shell/program_tree.h"
#include "shell/recent_files.h"
#include "shell/shell_fixture.h"
#include "shell/simulation_files.h"
#include "shell/system_regional_settings.h"
#include "shell/widget_twips.h"
#include "shell/window_geometry.h"

#include "core/data_file_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

using StartUpTest = ShellTest;

TEST_F(StartUpTest, FirstStartShowsTheParametersScreenOfANewSimulation)
{
    start();
    EXPECT_EQ(caption(), QStringLiteral("Zorvan -  ZORV Default Simulation Data File.zsim"));
    EXPECT_TRUE(sim.OnParametersScreen);
    EXPECT_EQ(window->shownScreen(), &window->parameters());
    EXPECT_TRUE(window->isButtonPressed("Parameters"));
    EXPECT_EQ(window->locationText(), QStringLiteral("Simulation Parameters"));
    EXPECT_EQ(window->statusText(), QStringLiteral("Ready"));
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Default Animal Group"});
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(sim.ProgramStarted);
    EXPECT_FALSE(sim.StartingUp);
    // The data folders exist, "ZORV Files" spelt one way.
    for (const char* sub : {"", "Simulations", "Feed Libraries", "Feed Collections", "Feed Mixes"})
        EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("documents/PEXO/ZORV Files/") + sub)).isDir())
            << sub;
    EXPECT_TRUE(QFileInfo(folder.filePath(QStringLiteral("appdata/PEXO/ZORV Files"))).isDir());
    // The tree shows the simulation; the Parameters node is selected.
    ProgramTree& tree = window->Tree();
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(tree.topLevelItem(0)->text(0).toStdString(), sim.SimulationName);
    EXPECT_EQ(ProgramTree::NodeOf(tree.currentItem()).kind, TreeNodeKind::Parameters);
    EXPECT_NE(tree.find(TreeNodeKind::Group, "Default Animal Group"), nullptr);
}

// The start builds only the screen it shows; every other screen is made the
// first time it is needed, once, and the Mix Feeds screen likewise.
TEST_F(StartUpTest, AScreenIsMadeWhenFirstNeeded)
{
    std::map<std::string, int> made;
    const ScreenFactories stand_ins = factories;
    auto counting = [&made](const char* name, ScreenFactories::MakeScreen make) {
        return [&made, name, make](ShellContext& c, ShellServices& s, QWidget* parent) {
            ++made[name];
            return make(c, s, parent);
        };
    };
    factories.feeds = counting("Feeds", stand_ins.feeds);
    factories.groups = counting("Groups", stand_ins.groups);
    factories.options = counting("Options", stand_ins.options);
    factories.optimizer = counting("Optimizer", stand_ins.optimizer);
    factories.reports = counting("Reports", stand_ins.reports);
    factories.mixFeeds = [&made, stand_ins](ShellContext& c, ShellServices& s, QWidget* parent) {
        ++made["Mix Feeds"];
        return stand_ins.mixFeeds(c, s, parent);
    };
    start();
    EXPECT_TRUE(made.empty());

    window->MoveTo("Groups");
    window->MoveTo("Parameters");
    window->MoveTo("Groups");
    EXPECT_EQ(made, (std::map<std::string, int>{{"Groups", 1}}));
    EXPECT_EQ(window->shownScreen(), &window->ScreenOf(ScreenKind::Groups));

    for (const char* screen : {"Feeds", "Options", "Optimizer", "Reports"})
        window->MoveTo(screen);
    window->MixFeedsScreen();
    window->MixFeedsScreen();
    EXPECT_EQ(made, (std::map<std::string, int>{{"Feeds", 1}, {"Groups", 1}, {"Mix Feeds", 1}, {"Options", 1},
                                                 {"Optimizer", 1}, {"Reports", 1}}));
}

TEST_F(StartUpTest, ANewWindowOpensAtTheStandardPlace)
{
    start();
    const double dpi = LogicalDpi(window.get());
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->pos(), QPoint(TwipsToPixels(10, dpi), TwipsToPixels(10, dpi)));
    EXPECT_EQ(sim.MainWindowWidth, 14000);
    EXPECT_EQ(sim.MainWindowHeight, 10500);
}

TEST_F(StartUpTest, AFileOnTheCommandLineIsLoadedAndListed)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers", "Cows"});
    StartOptions options;
    options.commandLineFile = file;
    start(options);
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
    EXPECT_EQ(groupNames(), (std::vector<std::string>{"Heifers", "Cows"}));
    EXPECT_EQ(sim.SimulationFileName, "herd.zsim");
    EXPECT_EQ(sim.SimulationFolder, folder.path().toStdString() + "/");
    EXPECT_TRUE(sim.CommandLineFile.empty());
    EXPECT_EQ(window->recentFiles().caption(0), file);
    EXPECT_NE(window->Tree().find(TreeNodeKind::Group, "Cows"), nullptr);
}

// A file whose name is not UTF-8 (written by an older system in its code
// page) opens from the command line: the name goes on as the system's bytes.
TEST_F(StartUpTest, AFileWhoseNameIsNotUtf8OpensFromTheCommandLine)
{
    const std::string file = folder.path().toStdString() + "/Génisses\xE9.zsim"; // Latin-1 é at the end
    WriteSimulationFile(file, {"Heifers"});
    const std::string program = "zorv";
    const char* const argv[] = {program.c_str(), file.c_str()};
    const QString asQtReadsIt = QString::fromLocal8Bit(file.c_str());
    ASSERT_NE(asQtReadsIt.toStdString(), file) << "a QString cannot carry the name";
    StartOptions options;
    options.commandLineFile = CommandLineFileBytes(asQtReadsIt, 2, argv);
    EXPECT_EQ(options.commandLineFile, file);
    start(options);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Heifers"});
    EXPECT_TRUE(dialogs.messages().empty());
    // A name no argument matches is given in the system's encoding.
    EXPECT_EQ(CommandLineFileBytes(QStringLiteral("herd.zsim"), 2, argv), "herd.zsim");
}

TEST_F(StartUpTest, AFileNamedWithoutAFolderLiesInTheCurrentFolder)
{
    WriteSimulationFile(path(QStringLiteral("herd.zsim")), {"Steers"});
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    StartOptions options;
    options.commandLineFile = "herd.zsim";
    start(options);
    QDir::setCurrent(before);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Steers"});
    EXPECT_EQ(window->recentFiles().caption(0), path(QStringLiteral("herd.zsim")));
}

TEST_F(StartUpTest, AMissingCommandLineFileFallsBackWithTheLoadersMessage)
{
    StartOptions options;
    options.commandLineFile = path(QStringLiteral("gone.zsim"));
    start(options);
    ASSERT_FALSE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.messages().front().title, "Simulation Data File Not Found");
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Default Animal Group"});
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - ZORV Default Simulation Data File.zsim"));
}

TEST_F(StartUpTest, TheNextStartComesBackToTheLastSimulationAndPlace)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers"});
    StartOptions options;
    options.commandLineFile = file;
    start(options);
    window->move(40, 30);
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    ASSERT_TRUE(window->close());

    NextStart next(*this);
    MainWindow& again = *next.window;
    ASSERT_TRUE(again.Load(Quiet()));
    EXPECT_EQ(next.sim.SimulationFileName, "herd.zsim");
    EXPECT_EQ(again.pos(), QPoint(40, 30));
    EXPECT_EQ(again.recentFiles().caption(0), file);
}

// The sample herds the program ships go into the Simulations folder that the
// first start makes; later starts leave that folder as the user keeps it.
TEST_F(StartUpTest, TheFirstStartPutsTheSamplesInTheSimulationsFolderLaterStartsLeaveThem)
{
    const QDir samples(context.programFolder + QStringLiteral("/Sample Simulations"));
    ASSERT_TRUE(samples.mkpath(QStringLiteral(".")));
    for (const char* name : {"Dairy Herd.zsim", "Feedlot.zsim"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/") + QLatin1String(name),
                                samples.filePath(QLatin1String(name))));
    const QString simulations = folder.filePath(QStringLiteral("documents/PEXO/ZORV Files/Simulations/"));
    const auto bytes = [](const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    start();
    EXPECT_EQ(QDir(simulations).entryList(QDir::Files), (QStringList{"Dairy Herd.zsim", "Feedlot.zsim"}));
    for (const char* name : {"Dairy Herd.zsim", "Feedlot.zsim"})
        EXPECT_EQ(bytes(simulations + QLatin1String(name)), bytes(samples.filePath(QLatin1String(name)))) << name;
    EXPECT_TRUE(dialogs.messages().empty());

    // The user edits one sample and deletes the other.
    {
        QFile edited(simulations + QStringLiteral("Dairy Herd.zsim"));
        ASSERT_TRUE(edited.open(QIODevice::Append));
        edited.write("\r\n");
    }
    const QByteArray editedBytes = bytes(simulations + QStringLiteral("Dairy Herd.zsim"));
    ASSERT_TRUE(QFile::remove(simulations + QStringLiteral("Feedlot.zsim")));
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    ASSERT_TRUE(window->close());

    NextStart next(*this);
    MainWindow& again = *next.window;
    ASSERT_TRUE(again.Load(Quiet()));
    EXPECT_EQ(QDir(simulations).entryList(QDir::Files), QStringList{"Dairy Herd.zsim"});
    EXPECT_EQ(bytes(simulations + QStringLiteral("Dairy Herd.zsim")), editedBytes);
}

// A program folder without samples copies nothing and says nothing.
TEST_F(StartUpTest, AProgramWithoutSamplesStartsWithAnEmptySimulationsFolder)
{
    start();
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("documents/PEXO/ZORV Files/Simulations")))
                    .entryList(QDir::Files)
                    .isEmpty());
    EXPECT_TRUE(dialogs.messages().empty());
}

// Quit on a system whose decimal separator is the point, started on one
// whose separator is the comma, and back, on one home folder: each start
// finds the settings and the last simulation the quit before saved, and says
// nothing.
TEST_F(StartUpTest, ARegionalSettingsChangeCostsNeitherTheSettingsNorTheLastSimulation)
{
    const QLocale system;
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)};
    const float factors[] = {0.25f, 0.35f, 0.45f, 0.55f};
    const float quantities[] = {18.25f, 9.5f, 0.125f, 21.75f};
    for (int run = 0; run < 4; ++run) {
        const QLocale& locale = locales[run % 2];
        SCOPED_TRACE(locale.name().toStdString());
        QLocale::setDefault(locale);
        Simulation s;
        s.Regional = SystemRegionalSettings();
        ASSERT_EQ(s.Regional.decimalSeparator, run % 2 ? "," : ".");
        s.DocumentsFolder = sim.DocumentsFolder;
        s.AppDataFolder = sim.AppDataFolder;
        ShellContext runContext{
            s, dialogs, trap, store, model, printDialogs, context.programFolder, context.openUrl};
        MainWindow w(runContext, PlaceholderScreens());
        StartOptions quiet;
        quiet.showSplash = false;
        quiet.quietUpdateCheck = false;
        ASSERT_TRUE(w.Load(quiet));
        EXPECT_TRUE(dialogs.messages().empty());
        auto* comments = w.parameters().findChild<QPlainTextEdit*>(QStringLiteral("txtComments"));
        ASSERT_NE(comments, nullptr);
        if (run > 0) {
            // What the run before set, each number with a fraction.
            EXPECT_EQ(comments->toPlainText(), QStringLiteral("Run %1").arg(run - 1));
            EXPECT_EQ(s.YG_FC, factors[run - 1]);
            EXPECT_EQ(s.AnimalGroupsCollection.at(1)->QtyFed.at(1), quantities[run - 1]);
            EXPECT_TRUE(s.UseTraxler);
        }
        comments->setPlainText(QStringLiteral("Run %1").arg(run));
        s.YG_FC = factors[run];
        s.AnimalGroupsCollection.at(1)->QtyFed.at(1) = quantities[run];
        s.UseTraxler = true;
        dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
        ASSERT_TRUE(w.close());
        EXPECT_EQ(messageTitles(), std::vector<std::string>{kConfirmExitTitle});
        dialogs = ScriptedDialogs();
    }
    QLocale::setDefault(system);
    // Nothing was kept aside as unreadable.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("appdata/PEXO/ZORV Files")))
                  .entryList({QStringLiteral("*.unreadable*")}, QDir::Files),
              QStringList());
}

class StartUpPlacementTest : public ShellTest {
  protected:
    // The next start with the placement lines of the settings file (left,
    // top, width and height in twips) replaced: where the window then is,
    // its frame's corner and its inside's size.
    QRect placedAt(int left, int top, int width, int height)
    {
        const std::filesystem::path settings = SettingsFilePath(sim.AppDataFolder);
        std::ifstream in(settings, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        in.close();
        const std::size_t last = lines.size() - 1; // the placement lines end just before it
        const int values[] = {left, top, width, height};
        for (std::size_t i = 0; i < 4; ++i)
            lines[last - 4 + i] = std::to_string(values[i]) + "\r";
        std::ofstream out(settings, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines)
            out << line << '\n';
        out.close();

        NextStart next(*this);
        EXPECT_TRUE(next.window->Load(Quiet()));
        return QRect(next.window->pos(), next.window->size());
    }
};

// A placement kept for a larger screen, or one the window would hardly show
// on, never leaves the window out of reach: the window is cut to the screen
// from its corner, or comes back at the standard place.
TEST_F(StartUpPlacementTest, AKeptPlacementComesBackOnTheScreen)
{
    start();
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    ASSERT_TRUE(window->close());
    const double dpi = LogicalDpi(window.get());
    const QRect area = window->screen()->availableGeometry();
    const auto twips = [dpi](int pixels) { return PixelsToTwips(pixels, dpi); };
    const QPoint standard(TwipsToPixels(10, dpi), TwipsToPixels(10, dpi));

    // Within the screen: as it was.
    EXPECT_EQ(placedAt(twips(40), twips(30), twips(700), twips(500)), QRect(40, 30, 700, 500));
    // A million pixels each way from (100, 80): cut to the screen there.
    const QRect huge = placedAt(twips(100), twips(80), 2000000000, 2000000000);
    EXPECT_EQ(huge.topLeft(), QPoint(100, 80));
    EXPECT_EQ(huge.right(), area.right());
    EXPECT_LE(huge.bottom(), area.bottom());
    // 1000 x 733 with 99 x 55 of it inside the lower right corner, and a
    // window right of every screen: the standard place, within the screen.
    for (const QRect& kept : {QRect(area.right() - 98, area.bottom() - 54, 1000, 733),
                              QRect(area.right() + 2000, 30, 700, 500)}) {
        const QRect placed =
            placedAt(twips(kept.x()), twips(kept.y()), twips(kept.width()), twips(kept.height()));
        EXPECT_EQ(placed.topLeft(), standard);
        EXPECT_TRUE(area.contains(placed)) << placed.width() << " x " << placed.height();
    }
    // Below 1: 10 twips, as before.
    EXPECT_EQ(placedAt(-5000, 0, twips(700), twips(500)).topLeft(), standard);
}

// A session that ended maximised: the next start opens maximised, over a
// window first put at the screen's corner with the screen's whole size. That
// window is the one un-maximising gives (the normal geometry the desktop
// restores, and the place the next exit keeps), not one of the size the
// window's contents would take.
TEST_F(StartUpPlacementTest, AWindowThatComesBackMaximisedUnmaximisesToTheWholeScreen)
{
    start();
    window->showMaximized();
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    ASSERT_TRUE(window->close());

    NextStart next(*this);
    ASSERT_TRUE(next.window->Load(Quiet()));
    EXPECT_EQ(next.sim.MainWindowState, 2);
    ASSERT_TRUE(next.window->isMaximized());
    const QRect screen = next.window->screen()->geometry();
    const int titleBar = TitleBarHeight(*next.window);
    // The inside lies below the title bar, wherever the frame puts it.
    const QRect normal = next.window->normalGeometry();
    EXPECT_EQ(normal.x(), screen.x());
    EXPECT_GE(normal.y(), screen.y());
    EXPECT_LE(normal.y(), screen.y() + titleBar);
    EXPECT_EQ(normal.width(), screen.width());
    EXPECT_EQ(normal.height(), screen.height() - titleBar);
    const double dpi = LogicalDpi(next.window.get());
    const WindowPlacement kept = next.window->Placement();
    EXPECT_EQ(kept.state, 2);
    EXPECT_EQ(kept.width, PixelsToTwips(screen.width(), dpi));
    EXPECT_EQ(kept.height, PixelsToTwips(screen.height() - titleBar, dpi));
}

TEST(StartUpTexts, PlatformTextNamesSystemVersionAndWordSize)
{
    EXPECT_EQ(PlatformText({QStringLiteral("Windows XP"), QStringLiteral("5.1.2600"), 32}),
              QStringLiteral("Windows XP\nversion 5.1.2600\n32 bit processor"));
    EXPECT_EQ(PlatformText({QString(), QStringLiteral("6.2.9200"), 64}),
              QStringLiteral("version 6.2.9200\n64 bit processor"));
}

} // namespace
} // namespace zorv::testing
