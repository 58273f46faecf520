// The Description tab through the main window: the controls of each animal
// type and the corrections showing writes, the animal-type change with OK
// and Cancel, and the weights on both bases in both unit systems.
#include "input_tabs_fixture.h"

#include "screens/groups/description_tab.h"

namespace zorv::testing {
namespace {

using DescriptionTabTest = InputTabsTest;

const char* const kCalvingBoxes[] = {"txtDaysPregnant",    "txtDaysSinceCalving", "txtLactationNumber",
                                     "txtCalvingInterval", "txtExpectedCBW",      "txtAgeAtFirstCalving"};

struct DescriptionTabCase {
    const char* group;
    QStringList sexes;
    QStringList breedTypes;
    float ageMaximum;
    bool calvingShown;
    bool calvingEnabled; // days since calving, lactation number
    const char* matureCaption;
};

TEST_F(DescriptionTabTest, EachAnimalTypeShowsItsListsAndFields)
{
    const DescriptionTabCase cases[] = {
        {"Holstein Cows", {"Cow"}, {"Beef x Dairy", "Dairy"}, 150, true, true, "Mature"},
        {"Dry Cows", {"Cow"}, {"Beef", "Beef x Dairy", "Dairy"}, 150, true, true, "Mature"},
        {"Holstein Heifers", {"Heifer"}, {"Beef", "Beef x Dairy", "Dairy"}, 30, true, false, "Mature"},
        {"Angus Steers", {"Bull", "Steer", "Heifer"}, {"Beef", "Beef x Dairy", "Dairy"}, 48, false, true,
         "Expected at 25% Body Fat"},
        {"Angus Cows", {"Cow"}, {"Beef", "Beef x Dairy"}, 150, true, true, "Mature"},
    };
    openFiveTypes(0);
    EXPECT_EQ(items("cboAnimalType"), (QStringList{"Lactating Beef Cow", "Growing/Finishing", "Lactating Dairy Cow",
                                                   "Dry Cow", "Replacement Heifer"}));
    for (const DescriptionTabCase& c : cases) {
        SCOPED_TRACE(c.group);
        screen().showItem(c.group);
        const AnimalGroupClass& g = group(c.group);
        EXPECT_EQ(list("cboAnimalType").currentText().toStdString(), g.AnimalType);
        EXPECT_EQ(items("cboSex"), c.sexes);
        EXPECT_EQ(list("cboSex").currentText().toStdString(), g.Sex);
        EXPECT_EQ(items("cboBreedType"), c.breedTypes);
        EXPECT_EQ(box("txtAge").maxValue(), c.ageMaximum);
        for (const char* name : kCalvingBoxes)
            EXPECT_EQ(shown(name), c.calvingShown) << name;
        EXPECT_EQ(shown("lblDaysPregnant"), c.calvingShown);
        EXPECT_EQ(enabled("txtDaysSinceCalving"), c.calvingEnabled);
        EXPECT_EQ(enabled("txtLactationNumber"), c.calvingEnabled);
        EXPECT_TRUE(enabled("txtCalvingInterval"));
        EXPECT_EQ(control<QLabel>("lblMatureWt").text(), QString::fromLatin1(c.matureCaption));
        EXPECT_EQ(text("txtAge").toStdString(), FormatValue(g.Age, "0.00", {}) + " months");
    }
}

TEST_F(DescriptionTabTest, ShowingAGroupWritesTheCorrectionsOfItsType)
{
    startWith("five_types_level2.zsim");
    group("Holstein Cows").BreedType = "Beef";
    group("Angus Steers").Sex = "Cow";
    group("Angus Steers").Age = 60;
    group("Holstein Heifers").LactationNumber = 2;
    sim.CurrentGroupName = "Holstein Cows";
    openGroups(0);
    EXPECT_EQ(list("cboBreedType").currentText(), QStringLiteral("Dairy"));
    EXPECT_EQ(group("Holstein Cows").BreedType, "Dairy");
    screen().showItem("Angus Steers");
    EXPECT_EQ(list("cboSex").currentText(), QStringLiteral("Heifer"));
    EXPECT_EQ(text("txtAge"), QStringLiteral("48.00 months"));
    EXPECT_EQ(group("Angus Steers").Sex, "Heifer");
    EXPECT_EQ(group("Angus Steers").Age, 48);
    screen().showItem("Holstein Heifers");
    EXPECT_EQ(text("txtLactationNumber"), QStringLiteral("0.0"));
    EXPECT_EQ(group("Holstein Heifers").LactationNumber, 0);
}

TEST_F(DescriptionTabTest, ANewAnimalTypeWithOKBringsItsDefaultsToAllFourTabs)
{
    openFiveTypes(0);
    const float ration = qty("Holstein Cows", "Corn Silage");
    typeInto(box("txtAge"), QStringLiteral("52"));
    dialogs.answerMessage(Answer::OK);
    choose("cboAnimalType", QStringLiteral("Replacement Heifer"));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest asked = dialogs.messages().front();
    EXPECT_EQ(asked.title, "Replace Current Settings?");
    EXPECT_EQ(asked.text, "Selecting a new Animal Type will replace your current settings with defaults based on "
                          "the type you select.\rDo you wish to continue?");
    EXPECT_EQ(asked.buttons, MessageButtons::OKCancel);
    EXPECT_EQ(asked.icon, MessageIcon::Question);
    const AnimalGroupClass& g = group("Holstein Cows");
    EXPECT_EQ(g.AnimalType, "Replacement Heifer");
    EXPECT_EQ(g.Age, 17); // the typed 52 is replaced
    EXPECT_EQ(qty("Holstein Cows", "Corn Silage"), ration);
    EXPECT_EQ(items("cboSex"), QStringList{"Heifer"});
    EXPECT_EQ(text("txtAge"), QStringLiteral("17.00 months"));
    EXPECT_EQ(box("txtAge").maxValue(), 30);
    EXPECT_EQ(text("txtBodyWeight"), QStringLiteral("500 kg"));
    EXPECT_EQ(text("txtDaysSinceCalving"), QStringLiteral("0 days"));
    EXPECT_EQ(text("txtLactationNumber"), QStringLiteral("0.0"));
    EXPECT_TRUE(shown("txtDaysSinceCalving"));
    EXPECT_FALSE(enabled("txtDaysSinceCalving"));
    // The other tabs show the heifer too.
    EXPECT_EQ(text("txtMilkProduction"), QStringLiteral("0.0 kg/d"));
    EXPECT_FALSE(enabled("cmdEstMilkProd"));
    EXPECT_EQ(text("txtWindSpeed"), QStringLiteral("1.6 kph"));
    // The model reads the full weight and the beef-scale score: they are
    // the heifer's (500 / 0.96 kg; CS5 3 is CS9 (3 - 1) x 2 + 1 = 5), not
    // the cow's 677 kg.
    EXPECT_FLOAT_EQ(g.FBW, 500 / 0.96f);
    EXPECT_EQ(g.CS5, 3);
    EXPECT_EQ(g.CS9, 5);
    EXPECT_EQ(text("txtCS"), QStringLiteral("3.00"));
    // Choosing the type it has asks nothing.
    choose("cboAnimalType", QStringLiteral("Replacement Heifer"));
    EXPECT_EQ(dialogs.messages().size(), 1u);
}

TEST_F(DescriptionTabTest, CancelLeavesTheGroupAndTheControlsAsTheyWere)
{
    openFiveTypes(0);
    const std::string before = group("Holstein Cows").AnimalType;
    typeInto(box("txtAge"), QStringLiteral("52"));
    dialogs.answerMessage(Answer::Cancel);
    choose("cboAnimalType", QStringLiteral("Growing/Finishing"));
    EXPECT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(group("Holstein Cows").AnimalType, before);
    EXPECT_EQ(list("cboAnimalType").currentText().toStdString(), before);
    EXPECT_EQ(items("cboSex"), QStringList{"Cow"});
    EXPECT_EQ(text("txtAge"), QStringLiteral("52.00 months")); // still typed
    storeTab();
    EXPECT_EQ(group("Holstein Cows").Age, 52);
}

// Holstein Cows: SBW 650 kg, FBW 677 kg in the file (650 / 0.96 =
// 677.08), MW 680 kg. English: 650 × 2.20462 = 1433.0 lb; full 677.08 ×
// 2.20462 = 1492.7 lb; mature 680 × 2.20462 = 1499.1 lb, full 1561.6 lb.
TEST_F(DescriptionTabTest, WeightsOnBothBasesInBothUnitSystemsAndWhatAnUnchangedStoreWrites)
{
    openFiveTypes(0);
    AnimalGroupClass& g = group("Holstein Cows");
    g.SBW = 650.3f; // a fraction the boxes do not show
    g.MW = 680.4f;
    g.FBW = 677.25f;
    screen().showItem("Dry Cows");
    screen().showItem("Holstein Cows");
    const struct {
        bool metric;
        bool full;
        const char* body;
        const char* mature;
    } cases[] = {
        {true, false, "650 kg", "680 kg"},
        {true, true, "677 kg", "709 kg"},
        {false, true, "1493 lb", "1563 lb"},
        {false, false, "1434 lb", "1500 lb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.metric ? "metric" : "English") + (c.full ? " FBW" : " SBW"));
        if (sim.Metric != c.metric)
            window->MoveTo("Units");
        if (option("optFBW").isChecked() != c.full)
            click(c.full ? "optFBW" : "optSBW");
        EXPECT_EQ(text("txtBodyWeight"), QString::fromLatin1(c.body));
        EXPECT_EQ(text("txtMW"), QString::fromLatin1(c.mature));
        storeTab();
        EXPECT_EQ(g.SBW, 650.3f);
        EXPECT_EQ(g.MW, 680.4f);
        EXPECT_EQ(g.FBW, static_cast<float>(650.3f / 0.96)); // follows SBW
    }
}

TEST_F(DescriptionTabTest, TypedWeightsAndTheBasisChoiceKeptAcrossGroups)
{
    openFiveTypes(0);
    AnimalGroupClass& g = group("Holstein Cows");
    // Typed on the full basis: 625 kg full is 600 kg shrunk.
    click("optFBW");
    typeInto(box("txtBodyWeight"), QStringLiteral("625"));
    storeTab();
    EXPECT_EQ(g.FBW, 625);
    EXPECT_EQ(g.SBW, 600);
    // The choice stays with the screen: another group shows full weights.
    screen().showItem("Dry Cows");
    EXPECT_TRUE(option("optFBW").isChecked());
    EXPECT_EQ(text("txtBodyWeight").toStdString(),
              FormatValue(group("Dry Cows").SBW / 0.96, "0", {}) + " kg");
    screen().showItem("Holstein Cows");
    // A typed weight switched to the other basis is converted as shown:
    // 601 kg full → 601 × 0.96 = 576.96 → 577 kg shrunk.
    typeInto(box("txtBodyWeight"), QStringLiteral("601"));
    click("optSBW");
    EXPECT_EQ(text("txtBodyWeight"), QStringLiteral("577 kg"));
    storeTab();
    EXPECT_EQ(g.SBW, 577);
    EXPECT_FLOAT_EQ(g.FBW, 577 / 0.96f);
    // English units: 1299 lb is 589.2172 kg.
    window->MoveTo("Units");
    typeInto(box("txtBodyWeight"), QStringLiteral("1299"));
    storeTab();
    EXPECT_FLOAT_EQ(g.SBW, 589.2172f);
}

TEST_F(DescriptionTabTest, StoringGrowingCattleKeepsNoPregnancy)
{
    startWith("five_types_level2.zsim");
    group("Angus Steers").DaysPregnant = 90;
    group("Angus Steers").CBW = 38;
    sim.CurrentGroupName = "Angus Steers";
    openGroups(0);
    EXPECT_FALSE(shown("txtDaysPregnant"));
    storeTab();
    EXPECT_EQ(group("Angus Steers").DaysPregnant, 0);
    EXPECT_EQ(group("Angus Steers").CBW, 0);
}

TEST_F(DescriptionTabTest, AStoreWhileTypingChecksTheBoxFirst)
{
    openFiveTypes(0);
    const float age = group("Holstein Cows").Age;
    // An age above the limit typed, then a save from the menu: the box
    // refuses it with its message and the group keeps its age; the weight
    // typed before it is stored.
    typeInto(box("txtBodyWeight"), QStringLiteral("610"));
    typeInto(box("txtAge"), QStringLiteral("200"));
    window->RetrieveCurrentInputs();
    EXPECT_TRUE(wasShown("Age must be between 0 and 150 months."));
    EXPECT_EQ(group("Holstein Cows").Age, age);
    EXPECT_EQ(group("Holstein Cows").SBW, 610);
}

// Once stored, a typed value stands for the group's again: a later store
// does not write it over what another window has put into the group since.
TEST_F(DescriptionTabTest, AStoredEntryIsNotWrittenAgain)
{
    openFiveTypes(0);
    typeInto(box("txtAge"), QStringLiteral("52"));
    window->RetrieveCurrentInputs();
    EXPECT_EQ(group("Holstein Cows").Age, 52);
    group("Holstein Cows").Age = 60; // as the Edit Inputs window may
    window->RetrieveCurrentInputs();
    EXPECT_EQ(group("Holstein Cows").Age, 60);
}

TEST_F(DescriptionTabTest, ScreenshotOfTheDescriptionTab)
{
    openFiveTypes(0);
    window->resize(1150, 720);
    saveScreenshot("groups_description_tab.png");
    EXPECT_TRUE(shown("txtDaysPregnant"));
}

} // namespace
} // namespace zorv::testing
