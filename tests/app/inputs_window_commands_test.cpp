// The Edit Inputs window opened from the View menu stays open beside the
// main window. A command there that saves the simulation or puts another in
// its place (Save, Save As, the exit, Load by each way in, New, Load
// Collection) first stores the window's edits, an entry still open in a
// cell included, as the window's Return would; the edits are then saved or
// asked about. An entry the window refuses stops the command with the window
// in front, the entry open, and the status bar says what did not happen.
// After Load, New and Load Collection the window shows the new data at once.
//
// The herd is the dairy sample: the lactating cows, the first row of the
// group grid, are 120 dairy cows. The edits are their count, 120 -> 125, and
// their breed type, Dairy -> Beef x Dairy. The main window shows the
// lactating cows' description on the Groups screen, whose breed-type list
// stores what it shows whenever the main window's inputs are taken: it must
// show the edit once stored, or the save would put "Dairy" back.
#include "app/program_screens.h"
#include "common/widget_test_support.h"
#include "core/feed_library_entry.h"
#include "core/feeds_collection_file.h"
#include "core/simulation_file.h"
#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_fixture.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/feed_columns_view.h"
#include "shell/file_commands.h"
#include "shell/main_window.h"
#include "shell/recent_files.h"
#include "shell/shell_fixture.h"
#include "shell/simulation_files.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <ostream>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

namespace zorv::testing::inputs_window_commands {
namespace {

const char* const kLactating = "Lactating Cows";
constexpr int kLactatingRow = 1;
constexpr int kCountColumn = 1;
constexpr int kBreedTypeColumn = 7;

enum class Command {
    SaveMenu,
    SaveToolbar,
    SaveKeys,
    SaveAs,
    ExitAsked,
    ExitAutoSave,
    LoadMenu,
    LoadToolbar,
    LoadKeys,
    LoadRecentFile,
    New,
    LoadCollection,
};

struct CommandCase {
    const char* name;
    Command command;
};

void PrintTo(const CommandCase& c, std::ostream* out)
{
    *out << c.name;
}

// What the status bar says when the window's refused entry stops the command.
CommandKind Stopped(Command command)
{
    switch (command) {
    case Command::ExitAsked:
    case Command::ExitAutoSave: return CommandKind::Close;
    case Command::LoadMenu:
    case Command::LoadToolbar:
    case Command::LoadKeys:
    case Command::LoadRecentFile:
    case Command::LoadCollection: return CommandKind::Load;
    case Command::New: return CommandKind::New;
    default: return CommandKind::Save;
    }
}

std::string CommandName(const ::testing::TestParamInfo<CommandCase>& info)
{
    return info.param.name;
}

const CommandCase kCommands[] = {
    {"SaveMenu", Command::SaveMenu},
    {"SaveToolbar", Command::SaveToolbar},
    {"SaveKeys", Command::SaveKeys},
    {"SaveAs", Command::SaveAs},
    {"ExitAsked", Command::ExitAsked},
    {"ExitAutoSave", Command::ExitAutoSave},
    {"LoadMenu", Command::LoadMenu},
    {"LoadToolbar", Command::LoadToolbar},
    {"LoadKeys", Command::LoadKeys},
    {"LoadRecentFile", Command::LoadRecentFile},
    {"New", Command::New},
    {"LoadCollection", Command::LoadCollection},
};

class InputsWindowCommandsTest : public ShellTest {
  protected:
    InputsWindowCommandsTest() { factories = ProgramScreens(); }

