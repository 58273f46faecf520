// The update check against a server on this computer: the version list, the
// messages, and the download window with its checksum.
#include "common/last_guard.h"
#include "common/loopback_http_server.h"
#include "core/program_version.h"
#include "platform/download/downloader.h"
#include "shell/shell_fixture.h"
#include "shell/update_check.h"
#include "shell/web_update_window.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace zorv::testing {
namespace {

// Gives the SHA-256 digest in lower-case hex, the form the list's checksum column is written in
// here.
QByteArray Sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Serves a 50000-byte archive from the loopback server and stores that server's address as the
// update server before start() builds the shell window.
class UpdateCheckTest : public ShellTest {
  protected:
    void SetUp() override
    {
        // Bytes cycle through 0 to 250 (i = 251 gives 0 again), so the archive is not one repeated
        // value and a damaged copy would compare unequal.
        for (int i = 0; i < 50000; ++i)
            archive.append(static_cast<char>(i % 251));
        server.setFile(QString::fromLatin1(kSetupArchivePath), archive);
        store.setValue(kUpdateServerSetting, server.url().toString());
        start();
        // The window exists only after start(), so its wait is set afterwards.
        window->updates().setWaitMilliseconds(kLastGuardMs);
    }
    // The list names the program in another letter case, as servers may.
    void listVersion(const QByteArray& version, const QByteArray& digest)
    {
        // The list uses "\r\n" line ends. Only the "zorv" line carries the version under test, and
        // the "OTHER" line at 9.9.9 must not be taken for it. An empty digest leaves the line as
        // "zorv,<version>,,".
        server.setFile(QString::fromLatin1(kVersionListPath),
                       "OTHER,9.9.9,x\r\nzorv," + version + "," + digest + ",\r\nZORV,0.0.1,\r\n");
    }
    QString updateFolder() const
    {
        return folder.filePath(QStringLiteral("documents/PEXO/ZORV Files/Update"));
    }
    QString savedArchive() const { return updateFolder() + QStringLiteral("/zorv_setup.zip"); }
    // Polls until the downloader reports that it has finished, success or failure; this is false
    // if kLastGuardMs passes first.
    bool waitForTransfer(WebUpdateWindow* updateWindow)
    {
        return QTest::qWaitFor([updateWindow] { return updateWindow->downloader().isFinished(); }, kLastGuardMs);
    }

    QByteArray archive;
    LoopbackHttpServer server;
};

TEST_F(UpdateCheckTest, ANewerVersionIsDownloadedAndItsFolderOpened)
{
    // The listed digest is that of the served archive, so the download is accepted and saved.
    listVersion("1.99.0", Sha256Hex(archive));
    window->action(QStringLiteral("mnuCheckUpdate"))->trigger();
    WebUpdateWindow* updateWindow = window->updates().window();
    ASSERT_NE(updateWindow, nullptr);
    EXPECT_TRUE(updateWindow->isVisible());
    ASSERT_TRUE(waitForTransfer(updateWindow));

    QFile saved(savedArchive());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), archive);
    // Exactly one message, the completion notice, is recorded; the check itself adds no message of
    // its own.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, kWebUpdateTitle);
    EXPECT_EQ(dialogs.messages().front().text,
              "Download complete!\r\n\r\nThe file was saved at '" + updateFolder().toStdString() + "'");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened.front().toLocalFile(), updateFolder());
    // Label6 shows the listed version and Label8 shows the running program's version.
    EXPECT_EQ(updateWindow->findChild<QLabel*>(QStringLiteral("Label6"))->text(), QStringLiteral("1.99.0"));
    EXPECT_EQ(updateWindow->findChild<QLabel*>(QStringLiteral("Label8"))->text(),
              QString::fromStdString(ProgramVersionText()));
    // The server records each request as its method and path, and this confirms that the list was
    // fetched from that path.
    EXPECT_TRUE(server.requests().contains(QStringLiteral("GET /download/update.txt")));
}

