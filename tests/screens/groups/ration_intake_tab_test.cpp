// Total Intake and the intake scalar through the main window: typing,
// entering and leaving Total Intake, "Set to 100%", the scalar's list and
// keys, "Reset", and "Estimate" on both bases.
#include "ration_tab_fixture.h"

#include "screens/groups/ration_intake_controls.h"
#include "screens/groups/ration_intake_view.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace zorv::testing {
namespace {

class RationIntakeTabTest : public RationTabFixture {
  protected:
    NumberBox& totalIntake() const { return box("txtPredIntake"); }
    QComboBox& scalar() const { return ration().intakeScalar(); }
    QLineEdit& scalarText() const { return *scalar().lineEdit(); }
    // Leaves the box the user typed into (for the grid).
    void leaveBox() { grid().setFocus(Qt::MouseFocusReason); }
    void chooseScalar(const QString& entry)
    {
        const int index = scalar().findText(entry);
        ASSERT_GE(index, 0);
        scalar().setCurrentIndex(index);
        emit scalar().activated(index);
    }
    // Keys typed into the scalar's box, each to the widget with the focus.
    void typeScalar(const QString& keys)
    {
        scalar().setFocus(Qt::MouseFocusReason);
        Type(keys);
    }
    QString share(int row) const { return grid().text(row, 2); }
};

TEST_F(RationIntakeTabTest, ANewTotalIntakeScalesTheRationAndRunsTheModel)
{
    openRation();
    const auto before = cowsRation();
    typeInto(totalIntake(), QStringLiteral("43"));
    leaveBox();
    EXPECT_EQ(totalIntake().text(), QStringLiteral("43.000 kg/d"));
    const auto after = cowsRation();
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_FLOAT_EQ(after[i], before[i] * 2) << i; // 43 / 21.5
    EXPECT_EQ(grid().text(1, 1), QStringLiteral("16.000"));
    EXPECT_EQ(grid().text(4, 1), QStringLiteral("9.000"));
    EXPECT_EQ(share(1), QStringLiteral("37.21 %")); // the shares stay
    EXPECT_EQ(group("Cows").PredIntake, 43);
    EXPECT_FLOAT_EQ(group("Cows").ActualDMI, 43); // the model ran on it
}

TEST_F(RationIntakeTabTest, EnteringAndLeavingTotalIntakeChangesNothing)
{
    openRation();
    group("Cows").QtyFed.at(kCorn) = 5.0004f; // a fraction the grid does not show
    group("Cows").QtyFed.at(kSoy) = 0.0004f;
    window->SetUpCurrentScreen();
    const auto before = cowsRation();
    for (int visit = 0; visit < 3; ++visit) {
        totalIntake().setFocus(Qt::MouseFocusReason);
        leaveBox();
    }
    EXPECT_EQ(totalIntake().text(), QStringLiteral("19.700 kg/d"));
    typeInto(totalIntake(), QStringLiteral("19.7")); // the same number typed
    leaveBox();
    EXPECT_EQ(cowsRation(), before);
}

TEST_F(RationIntakeTabTest, ZeroGivesNoSharesAndEnteringAgainFillsIt)
{
    openRation();
    const auto before = cowsRation();
    typeInto(totalIntake(), QStringLiteral("0"));
    leaveBox();
    EXPECT_EQ(share(1), QStringLiteral("N/A"));
    EXPECT_EQ(grid().text(6, 2), QStringLiteral("N/A"));
    EXPECT_EQ(group("Cows").PredIntake, 0);
    EXPECT_EQ(cowsRation(), before);
    totalIntake().setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(totalIntake().text(), QStringLiteral("21.500 kg/d"));
    EXPECT_EQ(share(1), QStringLiteral("37.2 %"));
    EXPECT_EQ(grid().text(6, 2), QStringLiteral("100%"));
    leaveBox();
    EXPECT_EQ(cowsRation(), before);
}

TEST_F(RationIntakeTabTest, SetTo100MakesTheRationTheTotal)
{
    openRation();
    typeIntoCell(1, 1, QStringLiteral("10")); // 23.5 kg now, Total Intake 21.5
    EXPECT_EQ(grid().text(6, 2), QStringLiteral("109.3%"));
    const auto before = cowsRation();
    ration().intake().setTo100Button().click();
    EXPECT_EQ(totalIntake().text(), QStringLiteral("23.500 kg/d"));
    EXPECT_EQ(share(1), QStringLiteral("42.55 %")); // 10 / 23.5
    EXPECT_EQ(grid().text(6, 1), QStringLiteral("23.500"));
    EXPECT_EQ(grid().text(6, 2), QStringLiteral("100%"));
    EXPECT_EQ(cowsRation(), before);
    EXPECT_EQ(group("Cows").IntakeScalar, 1);
}

TEST_F(RationIntakeTabTest, TheScalarFromItsListAndFromTheKeyboard)
{
    openRation();
    const auto base = cowsRation();
    ASSERT_EQ(scalar().count(), 57);
    chooseScalar(QStringLiteral("120%"));
    EXPECT_FLOAT_EQ(group("Cows").IntakeScalar, 1.2f);
    EXPECT_EQ(scalar().currentText(), QStringLiteral("120%"));
    EXPECT_EQ(totalIntake().text(), QStringLiteral("25.800 kg/d"));
    const auto at120 = cowsRation();
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_FLOAT_EQ(at120[i], base[i] * 1.2f);
    // Typed: the first key empties "120%"; a letter is dropped; Esc shows
    // the scalar in force; Enter applies.
    typeScalar(QStringLiteral("15"));
    EXPECT_EQ(scalarText().text(), QStringLiteral("15"));
    typeScalar(QStringLiteral("x"));
    EXPECT_EQ(scalarText().text(), QStringLiteral("15"));
    Press(Qt::Key_Escape);
    EXPECT_EQ(scalarText().text(), QStringLiteral("120"));
    typeScalar(QStringLiteral("0"));
    EXPECT_EQ(scalarText().text(), QStringLiteral("1200"));
    scalarText().setText(QStringLiteral("150"));
    Press(Qt::Key_Return);
    EXPECT_FLOAT_EQ(group("Cows").IntakeScalar, 1.5f);
    const auto at150 = cowsRation();
    for (std::size_t i = 0; i < base.size(); ++i)
        EXPECT_NEAR(at150[i], base[i] * 1.5f, 1e-5f) << i; // 120 % undone first
    EXPECT_EQ(scalarText().text(), QStringLiteral("150%"));
    // Leaving the box shows the scalar in force.
    typeScalar(QStringLiteral("9"));
    leaveBox();
    EXPECT_EQ(scalarText().text(), QStringLiteral("150%"));
    // "Reset": this ration is the new base.
    ration().intake().resetScalarButton().click();
    EXPECT_EQ(group("Cows").IntakeScalar, 1);
    EXPECT_EQ(scalarText().text(), QStringLiteral("100%"));
    chooseScalar(QStringLiteral("100%"));
    EXPECT_EQ(cowsRation(), at150);
}

TEST_F(RationIntakeTabTest, AScalarOf0OrNoNumberIsRefusedAndNothingChanges)
{
    openRation();
    chooseScalar(QStringLiteral("120%"));
    const auto before = cowsRation();
    typeScalar(QStringLiteral("0"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(wasShown(kScalarZeroText));
    EXPECT_EQ(dialogs.messages().back().title, "Intake Scalar");
    typeScalar(QStringLiteral("1.2.3"));
    Press(Qt::Key_Return);
    EXPECT_TRUE(wasShown(kScalarNotANumberText));
    EXPECT_EQ(cowsRation(), before);
    EXPECT_FLOAT_EQ(group("Cows").IntakeScalar, 1.2f);
    EXPECT_EQ(scalarText().text(), QStringLiteral("120%"));
    // Enter on an emptied box: read as 100 %, the 120 % is undone.
    typeScalar(QString());
    Press(Qt::Key_Backspace);
    EXPECT_EQ(scalarText().text(), QString());
    Press(Qt::Key_Return);
    EXPECT_EQ(group("Cows").IntakeScalar, 1);
    EXPECT_NEAR(qty("Cows", kSilage), 8, 1e-5);
}

// The basis in force each time the screen writes Total Intake or the
// scalar's text during a command.
struct BasisWatch {
    BasisWatch(const Simulation& sim, QLineEdit& total, QComboBox& scalar)
    {
        const auto note = [this, &sim] { seen.push_back(sim.DryMatterBasis); };
        QObject::connect(&total, &QLineEdit::textChanged, &context, note);
        QObject::connect(&scalar, &QComboBox::editTextChanged, &context, note);
    }
    QObject context;
    std::vector<bool> seen;
};

TEST_F(RationIntakeTabTest, EstimateOnTheDryMatterBasis)
{
    openRation();
    chooseScalar(QStringLiteral("120%"));
    BasisWatch watch(sim, totalIntake(), scalar());
    ration().intake().estimateButton().click();
    const AnimalGroupClass& cows = group("Cows");
    ASSERT_GT(cows.PredDMI, 0);
    EXPECT_NEAR(StoredRationTotal(sim, cows), cows.PredDMI, 1e-3);
    EXPECT_EQ(totalIntake().text().toStdString(), FormatValue(cows.PredDMI, "0.000", {}) + " kg/d");
    EXPECT_EQ(cows.IntakeScalar, 1);
    EXPECT_EQ(scalarText().text(), QStringLiteral("100%"));
    EXPECT_EQ(share(1), QStringLiteral("37.21 %"));
    ASSERT_FALSE(watch.seen.empty());
    for (bool basis : watch.seen)
        EXPECT_TRUE(basis);
}

TEST_F(RationIntakeTabTest, EstimateOnTheAsFedBasisNeverLeavesIt)
{
    openRation();
    dialogs.answerMessage(Answer::OK); // the basis switch's warning
    window->MoveTo("Basis");
    ASSERT_FALSE(sim.DryMatterBasis);
    BasisWatch watch(sim, totalIntake(), scalar());
    ration().intake().estimateButton().click();
    EXPECT_FALSE(sim.DryMatterBasis);
    ASSERT_FALSE(watch.seen.empty());
    for (bool basis : watch.seen)
        EXPECT_FALSE(basis);
    const AnimalGroupClass& cows = group("Cows");
    // The ration's dry matter meets the estimate; the tab shows it as fed,
    // Total Intake its as-fed sum.
    EXPECT_NEAR(StoredRationTotal(sim, cows), cows.PredDMI, 1e-3);
    EXPECT_EQ(ration().basisLabel().text(), QStringLiteral("Ration List (As-Fed Basis)"));
    EXPECT_EQ(totalIntake().text(), grid().text(6, 1) + QStringLiteral(" kg/d"));
    EXPECT_EQ(scalarText().text(), QStringLiteral("100%"));
}

TEST_F(RationIntakeTabTest, AStoreWhileTypingTotalIntakeAppliesIt)
{
    openRation();
    const auto before = cowsRation();
    typeInto(totalIntake(), QStringLiteral("43"));
    window->RetrieveCurrentInputs(); // a save from the menu
    EXPECT_FLOAT_EQ(qty("Cows", kSilage), before[0] * 2);
    leaveBox(); // nothing more
    EXPECT_FLOAT_EQ(qty("Cows", kSilage), before[0] * 2);
}

TEST_F(RationIntakeTabTest, TabRunsAlongEachRowOfTheIntakeControls)
{
    openRation();
    totalIntake().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(totalIntake().hasFocus());
    // The scalar's text box takes the focus for its list.
    const auto focusName = [] {
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && focus->objectName().isEmpty() && focus->parentWidget() != nullptr)
            focus = focus->parentWidget();
        return focus == nullptr ? std::string() : focus->objectName().toStdString();
    };
    for (const char* next : {"cmdEstIntake", "cmdResetIntake", "cboIntakeScalar", "cmdResetScalar"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focusName(), next);
    }
}

} // namespace
} // namespace zorv::testing