    // The program started on a copy of the dairy sample, with the feedlot
    // sample among the recent files, the lactating cows'
    // description on the Groups screen and the Edit Inputs window open
    // from the View menu.
    void startWithTheWindowOpen()
    {
        for (const auto& [file, sample] : {std::pair{&herdFile, "Dairy Herd.zsim"}, std::pair{&feedlotFile, "Feedlot.zsim"},
                                           std::pair{&collectionFile, "feeds.zfed"}}) {
            *file = folder.filePath(QString::fromLatin1(sample));
            const QString source = QString::fromLatin1(file == &collectionFile ? ZORV_TEST_DATA_DIR "/"
                                                                                 : ZORV_SOURCE_DIR "/docs/samples/") +
                                   QString::fromLatin1(sample);
            ASSERT_TRUE(QFile::copy(source, *file)) << sample;
            QFile::setPermissions(*file, QFile::ReadOwner | QFile::WriteOwner);
        }
        StartOptions options;
        options.commandLineFile = herdFile.toStdString();
        start(options);
        ASSERT_EQ(sim.AnimalGroupsCollection.keyAt(1), kLactating);
        window->recentFiles().UpdateFileMenu(feedlotFile.toStdString());
        ASSERT_EQ(window->recentFiles().caption(0), feedlotFile.toStdString());
        window->resize(1280, 860);
        ASSERT_TRUE(ShowActive(*window));
        sim.CurrentGroupName = kLactating;
        window->MoveTo("Groups");
        window->ScreenOf(ScreenKind::Groups).selectTab(0);
        herdBytes = FileContents(herdFile.toStdString());

        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        ASSERT_NE(edit, nullptr);
        ASSERT_TRUE(ShowActive(*edit));
        ASSERT_EQ(cell(kLactatingRow, 0), kLactating);
        ASSERT_EQ(cell(kLactatingRow, kCountColumn), "120");
        ASSERT_EQ(cell(kLactatingRow, kBreedTypeColumn), "Dairy");
    }

    std::string cell(int row, int col) const { return edit->groupGrid().text(row, col).toStdString(); }

    // The user picks an item of a cell's drop-down list with Enter.
    void choose(int row, int col, const QString& item) const
    {
        Grid& grid = edit->groupGrid();
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Press(Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(Focused());
        ASSERT_NE(list, nullptr);
        const int index = list->findText(item);
        ASSERT_GE(index, 0);
        list->setCurrentIndex(index);
        Press(Qt::Key_Return);
        ASSERT_FALSE(grid.isEditing());
    }
    // The user makes the lactating cows beef x dairy, then types their
    // count, with Enter or without.
    void editTheLactatingCows(const QString& count, bool enter) const
    {
        choose(kLactatingRow, kBreedTypeColumn, QStringLiteral("Beef x Dairy"));
        Grid& grid = edit->groupGrid();
        grid.setCurrentCell(kLactatingRow, kCountColumn);
        grid.setFocus();
        Type(count);
        if (enter)
            Press(Qt::Key_Return);
        EXPECT_EQ(grid.isEditing(), !enter);
    }
    // The user clicks the main window, as any of its commands needs.
    void backToTheMainWindow() const
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kLastGuardMs));
        QTest::qWait(5);
    }

    // The file the command saves the dairy herd in: the one it came from, or
    // the one given to Save As or to New's question.
    std::string savedFile(Command command) const
    {
        if (command == Command::SaveAs)
            return path(QStringLiteral("Dairy Herd copy.zsim"));
        if (command == Command::New)
            return path(QStringLiteral("Dairy Herd before New.zsim"));
        return herdFile.toStdString();
    }

    // The answers the command's questions and dialogs get.
    void scriptAnswers(Command command)
    {
        switch (command) {
        case Command::SaveAs: dialogs.answerSave(savedFile(command)); break;
        case Command::ExitAsked: dialogs.answerMessage(Answer::Yes); break;
        case Command::ExitAutoSave: dialogs.answerMessage(Answer::OK); break;
        case Command::LoadMenu:
        case Command::LoadToolbar:
        case Command::LoadKeys:
            dialogs.answerMessage(Answer::Yes); // save the dairy herd first
            dialogs.answerOpen(feedlotFile.toStdString());
            break;
        case Command::LoadRecentFile: dialogs.answerMessage(Answer::Yes); break;
        case Command::New:
            dialogs.answerMessage(Answer::Yes); // save the dairy herd first
            dialogs.answerSave(savedFile(command));
            dialogs.answerMessage(Answer::OK);  // it has been saved
            dialogs.answerSave(std::nullopt);   // the new one stays unnamed
            break;
        case Command::LoadCollection:
            dialogs.answerOpen(collectionFile.toStdString());
            dialogs.answerMessage(Answer::Yes); // the rations lose their feeds
            break;
        default: break;
        }
    }

