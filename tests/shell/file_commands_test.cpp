// New, Load, Save, Save As and the recent-file list.
#include "core/data_file_names.h"
#include "core/data_file_save.h"
#include "shell/file_commands.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/recent_files.h"
#include "shell/shell_fixture.h"
#include "shell/simulation_files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTreeWidgetItem>

#include <map>
#include <tuple>

namespace zorv::testing {
namespace {

class FileCommandsTest : public ShellTest {
  protected:
    void typeComments(const QString& text)
    {
        window->parameters().findChild<QPlainTextEdit*>(QStringLiteral("txtComments"))->setPlainText(text);
    }
    std::vector<std::string> recentCaptions() const
    {
        std::vector<std::string> captions;
        for (int i = 0; i < kRecentFileCount; ++i) {
            if (!window->recentFiles().caption(i).empty())
                captions.push_back(window->recentFiles().caption(i));
        }
        return captions;
    }
    void load(const std::string& file)
    {
        dialogs.answerOpen(file);
        window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
    }
};

TEST_F(FileCommandsTest, SaveAsWithABareNameWritesTheZsimFile)
{
    start();
    QDir().mkpath(folder.filePath(QStringLiteral("Sims")));
    dialogs.answerSave(path(QStringLiteral("Sims/herd")));
    window->action(QStringLiteral("mnuSaveAs"))->trigger();

    const std::string written = path(QStringLiteral("Sims/herd.zsim"));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(written)));
    EXPECT_TRUE(wasShown(kSimulationSavedText));
    EXPECT_EQ(sim.SimulationFolder, path(QStringLiteral("Sims")) + "/");
    // The dialog gives the name written: the title carries its extension.
    EXPECT_EQ(sim.SimulationFileName, "herd.zsim");
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
    EXPECT_EQ(recentCaptions(), std::vector<std::string>{written});
    // The file is named after the simulation's new name.
    EXPECT_TRUE(FileContents(written).contains("\r\nherd\r\n"));

    // A later Save writes the same file again, with the screen's edits.
    typeComments(QStringLiteral("Winter ration"));
    window->action(QStringLiteral("mnuSave"))->trigger();
    EXPECT_TRUE(FileContents(written).contains("Winter ration"));
    EXPECT_EQ(recentCaptions(), std::vector<std::string>{written});
}

// The file Save As has written is the current one before its message says
// so: the caption, the tree and the recent files name it, and so would the
// settings an end writes while the message is open. New's first save names
// its file in the caption and the settings before "Simulation Saved".
TEST_F(FileCommandsTest, SaveAsAndNewNameTheWrittenFileBeforeTheirMessage)
{
    start();
    if (!sim.ShowTree)
        window->action(QStringLiteral("mnuTree"))->trigger();
    struct Seen {
        std::string file;
        std::string caption;
        std::string treeRoot;
        std::vector<std::string> recent;
    };
    std::map<std::string, Seen> seen;
    dialogs.whileOpen = [&](const ScriptedDialogs::Asked& asked) {
        if (asked.kind == ScriptedDialogs::Asked::Kind::Message)
            seen[asked.message.title] = {sim.SimulationFileName, caption().toStdString(),
                                         window->Tree().topLevelItem(0)->text(0).toStdString(), recentCaptions()};
    };
    const std::string variant = path(QStringLiteral("Variant.zsim"));
    dialogs.answerSave(path(QStringLiteral("Variant")));
    window->action(QStringLiteral("mnuSaveAs"))->trigger();
    ASSERT_TRUE(seen.contains(kSimulationSavedTitle));
    const Seen& saveAs = seen.at(kSimulationSavedTitle);
    EXPECT_EQ(saveAs.file, "Variant.zsim");
    EXPECT_EQ(saveAs.caption, "Zorvan - Variant.zsim");
    EXPECT_EQ(saveAs.treeRoot, "Variant.zsim");
    EXPECT_EQ(saveAs.recent, std::vector<std::string>{variant});

    dialogs.answerMessage(Answer::Yes);
    dialogs.answerSave(path(QStringLiteral("Kept")));
    dialogs.answerSave(path(QStringLiteral("Fresh")));
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    ASSERT_TRUE(seen.contains(kCurrentSavedTitle));
    const Seen& kept = seen.at(kCurrentSavedTitle);
    EXPECT_EQ(kept.file, "Kept.zsim");
    EXPECT_EQ(kept.caption, "Zorvan - Kept.zsim");
    dialogs.whileOpen = nullptr;
}

