// Where the copy kept as the work changes cannot be kept in "Ended
// Sessions" (here a plain file: "is not a folder"), the keeper tells the
// user once. It never opens its message over a command's dialog, nor takes
// a key typed for a cell being edited: the message waits until nothing is
// open and nothing is being typed, and comes then, with no input after.
//
// The herd is kept_work_fixture.h's, started on after an earlier run, with
// "Ended Sessions" a plain file; the keeper is fired by hand at the moment
// the test means.
#include "app/kept_work_fixture.h"
#include "screens/groups/ration_sheet_view.h"
#include "screens/groups/ration_tab.h"

#include <QDialog>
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

} // namespace
} // namespace zorv::testing::kept_work