    // The command as the user gives it; true when the program ended.
    bool run(Command command)
    {
        switch (command) {
        case Command::SaveMenu: window->action(QStringLiteral("mnuSave"))->trigger(); break;
        case Command::SaveToolbar: window->action(QStringLiteral("tbrSave"))->trigger(); break;
        case Command::SaveKeys: QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier); break;
        case Command::SaveAs: window->action(QStringLiteral("mnuSaveAs"))->trigger(); break;
        case Command::ExitAsked:
        case Command::ExitAutoSave:
            sim.AutoSaveOnExit = command == Command::ExitAutoSave;
            return window->close();
        case Command::LoadMenu: window->action(QStringLiteral("mnuLoadSimulation"))->trigger(); break;
        case Command::LoadToolbar: window->action(QStringLiteral("tbrOpen"))->trigger(); break;
        case Command::LoadKeys: QTest::keyClick(window.get(), Qt::Key_L, Qt::ControlModifier); break;
        case Command::LoadRecentFile: window->recentFiles().item(0)->trigger(); break;
        case Command::New: window->action(QStringLiteral("mnuNewSimulation"))->trigger(); break;
        case Command::LoadCollection: {
            window->MoveTo("Feeds");
            auto* button = window->ScreenOf(ScreenKind::Feeds).findChild<QPushButton*>(
                QStringLiteral("cmdLoadFeedsCollection"));
            EXPECT_NE(button, nullptr);
            if (button != nullptr)
                button->click();
            break;
        }
        }
        QTest::qWait(10);
        return false;
    }

    // The lactating cows of the file written, or of the simulation in
    // memory after Load Collection, which writes none: "count breed type".
    std::string lactatingCowsKept(Command command) const
    {
        const AnimalGroupClass* cows = nullptr;
        Simulation saved;
        if (command == Command::LoadCollection) {
            cows = sim.AnimalGroupsCollection.at(kLactating).get();
        } else {
            const std::string file = savedFile(command);
            EXPECT_TRUE(LoadSimulationFile(saved, file).loaded) << file;
            if (!saved.AnimalGroupsCollection.contains(kLactating))
                return "(no lactating cows)";
            cows = saved.AnimalGroupsCollection.at(kLactating).get();
        }
        return std::to_string(cows->NumberInGroup) + " " + cows->BreedType;
    }

    // The window still open shows the data now in memory, nothing edited:
    // its first group and first feed.
    void expectTheWindowShowsTheData() const
    {
        ASSERT_EQ(window->editInputsWindow(), edit);
        EXPECT_EQ(edit->groupGrid().rows(), static_cast<int>(sim.AnimalGroupsCollection.size()) + 1);
        EXPECT_EQ(cell(1, 0), sim.AnimalGroupsCollection.keyAt(1));
        EXPECT_EQ(edit->feedGrid().text(1, 0).toStdString(), sim.FeedsCollection.keyAt(1));
        EXPECT_FALSE(edit->groups().cells().anyEdited());
        EXPECT_FALSE(edit->feeds().cells().anyEdited());
        EXPECT_FALSE(edit->groupGrid().isEditing());
    }

    // What the command did with the edits: saved, or kept in memory by Load
    // Collection; the window open shows the data, or closed with the
    // program, without its own question.
    void expectTheEditsKept(Command command, bool ended)
    {
        EXPECT_EQ(lactatingCowsKept(command), "125 Beef x Dairy");
        const bool loads = command == Command::LoadMenu || command == Command::LoadToolbar ||
                           command == Command::LoadKeys || command == Command::LoadRecentFile;
        if (loads) {
            // The edits counted as a change: the user was asked to save.
            EXPECT_TRUE(wasShown("Do you wish to save \"Dairy Herd.zsim\" before loading another simulation?"));
            EXPECT_EQ(sim.AnimalGroupsCollection.keyAt(1), "Steers");
        }
        if (command == Command::New) {
            EXPECT_FALSE(sim.AnimalGroupsCollection.contains(kLactating));
        }
        if (command == Command::ExitAsked || command == Command::ExitAutoSave) {
            EXPECT_TRUE(ended);
            QTest::qWait(1);
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(window->editInputsWindow(), nullptr);
            for (const std::string& title : messageTitles())
                EXPECT_NE(title, "Cancel Changes?");
            return;
        }
        EXPECT_FALSE(ended);
        expectTheWindowShowsTheData();
        if (!loads && command != Command::New && command != Command::LoadCollection) {
            EXPECT_EQ(cell(kLactatingRow, kCountColumn), "125");
            EXPECT_EQ(sim.AnimalGroupsCollection.at(kLactating)->BreedType, "Beef x Dairy")
                << "the Groups screen kept what it showed";
        }
    }

    QString herdFile;
    QString feedlotFile;
    QString collectionFile;
    QByteArray herdBytes;
    EditInputsWindow* edit = nullptr;
};