TEST_F(FileCommandsTest, ASaveAsGivenUpChangesNothing)
{
    start();
    const QString before = caption();
    const std::string name = sim.SimulationName;
    dialogs.answerSave(path(QStringLiteral("missing/folder/herd.zsim")));
    dialogs.answerMessage(Answer::Cancel); // "Path Not Found": give up
    window->action(QStringLiteral("mnuSaveAs"))->trigger();

    EXPECT_EQ(messageTitles(), std::vector<std::string>{kSavePathNotFoundTitle});
    EXPECT_FALSE(wasShown(kSimulationSavedText));
    EXPECT_EQ(caption(), before);
    EXPECT_EQ(sim.SimulationName, name);
    EXPECT_EQ(sim.SimulationFileName, kDefaultSimulationFileName);
    EXPECT_TRUE(recentCaptions().empty());
}

TEST_F(FileCommandsTest, ACancelledSaveAsKeepsTheFile)
{
    start();
    window->action(QStringLiteral("mnuSaveAs"))->trigger(); // no answer: cancelled
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - ZORV Default Simulation Data File.zsim"));
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FileCommandsTest, SaveWithTheDefaultSimulationRewritesTheDefaultFile)
{
    start();
    typeComments(QStringLiteral("kept in the default file"));
    const QString before = caption();
    window->action(QStringLiteral("mnuSave"))->trigger();
    EXPECT_TRUE(FileContents(DefaultSimulationFilePath(sim.AppDataFolder).string())
                    .contains("kept in the default file"));
    EXPECT_EQ(caption(), before);
    EXPECT_TRUE(recentCaptions().empty());
}

TEST_F(FileCommandsTest, NewAnsweredNoThenCancelLeavesTheDefaultSimulationUnsaved)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers", "Cows"});
    start();
    load(file);
    dialogs.answerMessage(Answer::No);
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Default Animal Group"});
    EXPECT_EQ(sim.SimulationFileName, kDefaultSimulationFileName);
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - ZORV Default Simulation Data File.zsim"));
    EXPECT_EQ(window->Tree().find(TreeNodeKind::Group, "Cows"), nullptr);
}

TEST_F(FileCommandsTest, NewAnsweredCancelChangesNothing)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers"});
    start();
    load(file);
    dialogs.answerMessage(Answer::Cancel);
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Heifers"});
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
}

TEST_F(FileCommandsTest, NewAnsweredYesSavesTheCurrentOneThenNamesTheNewOne)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers"});
    start();
    load(file);
    window->MoveTo("Feeds"); // New starts from the Parameters screen
    typeComments(QString());
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerSave(path(QStringLiteral("old herd.zsim")));
    dialogs.answerSave(path(QStringLiteral("spring")));
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();

    EXPECT_TRUE(sim.OnParametersScreen);
    EXPECT_TRUE(FileContents(path(QStringLiteral("old herd.zsim"))).contains("Heifers"));
    EXPECT_TRUE(wasShown(kCurrentSavedText));
    EXPECT_TRUE(FileContents(path(QStringLiteral("spring.zsim"))).contains("Default Animal Group"));
    EXPECT_EQ(sim.SimulationFileName, "spring.zsim");
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - spring.zsim"));
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Default Animal Group"});
}

// "Save the current simulation first?" Yes offers the file the user has open,
// in its own folder, as Save As does: pressing Save writes that file (after
// the question about replacing it), not a second copy in the simulations
// folder. Only a simulation never saved starts in the simulations folder.
TEST_F(FileCommandsTest, NewAnsweredYesOffersTheFileTheUserHasOpen)
{
    QDir().mkpath(folder.filePath(QStringLiteral("Elsewhere")));
    const std::string file = path(QStringLiteral("Elsewhere/herd.zsim"));
    WriteSimulationFile(file, {"Heifers"});
    start();
    const std::string neverSaved = SimulationsFolder(sim.DocumentsFolder);
    load(file);
    const std::string openFolder = sim.SimulationFolder;
    typeComments(QStringLiteral("Winter ration"));
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::Yes); // save the current simulation first
    dialogs.answerSave(file);           // Save pressed on the name offered
    dialogs.answerMessage(Answer::Yes); // and replace it
    dialogs.answerSave(std::nullopt);   // the new simulation is not named
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();

    std::vector<FileRequest> saves;
    for (const ScriptedDialogs::Asked& a : dialogs.asked) {
        if (a.kind == ScriptedDialogs::Asked::Kind::SaveFile)
            saves.push_back(a.file);
    }
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[0].initialFolder, openFolder);
    EXPECT_EQ(saves[0].fileName, "herd.zsim");
    EXPECT_TRUE(wasShown("herd.zsim already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(FileContents(file).contains("Winter ration"));
    EXPECT_TRUE(wasShown(kCurrentSavedText));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(neverSaved + "/herd.zsim")));
    EXPECT_TRUE(dialogs.allAnswersUsed());

    // The new simulation has never been saved: the next New starts in the
    // simulations folder, though the last file chosen was elsewhere.
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerSave(std::nullopt);
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    ASSERT_FALSE(dialogs.asked.empty());
    EXPECT_EQ(dialogs.asked.back().kind, ScriptedDialogs::Asked::Kind::SaveFile);
    EXPECT_EQ(dialogs.asked.back().file.initialFolder, neverSaved);
}

