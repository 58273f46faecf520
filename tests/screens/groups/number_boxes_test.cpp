// Every numeric box of the Groups screen: its units and range in each unit
// system, its own range message, its format and whole-number rule.
#include "screens/groups/number_boxes_view.h"

#include "common/scripted_dialogs.h"
#include "core/program_error.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace zorv::testing {
namespace {

struct BoxCase {
    const char* name;
    const char* metricUnits;
    const char* englishUnits;
    const char* typed;          // a value outside the range
    const char* metricMessage;  // what the box says of it
    const char* englishMessage;
};

// One row per box, in the table's order.
const BoxCase kBoxes[] = {
    {"txtBodyWeight", "kg", "lb", "5000", "Body Weight must be between 1 and 1500 kg.",
     "Body Weight must be between 2.20462 and 3306.93 lb."},
    {"txtMW", "kg", "lb", "5000", "Mature Weight must be between 0 and 1500 kg.",
     "Mature Weight must be between 0 and 3306.93 lb."},
    {"txtAge", "months", "months", "151", "Age must be between 0 and 150 months.",
     "Age must be between 0 and 150 months."},
    {"txtDaysPregnant", "days", "days", "301", "Days Pregnant must be between 0 and 300 days.",
     "Days Pregnant must be between 0 and 300 days."},
    {"txtDaysSinceCalving", "days", "days", "801", "Days Since Calving must be between 0 and 800 days.",
     "Days Since Calving must be between 0 and 800 days."},
    {"txtLactationNumber", "", "", "11", "Lactation Number must be between 0 and 10.",
     "Lactation Number must be between 0 and 10."},
    {"txtCalvingInterval", "months", "months", "-1", "Calving Interval cannot be less than 0 months.",
     "Calving Interval cannot be less than 0 months."},
    {"txtExpectedCBW", "kg", "lb", "300", "Expected Calf Birth Weight must be between 0 and 100 kg.",
     "Expected Calf Birth Weight must be between 0 and 220.46 lb."},
    {"txtAgeAtFirstCalving", "months", "months", "-1", "Age At First Calving cannot be less than 0 months.",
     "Age At First Calving cannot be less than 0 months."},
    {"txtMilkProduction", "kg/d", "lb/d", "331", "Milk Production must be between 0 and 150 kg/d.",
     "Milk Production must be between 0 and 330 lb/d."},
    {"txtRelativeMilkProduction", "", "", "0", "Milk Production must be between 1 and 9.",
     "Milk Production must be between 1 and 9."},
    {"txtMilkFat", "(%)", "(%)", "-1", "Milk Fat cannot be less than 0 (%).", "Milk Fat cannot be less than 0 (%)."},
    {"txtMilkProtein", "(%)", "(%)", "-1", "Milk Protein cannot be less than 0 (%).",
     "Milk Protein cannot be less than 0 (%)."},
    {"txtMilkPrice", "$/L", "$/cwt", "300", "Milk Price must be between 0 and 5 $/L.",
     "Milk Price must be between 0 and 226.8 $/cwt."},
    {"txtRollingHerdAverage", "kg/yr", "lb/yr", "600000", "Rolling Herd Average must be between 0 and 250000 kg/yr.",
     "Rolling Herd Average must be between 0 and 551155.7 lb/yr."},
    {"txtCS", "", "", "10", "Condition Score must be between 1 and 9.", "Condition Score must be between 1 and 9."},
    {"txtWindSpeed", "kph", "mph", "51", "Wind Speed must be between 0 and 50 kph.",
     "Wind Speed must be between 0 and 31.07 mph."},
    {"txtPrevTemp", "\u00B0C", "\u00B0F", "105", "Previous Temperature must be between -30 and 40 \u00B0C.",
     "Previous Temperature must be between -22 and 104 \u00B0F."},
    {"txtPrevRH", "", "", "-1", "Previous Relative Humidity cannot be less than 0.",
     "Previous Relative Humidity cannot be less than 0."},
    {"txtTemp", "\u00B0C", "\u00B0F", "105", "Current Temperature must be between -30 and 40 \u00B0C.",
     "Current Temperature must be between -22 and 104 \u00B0F."},
    {"txtRH", "", "", "-1", "Current Relative Humidity cannot be less than 0.",
     "Current Relative Humidity cannot be less than 0."},
    {"txtHoursOfSunlight", "", "", "19", "Hours Exposed to Sunlight must be between 0 and 18.",
     "Hours Exposed to Sunlight must be between 0 and 18."},
    {"txtHairDepth", "cm", "in", "101", "Hair Depth must be between 0 and 100 cm.",
     "Hair Depth must be between 0 and 39.37 in."},
    {"txtMudDepth", "cm", "in", "101", "Mud Depth must be between 0 and 100 cm.",
     "Mud Depth must be between 0 and 39.37 in."},
    {"txtMinNightTemp", "\u00B0C", "\u00B0F", "105", "Minimum Night Temperature must be between -30 and 40 \u00B0C.",
     "Minimum Night Temperature must be between -22 and 104 \u00B0F."},
    {"txtTimeStanding", "", "", "25", "Time Spent Standing must be between 0 and 24.",
     "Time Spent Standing must be between 0 and 24."},
    {"txtBodyPositionChanges", "", "", "-1", "Number of Body Position Changes cannot be less than 0.",
     "Number of Body Position Changes cannot be less than 0."},
    {"txtFlatDistance", "m", "ft", "20000", "Flat Distance Walked must be between 0 and 5000 m.",
     "Flat Distance Walked must be between 0 and 16405 ft."},
    {"txtSlopedDistance", "m", "ft", "20000", "Sloped Distance Walked must be between 0 and 5000 m.",
     "Sloped Distance Walked must be between 0 and 16405 ft."},
    {"txtPredIntake", "kg/d", "lb/d", "331", "Observed DMI must be between 0 and 150 kg/d.",
     "Observed DMI must be between 0 and 330.69 lb/d."},
};

class InputBoxesTest : public ::testing::Test {
  protected:
    InputBoxesTest()
    {
        for (const InputBox& spec : InputBoxes())
            boxes.make(spec.name, &parent);
    }

