// The splash screen, the about box and the single-instance guard.
#include "shell/about_box.h"
#include "shell/program_texts.h"
#include "shell/shell_fixture.h"
#include "shell/single_instance.h"
#include "shell/splash_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUuid>

namespace zorv::testing {
namespace {

TEST(Splash, AKeyClosesIt)
{
    SplashScreen splash(QString::fromLatin1(kAboutText));
    splash.show();
    EXPECT_EQ(splash.countdown()->value(), SplashScreen::kSeconds);
    QTest::keyClick(&splash, Qt::Key_Space);
    EXPECT_EQ(splash.result(), QDialog::Accepted);
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, AClickClosesItButOnTheCountdownStartsItAgain)
{
    SplashScreen splash(QString::fromLatin1(kAboutText));
    splash.show();
    QTest::mouseClick(splash.countdown(), Qt::LeftButton);
    EXPECT_TRUE(splash.isVisible());
    splash.tick();
    EXPECT_EQ(splash.countdown()->value(), SplashScreen::kSeconds);
    EXPECT_EQ(splash.secondsLeft(), SplashScreen::kSeconds);
    QTest::mouseClick(splash.findChild<QLabel*>(QStringLiteral("lblVersion")), Qt::LeftButton);
    EXPECT_FALSE(splash.isVisible());
}

TEST(Splash, ShowsVersionPlatformAndDescription)
{
    SplashScreen splash(QStringLiteral("What the program is."));
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), VersionCaption());
    EXPECT_EQ(splash.findChild<QLabel*>(QStringLiteral("lblDisclaimer"))->text(),
              QStringLiteral("What the program is."));
    EXPECT_TRUE(splash.findChild<QLabel*>(QStringLiteral("Label2"))
                    ->text()
                    .contains(QStringLiteral("bit processor")));
}

// The system's name can be longer than a Windows name ("Debian GNU/Linux 12
// (bookworm)"): the platform box shows it whole, on as many lines as needed.
TEST(Splash, ThePlatformBoxShowsALongSystemNameWhole)
{
    SplashScreen splash(QString::fromLatin1(kAboutText));
    splash.show();
    QApplication::processEvents();
    auto* platform = splash.findChild<QLabel*>(QStringLiteral("Label2"));
    platform->setText(PlatformText(
        {QStringLiteral("Debian GNU/Linux 12 (bookworm)"), QStringLiteral("6.1.0-28-amd64"), 64}));
    QApplication::processEvents();
    EXPECT_LE(platform->minimumSizeHint().width(), platform->width());
    EXPECT_GE(platform->height(), platform->heightForWidth(platform->width()));
}

using AboutBoxTest = ShellTest;

TEST_F(AboutBoxTest, ShowsTheTextsAndItsButtonsWork)
{
    sim.DisclaimerText = kDisclaimerText;
    store.setValue(kUpdateServerSetting, QStringLiteral("https://updates.example.org"));
    int updateChecks = 0;
    AboutBox about(context, [&](QWidget*) { ++updateChecks; });
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Zorvan"));
    EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(), VersionCaption());
    EXPECT_TRUE(about.findChild<QPlainTextEdit*>(QStringLiteral("lblDisclaimer"))
                    ->toPlainText()
                    .startsWith(QStringLiteral("ZORV is provided as it is, without warranty")));
    EXPECT_TRUE(about.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))
                    ->toPlainText()
                    .contains(QStringLiteral("GNU General Public License")));

    about.findChild<QToolButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(updateChecks, 1);
    about.findChild<QToolButton*>(QStringLiteral("Command2"))->click();
    about.findChild<QToolButton*>(QStringLiteral("Command3"))->click();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QStringLiteral("https://updates.example.org/zorv.htm")));
    EXPECT_TRUE(opened[1].toLocalFile().endsWith(QStringLiteral("/ZORV_help.pdf")));
    if (SystemInformationProgram().isEmpty()) {
        about.findChild<QToolButton*>(QStringLiteral("cmdSysInfo"))->click();
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().text, kSysInfoUnavailableText);
        EXPECT_EQ(dialogs.messages().front().title, kShortProgramName);
    }
    about.findChild<QToolButton*>(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(SingleInstance, ALaterStartFindsTheRunningOneAndBringsItForward)
{
    const QString name = QStringLiteral("zorvan-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    SingleInstance first(name);
    SingleInstance second(name);
    EXPECT_FALSE(second.anotherIsRunning());
    ASSERT_TRUE(first.listen());
    EXPECT_TRUE(second.anotherIsRunning());
    // The second may not take over the running one's socket.
    EXPECT_FALSE(second.listen());
    QSignalSpy activated(&first, &SingleInstance::activationRequested);
    EXPECT_TRUE(second.activateOther());
    EXPECT_TRUE(activated.wait(5000));
}

TEST(SingleInstance, TheQuestionDefaultsToNo)
{
    ScriptedDialogs dialogs;
    dialogs.answerMessage(Answer::No);
    EXPECT_FALSE(ConfirmSecondInstance(dialogs));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest asked = dialogs.messages().front();
    EXPECT_EQ(asked.text, kSecondInstanceText);
    EXPECT_EQ(asked.title, kSecondInstanceTitle);
    EXPECT_EQ(asked.buttons, MessageButtons::YesNo);
    EXPECT_EQ(asked.defaultButton, 2);
    dialogs.answerMessage(Answer::Yes);
    EXPECT_TRUE(ConfirmSecondInstance(dialogs));
}

} // namespace
} // namespace zorv::testing
