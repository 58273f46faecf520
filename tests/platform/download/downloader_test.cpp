/*
 * Tests the Downloader against a loopback HTTP server that serves one generated archive. The
 * fixture points the downloader at that server, the archive's remote path and a temporary folder.
 * Each test attaches its signal spies before calling start(), waits for transferFinished, and then
 * checks the error codes, the saved bytes, the folder's contents and the server's request log. The
 * static helpers IsAllowedServer and FileNamePart are tested directly, with no server or fixture.
 */
#include "platform/download/downloader.h"

#include "common/last_guard.h"
#include "common/loopback_http_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zorv {
namespace {

using testing::LoopbackHttpServer;

// Lowercase hex from toHex(), the form setExpectedSha256 is given in these tests.
QByteArray Sha256Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// 200,000 bytes from the low byte of i * 7, so the content is not uniform. This is far over the
// limit of 1000 set in ALimitStopsAnOversizedTransfer.
QByteArray Archive()
{
    QByteArray data;
    for (int i = 0; i < 200000; ++i)
        data.append(static_cast<char>(i * 7));
    return data;
}

// A QSignalSpy records only the emissions after it connects, so Events must be built before
// start(). An error emitted within start() is then still counted.
struct Events {
    explicit Events(Downloader& d)
        : completed(&d, &Downloader::downloadCompleted), failed(&d, &Downloader::error),
          progress(&d, &Downloader::downloadProgress), finished(&d, &Downloader::transferFinished),
          info(&d, &Downloader::fileInfoRetrieved)
    {
    }
    QSignalSpy completed;
    QSignalSpy failed;
    QSignalSpy progress;
    QSignalSpy finished;
    QSignalSpy info;
};

class DownloaderTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        server.setFile(QStringLiteral("/download/zorv_setup.zip"), archive);
        download.setServer(server.url());
        download.setRemoteFile(QStringLiteral("/download/zorv_setup.zip"));
        download.setLocalFolder(folder.path());
    }
    // Returns at once if transferFinished has already fired, as it does inside start() for a
    // refused server. Otherwise it waits up to kLastGuardMs. A timeout returns false, so the test
    // fails its ASSERT instead of hanging.
    bool waitForEnd(Events& events) { return events.finished.count() > 0 || events.finished.wait(testing::kLastGuardMs); }
    // Hidden files are listed too, so a leftover partial file with a leading dot would still fail
    // the empty-folder checks.
    QStringList folderEntries() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // Members are built in declaration order, so archive and server exist before SetUp uses them.
    // download is destroyed first, before the folder and the server it refers to.
    QByteArray archive = Archive();
    LoopbackHttpServer server;
    QTemporaryDir folder;
    Downloader download;
};

TEST_F(DownloaderTest, SavesTheFileWhenItsDigestMatches)
{
    Events events(download);
    // The digest of exactly the bytes the server sends.
    download.setExpectedSha256(Sha256Hex(archive));
    download.setChecksumRequired(true);
    download.start();
    ASSERT_TRUE(waitForEnd(events));
    EXPECT_EQ(events.failed.count(), 0);
    EXPECT_EQ(events.completed.count(), 1);
    EXPECT_TRUE(download.isFinished());
    QFile saved(download.localFile());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), archive);
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("zorv_setup.zip")});
    // Progress counts up to the whole file: received + remaining = size.
    ASSERT_GT(events.progress.count(), 0);
    const QList<QVariant> last = events.progress.last();
    EXPECT_EQ(last.at(0).toLongLong(), archive.size());
    EXPECT_EQ(last.at(0).toLongLong() + last.at(1).toLongLong(), archive.size());
}

