// The Parameters screen's group list and commands, the Create Animal Group
// dialog.
#include "core/animal_type_defaults.h"
#include "core/data_file_save.h"
#include "core/default_simulation.h"
#include "platform/numberbox/number_box.h"
#include "shell/create_group_dialog.h"
#include "shell/parameters_screen.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"

#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>

namespace zorv::testing {
namespace {

// Tests for the Parameters screen and the Create Animal Group dialog that work the screen through
// its child widgets, found by object name, as a user would. The fixture adds two groups next to
// the collection's "Default Animal Group", makes "Herd A" current, and builds the tree and the
// screen from that state. Every check then compares three views of one order: the list widget, the
// simulation's collection and the tree's group nodes. Answers to prompts are queued on dialogs
// before a button is pressed, and each message the command shows is recorded there for the checks.
// CreateGroupTest reuses this fixture and builds each dialog on the same window and screen.
class ParametersScreenTest : public ShellTest {
  protected:
    // start() has to come first, because it makes the window that every later step uses. The tree
    // and the screen are set up only after the groups are added and the current name is set, so
    // both read all three groups and "Herd A" as current.
    void SetUp() override
    {
        start();
        // Three groups, "Herd A" current, with counts of their own.
        addGroup("Herd A", 40, 120);
        addGroup("Herd B", 25, 200);
        sim.CurrentGroupName = "Herd A";
        window->SetUpTree();
        screen().SetUp();
    }
    // Starts from the group DefaultAnimalGroup builds from the simulation's feeds, then overrides
    // the name and the two counts. The counts are cast to 16 bits, so they must fit that range;
    // 40, 120, 25 and 200 all do. The group is added to the collection under its own name.
    void addGroup(const std::string& name, int head, int days)
    {
        AnimalGroupPtr group = DefaultAnimalGroup(sim.FeedsCollection);
        group->Name = name;
        group->NumberInGroup = static_cast<std::int16_t>(head);
        group->DaysToFeed = static_cast<std::int16_t>(days);
        sim.AnimalGroupsCollection.add(name, group);
    }
    ParametersScreen& screen() { return window->parameters(); }
    // Searches the screen's descendants by object name. A missing widget is reported as a failure
    // that carries its name, and nullptr is still returned.
    template <class T> T* control(const char* name)
    {
        T* widget = screen().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // click() runs the button's handler at once. Any prompt the command shows must therefore have
    // its answer queued before this call.
    void press(const char* button) { control<QAbstractButton>(button)->click(); }
    // Names in list-row order, which the tests compare against the collection order and the tree
    // order.
    std::vector<std::string> listed()
    {
        std::vector<std::string> names;
        auto* list = control<QListWidget>("lstAnimalGroup");
        for (int i = 0; i < list->count(); ++i)
            names.push_back(list->item(i)->text().toStdString());
        return names;
    }
    // Reads column 0 of each child under the tree's Groups node, in tree order.
    std::vector<std::string> treeGroups()
    {
        std::vector<std::string> names;
        QTreeWidgetItem* groups = window->Tree().find(TreeNodeKind::Groups);
        for (int i = 0; i < groups->childCount(); ++i)
            names.push_back(groups->child(i)->text(0).toStdString());
        return names;
    }
    // selectAll makes the typed keys replace the current text instead of being appended. keyClicks
    // sends the text through the box's own key handling, as a user's typing would.
    void type(const char* box, const QString& text)
    {
        auto* edit = control<NumberBox>(box);
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // setPlainText sets the whole text in one step instead of typing it key by key.
    void typeComments(const QString& text) { control<QPlainTextEdit>("txtComments")->setPlainText(text); }
    const AnimalGroupClass& group(const std::string& name) { return *sim.AnimalGroupsCollection.at(name); }
    // Changing the current row is what makes the screen store the typed counts in the group that
    // was current before.
    void selectRow(int row) { control<QListWidget>("lstAnimalGroup")->setCurrentRow(row); }
};

TEST_F(ParametersScreenTest, TheListAndBoxesShowTheGroups)
{
    using V = std::vector<std::string>;
    // The fixture's groups follow the one the collection already held.
    EXPECT_EQ(listed(), (V{"Default Animal Group", "Herd A", "Herd B"}));
    EXPECT_EQ(control<QListWidget>("lstAnimalGroup")->currentItem()->text(), QStringLiteral("Herd A"));
    EXPECT_EQ(control<NumberBox>("txtNumberInGroup")->text(), QStringLiteral("40"));
    EXPECT_EQ(control<NumberBox>("txtDaysToFeed")->text(), QStringLiteral("120"));
}

TEST_F(ParametersScreenTest, ChoosingAnotherGroupStoresTheTypedCountsInTheOneBefore)
{
    type("txtNumberInGroup", QStringLiteral("55"));
    type("txtDaysToFeed", QStringLiteral("90.5"));
    // Row 2 is "Herd B" in the order Default, Herd A, Herd B.
    selectRow(2);
    EXPECT_EQ(sim.CurrentGroupName, "Herd B");
    EXPECT_EQ(group("Herd A").NumberInGroup, 55);
    EXPECT_EQ(group("Herd A").DaysToFeed, 120); // not a whole number: the box refused it
    EXPECT_EQ(control<NumberBox>("txtNumberInGroup")->text(), QStringLiteral("25"));
    EXPECT_EQ(control<NumberBox>("txtDaysToFeed")->text(), QStringLiteral("200"));
    // There is only one message, about Days To Feed, because 55 is within the Number In Group
    // range and is taken.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_NE(dialogs.messages().front().text.find("Days To Feed"), std::string::npos);
}

TEST_F(ParametersScreenTest, CountsOutOfRangeAreNotStored)
{
    // 9000 is above the upper bound of 5000 that this box states in the next test.
    type("txtNumberInGroup", QStringLiteral("9000"));
    screen().RetrieveData();
    EXPECT_EQ(group("Herd A").NumberInGroup, 40);
    // Because the count was refused, the box shows the stored 40 again.
    EXPECT_EQ(control<NumberBox>("txtNumberInGroup")->text(), QStringLiteral("40"));
}

// The two count boxes take whole numbers from 1: a number that is not whole
// is refused with their range, as one out of range is, so that the message
// never names 0, which they refuse too.
TEST_F(ParametersScreenTest, TheCountBoxesTellTheirRange)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* message;
        const char* title;
    };
    // The two messages differ by whether the entry is a whole number. For example, "-3" is whole
    // but negative, yet it gets the "whole number" message under Invalid Entry. "0" is whole and
    // gets the plain range message under Out of Range.
    const Case cases[] = {
        {"txtNumberInGroup", "1.5", "Number In Group must be a whole number between 1 and 5000.", "Invalid Entry"},
        {"txtNumberInGroup", "-3", "Number In Group must be a whole number between 1 and 5000.", "Invalid Entry"},
        {"txtNumberInGroup", "0", "Number In Group must be between 1 and 5000.", "Out of Range"},
        {"txtNumberInGroup", "5001", "Number In Group must be between 1 and 5000.", "Out of Range"},
        {"txtDaysToFeed", "1.5", "Days To Feed must be a whole number between 1 and 365.", "Invalid Entry"},
        {"txtDaysToFeed", "0", "Days To Feed must be between 1 and 365.", "Out of Range"},
        {"txtDaysToFeed", "366", "Days To Feed must be between 1 and 365.", "Out of Range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        const std::size_t before = dialogs.messages().size();
        type(c.box, QString::fromLatin1(c.typed));
        // Each refused entry adds exactly one message, which the next check counts against the
        // size taken before.
        EXPECT_FALSE(control<NumberBox>(c.box)->check());
        ASSERT_EQ(dialogs.messages().size(), before + 1);
        EXPECT_EQ(dialogs.messages().back().text, c.message);
        EXPECT_EQ(dialogs.messages().back().title, c.title);
    }
    // After every refusal, both boxes show the stored values again.
    EXPECT_EQ(control<NumberBox>("txtNumberInGroup")->text(), QStringLiteral("40"));
    EXPECT_EQ(control<NumberBox>("txtDaysToFeed")->text(), QStringLiteral("120"));
}

TEST_F(ParametersScreenTest, CopyingGivesUniqueNames)
{
    for (const char* expected : {"Copy of Herd A", "Copy of Herd A #2", "Copy of Herd A #3"}) {
        // Herd A is made current again on each pass, so every copy is of Herd A and not of the
        // previous copy. That gives "Copy of Herd A", then " #2", then " #3".
        sim.CurrentGroupName = "Herd A";
        screen().SetUp();
        press("cmdCopyAnimalGroup");
        EXPECT_EQ(sim.CurrentGroupName, expected);
        EXPECT_EQ(group(expected).NumberInGroup, 40);
        EXPECT_EQ(listed().back(), expected);
        EXPECT_EQ(treeGroups().back(), expected);
    }
}

TEST_F(ParametersScreenTest, DeletingOneOfThreeMakesTheFirstCurrent)
{
    sim.CurrentGroupName = "Herd B";
    screen().SetUp();
    // OK answers the confirmation prompt, which is the first message that Delete shows.
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteAnimalGroup");
    EXPECT_EQ(dialogs.messages().front().text, kConfirmDeleteGroupText);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Default Animal Group", "Herd A"}));
    EXPECT_EQ(treeGroups(), listed());
    // With Herd B gone, the first remaining group becomes current, even though Herd A sits next to
    // the deleted one.
    EXPECT_EQ(sim.CurrentGroupName, "Default Animal Group");
}

TEST_F(ParametersScreenTest, DeleteCancelledChangesNothing)
{
    dialogs.answerMessage(Answer::Cancel);
    press("cmdDeleteAnimalGroup");
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(sim.CurrentGroupName, "Herd A");
}

TEST_F(ParametersScreenTest, DeletingTheOnlyGroupLeavesADefaultGroup)
{
    // Only "Herd A" is left, so the delete removes the last group.
    for (const char* name : {"Default Animal Group", "Herd B"})
        sim.AnimalGroupsCollection.remove(name);
    screen().SetUp();
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteAnimalGroup");
    // Two messages are shown in order: one for removing the last group, then one saying a default
    // group was made.
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{kRemoveLastGroupTitle, kDefaultGroupCreatedTitle}));
    EXPECT_EQ(groupNames(), std::vector<std::string>{kDefaultAnimalGroupName});
    EXPECT_EQ(sim.CurrentGroupName, kDefaultAnimalGroupName);
    const AnimalGroupClass& fresh = group(kDefaultAnimalGroupName);
    // The new default group has one quantity per feed, and every quantity is zero.
    ASSERT_EQ(fresh.QtyFed.size(), sim.FeedsCollection.size());
    for (float quantity : fresh.QtyFed)
        EXPECT_EQ(quantity, 0.0f);
    EXPECT_EQ(treeGroups(), std::vector<std::string>{kDefaultAnimalGroupName});
}

TEST_F(ParametersScreenTest, DeleteKeepsTheCommentsTyped)
{
    typeComments(QStringLiteral("to keep"));
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteAnimalGroup");
    // The comments are stored before the delete rebuilds the screen, and they are shown again
    // afterwards.
    EXPECT_EQ(sim.SimulationComments, "to keep");
    EXPECT_EQ(control<QPlainTextEdit>("txtComments")->toPlainText(), QStringLiteral("to keep"));
}

TEST_F(ParametersScreenTest, CommentsRefuseCharactersTheDataFilesCannotHold)
{
    auto* box = control<QPlainTextEdit>("txtComments");
    box->setPlainText(QStringLiteral("pH above 6"));
    box->moveCursor(QTextCursor::End);
    // "≥" has no place in Windows-1252: typed or pasted, it is refused with a message.
    box->insertPlainText(QStringLiteral(" \u2265 6.2"));
    // The whole insertion is refused, not only "≥": the space and " 6.2" are not kept either.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("pH above 6"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, "Invalid Characters");
    // Letters the files hold, accents included, are taken as typed.
    box->insertPlainText(QStringLiteral(" \u00e9t\u00e9"));
    EXPECT_EQ(box->toPlainText(), QStringLiteral("pH above 6 \u00e9t\u00e9"));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    screen().RetrieveData();
    EXPECT_EQ(sim.SimulationComments, "pH above 6 \xC3\xA9t\xC3\xA9"); // UTF-8 in memory
}

// A comment line longer than a line of the simulation file (65,536
// characters as written) is refused as it is pasted, under the screen's
// title: the box keeps what it had. Many lines, each within the bound, are
// taken however long the whole.
TEST_F(ParametersScreenTest, CommentsRefuseALineLongerThanTheFileHolds)
{
    auto* box = control<QPlainTextEdit>("txtComments");
    box->setPlainText(QStringLiteral("Fed twice a day"));
    box->moveCursor(QTextCursor::End);
    // The pasted second line has 70,000 characters, which is more than the 65,536 allowed.
    box->insertPlainText(QStringLiteral("\n") + QString(70000, QLatin1Char('x')));
    // The newline that was pasted with the long line is dropped as well.
    EXPECT_EQ(box->toPlainText(), QStringLiteral("Fed twice a day"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Comments is too long: at most 65,536 characters.");
    EXPECT_EQ(dialogs.messages()[0].title, "Simulation Parameters");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);

    // A line of exactly 65,536 characters is accepted, so the bound is inclusive.
    const QString line(65536, QLatin1Char('y'));
    box->insertPlainText(QStringLiteral("\n") + line + QStringLiteral("\n") + line);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    screen().RetrieveData();
    // Worked numbers: 15 for "Fed twice a day", plus for each pasted line a stored "\r\n" (2
    // characters) and 65,536 characters. That is 15 + 2 × 65,538 = 131,091.
    EXPECT_EQ(sim.SimulationComments.size(), 15u + 2 * (2 + 65536u));
}

TEST_F(ParametersScreenTest, MovingUpAndDownReordersListCollectionAndTree)
{
    using V = std::vector<std::string>;
    typeComments(QStringLiteral("line one\nline two"));
    // Herd A moves from row 1 to row 0. Its current status goes with it.
    press("cmdMoveUp");
    EXPECT_EQ(listed(), (V{"Herd A", "Default Animal Group", "Herd B"}));
    EXPECT_EQ(groupNames(), listed());
    EXPECT_EQ(treeGroups(), listed());
    press("cmdMoveUp"); // already first
    EXPECT_EQ(listed(), (V{"Herd A", "Default Animal Group", "Herd B"}));
    press("cmdMoveDown");
    // Two moves down take Herd A from row 0 to row 2, the last row.
    press("cmdMoveDown");
    EXPECT_EQ(listed(), (V{"Default Animal Group", "Herd B", "Herd A"}));
    EXPECT_EQ(treeGroups(), listed());
    press("cmdMoveDown"); // already last
    EXPECT_EQ(groupNames(), (V{"Default Animal Group", "Herd B", "Herd A"}));
    EXPECT_EQ(sim.CurrentGroupName, "Herd A");
    EXPECT_EQ(group("Herd A").NumberInGroup, 40);
    // The comments typed before the moves are kept.
    EXPECT_EQ(sim.SimulationComments, "line one\r\nline two");
    // The box keeps "\n" between the lines, while the stored text uses "\r\n".
    EXPECT_EQ(control<QPlainTextEdit>("txtComments")->toPlainText(), QStringLiteral("line one\nline two"));
}

TEST_F(ParametersScreenTest, RenameRefusesBlankNumericAndTakenNames)
{
    // Blank and cancelled answers keep the name.
    dialogs.answerInput(std::string("   "));
    // Each press uses up one queued answer: first the blank one, then the cancel.
    press("cmdRenameAnimalGroup");
    dialogs.answerInput(std::nullopt);
    press("cmdRenameAnimalGroup");
    EXPECT_EQ(sim.CurrentGroupName, "Herd A");
    // A number is refused and asked again, with the old name proposed.
    dialogs.answerInput(std::string(" 12 "));
    dialogs.answerInput(std::string("1,000"));
    dialogs.answerInput(std::string("2E3"));
    dialogs.answerInput(std::nullopt);
    press("cmdRenameAnimalGroup");
    EXPECT_EQ(messageTitles(), std::vector<std::string>(3, kNumericNameTitle));
    EXPECT_EQ(dialogs.asked.back().input.defaultText, "Herd A");
    // Another group's name, in any letter case, ends the command.
    dialogs.answerInput(std::string("herd b"));
    press("cmdRenameAnimalGroup");
    // The clash ends the command at once, with no new prompt, and the name stays unchanged.
    EXPECT_EQ(dialogs.messages().back().title, kNameTakenTitle);
    EXPECT_EQ(sim.CurrentGroupName, "Herd A");
    EXPECT_EQ(listed().size(), 3u);
}

TEST_F(ParametersScreenTest, RenamedGroupMovesToTheEndWhileItsTreeNodeStays)
{
    dialogs.answerInput(std::string("Dry cows"));
    press("cmdRenameAnimalGroup");
    EXPECT_EQ(sim.CurrentGroupName, "Dry cows");
    // In the list, the renamed group moves to the end.
    EXPECT_EQ(listed(), (std::vector<std::string>{"Default Animal Group", "Herd B", "Dry cows"}));
    EXPECT_EQ(treeGroups(), (std::vector<std::string>{"Default Animal Group", "Dry cows", "Herd B"}));
    EXPECT_NE(window->Tree().find(TreeNodeKind::GroupTab, "Dry cows", 3), nullptr);
    EXPECT_EQ(group("Dry cows").NumberInGroup, 40);
    // The group's own name in other letters is a rename, not a clash.
    dialogs.answerInput(std::string("Dry Cows"));
    press("cmdRenameAnimalGroup");
    EXPECT_EQ(sim.CurrentGroupName, "Dry Cows");
}

TEST_F(ParametersScreenTest, LevelButtonsClearTheReportChoiceAndRebuildTheTree)
{
    // A nonzero value makes it visible whether the level button clears it.
    sim.GroupReportComponents = 9;
    press("optLevelOne");
    EXPECT_TRUE(sim.LevelOne);
    EXPECT_EQ(sim.GroupReportComponents, 0);
    EXPECT_EQ(window->Tree().find(TreeNodeKind::LevelSwitch)->text(0), QStringLiteral("Level 1 Solution"));
    sim.GroupReportComponents = 9;
    press("optEnglish");
    EXPECT_FALSE(sim.Metric);
    // The units button leaves the report choice as it was.
    EXPECT_EQ(sim.GroupReportComponents, 9);
    EXPECT_EQ(window->Tree().find(TreeNodeKind::UnitsSwitch)->text(0), QStringLiteral("English Units"));
    // Joules is stored when the screen is.
    press("optMJ");
    EXPECT_TRUE(sim.CalorieUnits);
    // Until RetrieveData runs, CalorieUnits still holds the value set when optMJ was pressed.
    screen().RetrieveData();
    EXPECT_FALSE(sim.CalorieUnits);
}

TEST_F(ParametersScreenTest, TheEditorCommandWritesTheNextFreeCommentsFile)
{
    const QString data = folder.filePath(QStringLiteral("documents/PEXO/ZORV Files/"));
    // Numbers 0000 and 0001 are taken, so the command has to pick 0002.
    for (const char* taken : {"Comments 0000.TXT", "Comments 0001.TXT"}) {
        QFile file(data + QString::fromLatin1(taken));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    typeComments(QStringLiteral("first\nsecond"));
    press("Command20");
    // opened records each file the command hands on to be opened.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toLocalFile(), data + QStringLiteral("Comments 0002.TXT"));
    QFile written(opened.front().toLocalFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Every line ends in "\r\n", the last one included.
    EXPECT_EQ(written.readAll(), QByteArray("first\r\nsecond\r\n"));
}

TEST_F(ParametersScreenTest, TheCommentsFileIsWrittenAsADataFileIs)
{
    // Windows-1252 as every file the program writes: "é" is the one byte E9.
    typeComments(QStringLiteral("caf\u00e9"));
    press("Command20");
    ASSERT_EQ(opened.size(), 1u);
    QFile written(opened.front().toLocalFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("caf\xe9\r\n"));
}

TEST_F(ParametersScreenTest, ACommentsFileThatCannotBeWrittenIsSaidAndNotOpened)
{
    // A file stands where the data folder should be: nothing can be made in it.
    const QString data = folder.filePath(QStringLiteral("documents/PEXO/ZORV Files"));
    // Replaces the data folder with an empty file of the same name.
    QDir(data).removeRecursively();
    QFile blocker(data);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    typeComments(QStringLiteral("first"));
    press("Command20");
    // No file is opened, and a single Critical message says it could not be saved.
    EXPECT_TRUE(opened.empty());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, kCannotSaveTitle);
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Critical);
}

// Builds on the Parameters fixture, so each created group joins Default, Herd A and Herd B, with
// Herd A current.
class CreateGroupTest : public ParametersScreenTest {
  protected:
    // The dialog's Create Group button, with the rename prompt cancelled.
    void create(const std::string& animalType = kLactatingDairyCow)
    {
        CreateGroupDialog dialog(context, *window, screen());
        dialog.selectAnimalType(animalType);
        dialogs.answerInput(std::nullopt);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCreateGroup"))->click();
        // Create Group closes the dialog as accepted even though the rename prompt was cancelled.
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
};

TEST_F(CreateGroupTest, NewGroupsGetTheFirstFreeDefaultName)
{
    // "Default Animal Group" is taken: then " #2", " #3".
    create();
    EXPECT_EQ(sim.CurrentGroupName, "Default Animal Group #2");
    create();
    EXPECT_EQ(sim.CurrentGroupName, "Default Animal Group #3");
    EXPECT_EQ(listed().back(), "Default Animal Group #3");
    EXPECT_EQ(treeGroups().back(), "Default Animal Group #3");
    // Each showing offered the new name for renaming.
    EXPECT_EQ(dialogs.asked.back().input.defaultText, "Default Animal Group #3");
}

TEST_F(CreateGroupTest, TheNewGroupHasItsTypesDefaultsAndItsOwnCounts)
{
    // These counts are typed while Herd A is current, before the dialog is opened.
    type("txtNumberInGroup", QStringLiteral("77"));
    create(kGrowingFinishing);
    const AnimalGroupClass& created = group(sim.CurrentGroupName);
    EXPECT_EQ(created.AnimalType, kGrowingFinishing);
    // A 400 kg steer's full weight (400 / 0.96), not the default cow's, and
    // its CS5 from its CS9 5: (5 - 1) / 2 + 1.
    EXPECT_FLOAT_EQ(created.FBW, 400 / 0.96f);
    EXPECT_EQ(created.CS5, 3);
    // The counts typed went to the group current before; the new one keeps
    // the standard counts.
    EXPECT_EQ(group("Herd A").NumberInGroup, 77);
    EXPECT_EQ(created.NumberInGroup, 1);
    EXPECT_EQ(created.DaysToFeed, 365);
    // The box shows the new current group's count, 1, not the 77 that was typed.
    EXPECT_EQ(control<NumberBox>("txtNumberInGroup")->text(), QStringLiteral("1"));
    for (float quantity : created.QtyFed)
        EXPECT_EQ(quantity, 0.0f);
    EXPECT_EQ(control<QListWidget>("lstAnimalGroup")->currentItem()->text().toStdString(),
              sim.CurrentGroupName);
}

TEST_F(CreateGroupTest, TheNewGroupCanBeRenamedAtOnce)
{
    CreateGroupDialog dialog(context, *window, screen());
    dialogs.answerInput(std::string("Fresh cows"));
    // CreateGroup is called directly, without choosing a type. The group gets kLactatingDairyCow,
    // as the checks below show, and the queued name is taken in place of the default name.
    dialog.CreateGroup();
    EXPECT_EQ(sim.CurrentGroupName, "Fresh cows");
    EXPECT_EQ(group("Fresh cows").AnimalType, kLactatingDairyCow);
    EXPECT_EQ(treeGroups().back(), "Fresh cows");
}

TEST_F(CreateGroupTest, CancelChangesNothing)
{
    CreateGroupDialog dialog(context, *window, screen());
    // Cancel closes the dialog as rejected, and no group is added.
    dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(listed().size(), 3u);
    EXPECT_EQ(sim.CurrentGroupName, "Herd A");
}

} // namespace
} // namespace zorv::testing
