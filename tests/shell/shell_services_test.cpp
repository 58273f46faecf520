// The services the screens share: the work lock, the Mix Feeds mode, every
// screen stored before a save and the exit, one Edit Inputs window, the hooks
// for the windows of other parts, and Help's documents that cannot open.
#include "shell/shell_services.h"

#include "common/screenshot.h"
#include "common/widget_test_support.h"
#include "shell/file_commands.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/work_lock.h"
#include "shell_fixture.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QToolBar>

#include <stdexcept>

namespace zorv::testing {
namespace {

// A screen that records what the dispatcher asks of it.
class RecordingScreen : public Screen {
  public:
    RecordingScreen(ScreenKind kind, std::vector<std::string>& calls, QWidget* parent)
        : Screen(kind, parent), calls_(calls)
    {
    }
    void storeInputs() override { calls_.push_back(std::string(ScreenName(kind())) + ".storeInputs"); }
    void storeBeforeExit() override
    {
        calls_.push_back(std::string(ScreenName(kind())) + ".storeBeforeExit");
    }

  private:
    std::vector<std::string>& calls_;
};

class ShellServicesTest : public ShellTest {
  protected:
    ScreenFactories::MakeScreen recording(ScreenKind kind)
    {
        return [this, kind](ShellContext&, ShellServices&, QWidget* parent) -> Screen* {
            return new RecordingScreen(kind, calls, parent);
        };
    }
    QMenu* menu(const char* name) const { return window->findChild<QMenu*>(QString::fromLatin1(name)); }
    bool toolbarEnabled() const
    {
        return window->findChild<QToolBar*>(QStringLiteral("Toolbar"))->isEnabled();
    }
    // The four menus, File to Help, as enabled or not.
    std::vector<bool> menusEnabled() const
    {
        return {menu("mnuFile")->isEnabled(), menu("mnuView")->isEnabled(), menu("mnuOptions")->isEnabled(),
                menu("mnuHelp")->isEnabled()};
    }
    bool called(const std::string& call) const
    {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    std::vector<std::string> calls;
};

using Enabled = std::vector<bool>;

TEST_F(ShellServicesTest, TheWorkLockLeavesOnlyTheWorksCancelAndRefusesClosing)
{
    start();
    ASSERT_TRUE(ShowActive(*window));
    QWidget* screen = &window->parameters();
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), screen);
    auto* progress = new QProgressBar(screen);
    auto* run = new QPushButton(QStringLiteral("Run"), screen);
    auto* hidden = new QPushButton(QStringLiteral("Reset"), screen);
    hidden->setEnabled(false); // disabled by its screen: it stays so
    // A modeless Edit Inputs window is open.
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    QDialog* editInputs = window->editInputsWindow();
    ASSERT_NE(editInputs, nullptr);

    int cancels = 0;
    {
        WorkLock lock(*window, cancel, [&] { ++cancels; }, progress);
        EXPECT_TRUE(window->IsWorking());
        EXPECT_EQ(menusEnabled(), (Enabled{false, false, false, false}));
        EXPECT_FALSE(toolbarEnabled());
        EXPECT_FALSE(window->Tree().isEnabled());
        EXPECT_TRUE(cancel->isEnabled());
        EXPECT_TRUE(progress->isEnabled()); // drawn live, not greyed
        EXPECT_FALSE(run->isEnabled());
        EXPECT_FALSE(editInputs->isEnabled());

        // No command starts: neither a menu item nor its shortcut key.
        window->action(QStringLiteral("mnuNewSimulation"))->trigger();
        QTest::keyClick(window.get(), Qt::Key_N, Qt::ControlModifier);
        EXPECT_TRUE(dialogs.messages().empty());

        // Closing is refused without a question and asks the work to stop.
        EXPECT_FALSE(window->close());
        EXPECT_EQ(cancels, 1);
        EXPECT_TRUE(dialogs.messages().empty());

        // The work may let events run: only Cancel answers.
        QTest::mouseClick(cancel, Qt::LeftButton);
        lock.letEventsRun();
    }
    EXPECT_FALSE(window->IsWorking());
    EXPECT_EQ(menusEnabled(), (Enabled{true, true, true, true}));
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(window->Tree().isEnabled());
    EXPECT_TRUE(run->isEnabled());
    EXPECT_FALSE(hidden->isEnabled());
    EXPECT_TRUE(editInputs->isEnabled());

