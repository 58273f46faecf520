// The splash screen, the about box and the single-instance guard.
#include "common/last_guard.h"
#include "common/named_pipe.h"
#include "common/scratch_folder.h"
#include "common/socket_file.h"
#include "shell/about_box.h"
#include "shell/program_texts.h"
#include "shell/shell_fixture.h"
#include "shell/single_instance.h"
#include "shell/splash_screen.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUuid>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <unistd.h>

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
    start();
    sim.DisclaimerText = kDisclaimerText;
    store.setValue(kUpdateServerSetting, QStringLiteral("https://updates.example.org"));
    int updateChecks = 0;
    AboutBox about(context, *window, [&](QWidget*) { ++updateChecks; });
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
    EXPECT_TRUE(activated.wait(kLastGuardMs));
}

// Sets an environment variable, or removes it (nullptr), while it lives.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, const char* value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        if (value != nullptr)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

QFile::Permissions ModeOf(const QString& path)
{
    return QFileInfo(path).permissions();
}

// The socket lies in a folder only this user may use: the runtime folder
// when it is a private folder of the user's, otherwise a folder of the
// user id in the temporary folder, made private; when that one is not
// private either, there is no socket.
TEST(SingleInstance, TheSocketLiesInAFolderOnlyThisUserMayUse)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString runtime = scratch.filePath(QStringLiteral("runtime"));
    const QString temporary = scratch.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QDir().mkdir(temporary));
    const ScopedVariable tmp("TMPDIR", temporary.toLocal8Bit().constData());
    const QString own = temporary + QStringLiteral("/zorvan-") + QString::number(::geteuid());
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

    {
        const ScopedVariable xdg("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData());
        EXPECT_EQ(SingleInstance::DefaultName().toStdString(),
                  (runtime + QStringLiteral("/zorvan")).toStdString());
    }
    const struct {
        const char* what;
        const char* runtimeFolder; // XDG_RUNTIME_DIR
        QFile::Permissions runtimeMode;
        bool ownMade;
    } fallBack[] = {
        {"no runtime folder", nullptr, {}, true},
        {"a runtime folder others may enter", "runtime", open, true},
        {"a runtime folder that is not there", "runtime/gone", {}, true},
    };
    for (const auto& c : fallBack) {
        SCOPED_TRACE(c.what);
        QDir(own).removeRecursively();
        if (c.runtimeMode) {
            ASSERT_TRUE(QFile::setPermissions(runtime, c.runtimeMode));
        }
        const QString folder =
            c.runtimeFolder ? scratch.filePath(QString::fromLatin1(c.runtimeFolder)) : QString();
        const ScopedVariable xdg("XDG_RUNTIME_DIR",
                                 c.runtimeFolder ? folder.toLocal8Bit().constData() : nullptr);
        EXPECT_EQ(SingleInstance::DefaultName().toStdString(),
                  (own + QStringLiteral("/instance")).toStdString());
        EXPECT_EQ(ModeOf(own), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                   QFile::WriteUser | QFile::ExeUser);
    }

    // A folder of that name that others may enter or write to, or a link:
    // no socket, and no instance found or started.
    const ScopedVariable xdg("XDG_RUNTIME_DIR", nullptr);
    QDir(own).removeRecursively();
    ASSERT_TRUE(QDir().mkdir(own, open | QFile::WriteGroup | QFile::WriteOther));
    EXPECT_EQ(SingleInstance::DefaultName().toStdString(), "");
    QDir(own).removeRecursively();
    ASSERT_TRUE(QFile::link(runtime, own));
    EXPECT_EQ(SingleInstance::DefaultName().toStdString(), "");
    SingleInstance none{QString()};
    EXPECT_FALSE(none.anotherIsRunning());
    EXPECT_FALSE(none.listen());
    EXPECT_FALSE(none.activateOther());
}

// Another user who listens on the name the program once used, in the shared
// temporary folder, is no instance of this user's program.
TEST(SingleInstance, ASocketInTheSharedTemporaryFolderIsNotThisUsersInstance)
{
    const QString user = QStringLiteral("zorv-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const ScopedVariable name("USER", user.toLocal8Bit().constData());
    QLocalServer planted;
    ASSERT_TRUE(planted.listen(QStringLiteral("zorvan-") + user));
    SingleInstance instance;
    EXPECT_FALSE(instance.anotherIsRunning());
    ASSERT_TRUE(instance.listen());
    EXPECT_TRUE(SingleInstance().anotherIsRunning());
}

// The look for another instance and the listening are one step for every
// start of the user's, under a lock beside the socket: something other than
// a regular file at the lock's name (a named pipe, a socket, a link, a
// folder) holds no start, which looks and listens without the lock; nothing
// is written through a link, and what stands there stays. (A start that
// waited on the pipe is let go at once, so that the test tells it.)
struct AtTheLock {
    const char* name;
    std::function<void(const std::filesystem::path& lock, const std::filesystem::path& outside)> put;
};

void PrintTo(const AtTheLock& c, std::ostream* out)
{
    *out << c.name;
}

class SingleInstanceLockTest : public ::testing::TestWithParam<AtTheLock> {};

TEST_P(SingleInstanceLockTest, NothingAtTheLocksNameHoldsTheStart)
{
    const ScratchFolder scratch;
    const std::filesystem::path name = scratch.path() / "instance";
    const std::filesystem::path lock = scratch.path() / "instance.lock";
    const std::filesystem::path outside = scratch.path() / "outside.txt";
    {
        QFile file(QString::fromStdString(outside.string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's");
    }
    GetParam().put(lock, outside);
    std::error_code unknown;
    const auto before = std::filesystem::symlink_status(lock, unknown).type();
    std::optional<PipeWatch> watch;
    if (before == std::filesystem::file_type::fifo)
        watch.emplace(lock);
    SingleInstance first(QString::fromStdString(name.string()));
    EXPECT_FALSE(first.anotherOrListen());
    SingleInstance second(QString::fromStdString(name.string()));
    EXPECT_TRUE(second.anotherOrListen()) << "a later start did not find the first";
    EXPECT_FALSE(watch && watch->opened()) << "the start waited on the named pipe at the lock's name";
    EXPECT_EQ(std::filesystem::symlink_status(lock, unknown).type(), before) << "what stood there was replaced";
    QFile file(QString::fromStdString(outside.string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's")) << "written through a link";
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfTheLock, SingleInstanceLockTest,
    ::testing::Values(
        AtTheLock{"ANamedPipe", [](const auto& lock, const auto&) { ASSERT_TRUE(MakeNamedPipe(lock)); }},
        AtTheLock{"ASocket", [](const auto& lock, const auto&) { ASSERT_TRUE(MakeSocketFile(lock)); }},
        AtTheLock{"ALinkToAFile",
                  [](const auto& lock, const auto& outside) { std::filesystem::create_symlink(outside, lock); }},
        AtTheLock{"AFolder", [](const auto& lock, const auto&) { std::filesystem::create_directory(lock); }}),
    [](const ::testing::TestParamInfo<AtTheLock>& info) { return info.param.name; });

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
