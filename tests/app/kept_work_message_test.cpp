// Where the copy kept as the work changes cannot be kept in "Ended
// Sessions" (here a plain file: "is not a folder"), the keeper tells the
// user once. It never opens its message over a command's dialog, nor takes
// a key typed for a cell being edited or for any other control holding text
// being typed: the message waits until nothing is open and nothing is being
// typed, and comes then, with no input after.
//
// The herd is kept_work_fixture.h's, started on after an earlier run, with
// "Ended Sessions" a plain file; the keeper is fired by hand at the moment
// the test means.
#include "app/kept_work_fixture.h"
#include "screens/groups/ration_sheet_view.h"
#include "screens/groups/ration_tab.h"
#include "screens/reports/reports_screen.h"
#include "shell/report_output.h"
#include "shell/settings_store.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace zorv::testing::kept_work {
namespace {

class KeptMessageTest : public KeptWorkTest {
  public:
    void SetUp() override
    {
        start(false);
        window->EndWithoutQuestions();
        window.reset();
        std::filesystem::remove_all(keptFolder());
        QFile blocker(QString::fromStdString(keptFolder()));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        ASSERT_NO_FATAL_FAILURE(startOn(herdFile, false));
        // The keeper fires when the test says.
        window->keeper().setPause(std::chrono::hours(1));
    }
    // The reason ends the message's first sentence, with its full stop.
    bool toldWhy() const { return told(NotAFolderText(keptFolder()) + ".\r\n\r\n"); }
    void keeperFires() { window->keptWork().keep(KeptWork::Moment::AsItChanges); }
};

// 7 typed in Number In Group, then Create Animal Group: with its dialog
// open the keeper fires, and nothing is told over it. The dialog closed,
// the message comes.
TEST_F(KeptMessageTest, NotOverACommandsDialog)
{
    countTyped("7");
    window->MoveTo("Parameters");
    bool toldOverTheDialog = true;
    QTimer::singleShot(0, window.get(), [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog";
        keeperFires();
        toldOverTheDialog = toldWhy();
        window->keeper().setPause(std::chrono::milliseconds(20));
        dialog->reject();
    });
    window->shownScreen()->findChild<QPushButton*>(QStringLiteral("cmdCreateAnimalGroup"))->click();
    EXPECT_FALSE(toldOverTheDialog) << "told over the dialog";
    EXPECT_TRUE(QTest::qWaitFor([this] { return toldWhy(); }, kLastGuardMs)) << "never told";
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{"7"});
}

// Another part's message for the user (the settings store's, where the
// settings cannot be kept) waits as the keeper's own does: given while a
// command's dialog is open, it is not told over it, and comes once the
// dialog has closed and the user pauses, once.
TEST_F(KeptWorkTest, AnotherMessageWaitsAsTheKeepersDoes)
{
    start(false);
    window->keeper().setPause(std::chrono::hours(1));
    window->MoveTo("Parameters");
    const std::string text = CannotKeepSettingsText("ZORV.conf", "it is not a file");
    bool toldOverTheDialog = true;
    QTimer::singleShot(0, window.get(), [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no dialog";
        window->keptWork().tellWhenFree(text, kSettingsStoreTitle);
        toldOverTheDialog = told(text);
        dialog->reject();
    });
    window->shownScreen()->findChild<QPushButton*>(QStringLiteral("cmdCreateAnimalGroup"))->click();
    EXPECT_FALSE(toldOverTheDialog) << "told over the dialog";
    window->keptWork().keep(KeptWork::Moment::AsItChanges);
    window->keptWork().keep(KeptWork::Moment::AsItChanges);
    EXPECT_EQ(std::ranges::count(messageTexts(), text), 1);
}

// 2.5 typed into a Ration cell, no Enter; the keeper fires; then 5 and
// Return: the cell takes 2.55, the keys reaching it, and only then is the
// user told.
TEST_F(KeptMessageTest, NotOverACellBeingTyped)
{
    countTyped("7");
    window->MoveTo("Groups");
    dynamic_cast<Screen&>(*window->shownScreen()).selectTab(kGroupsRationTab);
    QTest::qWait(0);
    Grid& grid = window->shownScreen()->findChild<RationTab*>()->grid();
    grid.setFocus();
    grid.setCurrentCell(1, kRationQuantityColumn);
    Type(QStringLiteral("2.5"));
    ASSERT_TRUE(grid.isEditing());
    keeperFires();
    EXPECT_FALSE(toldWhy()) << "told over the cell being typed";
    window->keeper().setPause(std::chrono::milliseconds(20));
    Type(QStringLiteral("5"));
    Press(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(grid.text(1, kRationQuantityColumn).toDouble(), 2.55) << grid.text(1, kRationQuantityColumn).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return toldWhy(); }, kLastGuardMs)) << "never told";
}

