// The Edit Inputs window on the program's main window, driven as the user
// drives it: keys in the grids, the font-size list, Return, Cancel and the
// close box, answered by scripted dialogs.
#include "screens/inputs/edit_inputs_window.h"

#include "common/widget_test_support.h"
#include "core/data_file_names.h"
#include "core/simulation_file.h"
#include "core/text_encoding.h"
#include "inputs_fixture.h"
#include "platform/grid/grid.h"
#include "screens/inputs/edit_inputs_view.h"
#include "shell/model_call.h"
#include "shell/shell_fixture.h"
#include "shell/simulation_files.h"
#include "shell/system_regional_settings.h"
#include "shell/window_geometry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <filesystem>
#include <optional>

namespace zorv::testing {
namespace {

using inputs::testing::AddFeed;
using inputs::testing::AddGroup;
using inputs::testing::FeedFields;
using inputs::testing::GroupInputs;
using inputs::testing::MakeFeed;

// The Groups screen as far as these tests need it: a body weight typed on
// it and not stored yet, stored when the main window asks, and what it
// shows after a refresh. Its sex list, as the real screen's lists do,
// stores the entry it shows whenever the main window asks.
class GroupsScreenStub : public Screen {
public:
    GroupsScreenStub(Simulation& sim, QWidget* parent) : Screen(ScreenKind::Groups, parent), sim_(sim) {}
    void storeInputs() override
    {
        AnimalGroupPtr* group = sim_.AnimalGroupsCollection.find(sim_.CurrentGroupName);
        if (group == nullptr)
            return;
        if (typedWeight) {
            (*group)->SBW = *typedWeight;
            typedWeight.reset();
        }
        if (!shownSex.empty())
            (*group)->Sex = shownSex;
    }
    void activate() override
    {
        ++setUps;
        if (const AnimalGroupPtr* group = sim_.AnimalGroupsCollection.find(sim_.CurrentGroupName)) {
            shownWeight = (*group)->SBW;
            if (showsSex)
                shownSex = (*group)->Sex;
        }
    }
    std::optional<float> typedWeight;
    float shownWeight = 0;
    bool showsSex = false;
    std::string shownSex;
    int setUps = 0;

private:
    Simulation& sim_;
};

class EditInputsTest : public ShellTest {
protected:
    void SetUp() override
    {
        factories.editInputs = MakeEditInputsWindow;
        factories.groups = [this](ShellContext& c, ShellServices&, QWidget* parent) -> Screen* {
            groupsScreen = new GroupsScreenStub(c.sim, parent);
            return groupsScreen;
        };
        start();
        window->ScreenOf(ScreenKind::Groups); // made, so that what it is asked is recorded
        ASSERT_TRUE(ShowActive(*window));
        sim.FeedsCollection.clear();
        sim.AnimalGroupsCollection.clear();
        sim.MixesCollection.clear();
        sim.Metric = true;
        sim.DryMatterBasis = true;
        // Feeds of a real composition, so that the model runs.
        for (const auto& [name, dm] : {std::pair{"Hay", 40.0f}, std::pair{"Corn", 88.0f}, std::pair{"TMR (M)", 50.0f}}) {
            auto feed = std::make_shared<FeedClass>(*DefaultFeed());
            feed->FeedName = name;
            feed->DM = dm;
            feed->CP = 18;
            AddFeed(sim, feed);
        }
        for (const auto& [name, type] : {std::pair{"Cows", "Lactating Dairy Cow"}, std::pair{"Heifers", "Replacement Heifer"},
                                         std::pair{"Steers", "Growing/Finishing"}}) {
            AnimalGroupPtr group = AddGroup(sim, name, type);
            group->QtyFed.at("Hay") = 8;
            group->QtyFed.at("Corn") = 4;
            group->TotalDMFed = -1; // no run yet
        }
        sim.CurrentGroupName = "Heifers";
        window->SetUpCurrentScreen();
    }