TEST_F(FileCommandsTest, NewDoesNotReplaceASimulationThatCouldNotBeSaved)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers"});
    start();
    load(file);
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerSave(path(QStringLiteral("missing/old.zsim")));
    dialogs.answerMessage(Answer::Cancel); // "Path Not Found": give up
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    EXPECT_FALSE(wasShown(kCurrentSavedText));
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Heifers"});
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
}

// A file chosen to load that cannot be read is refused with the reader's
// reason, and the simulation in memory stays as it was, unsaved edits
// included: before, the damaged file's fallback replaced it with the
// default simulation file or a new simulation.
TEST_F(FileCommandsTest, ADamagedFileChosenToLoadLeavesTheCurrentSimulation)
{
    const std::string herd = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(herd, {"Heifers", "Cows"}, "Spring ration");
    const QByteArray good = FileContents(herd);
    struct Damage {
        const char* name;
        QByteArray bytes;
        std::string reason;
    };
    QByteArray typeMismatch = good;
    typeMismatch.replace("\r\nFalse\r\n", "\r\nabc\r\n"); // a switch that reads as no Boolean
    const std::string damagedText = "This Simulation Data File is either incompatible or has been corrupted";
    const Damage damages[] = {
        {"cut.zsim", good.left(good.size() / 2), damagedText},
        {"letter.zsim", QByteArray("Dear farmer,\r\nthe feed arrives on Monday.\r\n"),
         "This is not a ZORV Animal Simulation Data File."},
        {"empty.zsim", QByteArray(), damagedText},
        {"switch.zsim", typeMismatch, damagedText},
    };
    start();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        load(herd);
        ASSERT_EQ(groupNames(), (std::vector<std::string>{"Heifers", "Cows"}));
        const QString edit = QStringLiteral("Unsaved change before ") + QString::fromLatin1(damage.name);
        typeComments(edit);
        dialogs.asked.clear();

        const std::string damaged = path(QString::fromLatin1(damage.name));
        QFile file(QString::fromStdString(damaged));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damage.bytes);
        file.close();
        dialogs.answerMessage(Answer::No); // not saved before loading
        load(damaged);

        ASSERT_EQ(dialogs.messages().size(), 2u);
        EXPECT_EQ(dialogs.messages().front().title, kSaveBeforeLoadingTitle);
        EXPECT_EQ(dialogs.messages().back().title, kSimulationLoadErrorTitle);
        EXPECT_NE(dialogs.messages().back().text.find(damage.reason), std::string::npos)
            << dialogs.messages().back().text;
        EXPECT_NE(dialogs.messages().back().text.find(kCurrentSimulationKeptText), std::string::npos);
        EXPECT_EQ(groupNames(), (std::vector<std::string>{"Heifers", "Cows"}));
        EXPECT_EQ(sim.SimulationFileName, "herd.zsim");
        EXPECT_EQ(sim.SimulationName, "herd.zsim");
        EXPECT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
        // The screen's unsaved edit is still there and reaches the next save.
        window->action(QStringLiteral("mnuSave"))->trigger();
        EXPECT_TRUE(FileContents(herd).contains(edit.toLatin1()));
        // The file is listed, as every file the user chose to load.
        EXPECT_EQ(window->recentFiles().caption(0), damaged);
    }
}

// The three ways to load another simulation.
enum class LoadWay { Menu, Toolbar, RecentFile };
constexpr LoadWay kLoadWays[] = {LoadWay::Menu, LoadWay::Toolbar, LoadWay::RecentFile};