    editInputs->close();
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    EXPECT_TRUE(window->close());
}

// A picture of the main window under the work lock, for the eye: the menus,
// the toolbar, the tree and the screen greyed, the work's Cancel live.
// build/screenshots/work_lock.png.
TEST_F(ShellServicesTest, WorkLockScreenshot)
{
    start();
    window->resize(1000, 680);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), &window->parameters());
    cancel->move(12, 12);
    cancel->show();
    WorkLock lock(*window, cancel);
    SaveScreenshot(*window, QStringLiteral("work_lock.png"));
}

TEST_F(ShellServicesTest, TheWorkLockIsReleasedOnEveryWayOut)
{
    start();
    auto* run = new QPushButton(QStringLiteral("Run"), &window->parameters());
    try {
        WorkLock lock(*window);
        {
            WorkLock inner(*window); // a report made during a search: locks nest
        }
        EXPECT_TRUE(window->IsWorking());
        EXPECT_FALSE(run->isEnabled());
        throw std::runtime_error("the solver gave up");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(window->IsWorking());
    EXPECT_TRUE(run->isEnabled());
    EXPECT_EQ(menusEnabled(), (Enabled{true, true, true, true}));
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(window->Tree().isEnabled());
}

// The Mix Feeds screen is not the work lock: its own controls stay live, Help
// stays, and closing the window takes the exit path through the Feeds
// screen, which tests and stores the mix shown.
TEST_F(ShellServicesTest, TheMixFeedsModeDisablesThreeMenusAndStillLetsTheWindowClose)
{
    factories.feeds = recording(ScreenKind::Feeds);
    start();
    window->MoveTo("Feeds");
    window->ShowMixFeedsScreen(true);
    EXPECT_EQ(menusEnabled(), (Enabled{false, false, false, true}));
    EXPECT_FALSE(toolbarEnabled());
    EXPECT_FALSE(window->Tree().isEnabled());
    EXPECT_EQ(window->shownScreen(), &window->MixFeedsScreen());
    auto* back = window->MixFeedsScreen().findChild<QPushButton*>(QStringLiteral("cmdReturnToFeeds"));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isEnabled());
    window->action(QStringLiteral("mnuSaveAs"))->trigger(); // a disabled menu's item does nothing
    EXPECT_TRUE(dialogs.asked.empty());

    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(called("Feeds.storeBeforeExit"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kConfirmExitText);
}

TEST_F(ShellServicesTest, LeavingTheMixFeedsScreenGivesBackTheMenus)
{
    start();
    window->MoveTo("Feeds");
    window->ShowMixFeedsScreen(true);
    window->ShowMixFeedsScreen(false);
    EXPECT_EQ(menusEnabled(), (Enabled{true, true, true, true}));
    EXPECT_TRUE(toolbarEnabled());
    EXPECT_TRUE(window->Tree().isEnabled());
    EXPECT_EQ(window->shownScreen(), &window->ScreenOf(ScreenKind::Feeds));
}

// The Options and Optimizer screens store their values before a save and at
// the exit, as the other screens do.
TEST_F(ShellServicesTest, TheOptionsAndOptimizerScreensAreStored)
{
    factories.options = recording(ScreenKind::Options);
    factories.optimizer = recording(ScreenKind::Optimizer);
    start();
    for (const char* screen : {"Options", "Optimizer"}) {
        calls.clear();
        window->MoveTo(screen);
        window->action(QStringLiteral("mnuSave"))->trigger();
        EXPECT_TRUE(called(std::string(screen) + ".storeInputs")) << screen;
        calls.clear();
        window->RetrieveCurrentInputs();
        EXPECT_EQ(calls, std::vector<std::string>{std::string(screen) + ".storeInputs"});
    }
    calls.clear();
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    EXPECT_TRUE(window->close());
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "Optimizer.storeBeforeExit"); // before the files are written
}

TEST_F(ShellServicesTest, OneEditInputsWindowComesToTheFront)
{
    int made = 0;
    factories.editInputs = [&made](ShellContext& context, ShellServices& shell, QWidget* parent) -> QDialog* {
        ++made;
        return PlaceholderScreens().editInputs(context, shell, parent);
    };
    start();
    ASSERT_TRUE(ShowActive(*window));
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    QDialog* first = window->editInputsWindow();
    ASSERT_NE(first, nullptr);
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    // The toolbar's Inputs would wait on a modal window: the open one comes
    // to the front instead, and the command returns.
    window->action(QStringLiteral("tbrInputs"))->trigger();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(window->editInputsWindow(), first);
    EXPECT_TRUE(first->isVisible());

    first->close(); // the window deletes itself
    QTest::qWait(1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->editInputsWindow(), nullptr);
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    EXPECT_EQ(made, 2);
    window->editInputsWindow()->close();
}