    // Opens the window from the View menu. The main window's screen is set
    // up first from the data the test has put in place, as after a load: it
    // stores what it shows when the window opens.
    EditInputsWindow* open()
    {
        window->SetUpCurrentScreen();
        window->action(QStringLiteral("mnuEditSimulation"))->trigger();
        auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
        if (edit != nullptr && !ShowActive(*edit))
            return nullptr;
        return edit;
    }
    // The user clicks a window: it comes to the front.
    static void activate(QWidget& w)
    {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w, kLastGuardMs));
        QTest::qWait(5);
        EXPECT_EQ(QApplication::activeWindow(), &w);
    }
    // The user clicks the main window, then the Edit Inputs window again.
    void visitMainWindow(EditInputsWindow& edit)
    {
        activate(*window);
        activate(edit);
    }
    static void type(Grid& grid, int row, int col, const QString& text)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Type(text);
        Press(Qt::Key_Return);
    }
    // Opens the cell's editor with F2 and puts text in it as a paste does;
    // the editor is left open.
    static QLineEdit* paste(Grid& grid, int row, int col, const QString& text)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Press(Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(Focused());
        if (editor != nullptr)
            editor->setText(text);
        return editor;
    }
    // Picks an item of the cell's drop-down list.
    static void choose(Grid& grid, int row, int col, const QString& item)
    {
        grid.setCurrentCell(row, col);
        grid.setFocus();
        Press(Qt::Key_F2);
        auto* list = qobject_cast<QComboBox*>(Focused());
        ASSERT_NE(list, nullptr) << "no list in " << row << "," << col;
        const int index = list->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        list->setCurrentIndex(index);
        Press(Qt::Key_Return);
    }
    static void gone()
    {
        QTest::qWait(1);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string text(Grid& grid, int row, int col) const { return grid.text(row, col).toStdString(); }
    AnimalGroupClass& group(const char* name) { return *sim.AnimalGroupsCollection.at(name); }
    int asked(const char* title) const
    {
        int n = 0;
        for (const MessageRequest& m : dialogs.messages())
            n += m.title == title ? 1 : 0;
        return n;
    }

    // Every input of every group and feed, exactly.
    std::vector<std::vector<std::string>> everyInput() const
    {
        std::vector<std::vector<std::string>> inputs;
        for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection)
            inputs.push_back(GroupInputs(*g));
        for (const FeedPtr& f : sim.FeedsCollection)
            inputs.push_back(FeedFields(*f));
        return inputs;
    }

    GroupsScreenStub* groupsScreen = nullptr;
};

TEST_F(EditInputsTest, OpensWithBothGridsAtSizeTen)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->windowTitle(), "Edit Inputs");
    EXPECT_EQ(edit->fontSizeList().currentText(), "10");
    EXPECT_EQ(edit->fontSizeList().count(), 9);
    EXPECT_EQ(edit->returnButton().text(), "Return");
    EXPECT_EQ(edit->cancelButton().text(), "&Cancel");
    for (Grid* grid : {&edit->groupGrid(), &edit->feedGrid()}) {
        EXPECT_EQ(grid->fontSize(), 10);
        EXPECT_TRUE(grid->cellBold(0, 1));
        EXPECT_FALSE(grid->cellBold(1, 1));
    }
    EXPECT_EQ(edit->groupGrid().rows(), 4);
    EXPECT_EQ(edit->groupGrid().cols(), 52);
    EXPECT_EQ(edit->feedGrid().rows(), 4);
    EXPECT_EQ(edit->feedGrid().cols(), 89);
    EXPECT_LE(edit->groupGrid().height(), edit->height() * 3 / 10 + 1);
}

// The window opens over most of the screen the first time; closed, it
// opens again where the user left it, at the size the user gave it, and its
// grids follow each size: the feed grid reaches down to the size list.
TEST_F(EditInputsTest, ComesBackAtTheSizeAndPlaceTheUserLeftIt)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_EQ(edit->geometry(), WorkWindowOpeningRect(screen));
    const QRect left(screen.left() + 40, screen.top() + 30, screen.width() / 2, screen.height() / 2);
    edit->setGeometry(left);
    QTest::qWait(20);
    const auto feedGridReachesTheSizeList = [&edit] {
        const Grid& feeds = edit->feedGrid();
        const int below = edit->fontSizeList().y() - (feeds.y() + feeds.height());
        EXPECT_GT(below, 0);
        EXPECT_LE(below, 2 * edit->style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing, nullptr, edit) + 8);
    };
    feedGridReachesTheSizeList();
    dialogs.answerMessage(Answer::OK);
    QTest::mouseClick(&edit->cancelButton(), Qt::LeftButton);
    gone();
    ASSERT_EQ(window->editInputsWindow(), nullptr);

    edit = open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->geometry(), left);
    feedGridReachesTheSizeList();
    // Kept in the settings store under the window's name.
    EXPECT_TRUE(store.contains(QStringLiteral("Windows/frmInputs/Geometry")));
}