TEST_F(DownloaderTest, RefusesAFileWhoseDigestDiffersAndLeavesNothing)
{
    Events events(download);
    // The checksum is not required here, but a digest that is given and differs still refuses the
    // file.
    download.setExpectedSha256(Sha256Hex("something else"));
    download.start();
    ASSERT_TRUE(waitForEnd(events));
    EXPECT_EQ(events.completed.count(), 0);
    ASSERT_EQ(events.failed.count(), 1);
    // The first signal argument is the error code.
    EXPECT_EQ(events.failed.first().at(0).toInt(), Downloader::kChecksumMismatch);
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(DownloaderTest, ARequiredDigestThatIsMissingStopsBeforeAnyTransfer)
{
    Events events(download);
    // A digest is required, yet none was set.
    download.setChecksumRequired(true);
    download.start();
    ASSERT_TRUE(waitForEnd(events));
    ASSERT_EQ(events.failed.count(), 1);
    EXPECT_EQ(events.failed.first().at(0).toInt(), Downloader::kChecksumMissing);
    // An empty request log shows the server was never contacted.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(DownloaderTest, AMissingFileIsTheServersAnswer)
{
    Events events(download);
    // A path the server does not hold: the error code carries the HTTP status itself.
    download.setRemoteFile(QStringLiteral("/download/none.zip"));
    download.start();
    ASSERT_TRUE(waitForEnd(events));
    ASSERT_EQ(events.failed.count(), 1);
    EXPECT_EQ(events.failed.first().at(0).toInt(), 404);
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST_F(DownloaderTest, FileInformationGivesTheSize)
{
    Events events(download);
    download.requestFileInfo();
    ASSERT_TRUE(events.info.wait(testing::kLastGuardMs));
    EXPECT_EQ(download.fileSize(), archive.size());
    // requestFileInfo sends only a HEAD request, never a GET.
    EXPECT_EQ(server.requests(), QStringList{QStringLiteral("HEAD /download/zorv_setup.zip")});
}

// A file marked read-only is refused before any transfer and kept, as every
// file the program writes, even for a user the system lets overwrite it
// (root). Before, the download replaced it.
TEST_F(DownloaderTest, AFileMarkedReadOnlyIsRefusedAndKept)
{
    {
        // The inner scope closes the file before its permissions are changed.
        QFile file(download.localFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's file");
    }
    // Read permission only, for owner, group and others.
    ASSERT_TRUE(QFile::setPermissions(download.localFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    Events events(download);
    download.start();
    ASSERT_TRUE(waitForEnd(events));
    EXPECT_EQ(events.completed.count(), 0);
    ASSERT_EQ(events.failed.count(), 1);
    EXPECT_EQ(events.failed.first().at(0).toInt(), Downloader::kCannotWriteFile);
    EXPECT_TRUE(server.requests().isEmpty());
    QFile kept(download.localFile());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the user's file"));
    EXPECT_EQ(folderEntries(), QStringList{QStringLiteral("zorv_setup.zip")});
}

TEST_F(DownloaderTest, ALimitStopsAnOversizedTransfer)
{
    Events events(download);
    // Far below the archive's 200,000 bytes.
    download.setMaximumSize(1000);
    download.start();
    ASSERT_TRUE(waitForEnd(events));
    ASSERT_EQ(events.failed.count(), 1);
    EXPECT_EQ(events.failed.first().at(0).toInt(), Downloader::kTooLarge);
    EXPECT_TRUE(folderEntries().isEmpty());
}

TEST(DownloaderServer, OnlyHttpsOrTheLoopbackAddress)
{
    struct Case {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://updates.example.org", true},
        {"https://updates.zorvan.invalid", false},
        {"https://INVALID", false},
        {"http://127.0.0.1:8080", true},
        {"http://[::1]:8080", true},
        {"http://updates.example.org", false},
        {"http://localhost.example.org", false},
        {"http://10.0.0.1", false},
        {"ftp://127.0.0.1", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(Downloader::IsAllowedServer(QUrl(QString::fromLatin1(c.url))), c.allowed);
    }
}

TEST(DownloaderServer, PlainHttpElsewhereIsRefusedBeforeConnecting)
{
    // No fixture is used: the server is refused, so no loopback server is needed.
    QTemporaryDir folder;
    Downloader download;
    Events events(download);
    download.setServer(QUrl(QStringLiteral("http://updates.example.org")));
    download.setRemoteFile(QStringLiteral("/download/update.txt"));
    download.setLocalFolder(folder.path());
    download.start();
    // No wait: the refusal and transferFinished are both emitted within start().
    ASSERT_EQ(events.failed.count(), 1);
    EXPECT_EQ(events.failed.first().at(0).toInt(), Downloader::kServerNotAllowed);
    EXPECT_TRUE(download.isFinished());
    EXPECT_EQ(events.finished.count(), 1);
}

TEST(DownloaderServer, FileNamePartOfARemotePath)
{
    EXPECT_EQ(Downloader::FileNamePart(QStringLiteral("/download/update.txt")), QStringLiteral("update.txt"));
    EXPECT_EQ(Downloader::FileNamePart(QStringLiteral("update.txt")), QStringLiteral("update.txt"));
    // A path ending in a slash has an empty file-name part.
    EXPECT_EQ(Downloader::FileNamePart(QStringLiteral("/download/")), QString());
}

} // namespace
} // namespace zorv

namespace zorv {
namespace {

TEST_F(DownloaderTest, StopDiscardsThePartialFileWithoutAnError)
{
    Events events(download);
    // contactingServer is emitted within start(), so cancel() comes after the transfer has begun.
    QSignalSpy started(&download, &Downloader::contactingServer);
    download.start();
    ASSERT_EQ(started.count(), 1);
    // Cancelling emits neither error nor downloadCompleted, yet transferFinished still fires and
    // the partial file is removed.
    download.cancel();
    ASSERT_TRUE(waitForEnd(events));
    EXPECT_EQ(events.failed.count(), 0);
    EXPECT_EQ(events.completed.count(), 0);
    EXPECT_TRUE(download.isFinished());
    EXPECT_TRUE(folderEntries().isEmpty());
}

} // namespace
} // namespace zorv