TEST_F(ShellServicesTest, TheBrowserHookTakesItsTargetAndTheStandInSaysSo)
{
    std::vector<std::string> targets;
    factories.feedLibraryBrowser = [&](ShellContext&, ShellServices&, const FeedImportTarget& target,
                                       QWidget*) {
        targets.push_back(target.intoMix() ? "mix " + target.mixName : "feeds collection");
    };
    start();
    window->ShowFeedLibraryBrowser(FeedImportTarget::FeedsCollection());
    window->ShowFeedLibraryBrowser(FeedImportTarget::Mix("Grower"));
    EXPECT_EQ(targets, (std::vector<std::string>{"feeds collection", "mix Grower"}));

    factories = PlaceholderScreens();
    start();
    window->ShowFeedLibraryBrowser(FeedImportTarget::FeedsCollection());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kBrowserStandInText);
    EXPECT_EQ(dialogs.messages()[0].title, kBrowserStandInTitle);
}

TEST_F(ShellServicesTest, TheHeaderAndFooterDialogComesOnlyWhileTheOptionIsOn)
{
    int shown = 0;
    factories.reportHeadersAndFooters = [&](ShellContext& c, ShellServices&, QWidget*) {
        ++shown;
        c.sim.ShowReportOptions = false; // the user cleared its box
    };
    start();
    sim.ShowReportOptions = true;
    window->AskReportHeadersAndFooters();
    window->AskReportHeadersAndFooters();
    EXPECT_EQ(shown, 1);
}

// Without a program to show them, Help's documents and the web page are named
// in a message, so the user can open them by hand.
TEST_F(ShellServicesTest, HelpSaysWhatCouldNotBeOpened)
{
    store.setValue(kUpdateServerSetting, QStringLiteral("https://updates.example.org"));
    context.openUrl = [](const QUrl&) { return false; };
    start();
    window->action(QStringLiteral("mnuOpenHelp"))->trigger();
    window->action(QStringLiteral("mnuGoToWebPage"))->trigger();
    window->action(QStringLiteral("tbrHelp"))->trigger();
    const auto shown = dialogs.messages();
    ASSERT_EQ(shown.size(), 3u);
    const std::string guide =
        QDir::toNativeSeparators(QDir(context.programFolder).filePath(QStringLiteral("ZORV_help.pdf")))
            .toStdString();
    EXPECT_EQ(shown[0].title, kCannotOpenDocumentTitle);
    EXPECT_NE(shown[0].text.find(guide), std::string::npos) << shown[0].text;
    EXPECT_EQ(shown[1].title, kCannotOpenWebPageTitle);
    EXPECT_NE(shown[1].text.find("https://updates.example.org/zorv.htm"), std::string::npos) << shown[1].text;
    EXPECT_EQ(shown[2].title, kCannotOpenDocumentTitle);
}

// New, "No": the dialog for the new simulation opens in the user's
// simulations folder, as the other file commands' dialogs do, not in the
// program's data folder or the working folder.
TEST_F(ShellServicesTest, NewWithoutSavingAsksInTheSimulationsFolder)
{
    start();
    dialogs.answerMessage(Answer::No);
    dialogs.answerSave(std::nullopt);
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    std::vector<FileRequest> saves;
    for (const auto& a : dialogs.asked)
        if (a.kind == ScriptedDialogs::Asked::Kind::SaveFile)
            saves.push_back(a.file);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].initialFolder, SimulationsFolder(sim.DocumentsFolder));
    EXPECT_EQ(SimulationDialogFolder(sim), SimulationsFolder(sim.DocumentsFolder));
}

TEST(SimulationDialogFolder, TheSimulationsOwnFolderUnlessItHasNone)
{
    Simulation sim;
    sim.DocumentsFolder = "/home/u/Documents";
    sim.AppDataFolder = "/home/u/.local/share";
    const std::string simulations = SimulationsFolder(sim.DocumentsFolder);
    const struct {
        std::string folder;
        std::string opened;
    } cases[] = {
        {"", simulations},
        {ProgramDataFolder(sim.AppDataFolder), simulations},
        {ProgramDataFolder(sim.AppDataFolder) + "/", simulations},
        {"/home/u/Herds/", "/home/u/Herds/"},
    };
    for (const auto& c : cases) {
        sim.SimulationFolder = c.folder;
        EXPECT_EQ(SimulationDialogFolder(sim), c.opened) << c.folder;
    }
}

} // namespace
} // namespace zorv::testing