// Whatever the units, basis and number style, the window shows the texts
// of its grids, every cell; a few are checked by hand.
TEST_F(EditInputsTest, ShowsEveryAnimalTypeAndBreedingSystemInEachConvention)
{
    AnimalGroupPtr beef = AddGroup(sim, "Beef", "Lactating Beef Cow");
    beef->BreedingSystem = "2-Way Cross";
    beef->SireBreed = "Angus";
    beef->DamBreed = "Hereford";
    AnimalGroupPtr dry = AddGroup(sim, "Dry", "Dry Cow");
    dry->BreedingSystem = "3-Way Cross";
    dry->SireBreed = "Angus";
    dry->GrandsireBreed = "Gir";
    dry->GranddamBreed = "Jersey";
    struct Case {
        bool metric, dryMatter, comma;
        const char* cowWeight; // 500 kg
        const char* hay;       // 8 kg of dry matter, 40 % dry matter
        const char* cowPrice;  // 0.33 $/L
    } const cases[] = {
        {true, true, false, "500", "8.00", "0.33"},
        {false, true, false, "1102", "17.64", "14.97"}, // 8 x 2.20462 = 17.637
        {true, false, false, "500", "20.00", "0.33"},   // 8 / 0.40
        {false, false, true, "1102", "44,09", "14,97"}, // 20 x 2.20462 = 44.092
    };
    for (const Case& c : cases) {
        sim.Metric = c.metric;
        sim.DryMatterBasis = c.dryMatter;
        sim.EuropeSettings = c.comma ? 1 : 0;
        EditInputsWindow* edit = open();
        ASSERT_NE(edit, nullptr);
        Grid& groups = edit->groupGrid();
        ASSERT_EQ(groups.rows(), edit->groups().rows());
        ASSERT_EQ(groups.cols(), edit->groups().cols());
        for (int row = 0; row < groups.rows(); ++row)
            for (int col = 0; col < groups.cols(); ++col)
                ASSERT_EQ(text(groups, row, col), edit->groups().text(row, col)) << row << "," << col;
        for (int row = 0; row < edit->feedGrid().rows(); ++row)
            for (int col = 0; col < edit->feedGrid().cols(); ++col)
                ASSERT_EQ(text(edit->feedGrid(), row, col), edit->feeds().text(row, col)) << row << "," << col;
        EXPECT_EQ(text(groups, 1, 6), c.cowWeight);
        EXPECT_EQ(text(groups, 1, 49), c.hay);
        EXPECT_EQ(text(groups, 1, 22), c.cowPrice);
        EXPECT_EQ(text(groups, 3, 10), "N/A");     // growing
        EXPECT_EQ(text(groups, 2, 12), "0");       // replacement heifer
        EXPECT_EQ(text(groups, 4, 19), "6");       // beef cow: relative milk
        EXPECT_EQ(text(groups, 4, 26), "Hereford"); // 2-way cross
        EXPECT_EQ(text(groups, 5, 25), "Angus");   // 3-way cross: its sire
        EXPECT_EQ(text(groups, 5, 26), "N/A");
        EXPECT_EQ(text(groups, 5, 28), "Jersey");
        EXPECT_EQ(text(groups, 5, 20), "N/A");     // dry cow
        dialogs.answerMessage(Answer::OK);
        edit->close();
        gone();
    }
}

TEST_F(EditInputsTest, KeysEditCellsWithinTheirRangesAndKeepTheRowInStep)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    Grid& groups = edit->groupGrid();
    type(groups, 1, 6, QStringLiteral("550"));
    EXPECT_EQ(text(groups, 1, 6), "550");
    // Out of range: refused without a word, the editor stays open.
    type(groups, 1, 6, QStringLiteral("2500"));
    EXPECT_TRUE(groups.isEditing());
    Press(Qt::Key_Escape);
    EXPECT_EQ(text(groups, 1, 6), "550");
    // A new animal type brings its cells.
    choose(groups, 1, 3, QStringLiteral("Growing/Finishing"));
    EXPECT_EQ(text(groups, 1, 3), "Growing/Finishing");
    EXPECT_EQ(text(groups, 1, 10), "N/A");
    EXPECT_EQ(text(groups, 1, 16), "Slight Marbling, 27% Body Fat");
    // "N/A" cells open no editor.
    groups.setCurrentCell(1, 10);
    Press(Qt::Key_F2);
    EXPECT_FALSE(groups.isEditing());
    // A mix feed's quantity is refused with a message.
    groups.setCurrentCell(1, 51);
    Press(Qt::Key_F2);
    EXPECT_FALSE(groups.isEditing());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].title, "Cannot Edit Mix Feeds Here");
    EXPECT_EQ(dialogs.messages()[0].text,
              "This mix feed cannot be edited on this screen.\r\nMix feeds can only be edited, individually, on the "
              "Mix Feeds screen.");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);

    // Feeds: concentrate and forage stay complementary.
    Grid& feeds = edit->feedGrid();
    type(feeds, 1, 4, QStringLiteral("70"));
    EXPECT_EQ(text(feeds, 1, 4), "70.00");
    EXPECT_EQ(text(feeds, 1, 5), "30.00");
    choose(feeds, 1, 6, QStringLiteral("True"));
    EXPECT_EQ(text(feeds, 1, 6), "True");
}