class LoadQuestionTest : public FileCommandsTest {
  protected:
    // The user's file "herd.zsim" (Heifers) loaded, and "other.zsim" (Cows)
    // listed second among the recent files.
    void startOnHerd()
    {
        WriteSimulationFile(herd, {"Heifers"});
        WriteSimulationFile(other, {"Cows"});
        start();
        load(other);
        load(herd);
        ASSERT_EQ(window->recentFiles().caption(1), other);
        dialogs.asked.clear();
    }
    // Loads "other.zsim": File > Load Simulation, the toolbar's Open, or
    // its recent-file item, which shows no dialog.
    void loadOther(LoadWay way)
    {
        switch (way) {
        case LoadWay::Menu: load(other); break;
        case LoadWay::Toolbar:
            dialogs.answerOpen(other);
            window->action(QStringLiteral("tbrOpen"))->trigger();
            break;
        case LoadWay::RecentFile: window->recentFiles().item(1)->trigger(); break;
        }
    }
    std::vector<MessageRequest> loadQuestions() const
    {
        std::vector<MessageRequest> asked;
        for (const MessageRequest& m : dialogs.messages()) {
            if (m.title == kSaveBeforeLoadingTitle)
                asked.push_back(m);
        }
        return asked;
    }
    bool openDialogShown() const
    {
        for (const ScriptedDialogs::Asked& a : dialogs.asked) {
            if (a.kind == ScriptedDialogs::Asked::Kind::OpenFile)
                return true;
        }
        return false;
    }

    const std::string herd = path(QStringLiteral("herd.zsim"));
    const std::string other = path(QStringLiteral("other.zsim"));
};

