// The numeric box: its range message, both decimal notations, and what it
// shows after an entry is accepted or refused.
#include "platform/numberbox/number_box.h"

#include "common/scripted_dialogs.h"
#include "common/widget_test_support.h"

#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace zorv {
namespace {

using zorv::testing::ScriptedDialogs;

// The Total Intake box of the Ration tab beside another box to move to.
class NumberBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        box = new NumberBox(window.get());
        next = new QLineEdit(window.get());
        layout->addWidget(box);
        layout->addWidget(next);
        // Messages go to the scripted dialogs, which record each request, so the tests read them
        // from dialogs.messages() and no window ever opens.
        box->setDialogs(&dialogs);
        box->setUnits("kg/d");
        box->setMinValue(0);
        box->setMaxValue(150);
        box->setDecFormat("0.000");
        box->setTextBoxName("Observed DMI");
        box->setNatural(false);
        // The number is shown in "0.000" with the units after a space, as "12.345 kg/d". Refused
        // entries bring this text back.
        box->setNumber(12.345f, "0.000");
        // Recording the text when lostFocus fires shows whether the check and the restoring of the
        // text came before the signal.
        QObject::connect(box, &NumberBox::lostFocus, [this] { seenOnLeaving = box->text(); });
        // The window must be shown and active for setFocus and the simulated keys to reach the
        // box.
        ASSERT_TRUE(testing::ShowActive(*window));
    }

    // The user replaces the box's text and tabs away.
    void enter(const QString& typed)
    {
        box->setFocus();
        // Selecting everything first makes the typed characters replace the whole text, units
        // included. Tab then moves focus to the next box, and leaving the box runs the check.
        box->selectAll();
        QTest::keyClicks(box, typed);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // The window is the parent of both widgets, so destroying it deletes the box and the line
    // edit.
    std::unique_ptr<QWidget> window;
    NumberBox* box = nullptr;
    QLineEdit* next = nullptr;
    ScriptedDialogs dialogs;
    QString seenOnLeaving;
};

TEST_F(NumberBoxTest, AValueOutOfRangeIsReportedByNameAndTheEarlierTextComesBack)
{
    enter("150.5");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest message = dialogs.messages()[0];
    // The message is built from the box's name, its least and most values and its units.
    EXPECT_EQ(message.text, "Observed DMI must be between 0 and 150 kg/d.");
    EXPECT_EQ(message.title, "Out of Range");
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    EXPECT_EQ(message.buttons, MessageButtons::OK);
    EXPECT_EQ(box->text(), "12.345 kg/d");
    EXPECT_FLOAT_EQ(box->value(), 12.345f);
    EXPECT_EQ(seenOnLeaving, "12.345 kg/d") << "LostFocus comes after the check";
    // Focus still moves to the next box after the refusal.
    EXPECT_EQ(QApplication::focusWidget(), next);

    // Both bounds are allowed; an accepted number is shown in the box's format.
    enter("150");
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // An accepted entry is formatted with the box's own "0.000", not with whatever format the last
    // setNumber used.
    EXPECT_EQ(box->text(), "150.000 kg/d");
    EXPECT_FLOAT_EQ(box->value(), 150.0f);
    // -0.001 lies just under the least value 0, so it adds a second message and "150.000 kg/d"
    // stays.
    enter("-0.001");
    EXPECT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(box->text(), "150.000 kg/d");
}

TEST_F(NumberBoxTest, ItShowsAndReadsBothDecimalNotations)
{
    struct Case {
        bool decimalComma;
        const char* shown;
        const char* typed;
        const char* accepted;
    };
    const Case cases[] = {
        {false, "12.50 kg/d", "7.25", "7.250 kg/d"},
        {true, "12,50 kg/d", "7,25", "7,250 kg/d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.decimalComma ? "decimal comma" : "decimal point");
        box->setDecimalComma(c.decimalComma);
        // The "0.00" given here shapes only this display. The accepted entry below comes out in
        // the box's "0.000".
        box->setNumber(12.5f, "0.00");
        EXPECT_EQ(box->text(), c.shown);
        EXPECT_FLOAT_EQ(box->value(), 12.5f);
        enter(c.typed);
        EXPECT_EQ(box->text(), c.accepted);
        EXPECT_FLOAT_EQ(box->value(), 7.25f);
    }
    EXPECT_TRUE(dialogs.messages().empty());
    // With the option on, a point groups thousands, as the box shows them:
    // 1.500 is fifteen hundred; a point that groups nothing is a decimal
    // point the option takes too, and one after the decimal comma makes no
    // number.
    box->setText("1.500 kg/d");
    EXPECT_FLOAT_EQ(box->value(), 1500.0f);
    box->setText("3.5 kg/d");
    EXPECT_FLOAT_EQ(box->value(), 3.5f);
    box->setText("3,5.0 kg/d");
    // Text that makes no number leaves number() empty.
    EXPECT_FALSE(box->number().has_value());
    // The decimal comma option is still on from the last case, so this shows "12,50 kg/d".
    box->setNumber(12.5f, "0.00");
    enter("3,5.0");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, "Observed DMI must be a number.");
    EXPECT_EQ(box->text(), "12,50 kg/d");
}