TEST_F(EditInputsTest, ReturnStoresTheEditsAndRunsTheCurrentGroupOnly)
{
    window->MoveTo("Groups");
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    type(edit->groupGrid(), 2, 6, QStringLiteral("380"));
    type(edit->groupGrid(), 2, 49, QStringLiteral("6.50"));
    type(edit->feedGrid(), 2, 11, QStringLiteral("9.5"));
    const int before = groupsScreen->setUps;
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(window->editInputsWindow(), nullptr) << "Return closes the window without a question";
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(group("Heifers").SBW, 380.0f);
    EXPECT_EQ(group("Heifers").QtyFed.at("Hay"), 6.5f);
    EXPECT_EQ(sim.FeedsCollection.at("Corn")->CP, 9.5f);
    // The model ran for the current group: its ration was totalled.
    EXPECT_EQ(group("Heifers").TotalDMFed, 10.5f);
    EXPECT_EQ(group("Cows").TotalDMFed, -1.0f);
    EXPECT_EQ(group("Steers").TotalDMFed, -1.0f);
    EXPECT_GT(groupsScreen->setUps, before) << "the current screen shows the data again";
    EXPECT_EQ(errorShown, "");
}

// On a comma system (German) with "Use comma as decimal separator" on, the
// grids show 12.5 as "12.50": a cell reads its own text back and takes a
// number typed with either mark; a separator after the decimal one is
// refused, never read as thousands.
TEST_F(EditInputsTest, ACommaSystemWithTheOptionOnReadsTheGridsTextsAndBothMarks)
{
    struct DefaultLocale {
        QLocale before;
        ~DefaultLocale() { QLocale::setDefault(before); }
    } restore;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    sim.Regional = SystemRegionalSettings();
    ASSERT_EQ(sim.Regional.decimalSeparator, ",");
    sim.EuropeSettings = 1;
    group("Heifers").MilkPrice = 0.33f;
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    Grid& groups = edit->groupGrid();
    EXPECT_EQ(text(groups, 2, 49), "8.00");
    EXPECT_EQ(text(groups, 2, 22), "0.33");
    type(groups, 2, 49, QStringLiteral("6,5"));
    type(groups, 2, 50, QStringLiteral("2.25"));
    type(groups, 2, 22, QStringLiteral("0,4.5"));
    EXPECT_TRUE(groups.isEditing()) << "refused";
    Press(Qt::Key_Escape);
    EXPECT_EQ(text(groups, 2, 22), "0.33");
    type(edit->feedGrid(), 2, 11, QStringLiteral("9,5"));
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(group("Heifers").QtyFed.at("Hay"), 6.5f);
    EXPECT_EQ(group("Heifers").QtyFed.at("Corn"), 2.25f);
    EXPECT_EQ(group("Heifers").MilkPrice, 0.33f);
    EXPECT_EQ(sim.FeedsCollection.at("Corn")->CP, 9.5f);
}

// An IFN of 70,000 digits, pasted into its cell, is refused there, under the
// window's own title: a save could not write it in a line the next Load
// reads. The feed keeps its number.
TEST_F(EditInputsTest, AFeedNumberLongerThanALineIsRefusedAndSaidSo)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    Grid& feeds = edit->feedGrid();
    const std::string stored = sim.FeedsCollection.at(1)->IntRefNum;
    const std::string before = text(feeds, 1, 2);
    ASSERT_NE(paste(feeds, 1, 2, QString(70000, QLatin1Char('7'))), nullptr);
    Press(Qt::Key_Return);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Int-Ref-Num is too long: at most 65,536 characters.");
    EXPECT_EQ(dialogs.messages()[0].title, "Edit Inputs");
    EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Information);
    Press(Qt::Key_Escape);
    EXPECT_EQ(text(feeds, 1, 2), before);
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(sim.FeedsCollection.at(1)->IntRefNum, stored);
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