TEST_F(UpdateCheckTest, AnArchiveWhoseChecksumDiffersIsRefused)
{
    // A digest of other bytes makes the downloaded archive fail the comparison.
    listVersion("1.99.0", Sha256Hex("a different archive"));
    window->action(QStringLiteral("mnuCheckUpdate"))->trigger();
    WebUpdateWindow* updateWindow = window->updates().window();
    ASSERT_NE(updateWindow, nullptr);
    ASSERT_TRUE(waitForTransfer(updateWindow));
    EXPECT_FALSE(QFileInfo::exists(savedArchive()));
    // The listing includes hidden files, so a leftover file of any kind fails the check.
    EXPECT_TRUE(QDir(updateFolder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().title, kWebUpdateTitle);
    // rfind with position 0 can match only at the start, so this checks that the text starts with
    // "ERROR: " and the error number.
    EXPECT_EQ(
        dialogs.messages().front().text.rfind("ERROR: " + std::to_string(Downloader::kChecksumMismatch), 0),
        0u);
    EXPECT_TRUE(opened.empty());
}

TEST_F(UpdateCheckTest, AListWithoutAChecksumDownloadsNothing)
{
    listVersion("2.0", "");
    window->action(QStringLiteral("mnuCheckUpdate"))->trigger();
    WebUpdateWindow* updateWindow = window->updates().window();
    ASSERT_NE(updateWindow, nullptr);
    // Checked right after the trigger: without a digest, the archive is never requested.
    EXPECT_FALSE(server.requests().contains(QStringLiteral("GET /download/zorv_setup.zip")));
    // The window's message waits until the menu's command is over.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !dialogs.messages().empty(); }, kLastGuardMs));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(
        dialogs.messages().front().text.rfind("ERROR: " + std::to_string(Downloader::kChecksumMissing), 0),
        0u);
}

TEST_F(UpdateCheckTest, TheRunningVersionIsNoNewerVersion)
{
    listVersion(QByteArray::fromStdString(ProgramVersionText()), Sha256Hex(archive));
    window->action(QStringLiteral("mnuCheckUpdate"))->trigger();
    // When the listed version is the same as the running one, no download window is made.
    EXPECT_EQ(window->updates().window(), nullptr);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kNoNewerVersionText);
    EXPECT_EQ(dialogs.messages().front().icon, MessageIcon::Information);
}

TEST_F(UpdateCheckTest, NoListIsReportedAsNoInformation)
{
    window->action(QStringLiteral("mnuCheckUpdate"))->trigger(); // the server has no list
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, kNoUpdateInformationText);
    EXPECT_EQ(dialogs.messages().front().icon, MessageIcon::Critical);
}

TEST_F(UpdateCheckTest, TheQuietCheckSpeaksOnlyOfANewerVersion)
{
    // An empty digest is enough here, since the quiet check only compares versions.
    listVersion(QByteArray::fromStdString(ProgramVersionText()), "");
    QSignalSpy finished(&window->updates(), &UpdateCheck::quietCheckFinished);
    window->updates().StartQuietCheck();
    // wait() returns on a new emission, so the second wait below waits for the second check and
    // not the first.
    ASSERT_TRUE(finished.wait(kLastGuardMs));
    EXPECT_TRUE(dialogs.messages().empty());

    listVersion("1.99.3", "");
    window->updates().StartQuietCheck();
    ASSERT_TRUE(finished.wait(kLastGuardMs));
    // The messages are not cleared between the two checks, so a size of 1 also shows that the
    // first check added none.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, NewerVersionText("1.99.3"));
    EXPECT_EQ(dialogs.messages().front().title, kShortProgramName);
}

// A list that arrives while long work runs (its events turn, the fetch's
// among them) is told of once the work is over: nothing waits for the user
// while the work lock is held.
TEST_F(UpdateCheckTest, TheQuietCheckSpeaksAfterLongWork)
{
    listVersion("1.99.3", "");
    QSignalSpy finished(&window->updates(), &UpdateCheck::quietCheckFinished);
    // Begins long work with no target before the quiet check starts, so the fetch completes while
    // the work is held.
    window->BeginWork(nullptr, nullptr, {});
    window->updates().StartQuietCheck();
    ASSERT_TRUE(finished.wait(kLastGuardMs));
    // Lets queued events run, so any message posted during the work would already be recorded.
    QTest::qWait(10);
    EXPECT_TRUE(dialogs.messages().empty()) << "told during the work";

    window->EndWork();
    // After EndWork, the deferred message is expected within this short wait.
    QTest::qWait(10);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages().front().text, NewerVersionText("1.99.3"));
}