TEST_F(NumberBoxTest, TextThatIsNoNumberOrNoWholeNumberIsRefused)
{
    // No least value is set, yet the range message names 0, so a new box starts at a least of 0.
    auto* days = new NumberBox(window.get());
    days->setDialogs(&dialogs);
    days->setUnits("days");
    days->setMaxValue(300);
    days->setTextBoxName("Days Pregnant");
    days->setText("120 days");
    EXPECT_TRUE(days->natural()) << "whole numbers only, unless a screen says otherwise";

    struct Case {
        const char* typed;
        const char* message; // empty: accepted
        const char* shown;
    };
    // "12.5" fails the whole-number test before any range check. Typing the units, as in "280
    // days", is also accepted. With no decimal format, "45" is shown as typed plus the units.
    const Case cases[] = {
        {"12.5", "Days Pregnant must be a whole number of 0 or more.", "120 days"},
        {"abc", "Days Pregnant must be a number.", "120 days"},
        {"", "Days Pregnant must be a number.", "120 days"},
        {"301", "Days Pregnant must be between 0 and 300 days.", "120 days"},
        {"45", "", "45 days"},
        {"280 days", "", "280 days"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clearing the recorded requests lets each case count only its own messages.
        dialogs.asked.clear();
        days->setFocus();
        days->selectAll();
        // Delete empties the selected text, so the "" case leaves the box truly empty before
        // Return.
        QTest::keyClick(days, Qt::Key_Delete);
        QTest::keyClicks(days, c.typed);
        QTest::keyClick(days, Qt::Key_Return); // Enter checks without leaving
        // An empty expected message marks an entry that must be accepted.
        if (*c.message == '\0') {
            EXPECT_TRUE(dialogs.messages().empty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            EXPECT_EQ(dialogs.messages()[0].text, c.message);
        }
        EXPECT_EQ(days->text(), c.shown);
    }
}

// A number that is not whole is refused with the whole numbers the box
// takes: "0 or more" while its least value is 0, else its range, worded as
// its range message words it.
TEST_F(NumberBoxTest, TheWholeNumberMessageGivesTheRangeFromTheLeastValue)
{
    struct Case {
        const char* what;
        float min;
        float max;
        const char* units;
        const char* typed;
        const char* message;
    };
    // With the float maximum as the most value, the messages leave out an upper bound.
    constexpr float kNoMost = std::numeric_limits<float>::max();
    // -2 and -1 are whole but negative, and both get the whole-number wording. 0 under a least of
    // 1 is whole and not negative, and gets the plain range message instead.
    const Case cases[] = {
        {"least 0, a most", 0, 300, "days", "12.5", "Count must be a whole number of 0 or more."},
        {"least 0, no most", 0, kNoMost, "", "-2", "Count must be a whole number of 0 or more."},
        {"least below 0", -5, 5, "", "1.5", "Count must be a whole number of 0 or more."},
        {"least 1, a most", 1, 365, "", "1.5", "Count must be a whole number between 1 and 365."},
        {"least 1, a most, units", 1, 300, "days", "0.5", "Count must be a whole number between 1 and 300 days."},
        {"least 1, a most, below it", 1, 365, "", "-1", "Count must be a whole number between 1 and 365."},
        {"least 2, no most", 2, kNoMost, "head", "2.5", "Count must be a whole number of 2 head or more."},
        {"least 1, a most, whole but out of range", 1, 365, "", "0", "Count must be between 1 and 365."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a fresh box so no setting carries over, and the box is deleted at the end
        // of the case.
        auto* count = new NumberBox(window.get());
        count->setDialogs(&dialogs);
        count->setTextBoxName("Count");
        count->setUnits(c.units);
        count->setMinValue(c.min);
        count->setMaxValue(c.max);
        // This text, written by the program, is what a refused entry restores.
        count->setText("3");
        dialogs.asked.clear();
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, c.typed);
        // check() runs the same test as leaving the box, returns false on refusal and leaves focus
        // where it is.
        EXPECT_FALSE(count->check());
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages()[0].text, c.message);
        EXPECT_EQ(count->text(), "3");
        delete count;
    }
}

// The bounds the message names are taken, also where they have no exact
// binary form (0.3 and 0.6 as the box keeps them, single precision, lie a
// hair above and below the typed 0.3 and 0.6); the numbers beyond them are
// refused.
TEST_F(NumberBoxTest, TheBoundsItNamesAreTaken)
{
    struct Case {
        const char* typed;
        bool taken;
    };
    const Case cases[] = {{"0.3", true}, {"0.6", true},   {"0.45", true}, {"0.29", false},
                          {"0.61", false}, {"0.2999", false}, {"0.6001", false}};
    auto* coefficient = new NumberBox(window.get());
    coefficient->setDialogs(&dialogs);
    coefficient->setTextBoxName("Microbial Yield Coefficient for FC");
    coefficient->setNatural(false);
    coefficient->setDecFormat("0.00");
    coefficient->setMinValue(0.3f);
    // 0.2999 and 0.6001 lie just outside the bounds, so whatever lets the named bounds through
    // must still refuse numbers 1e-4 beyond them.
    coefficient->setMaxValue(0.6f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts again from an in-range text, so one case's result never becomes the
        // next one's earlier text.
        coefficient->setText("0.40");
        dialogs.asked.clear();
        coefficient->setFocus();
        coefficient->selectAll();
        QTest::keyClicks(coefficient, c.typed);
        EXPECT_EQ(coefficient->check(), c.taken);
        if (c.taken) {
            EXPECT_TRUE(dialogs.messages().empty());
        } else {
            ASSERT_EQ(dialogs.messages().size(), 1u);
            // The bounds appear as 0.3 and 0.6, not with the single-precision error they carry.
            EXPECT_EQ(dialogs.messages()[0].text, "Microbial Yield Coefficient for FC must be between 0.3 and 0.6.");
        }
    }
    delete coefficient;
}

TEST_F(NumberBoxTest, TextTheProgramWroteIsNotCheckedWhenTheUserChangesNothing)
{
    box->setText("200.000 kg/d"); // beyond the range, but not the user's entry
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_TRUE(dialogs.messages().empty());
    // The value is read from the text even above the most value, because no check ran.
    EXPECT_EQ(box->text(), "200.000 kg/d");
    EXPECT_FLOAT_EQ(box->value(), 200.0f);
}

TEST_F(NumberBoxTest, AFixedSuffixWrittenByTheScreenStaysAfterAnEntry)
{
    box->setUnits(QString());
    box->setDecFormat("0.0");
    box->setMaxValue(100);
    // No units are set, so " (%)" is a suffix written by the screen. The entry keeps it and is
    // shown in "0.0".
    box->setText("50.0 (%)");
    enter("60");
    EXPECT_EQ(box->text(), "60.0 (%)");
    box->setDecFormat(QString());
    // With no decimal format, the number is written as typed, and the suffix keeps its two spaces
    // exactly.
    box->setText("12  per day");
    enter("14");
    EXPECT_EQ(box->text(), "14  per day");
}

TEST_F(NumberBoxTest, EscapePutsBackTheTextBeforeTheTyping)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "99");
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(box->text(), "12.345 kg/d");
    QTest::keyClick(box, Qt::Key_Tab);
    // After Escape the text matches what the program wrote, so leaving the box raises no message,
    // as with unedited program text.
    EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(NumberBoxTest, FocusComingBackFromAnotherWindowRaisesNothing)
{
    next->setFocus(Qt::TabFocusReason);
    int got = 0;
    int lost = 0;
    QObject::connect(box, &NumberBox::gotFocus, [&] { ++got; });
    QObject::connect(box, &NumberBox::lostFocus, [&] { ++lost; });
    box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(got, 1);
    // Sending the events directly stands for the window losing and regaining activation. Focus
    // changes for that reason emit neither gotFocus nor lostFocus, while a tab-reason change still
    // does.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &out);
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(box, &in);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(lost, 0);
    next->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
}

} // namespace
} // namespace zorv