// The count confirmed with Enter, or typed and left open: an open entry is
// taken as the window's Return takes it.
class StoredFirstTest : public InputsWindowCommandsTest,
                        public ::testing::WithParamInterface<std::tuple<CommandCase, bool>> {};

TEST_P(StoredFirstTest, TheEditsAreStoredBeforeTheCommand)
{
    const auto [c, enter] = GetParam();
    startWithTheWindowOpen();
    editTheLactatingCows(QStringLiteral("125"), enter);
    backToTheMainWindow();
    scriptAnswers(c.command);
    const bool ended = run(c.command);
    expectTheEditsKept(c.command, ended);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

std::string StoredFirstName(const ::testing::TestParamInfo<StoredFirstTest::ParamType>& info)
{
    return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Confirmed" : "LeftOpen");
}

INSTANTIATE_TEST_SUITE_P(EachCommand, StoredFirstTest,
                         ::testing::Combine(::testing::ValuesIn(kCommands), ::testing::Bool()), StoredFirstName);

class RefusedEntryTest : public InputsWindowCommandsTest, public ::testing::WithParamInterface<CommandCase> {};

// A count of 9000 left open is out of the column's range (1 to 5,000): the
// command stops before its first question, nothing is stored or written,
// and the window comes forward with the entry open and the typing focus in
// it. Put right, the same command goes through.
TEST_P(RefusedEntryTest, AnEntryTheWindowRefusesStopsTheCommand)
{
    const Command command = GetParam().command;
    startWithTheWindowOpen();
    editTheLactatingCows(QStringLiteral("9000"), false);
    backToTheMainWindow();
    dialogs.asked.clear();

    ASSERT_FALSE(run(command)) << "the program ended";

    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.size() << " questions or dialogs";
    EXPECT_EQ(window->statusText().toStdString(), StoppedText(Stopped(command)));
    EXPECT_TRUE(FileContents(herdFile.toStdString()) == herdBytes) << "the herd's file was written";
    EXPECT_EQ(sim.AnimalGroupsCollection.keyAt(1), kLactating);
    EXPECT_EQ(sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 120);
    EXPECT_EQ(sim.AnimalGroupsCollection.at(kLactating)->BreedType, "Dairy");
    ASSERT_EQ(window->editInputsWindow(), edit);
    Grid& grid = edit->groupGrid();
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit, kLastGuardMs));
    QTest::qWait(10);
    ASSERT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), "9000");
    EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(cell(kLactatingRow, kBreedTypeColumn), "Beef x Dairy") << "the other edit kept";

    auto* editor = qobject_cast<QLineEdit*>(Focused());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    Type(QStringLiteral("125"));
    Press(Qt::Key_Return);
    ASSERT_FALSE(grid.isEditing());
    backToTheMainWindow();
    scriptAnswers(command);
    const bool ended = run(command);
    expectTheEditsKept(command, ended);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(EachCommand, RefusedEntryTest, ::testing::ValuesIn(kCommands), CommandName);