// A control of the main window's screens that holds text, typed into
// without Enter: the screen and tab it is on (with the report's preview
// shown first where said: every section of the group selected, View
// Report), its name, the keys typed over what it held, and the text it
// holds then.
struct TextControl {
    const char* name;
    const char* screen;
    int tab; // -1: the screen's tab as it opens
    bool preview;
    const char* control;
    const char* typed;
    const char* holds;
};

std::ostream& operator<<(std::ostream& out, const TextControl& c)
{
    return out << c.name;
}

constexpr int kOptionsReportsTab = 1;

const TextControl kTextControls[] = {
    // The Ration tab's intake scalar, its "100%" erased and 95 typed.
    {"IntakeScalar", "Groups", kGroupsRationTab, false, "cboIntakeScalar", "95", "95"},
    // The Options screen's default zoom: 15, which the box completes to an
    // entry of its list, not yet chosen.
    {"DefaultZoom", "Options", kOptionsReportsTab, false, "cboZoom", "15", "150%"},
    // A header of the Options screen, a text of the user's own, and a
    // footer, "Pa" completed to the entry it begins.
    {"DefaultHeader", "Options", kOptionsReportsTab, false, "cboLeftHeader", "Hill Farm", "Hill Farm"},
    {"DefaultFooter", "Options", kOptionsReportsTab, false, "cboRightFooter", "Pa", "Page Number"},
    // The report preview's page box: page 2 typed, not yet shown.
    {"PreviewPage", "Reports", -1, true, "spnPreviewPage", "2", "2"},
    // A number box and the comments, a box of lines.
    {"TotalIntake", "Groups", kGroupsRationTab, false, "txtPredIntake", "25", "25"},
    {"Comments", "Parameters", -1, false, "txtComments", "Dry cows in May", "Dry cows in May"},
};

// The text a control holds, as the user sees it.
QString TextIn(const QWidget& control)
{
    if (const auto* box = qobject_cast<const QComboBox*>(&control))
        return box->currentText();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control))
        return spin->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->text();
    if (const auto* lines = qobject_cast<const QPlainTextEdit*>(&control))
        return lines->toPlainText();
    return {};
}

class KeptMessageOverText : public KeptMessageTest, public ::testing::WithParamInterface<TextControl> {
  public:
    // The control, on its screen and tab as the user reaches it.
    QWidget* reach(const TextControl& c)
    {
        window->MoveTo(c.screen);
        Screen& screen = dynamic_cast<Screen&>(*window->shownScreen());
        if (c.tab >= 0)
            screen.selectTab(c.tab);
        if (c.preview) {
            auto& reports = dynamic_cast<ReportsScreen&>(screen);
            for (const char* button : {"cmdGrpSelectAll", "cmdPrintPreview"})
                QTest::mouseClick(reports.button(button), Qt::LeftButton);
            const LaidOutDocument* shown = reports.output().shownDocument();
            if (shown == nullptr || shown->pages.size() < 2) {
                ADD_FAILURE() << "no report of two pages or more shown";
                return nullptr;
            }
        }
        QTest::qWait(0);
        return screen.findChild<QWidget*>(QString::fromLatin1(c.control));
    }
    // The user moves on to the next control, as Tab does where the control
    // does not keep the key for itself (the box of lines keeps it as a tab
    // typed).
    void leaves() { QTest::keyClick(window.get(), Qt::Key_Tab); }
};

// 7 typed in Number In Group; then, in the control, what it held erased
// and the text typed, no Enter; the keeper fires. Nothing is told over the
// text being typed, which stays as typed in the control with the keyboard.
// The user leaves the control: the message comes.
TEST_P(KeptMessageOverText, WaitsUntilTheUserLeavesTheControl)
{
    const TextControl& c = GetParam();
    countTyped("7");
    QWidget* control = reach(c);
    ASSERT_NE(control, nullptr) << c.control << " not found";
    control->setFocus();
    ASSERT_EQ(Focused(), control);
    Press(Qt::Key_A, Qt::ControlModifier);
    Type(QString::fromLatin1(c.typed));
    ASSERT_EQ(TextIn(*control).toStdString(), c.holds) << "the keys did not reach the control";
    keeperFires();
    EXPECT_FALSE(toldWhy()) << "told over the text being typed";
    EXPECT_EQ(QApplication::focusWidget(), control) << "the control lost the keyboard";
    EXPECT_EQ(TextIn(*control).toStdString(), c.holds);
    window->keeper().setPause(std::chrono::milliseconds(20));
    leaves();
    EXPECT_NE(QApplication::focusWidget(), control) << "the control kept the keyboard";
    EXPECT_TRUE(QTest::qWaitFor([this] { return toldWhy(); }, kLastGuardMs)) << "never told";
}

INSTANTIATE_TEST_SUITE_P(Controls, KeptMessageOverText, ::testing::ValuesIn(kTextControls),
                         [](const ::testing::TestParamInfo<TextControl>& info) { return info.param.name; });

} // namespace
} // namespace zorv::testing::kept_work