// A feed number no data file can hold is refused where it is typed, with the
// message the screens give for such text; the simulation still saves.
TEST_F(EditInputsTest, AFeedNumberNoDataFileHoldsIsRefusedAndSaidSo)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    Grid& feeds = edit->feedGrid();
    const std::string before = text(feeds, 1, 2);
    // Pasted from a web page, with U+2010 hyphens.
    ASSERT_NE(paste(feeds, 1, 2, QString::fromUtf8("1\u201004\u2010882")), nullptr);
    Press(Qt::Key_Return);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kTextDoesNotFitMessage);
    EXPECT_EQ(dialogs.messages()[0].title, kTextDoesNotFitTitle);
    Press(Qt::Key_Escape);
    EXPECT_EQ(text(feeds, 1, 2), before);
    type(feeds, 1, 2, QStringLiteral("1-04-882"));
    EXPECT_EQ(text(feeds, 1, 2), "1-04-882");
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(sim.FeedsCollection.at(1)->IntRefNum, "1-04-882");
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(EditInputsTest, ReturnWithoutEditsLeavesEveryGroupAndFeedAsItWas)
{
    ASSERT_TRUE(LoadSimulationFile(sim, ZORV_TEST_DATA_DIR "/five_types_level2.zsim").loaded);
    for (const AnimalGroupPtr& g : sim.AnimalGroupsCollection) {
        g->Age += 0.37f;
        g->MilkPrice = 0.3333f;
        g->PrevTemp = 21.37f;
        g->RelativeMilkProduction = 5;
    }
    for (const FeedPtr& f : sim.FeedsCollection) {
        f->Cost += 0.357f;
        f->CP += 0.003f;
    }
    const std::string file = path(QStringLiteral("before.zsim"));
    const std::string after = path(QStringLiteral("after.zsim"));
    for (const inputs::testing::Convention& c : inputs::testing::AllConventions()) {
        c.applyTo(sim);
        GroupOutputComputations(context, sim.CurrentGroupName, "test");
        ASSERT_TRUE(SaveSimulationFile(sim, file).written());
        const std::vector<std::vector<std::string>> before = everyInput();

        EditInputsWindow* edit = open();
        ASSERT_NE(edit, nullptr);
        QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
        gone();

        EXPECT_EQ(everyInput(), before) << c.metric << c.dryMatter << c.comma;
        ASSERT_TRUE(SaveSimulationFile(sim, after).written());
        EXPECT_EQ(FileContents(after), FileContents(file)) << c.metric << c.dryMatter << c.comma;
    }
}

TEST_F(EditInputsTest, AValueTypedOnTheGroupsScreenSurvivesAReturnOfTheModelessWindow)
{
    window->MoveTo("Groups");
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    // On the Groups screen the user types a weight, then comes back.
    activate(*window);
    groupsScreen->typedWeight = 444;
    activate(*edit);
    EXPECT_EQ(text(edit->groupGrid(), 2, 6), "444");
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Heifers").SBW, 444.0f);
    EXPECT_EQ(groupsScreen->shownWeight, 444.0f);
}

TEST_F(EditInputsTest, ReturnTakesTheGroupsScreensValueAndOfTheSameCellTheLaterEntry)
{
    window->MoveTo("Groups");
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    // Typed on the Groups screen while the window kept the front.
    groupsScreen->typedWeight = 444;
    type(edit->groupGrid(), 2, 17, QStringLiteral("610")); // the heifers' mature weight
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Heifers").SBW, 444.0f);
    EXPECT_EQ(group("Heifers").MW, 610.0f);

    // A weight typed on the Groups screen first: the window, back at the
    // front, stores it and shows it, and the weight typed there afterwards
    // wins.
    edit = open();
    ASSERT_NE(edit, nullptr);
    activate(*window);
    groupsScreen->typedWeight = 455;
    activate(*edit);
    EXPECT_EQ(text(edit->groupGrid(), 2, 6), "455");
    type(edit->groupGrid(), 2, 6, QStringLiteral("466"));
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Heifers").SBW, 466.0f) << "the later entry, in the window, wins";

    // The window's weight first, then one typed on the Groups screen: the
    // window, back at the front, shows the Groups screen's, and Return
    // keeps it.
    edit = open();
    ASSERT_NE(edit, nullptr);
    type(edit->groupGrid(), 2, 6, QStringLiteral("477"));
    activate(*window);
    groupsScreen->typedWeight = 488;
    activate(*edit);
    EXPECT_EQ(text(edit->groupGrid(), 2, 6), "488");
    QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Heifers").SBW, 488.0f) << "the later entry, on the Groups screen, wins";
}