class TypedOnBothTest : public InputsWindowCommandsTest, public ::testing::WithParamInterface<CommandCase> {};

// The window's count confirmed, and on the main window's Feeds screen a
// cost typed without Enter: the command keeps both. The cost is ended
// first; the window's write-back, which shows the stored data on the screen
// again, would otherwise drop it.
TEST_P(TypedOnBothTest, TheScreensOpenCellAndTheWindowsEditsAreBothKept)
{
    const Command command = GetParam().command;
    startWithTheWindowOpen();
    window->MoveTo("Feeds");
    const std::string feed = sim.CurrentFeedName;
    editTheLactatingCows(QStringLiteral("125"), true);
    backToTheMainWindow();
    Grid& costs = static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)).componentsGrid();
    costs.setFocus();
    costs.setCurrentCell(kCostRow, 1);
    Type(QStringLiteral("250"));
    ASSERT_TRUE(costs.isEditing());

    scriptAnswers(command);
    run(command);

    const std::string file = savedFile(command);
    Simulation saved;
    ASSERT_TRUE(LoadSimulationFile(saved, file).loaded) << file;
    EXPECT_EQ(saved.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 125);
    EXPECT_EQ(saved.FeedsCollection.at(feed)->Cost, 250.0f);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// Every command but Load Collection, which writes no file.
std::vector<CommandCase> SavingCommands()
{
    std::vector<CommandCase> saving;
    for (const CommandCase& c : kCommands)
        if (c.command != Command::LoadCollection)
            saving.push_back(c);
    return saving;
}

INSTANTIATE_TEST_SUITE_P(EachSavingCommand, TypedOnBothTest, ::testing::ValuesIn(SavingCommands()),
                         CommandName);

// The Feeds screen's commands that store a feed elsewhere take the window's
// edits first, as the commands above do: the first feed's cost, 777 in the
// window, is in the collection saved and in the personal library's record.
enum class FeedSave { Collection, ToLibrary };

class FeedsScreenSaveTest : public InputsWindowCommandsTest, public ::testing::WithParamInterface<FeedSave> {
  protected:
    std::filesystem::path userLibrary() const
    {
        const FeedLibraryEntry& entry = sim.FeedLibraries.at(kUserCreatedLibraryEntry - 1);
        return feedlib::LibraryFilePath(entry.FilePath, entry.FileName);
    }
    void makeUserLibrary() const
    {
        const FeedLibraryEntry& entry = sim.FeedLibraries.at(kUserCreatedLibraryEntry - 1);
        std::filesystem::create_directories(entry.FilePath);
        feedlib::FeedLibrary::Create(userLibrary(), entry.Password, feedlib::testing::kTestIterations);
    }
    std::string collectionFile() const { return path(QStringLiteral("saved.zfed")); }

