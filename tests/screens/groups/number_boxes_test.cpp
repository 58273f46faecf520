// The numeric boxes of the Groups screen as widgets, made from the table:
// the units and range each box takes in each unit system, its own range
// message, its format and whole-number rule, and which boxes a fill empties.
#include "screens/groups/number_boxes.h"

#include "common/scripted_dialogs.h"
#include "number_box_cases.h"
#include "platform/numberbox/number_box.h"
#include "screens/groups/number_boxes_view.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace zorv::testing {
namespace {

class NumberBoxesTest : public ::testing::Test {
  protected:
    NumberBoxesTest()
    {
        for (const InputBox& spec : InputBoxes())
            boxes.make(spec.name, &parent);
    }

    ScriptedDialogs dialogs;
    QWidget parent;
    NumberBoxes boxes{dialogs};
};

TEST_F(NumberBoxesTest, UnitsRangesAndRangeMessagesInEachUnitSystem)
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

TEST_F(NumberBoxesTest, FormatsAndWholeNumbers)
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

TEST_F(NumberBoxesTest, ClearingKeepsTheScoreAndTheRelativeMilk)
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