TEST_F(EditInputsTest, ComingBackKeepsTheEditsAndShowsTheDataAroundThem)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    type(edit->groupGrid(), 1, 6, QStringLiteral("550"));
    type(edit->feedGrid(), 1, 11, QStringLiteral("21"));
    group("Cows").MW = 640; // changed meanwhile on the main window
    visitMainWindow(*edit);
    EXPECT_EQ(text(edit->groupGrid(), 1, 6), "550");
    EXPECT_EQ(text(edit->groupGrid(), 1, 17), "640");
    EXPECT_EQ(text(edit->feedGrid(), 1, 11), "21.00");
    // Cancel still drops them.
    dialogs.answerMessage(Answer::OK);
    QTest::mouseClick(&edit->cancelButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Cows").SBW, 500.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Hay")->CP, 18.0f);

    // Unless a save on the main window stored them meanwhile: coming back,
    // the grids show them as stored, and Cancel has nothing left to drop.
    edit = open();
    ASSERT_NE(edit, nullptr);
    type(edit->groupGrid(), 1, 6, QStringLiteral("550"));
    type(edit->feedGrid(), 1, 11, QStringLiteral("21"));
    activate(*window);
    window->action(QStringLiteral("mnuSave"))->trigger();
    EXPECT_EQ(group("Cows").SBW, 550.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Hay")->CP, 21.0f);
    activate(*edit);
    EXPECT_EQ(text(edit->groupGrid(), 1, 6), "550");
    EXPECT_EQ(text(edit->feedGrid(), 1, 11), "21.00");
    EXPECT_FALSE(edit->groups().cells().anyEdited());
    EXPECT_FALSE(edit->feeds().cells().anyEdited());
    dialogs.answerMessage(Answer::OK);
    QTest::mouseClick(&edit->cancelButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Cows").SBW, 550.0f);
    EXPECT_EQ(sim.FeedsCollection.at("Hay")->CP, 21.0f);
}

// A feed number pasted with U+2010 hyphens and left open when the user
// saves from the main window: the feed grid refuses it with its message,
// once, and the save stops; the window comes forward with the entry open,
// which a second look at the main window then drops as before.
TEST_F(EditInputsTest, AnEntryTheFeedGridRefusesStopsASaveWithItsMessageOnce)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    Grid& feeds = edit->feedGrid();
    const std::string before = text(feeds, 1, 2);
    type(edit->groupGrid(), 1, 6, QStringLiteral("550"));
    QLineEdit* editor = paste(feeds, 1, 2, QString::fromUtf8("1\u201004\u2010882"));
    ASSERT_NE(editor, nullptr);
    activate(*window);
    const std::filesystem::path saved = DefaultSimulationFilePath(sim.AppDataFolder);
    std::filesystem::remove(saved);
    window->action(QStringLiteral("mnuSave"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kTextDoesNotFitMessage);
    EXPECT_FALSE(std::filesystem::exists(saved)) << "the save went on";
    EXPECT_EQ(group("Cows").SBW, 500.0f);
    EXPECT_TRUE(QTest::qWaitForWindowActive(edit, kLastGuardMs));
    QTest::qWait(5);
    ASSERT_TRUE(feeds.isEditing());
    EXPECT_EQ(Focused(), editor);
    EXPECT_EQ(dialogs.messages().size(), 1u) << "told once";
    EXPECT_EQ(text(edit->groupGrid(), 1, 6), "550");

    visitMainWindow(*edit);
    EXPECT_FALSE(feeds.isEditing());
    EXPECT_EQ(text(feeds, 1, 2), before);
    EXPECT_EQ(text(edit->groupGrid(), 1, 6), "550");
}

TEST_F(EditInputsTest, AnEntryLeftOpenAndRefusedIsDroppedOnComingBack)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    Grid& groups = edit->groupGrid();
    groups.setCurrentCell(1, 6);
    groups.setFocus();
    Type(QStringLiteral("2500"));
    Press(Qt::Key_Return);
    ASSERT_TRUE(groups.isEditing());
    visitMainWindow(*edit);
    EXPECT_FALSE(groups.isEditing());
    EXPECT_EQ(text(groups, 1, 6), "500");
    type(groups, 1, 6, QStringLiteral("510"));
    EXPECT_EQ(text(groups, 1, 6), "510");
}