    ScriptedDialogs dialogs;
    QWidget parent;
    NumberBoxes boxes{dialogs};
};

TEST_F(InputBoxesTest, EveryBoxIsListedOnce)
{
    ASSERT_EQ(InputBoxes().size(), std::size(kBoxes));
    std::set<std::string> names;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        EXPECT_EQ(std::string(InputBoxes()[i].name), kBoxes[i].name);
        names.insert(kBoxes[i].name);
    }
    EXPECT_EQ(names.size(), std::size(kBoxes));
    EXPECT_THROW(FindInputBox("txtNoSuchBox"), ProgramError);
}

TEST_F(InputBoxesTest, UnitsRangesAndRangeMessagesInEachUnitSystem)
{
    for (bool metric : {true, false}) {
        boxes.setInputUnits(metric);
        for (const BoxCase& c : kBoxes) {
            SCOPED_TRACE(std::string(c.name) + (metric ? " metric" : " English"));
            NumberBox* box = boxes.box(c.name);
            EXPECT_EQ(box->units().toStdString(), metric ? c.metricUnits : c.englishUnits);
            box->setText(QString());
            QTest::keyClicks(box, QString::fromLatin1(c.typed)); // as the user types
            const std::size_t asked = dialogs.messages().size();
            EXPECT_FALSE(box->check());
            ASSERT_EQ(dialogs.messages().size(), asked + 1);
            EXPECT_EQ(dialogs.messages().back().text, metric ? c.metricMessage : c.englishMessage);
            EXPECT_EQ(box->text(), QString()); // the text before comes back
        }
    }
}

TEST_F(InputBoxesTest, FormatsAndWholeNumbers)
{
    // Whole numbers only: the five boxes the screen leaves at the default.
    const std::set<std::string> natural = {"txtDaysPregnant", "txtDaysSinceCalving", "txtTimeStanding",
                                           "txtFlatDistance", "txtSlopedDistance"};
    for (const InputBox& spec : InputBoxes())
        EXPECT_EQ(boxes.box(spec.name)->natural(), natural.count(spec.name) == 1) << spec.name;
    EXPECT_EQ(boxes.box("txtMilkPrice")->decFormat(), QStringLiteral("0.0000"));
    EXPECT_EQ(boxes.box("txtPredIntake")->decFormat(), QStringLiteral("0.000"));
    EXPECT_EQ(boxes.box("txtBodyWeight")->decFormat(), QString());
    // An accepted entry is shown in the box's format.
    NumberBox* age = boxes.box("txtAge");
    age->setText(QString());
    QTest::keyClicks(age, QStringLiteral("17.5"));
    EXPECT_TRUE(age->check());
    EXPECT_EQ(age->text(), QStringLiteral("17.50 months"));
    NumberBox* days = boxes.box("txtDaysPregnant");
    days->setText(QString());
    QTest::keyClicks(days, QStringLiteral("12.5"));
    EXPECT_FALSE(days->check());
    EXPECT_EQ(dialogs.messages().back().text, "Days Pregnant must be a whole number of 0 or more.");
}

TEST_F(InputBoxesTest, ClearingKeepsTheScoreAndTheRelativeMilk)
{
    for (const InputBox& spec : InputBoxes())
        boxes.box(spec.name)->setText(QStringLiteral("7"));
    boxes.clearInputs();
    for (const InputBox& spec : InputBoxes()) {
        const bool kept = std::string(spec.name) == "txtCS" || std::string(spec.name) == "txtRelativeMilkProduction";
        EXPECT_EQ(boxes.box(spec.name)->text(), kept ? QStringLiteral("7") : QString()) << spec.name;
    }
}

} // namespace
} // namespace zorv::testing
