// Closing the main window: the current screen's edits, the settings and
// default simulation files, the exit questions and saving the user's file.
#include "core/data_file_names.h"
#include "core/data_file_save.h"
#include "shell/main_window.h"
#include "shell/parameters_screen.h"
#include "shell/shell_fixture.h"
#include "shell/simulation_files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>

namespace zorv::testing {
namespace {

class ExitTest : public ShellTest {
  protected:
    void startWithUserFile(bool autoSave)
    {
        WriteSimulationFile(file, {"Heifers"});
        StartOptions options;
        options.commandLineFile = file;
        start(options);
        if (sim.AutoSaveOnExit != autoSave)
            window->action(QStringLiteral("mnuAutoSave"))->trigger();
        window->parameters()
            .findChild<QPlainTextEdit*>(QStringLiteral("txtComments"))
            ->setPlainText(QStringLiteral("edited before exit"));
        before = FileContents(file);
    }
    bool closes() { return window->close(); }
    std::string settingsFile() const { return SettingsFilePath(sim.AppDataFolder).string(); }
    std::string defaultFile() const { return DefaultSimulationFilePath(sim.AppDataFolder).string(); }
    bool userFileSaved() const { return FileContents(file).contains("edited before exit"); }
    bool defaultFileHasEdits() const { return FileContents(defaultFile()).contains("edited before exit"); }

    std::string file = path(QStringLiteral("herd.zsim"));
    QByteArray before;
};

// A first session's simulation, which has no file of its own: Cancel writes
// nothing; OK writes the settings and makes the default simulation file
// they name, though nothing was changed.
TEST_F(ExitTest, TheDefaultSimulationOnlyAsksWhetherToQuit)
{
    start();
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(closes());
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settingsFile())));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(defaultFile())));
    dialogs.answerMessage(Answer::OK);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(settingsFile())));
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(defaultFile())));
    EXPECT_EQ(messageTitles(), std::vector<std::string>(2, kConfirmExitTitle));
}

// The default simulation file is no file of a simulation that has its own:
// the exit leaves it, whatever the answer.
TEST_F(ExitTest, AutoSaveOnConfirmsThenSaves)
{
    startWithUserFile(true);
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(closes());
    EXPECT_EQ(FileContents(file), before);
    EXPECT_FALSE(defaultFileHasEdits());
    dialogs.answerMessage(Answer::OK);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(userFileSaved());
    EXPECT_FALSE(defaultFileHasEdits());
    EXPECT_EQ(messageTitles(), std::vector<std::string>(2, kConfirmExitTitle));
}

TEST_F(ExitTest, AutoSaveOffAsksYesNoCancel)
{
    startWithUserFile(false);
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(closes());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, SaveBeforeExitText("herd.zsim"));
    EXPECT_EQ(dialogs.messages().front().buttons, MessageButtons::YesNoCancel);
    dialogs.answerMessage(Answer::Yes);
    EXPECT_TRUE(closes());
    EXPECT_TRUE(userFileSaved());
}

TEST_F(ExitTest, AnsweredNoLeavesTheUserFileAndTheDefaultFile)
{
    startWithUserFile(false);
    dialogs.answerMessage(Answer::No);
    EXPECT_TRUE(closes());
    EXPECT_EQ(FileContents(file), before);
    EXPECT_FALSE(defaultFileHasEdits());
    // The settings file names the user's file for the next start.
    EXPECT_TRUE(FileContents(settingsFile()).contains("herd.zsim"));
}

TEST_F(ExitTest, ASaveGivenUpKeepsTheProgramOpen)
{
    startWithUserFile(true);
    sim.SimulationFolder = path(QStringLiteral("gone")) + "/";
    dialogs.answerMessage(Answer::OK);     // "Are you sure you wish to quit?"
    dialogs.answerMessage(Answer::Yes);    // the file is gone since: write it all the same
    dialogs.answerMessage(Answer::Cancel); // "Path Not Found": give up
    EXPECT_FALSE(closes());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(messageTitles(),
              (std::vector<std::string>{kConfirmExitTitle, kFileChangedSinceTitle, kSavePathNotFoundTitle}));
}

} // namespace
} // namespace zorv::testing