// The download window's transfer ends while long work runs: what it tells,
// and the folder it opens, wait for the work's end; so does a transfer that
// fails (an archive whose checksum differs).
TEST_F(UpdateCheckTest, TheDownloadWindowSpeaksAfterLongWork)
{
    // Runs once with a matching digest and once with a wrong one; the records of the previous
    // round are cleared so each round's counts stand alone.
    for (const bool whole : {true, false}) {
        SCOPED_TRACE(whole ? "the archive saved" : "the archive refused");
        dialogs.asked.clear();
        opened.clear();
        listVersion("1.99.0", whole ? Sha256Hex(archive) : Sha256Hex("another archive"));
        window->action(QStringLiteral("mnuCheckUpdate"))->trigger();
        WebUpdateWindow* updateWindow = window->updates().window();
        ASSERT_NE(updateWindow, nullptr);
        // The work begins after the window opens but before the transfer finishes, so the transfer
        // ends inside the work.
        window->BeginWork(nullptr, nullptr, {});
        ASSERT_TRUE(waitForTransfer(updateWindow));
        QTest::qWait(10);
        EXPECT_TRUE(dialogs.messages().empty()) << "told during the work";
        EXPECT_TRUE(opened.empty());

        window->EndWork();
        QTest::qWait(10);
        ASSERT_EQ(dialogs.messages().size(), 1u);
        EXPECT_EQ(dialogs.messages().front().title, kWebUpdateTitle);
        // The folder is opened only when the archive was saved; a refused archive reports its
        // error and opens nothing.
        EXPECT_EQ(opened.size(), whole ? 1u : 0u);
        updateWindow->close();
    }
}

TEST_F(UpdateCheckTest, TheFetchedListGoesWithItsFetch)
{
    listVersion("1.99.0", "");
    QString file;
    {
        // The inner block destroys the fetch at its closing brace, before the checks below.
        VersionListFetch fetch(server.url());
        fetch.start();
        fetch.waitUntilDone(10000);
        file = fetch.localFile();
        ASSERT_TRUE(QFileInfo::exists(file));
    }
    EXPECT_FALSE(QFileInfo::exists(file));
    // The parent folder is gone too, so the fetch used a folder of its own, not one it shares.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).path()));
}

TEST(UpdateCheckServer, PlainHttpAwayFromThisComputerIsNeverAsked)
{
    QTemporaryDir folder;
    VersionListFetch fetch(QUrl(QStringLiteral("http://updates.example.org")));
    fetch.start();
    // The wait is bounded at one second, and the fetch is expected to be done without any request
    // to that host.
    fetch.waitUntilDone(1000);
    EXPECT_TRUE(fetch.isDone());
    EXPECT_TRUE(fetch.localFile().isEmpty());
}

TEST(WebUpdateTexts, ProgressIsCountedIn64Bits)
{
    const RegionalSettings regional;
    // A 3 GB archive, 2.5 GB in: 100 x received no longer fits 32 bits.
    EXPECT_EQ(WebUpdateWindow::ProgressPercent(2'500'000'000LL, 500'000'000LL), 83);
    // A zero total gives 0 % and empty text instead of a division by zero.
    EXPECT_EQ(WebUpdateWindow::ProgressPercent(0, 0), 0);
    EXPECT_EQ(WebUpdateWindow::ProgressText(0, 0, regional), QString());
    // 1536 of 4096 bytes: 1.50 Kb of 4.00 Kb, 37.5%.
    EXPECT_EQ(WebUpdateWindow::ProgressText(1536, 2560, regional),
              QStringLiteral("Downloading Data...1.50Kb / 4.00Kb (37.5%)"));
    // 1,234,567,890 / 1024 = 1,205,632.705…, rounded to two places and grouped in thousands.
    EXPECT_EQ(WebUpdateWindow::FormatKb(1'234'567'890LL, regional), QStringLiteral("1,205,632.71 Kb"));
    RegionalSettings comma;
    comma.decimalSeparator = ",";
    comma.thousandsSeparator = ".";
    // The separators come from the given regional settings, so swapping them swaps them in the
    // text.
    EXPECT_EQ(WebUpdateWindow::FormatKb(1'234'567'890LL, comma), QStringLiteral("1.205.632,71 Kb"));
}

} // namespace
} // namespace zorv::testing

namespace zorv::testing {
namespace {

TEST(UpdateCheckServer, TheStandardAddressFailsAtOnceAndQuietly)
{
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
    // With no server stored, the standard server address is used.
    EXPECT_EQ(UpdateServer(store), QUrl(QString::fromLatin1(kStandardUpdateServer)));
    VersionListFetch fetch(UpdateServer(store));
    QSignalSpy done(&fetch, &VersionListFetch::done);
    fetch.start();
    // done is emitted inside start() itself, before any event runs, and no local file is made.
    EXPECT_EQ(done.count(), 1); // before any event has run: nothing was looked up
    EXPECT_TRUE(fetch.localFile().isEmpty());
}

} // namespace
} // namespace zorv::testing