// An unchanged simulation is set aside without a question: after the
// start-up, a Load, a Save, a Save As and a New, and after the screens'
// inputs were stored without an edit.
TEST_F(LoadQuestionTest, AnUnchangedSimulationLoadsWithoutAQuestion)
{
    startOnHerd();
    for (const LoadWay way : kLoadWays) {
        SCOPED_TRACE(static_cast<int>(way));
        loadOther(way);
        EXPECT_EQ(groupNames(), std::vector<std::string>{"Cows"});
        load(herd);
        EXPECT_EQ(groupNames(), std::vector<std::string>{"Heifers"});
    }
    typeComments(QStringLiteral("saved"));
    window->action(QStringLiteral("mnuSave"))->trigger();
    window->RetrieveCurrentInputs();
    load(other);
    dialogs.answerSave(path(QStringLiteral("copy.zsim")));
    window->action(QStringLiteral("mnuSaveAs"))->trigger();
    load(herd);
    dialogs.answerMessage(Answer::No); // New: do not save the current one
    dialogs.answerSave(std::nullopt);  // and leave the new one unnamed
    window->action(QStringLiteral("mnuNewSimulation"))->trigger();
    load(other);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Cows"});
    EXPECT_TRUE(loadQuestions().empty());
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// An edited simulation asks first, by each way to load; each answer does
// what it says.
struct AnswerCase {
    Answer answer;
    bool loads;
    bool herdSaved;
};
constexpr AnswerCase kAnswerCases[] = {
    {Answer::Cancel, false, false},
    {Answer::No, true, false},
    {Answer::Yes, true, true},
};

class EditedLoadTest : public LoadQuestionTest,
                       public ::testing::WithParamInterface<std::tuple<LoadWay, AnswerCase>> {};

TEST_P(EditedLoadTest, AsksAndTheAnswerDoesWhatItSays)
{
    const auto [way, c] = GetParam();
    startOnHerd();
    typeComments(QStringLiteral("Winter ration"));
    dialogs.answerMessage(c.answer);
    loadOther(way);

    const std::vector<MessageRequest> asked = loadQuestions();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, "Do you wish to save \"herd.zsim\" before loading another simulation?");
    EXPECT_EQ(asked[0].icon, MessageIcon::Question);
    EXPECT_EQ(asked[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(dialogs.asked.front().message.title, kSaveBeforeLoadingTitle) << "asked before anything else";
    EXPECT_EQ(FileContents(herd).contains("Winter ration"), c.herdSaved);
    EXPECT_EQ(groupNames(), std::vector<std::string>{c.loads ? "Cows" : "Heifers"});
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - ") + (c.loads ? "other.zsim" : "herd.zsim"));
    if (way != LoadWay::RecentFile) {
        EXPECT_EQ(openDialogShown(), c.loads);
    }
    if (!c.loads) {
        // The edit is still there, and the next Load asks again.
        window->RetrieveCurrentInputs();
        EXPECT_EQ(sim.SimulationComments, "Winter ration");
        dialogs.answerMessage(Answer::Cancel);
        loadOther(way);
        EXPECT_EQ(loadQuestions().size(), 2u);
    }
}

std::string EditedLoadName(const ::testing::TestParamInfo<EditedLoadTest::ParamType>& info)
{
    const auto [way, c] = info.param;
    const char* ways[] = {"Menu", "Toolbar", "RecentFile"};
    const char* answer = c.answer == Answer::Cancel ? "Cancel" : c.answer == Answer::No ? "No" : "Yes";
    return std::string(ways[static_cast<int>(way)]) + answer;
}

INSTANTIATE_TEST_SUITE_P(EachWayAndAnswer, EditedLoadTest,
                         ::testing::Combine(::testing::ValuesIn(kLoadWays),
                                            ::testing::ValuesIn(kAnswerCases)),
                         EditedLoadName);

// Yes saves what Save saves: the default simulation file while that is
// current. A save that is given up stops the Load.
TEST_F(LoadQuestionTest, YesSavesAsSaveDoesAndASaveGivenUpStopsTheLoad)
{
    WriteSimulationFile(other, {"Cows"});
    start();
    typeComments(QStringLiteral("kept in the default file"));
    dialogs.answerMessage(Answer::Yes);
    load(other);
    ASSERT_EQ(loadQuestions().size(), 1u);
    EXPECT_EQ(loadQuestions()[0].text,
              "Do you wish to save \"ZORV Default Simulation Data File.zsim\" before loading another "
              "simulation?");
    EXPECT_TRUE(FileContents(DefaultSimulationFilePath(sim.AppDataFolder).string())
                    .contains("kept in the default file"));
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Cows"});

    // The user's folder is gone: Save asks before it makes the file again
    // (Yes), then offers to try again, and the user gives up.
    QDir().mkpath(folder.filePath(QStringLiteral("gone")));
    dialogs.answerSave(path(QStringLiteral("gone/herd.zsim")));
    window->action(QStringLiteral("mnuSaveAs"))->trigger();
    ASSERT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
    QDir(folder.filePath(QStringLiteral("gone"))).removeRecursively();
    typeComments(QStringLiteral("Winter ration"));
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::Yes);    // save first
    dialogs.answerMessage(Answer::Yes);    // the file is gone since: write it all the same
    dialogs.answerMessage(Answer::Cancel); // "Path Not Found": give up
    load(other);
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{kSaveBeforeLoadingTitle, kFileChangedSinceTitle,
                                                         kSavePathNotFoundTitle}));
    EXPECT_FALSE(openDialogShown());
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - herd.zsim"));
    window->RetrieveCurrentInputs();
    EXPECT_EQ(sim.SimulationComments, "Winter ration");
}

// The start-up loads the file named on the command line without a
// question, and later Loads compare with that simulation.
TEST_F(LoadQuestionTest, TheStartUpLoadAsksNothing)
{
    WriteSimulationFile(herd, {"Heifers"});
    WriteSimulationFile(other, {"Cows"});
    StartOptions options;
    options.commandLineFile = herd;
    start(options);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Heifers"});
    load(other);
    EXPECT_EQ(groupNames(), std::vector<std::string>{"Cows"});
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(FileCommandsTest, TheRecentListKeepsTenNewestFirstAndItsOrderOnReload)
{
    start();
    std::vector<std::string> files;
    for (int i = 1; i <= 11; ++i) {
        files.push_back(path(QStringLiteral("sim%1.zsim").arg(i)));
        WriteSimulationFile(files.back(), {"Group"});
        load(files.back());
    }
    // Newest first; the first file has dropped off.
    std::vector<std::string> expected(files.rbegin(), files.rbegin() + 10);
    EXPECT_EQ(recentCaptions(), expected);
    EXPECT_EQ(StoredRecentFiles(store), expected);
    EXPECT_EQ(caption(), QStringLiteral("Zorvan - sim11.zsim"));

    // Loading a listed file, by the list or the dialog, keeps the order.
    window->recentFiles().item(4)->trigger();
    EXPECT_EQ(sim.SimulationFileName, "sim7.zsim");
    load(files[2]);
    EXPECT_EQ(recentCaptions(), expected);

    // The next start shows the same list.
    NextStart next(*this);
    MainWindow& again = *next.window;
    again.recentFiles().GetRecentFiles();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(again.recentFiles().caption(i), expected[static_cast<std::size_t>(i)]);
}

TEST_F(FileCommandsTest, ARecentFileThatIsGoneIsReportedAndStaysListed)
{
    const std::string file = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(file, {"Heifers"});
    start();
    load(file);
    QFile::remove(QString::fromStdString(file));
    window->recentFiles().item(0)->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, RecentFileNotFoundText(file));
    EXPECT_EQ(dialogs.messages().front().title, kShortProgramName);
    EXPECT_EQ(window->recentFiles().caption(0), file);
    EXPECT_TRUE(sim.CommandLineFile.empty());
    // The next Load asks for the file again.
    window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
    EXPECT_EQ(dialogs.asked.back().kind, ScriptedDialogs::Asked::Kind::OpenFile);
}