// The edits are stored before the program's own question, and so saved
// with the simulation (here in the default simulation file); the window
// then closes with the program without a question of its own.
TEST_F(EditInputsTest, LeavingTheProgramClosesTheWindowWithoutItsQuestion)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    type(edit->groupGrid(), 1, 6, QStringLiteral("510"));
    dialogs.answerMessage(Answer::OK); // the program's own question before it ends
    dialogs.answerMessage(Answer::Yes);
    EXPECT_TRUE(window->close());
    gone();
    EXPECT_EQ(window->editInputsWindow(), nullptr);
    for (const std::string& title : messageTitles())
        EXPECT_NE(title, "Cancel Changes?");
    EXPECT_EQ(group("Cows").SBW, 510.0f);
    Simulation saved;
    ASSERT_TRUE(LoadSimulationFile(saved, DefaultSimulationFilePath(sim.AppDataFolder).string()).loaded);
    EXPECT_EQ(saved.AnimalGroupsCollection.at("Cows")->SBW, 510.0f);
}

TEST_F(EditInputsTest, InputsWhileTheModelessWindowIsOpenLeavesOneWindow)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    activate(*window);
    window->ToolbarButtonClick("Inputs");
    EXPECT_EQ(window->editInputsWindow(), edit);
    EXPECT_EQ(window->findChildren<EditInputsWindow*>().size(), 1);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_FALSE(edit->isModal());
}

TEST_F(EditInputsTest, TheToolbarOpensTheWindowModally)
{
    bool wasModal = false;
    AnswerModals({[&](QWidget* modal) {
        auto* edit = qobject_cast<EditInputsWindow*>(modal);
        ASSERT_NE(edit, nullptr);
        wasModal = edit->isModal();
        ASSERT_TRUE(ShowActive(*edit));
        type(edit->groupGrid(), 3, 6, QStringLiteral("333"));
        QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
    }});
    window->ToolbarButtonClick("Inputs");
    gone();
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(window->editInputsWindow(), nullptr);
    EXPECT_EQ(group("Steers").SBW, 333.0f);
    EXPECT_EQ(group("Heifers").TotalDMFed, 12.0f);
}

TEST_F(EditInputsTest, TheFontSizeQuestionWithBothAnswers)
{
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    type(edit->groupGrid(), 1, 6, QStringLiteral("520"));
    const int fourteen = edit->fontSizeList().findText(QStringLiteral("14"));
    // Cancel: nothing stored, the grids keep their size, the list the new one.
    dialogs.answerMessage(Answer::Cancel);
    edit->fontSizeList().setCurrentIndex(fourteen);
    emit edit->fontSizeList().activated(fourteen);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest question = dialogs.messages()[0];
    EXPECT_EQ(question.text,
              "Warning :  The simulation data must be updated before changing the font size.  Continue?");
    EXPECT_EQ(question.title, "Update Data");
    EXPECT_EQ(question.buttons, MessageButtons::OKCancel);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    EXPECT_EQ(edit->groupGrid().fontSize(), 10);
    EXPECT_EQ(edit->fontSizeList().currentText(), "14");
    EXPECT_EQ(group("Cows").SBW, 500.0f);
    // OK: both grids are stored and shown again at the new size; the model
    // does not run.
    dialogs.answerMessage(Answer::OK);
    emit edit->fontSizeList().activated(fourteen);
    EXPECT_EQ(edit->groupGrid().fontSize(), 14);
    EXPECT_EQ(edit->feedGrid().fontSize(), 14);
    EXPECT_EQ(group("Cows").SBW, 520.0f);
    EXPECT_EQ(group("Heifers").TotalDMFed, -1.0f);
    // Coming back keeps the size chosen.
    visitMainWindow(*edit);
    EXPECT_EQ(edit->groupGrid().fontSize(), 14);
    // A later Cancel closes the window; what the size change stored stays.
    dialogs.answerMessage(Answer::OK);
    QTest::mouseClick(&edit->cancelButton(), Qt::LeftButton);
    gone();
    EXPECT_EQ(group("Cows").SBW, 520.0f);
    EXPECT_EQ(group("Heifers").TotalDMFed, -1.0f);
}