    void scriptAnswers(FeedSave what)
    {
        if (what == FeedSave::Collection) {
            dialogs.answerSave(collectionFile());
            dialogs.answerMessage(Answer::OK); // saved
        } else {
            dialogs.answerMessage(Answer::Yes); // a new feed of the library
        }
    }
    void save(FeedSave what)
    {
        auto* button = window->ScreenOf(ScreenKind::Feeds).findChild<QPushButton*>(
            what == FeedSave::Collection ? QStringLiteral("cmdSaveFeedsCollection") : QStringLiteral("cmdSaveFeed"));
        ASSERT_NE(button, nullptr);
        button->click();
        QTest::qWait(10);
    }
    // The cost the first feed was saved with.
    std::string savedCost(FeedSave what, const std::string& feed) const
    {
        if (what == FeedSave::Collection) {
            Simulation saved;
            ScriptedDialogs quiet;
            if (!LoadFeedsCollectionFile(saved, collectionFile(), quiet))
                return "(not saved)";
            const FeedPtr* found = saved.FeedsCollection.find(feed);
            return found != nullptr ? std::to_string((*found)->Cost) : "(no " + feed + ")";
        }
        auto library = feedlib::FeedLibrary::Open(userLibrary(), feedlib::LibraryAccess::ReadOnly,
                                                  sim.FeedLibraries.at(kUserCreatedLibraryEntry - 1).Password);
        library->openTable();
        if (library->recordCount() != 1)
            return "(" + std::to_string(library->recordCount()) + " records)";
        library->moveFirst();
        const feedlib::FieldValue cost = library->value("Cost ($/Ton)");
        const double* number = std::get_if<double>(&cost);
        return number != nullptr ? std::to_string(static_cast<float>(*number)) : "(no cost)";
    }
};

// The steps: the cost typed with Enter, then the command on the
// Feeds screen.
TEST_P(FeedsScreenSaveTest, TheWindowsEditsAreSavedFirst)
{
    const FeedSave what = GetParam();
    startWithTheWindowOpen();
    makeUserLibrary();
    const std::string feed = sim.FeedsCollection.keyAt(1);
    Grid& grid = edit->feedGrid();
    ASSERT_EQ(grid.text(1, 0).toStdString(), feed);
    grid.setCurrentCell(1, inputs::kCost);
    grid.setFocus();
    Type(QStringLiteral("777"));
    Press(Qt::Key_Return);
    ASSERT_EQ(grid.text(1, inputs::kCost), QStringLiteral("777.00"));
    backToTheMainWindow();
    sim.CurrentFeedName = feed;
    window->MoveTo("Feeds");
    scriptAnswers(what);

    save(what);

    EXPECT_EQ(savedCost(what, feed), "777.000000");
    EXPECT_EQ(sim.FeedsCollection.at(feed)->Cost, 777.0f);
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// A cost of -5 left open in the window is out of the column's range: the
// command stops before its first question, with the window in front and the
// entry open, and the status bar says the feed was not saved.
TEST_P(FeedsScreenSaveTest, AnEntryTheWindowRefusesStopsTheSave)
{
    const FeedSave what = GetParam();
    startWithTheWindowOpen();
    makeUserLibrary();
    Grid& grid = edit->feedGrid();
    grid.setCurrentCell(1, inputs::kCost);
    grid.setFocus();
    Type(QStringLiteral("-5"));
    backToTheMainWindow();
    sim.CurrentFeedName = sim.FeedsCollection.keyAt(1);
    window->MoveTo("Feeds");
    dialogs.asked.clear();

    save(what);

    EXPECT_TRUE(dialogs.asked.empty()) << dialogs.asked.size() << " questions or dialogs";
    EXPECT_EQ(window->statusText().toStdString(), StoppedText(CommandKind::Save));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(collectionFile())));
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit, kLastGuardMs));
    EXPECT_TRUE(grid.isEditing());
    EXPECT_EQ(grid.editText(), QStringLiteral("-5"));
}

INSTANTIATE_TEST_SUITE_P(Both, FeedsScreenSaveTest, ::testing::Values(FeedSave::Collection, FeedSave::ToLibrary),
                         [](const ::testing::TestParamInfo<FeedSave>& info) {
                             return info.param == FeedSave::Collection ? "SaveCollection" : "SaveFeedToLibrary";
                         });

} // namespace
} // namespace zorv::testing::inputs_window_commands