TEST_F(FileCommandsTest, ClearRecentEmptiesStoreAndMenuThenASaveStartsAgain)
{
    const std::string one = path(QStringLiteral("one.zsim"));
    const std::string two = path(QStringLiteral("two.zsim"));
    WriteSimulationFile(one, {"A"});
    WriteSimulationFile(two, {"B"});
    start();
    load(one);
    load(two);
    window->action(QStringLiteral("mnuClearRecent"))->trigger();
    EXPECT_TRUE(StoredRecentFiles(store).empty());
    EXPECT_TRUE(recentCaptions().empty());
    EXPECT_TRUE(window->recentFiles().isItemVisible(0));
    EXPECT_FALSE(window->recentFiles().isItemVisible(1));

    window->action(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(recentCaptions(), std::vector<std::string>{two});
    EXPECT_FALSE(window->recentFiles().isItemVisible(1));
}

TEST_F(FileCommandsTest, AutoSaveFollowsItsMenuItem)
{
    start();
    QAction* item = window->action(QStringLiteral("mnuAutoSave"));
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(sim.AutoSaveOnExit);
    item->trigger();
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(sim.AutoSaveOnExit);
    item->trigger();
    EXPECT_TRUE(sim.AutoSaveOnExit);
}

TEST(SimulationExtension, AppendedOnlyWhenMissingInAnyCase)
{
    EXPECT_EQ(WithSimulationExtension("herd"), "herd.zsim");
    EXPECT_EQ(WithSimulationExtension("herd.zsim"), "herd.zsim");
    EXPECT_EQ(WithSimulationExtension("herd.ZSIM"), "herd.ZSIM");
    EXPECT_EQ(WithSimulationExtension("herd.v1"), "herd.v1.zsim");
    EXPECT_EQ(WithoutSimulationExtension("herd.zsim"), "herd");
    EXPECT_EQ(WithoutSimulationExtension("herd.ZSim"), "herd");
    EXPECT_EQ(WithoutSimulationExtension("herd"), "herd");
}

// Saving over an existing file asks about the file written, once, though the
// name was typed without its extension; No gives the dialog again.
TEST_F(FileCommandsTest, SaveAsAsksBeforeReplacingTheFileWritten)
{
    start();
    const std::string existing = path(QStringLiteral("herd.zsim"));
    WriteSimulationFile(existing, {"Heifers"});
    dialogs.answerSave(path(QStringLiteral("herd")));
    dialogs.answerMessage(Answer::No);
    dialogs.answerSave(std::nullopt);
    window->action(QStringLiteral("mnuSaveAs"))->trigger();
    EXPECT_TRUE(wasShown("herd.zsim already exists.\nDo you want to replace it?"));
    EXPECT_TRUE(FileContents(existing).contains("Heifers"));
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

// The recent-file list's store marked read-only is kept as it is, as every
// file the program writes, even for a user the system lets write it (root).
TEST(RecentFiles, AStoreMarkedReadOnlyIsKept)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.ini"));
    {
        SettingsStore store(path);
        PushRecentFile(store, "/herds/first.zsim");
    }
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const auto bytes = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytes();
    ASSERT_FALSE(before.isEmpty());
    {
        SettingsStore store(path);
        PushRecentFile(store, "/herds/second.zsim");
        EXPECT_EQ(StoredRecentFiles(store), std::vector<std::string>{"/herds/first.zsim"});
        ClearRecentFiles(store);
        EXPECT_EQ(StoredRecentFiles(store), std::vector<std::string>{"/herds/first.zsim"});
    }
    EXPECT_EQ(bytes(), before);
}

} // namespace
} // namespace zorv::testing