// A font-size change stores the grids; the main window's screen then shows
// what was stored, so that taking its inputs later (on Return, or when the
// window comes back to the front) does not put back what it showed before.
TEST_F(EditInputsTest, WhatAFontSizeChangeStoredSurvivesTheMainWindowsScreen)
{
    group("Steers").Sex = "Steer";
    sim.CurrentGroupName = "Steers";
    groupsScreen->showsSex = true;
    window->MoveTo("Groups");
    for (const bool modeless : {true, false}) {
        SCOPED_TRACE(modeless ? "coming back" : "Return");
        group("Steers").Sex = "Steer";
        EditInputsWindow* edit = open();
        ASSERT_NE(edit, nullptr);
        choose(edit->groupGrid(), 3, 5, modeless ? QStringLiteral("Bull") : QStringLiteral("Heifer"));
        const int fourteen = edit->fontSizeList().findText(QStringLiteral("14"));
        dialogs.answerMessage(Answer::OK);
        edit->fontSizeList().setCurrentIndex(fourteen);
        emit edit->fontSizeList().activated(fourteen);
        const char* chosen = modeless ? "Bull" : "Heifer";
        EXPECT_EQ(group("Steers").Sex, chosen);
        if (modeless) {
            visitMainWindow(*edit);
            EXPECT_EQ(text(edit->groupGrid(), 3, 5), chosen);
            EXPECT_EQ(group("Steers").Sex, chosen);
            dialogs.answerMessage(Answer::OK);
            QTest::mouseClick(&edit->cancelButton(), Qt::LeftButton);
        } else {
            QTest::mouseClick(&edit->returnButton(), Qt::LeftButton);
        }
        gone();
        EXPECT_EQ(group("Steers").Sex, chosen);
        EXPECT_EQ(groupsScreen->shownSex, chosen);
    }
}

TEST_F(EditInputsTest, CancelAndClosingAskBeforeDroppingTheEdits)
{
    struct Case {
        const char* how;
        Answer answer;
        bool closes;
    } const cases[] = {
        {"cancel", Answer::Cancel, false}, {"cancel", Answer::OK, true},   {"close box", Answer::Cancel, false},
        {"close box", Answer::OK, true},   {"escape", Answer::Cancel, false}, {"escape", Answer::OK, true},
    };
    for (const Case& c : cases) {
        dialogs.asked.clear();
        EditInputsWindow* edit = open();
        ASSERT_NE(edit, nullptr);
        type(edit->groupGrid(), 1, 6, QStringLiteral("510"));
        dialogs.answerMessage(c.answer);
        const std::string how = c.how;
        if (how == "cancel")
            QTest::mouseClick(&edit->cancelButton(), Qt::LeftButton);
        else if (how == "close box")
            edit->close();
        else
            QTest::keyClick(edit, Qt::Key_Escape);
        gone();
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.how;
        EXPECT_EQ(dialogs.messages()[0].text, "Exit without saving changes?");
        EXPECT_EQ(dialogs.messages()[0].title, "Cancel Changes?");
        EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);
        EXPECT_EQ(dialogs.messages()[0].icon, MessageIcon::Question);
        EXPECT_EQ(window->editInputsWindow() == nullptr, c.closes) << c.how;
        EXPECT_EQ(group("Cows").SBW, 500.0f) << c.how;
        EXPECT_EQ(group("Heifers").TotalDMFed, -1.0f) << c.how;
        if (!c.closes) {
            EXPECT_EQ(text(edit->groupGrid(), 1, 6), "510") << c.how;
            dialogs.answerMessage(Answer::OK);
            edit->close();
            gone();
        }
    }
}

TEST_F(EditInputsTest, MoreThanSeventyFiveFeedsAreToldAtEachFillButNotAfterTheWindowsOwnQuestions)
{
    for (int i = 1; i <= 73; ++i)
        AddFeed(sim, MakeFeed("Feed " + std::to_string(i), 50));
    EditInputsWindow* edit = open();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->feedGrid().rows(), 76);
    EXPECT_EQ(asked("Memory Limitation"), 1);
    EXPECT_EQ(dialogs.messages()[0].text,
              "Unfortunately, due to memory limitations, only the first 75 feeds can be edited on this screen.");
    visitMainWindow(*edit);
    EXPECT_EQ(asked("Memory Limitation"), 2);
    // A question of the window's own, over it and closed again, fills
    // nothing: the window loses the front to a modal box and gets it back.
    const int told = asked("Memory Limitation");
    QDialog question(edit);
    question.setModal(true);
    question.setAttribute(Qt::WA_ShowWithoutActivating);
    question.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &question);
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(edit, &deactivate);
    question.hide();
    QApplication::sendEvent(edit, &activate);
    EXPECT_EQ(asked("Memory Limitation"), told);
    // Any other window taking the front fills the grids again on return.
    QApplication::sendEvent(edit, &deactivate);
    QApplication::sendEvent(edit, &activate);
    EXPECT_EQ(asked("Memory Limitation"), told + 1);
}

} // namespace
} // namespace zorv::testing
