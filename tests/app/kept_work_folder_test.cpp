// What stands in "Ended Sessions", and whose it is.
//
// - An instance that cannot hold its lock (a file system without flock, no
//   folder to make it in) is told running by its process: its id, and the
//   start of that process, which the record keeps. Its copy is left to it,
//   and the start names it; a process of that id started at another moment
//   is another, and its record is an ended instance's.
// - Of two copies of one file the start resumes the one kept last, as the
//   records say, and sets the other aside.
// - Only regular files of the program's own names are opened, moved or
//   removed there: a named pipe, a link or a folder of such a name is left
//   as it is, nothing waits on it, and no link is followed. "Ended
//   Sessions" itself, a link or a file, is no folder of the program's: the
//   copies go into the Simulations folder, the user is told why, and what
//   the link leads to is left as it is.
// - The instance's own copy is written whole under a temporary name and
//   renamed over whatever stands at its name (a link, a named pipe, a
//   socket), never through it, as the work is kept and as a start adopts
//   the copy it resumes; a folder there is no copy, and the work is kept in
//   the Simulations folder instead. A file under a copy's name that cannot
//   be read (what an adoption killed half-way left in earlier versions) is
//   kept aside, never moved among the user's simulations as kept work.
//
// The herd is kept_work_fixture.h's, the settings naming it.
#include "app/kept_work_fixture.h"
#include "common/named_pipe.h"
#include "common/socket_file.h"
#include "core/unreadable_copies.h"

#include <QProcess>

#include <unistd.h>

#include <functional>
#include <optional>
#include <ostream>

namespace zorv::testing::kept_work {
namespace {

namespace fs = std::filesystem;

// A process that runs until the test ends it, as another instance would.
class Sleeper {
  public:
    Sleeper()
    {
        process_.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        process_.waitForStarted(kLastGuardMs);
    }
    ~Sleeper() { end(); }
    long pid() const { return static_cast<long>(process_.processId()); }
    void end()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(kLastGuardMs);
        }
    }

  private:
    QProcess process_;
};

class KeptFolderTest : public KeptWorkTest {
  public:
    // A record of the herd's changes (count cows) and its copy in "Ended
    // Sessions", with more of its keys as given.
    void recordWith(const QString& key, int count, const std::vector<std::pair<const char*, QVariant>>& more)
    {
        recordFor(key, copyIn(keptFolder(), key), count, FileStateOf(herdFile.toStdString()));
        for (const auto& [name, value] : more)
            store.setValue(QString::fromLatin1(kEndedSessionSettings) + QLatin1Char('/') + key + QLatin1Char('/') +
                               QString::fromLatin1(name),
                           value);
        store.sync();
    }
    static QString KeyOf(long pid) { return QStringLiteral("20260101000000000-%1").arg(pid); }
    // The key of the one instance of this test that runs, told by its lock.
    QString runningKey() const
    {
        const std::string ours = "-" + std::to_string(::getpid());
        std::error_code unknown;
        for (const auto& entry : fs::directory_iterator(keptFolder(), unknown)) {
            const std::string key = entry.path().stem().string();
            if (entry.path().extension() == ".lock" && key.ends_with(ours))
                return QString::fromStdString(key);
        }
        return {};
    }
};

// --- Instances that cannot hold their lock ---

// A record whose instance could not hold its lock, its process running,
// started as the record says: the copy is left to it, named by the start,
// and the herd opens as saved. Once that process is gone, the next start
// resumes the copy.
TEST_F(KeptFolderTest, AnInstanceWithoutItsLockIsToldRunningByItsProcess)
{
    settingsNamingTheHerd();
    Sleeper other;
    const QString key = KeyOf(other.pid());
    recordWith(key, 133, {{"Locked", false}, {"ProcessStart", QByteArray::fromStdString(InstanceLock::ProcessStart(other.pid()))}});
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, "120");
    const fs::path copy = copyIn(keptFolder(), key);
    EXPECT_TRUE(told(LeftToRunningText({copy}))) << "the start did not name the copy it left";
    EXPECT_TRUE(fs::exists(copy));
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{});
    next->window->EndWithoutQuestions();
    EXPECT_TRUE(fs::exists(copy)) << "an end took the running instance's copy";
    other.end();
    next.reset();
    EXPECT_EQ(startAgain().count, "133");
}

// The record's process id is another process now (started at another
// moment): its instance has ended, and the copy is resumed.
TEST_F(KeptFolderTest, AProcessOfTheSameIdStartedLaterIsAnother)
{
    settingsNamingTheHerd();
    Sleeper other;
    const QString key = KeyOf(other.pid());
    recordWith(key, 133, {{"Locked", false}, {"ProcessStart", QByteArray("an earlier boot 12345")}});
    EXPECT_EQ(startAgain().count, "133");
}

// --- The newest of two copies ---

// Two records for the herd: the one kept last is resumed, whatever their
// instances' keys say; the other is set aside. Records of earlier versions
// say no time: their keys order them.
struct TwoCopies {
    const char* name;
    const char* firstKeptAt;  // the first instance's (the earlier key)
    const char* secondKeptAt; // the second's
    const char* resumed;
    const char* setAside;
};

void PrintTo(const TwoCopies& c, std::ostream* out)
{
    *out << c.name;
}

class TwoCopiesTest : public KeptFolderTest, public ::testing::WithParamInterface<TwoCopies> {};

TEST_P(TwoCopiesTest, TheNewestKeptIsResumed)
{
    const TwoCopies& c = GetParam();
    settingsNamingTheHerd();
    const auto keptAt = [](const char* at) {
        return at == nullptr ? std::vector<std::pair<const char*, QVariant>>{}
                             : std::vector<std::pair<const char*, QVariant>>{{"KeptAt", QString::fromLatin1(at)}};
    };
    recordWith(QStringLiteral("20260101000000000-1"), 133, keptAt(c.firstKeptAt));
    recordWith(QStringLiteral("20260201000000000-2"), 134, keptAt(c.secondKeptAt));
    EXPECT_EQ(startAgain().count, c.resumed);
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{c.setAside});
}

INSTANTIATE_TEST_SUITE_P(
    Records, TwoCopiesTest,
    ::testing::Values(TwoCopies{"KeptLaterByTheEarlierInstance", "20260301000000000", "20260201000000000", "133", "134"},
                      TwoCopies{"KeptLaterByTheLaterInstance", "20260201000000000", "20260301000000000", "134", "133"},
                      TwoCopies{"OfEarlierVersions", nullptr, nullptr, "134", "133"}),
    [](const ::testing::TestParamInfo<TwoCopies>& info) { return info.param.name; });

// --- What else stands in the folder ---

// Entries of "Ended Sessions" that are not the program's own, beside an
// ended instance's lock left behind: the start removes that lock and
// leaves every other entry as it is, links and what they lead to
// included; nothing waits on a named pipe.
TEST_F(KeptFolderTest, OnlyItsOwnFilesAreRemoved)
{
    settingsNamingTheHerd();
    const fs::path kept = keptFolder();
    fs::create_directories(kept);
    const fs::path outside = folder.filePath(QStringLiteral("outside.lock")).toStdString();
    { QFile f(QString::fromStdString(outside.string())); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    const fs::path left = kept / "20250101000000000-999999.lock";
    { QFile f(QString::fromStdString(left.string())); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    const fs::path notes = kept / "notes.lock";
    { QFile f(QString::fromStdString(notes.string())); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    const fs::path pipeLock = kept / "20250101000000000-5.lock";
    ASSERT_TRUE(MakeNamedPipe(pipeLock));
    const fs::path pipeCopy = kept / "Dairy Herd (ended 20250101000000000-7).zsim";
    ASSERT_TRUE(MakeNamedPipe(pipeCopy));
    const fs::path linkLock = kept / "20250101000000000-6.lock";
    fs::create_symlink(outside, linkLock);
    const fs::path folderCopy = kept / "Dairy Herd (ended 20250101000000000-8).zsim";
    fs::create_directory(folderCopy);
    const PipeWatch lockWatch(pipeLock);
    const PipeWatch copyWatch(pipeCopy);
    EXPECT_EQ(startAgain().count, "120");
    next->window->EndWithoutQuestions();
    EXPECT_FALSE(lockWatch.opened()) << "the start opened the named pipe of a lock's name";
    EXPECT_FALSE(copyWatch.opened()) << "the start opened the named pipe of a copy's name";
    EXPECT_FALSE(fs::exists(left)) << "an ended instance's lock was left";
    for (const fs::path& entry : {notes, pipeLock, pipeCopy, linkLock, folderCopy}) {
        std::error_code unknown;
        EXPECT_NE(fs::symlink_status(entry, unknown).type(), fs::file_type::not_found) << entry << " was removed";
    }
    EXPECT_TRUE(fs::is_symlink(linkLock));
    EXPECT_TRUE(fs::exists(outside)) << "what the link leads to was removed";
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{});
}

// A record naming a link of a copy's name in "Ended Sessions", the link
// leading to a simulation of 133 cows elsewhere: the link is no copy of the
// program's. The record is dropped and the start says so; the herd opens as
// saved; the link and what it leads to are left as they are, and the end
// (auto-save on) writes no 133 into the herd.
TEST_F(KeptFolderTest, ALinkOfACopysNameIsNotOpened)
{
    settingsNamingTheHerd();
    const QString key = QStringLiteral("20260101000000000-1");
    const fs::path target = folder.filePath(QStringLiteral("elsewhere.zsim")).toStdString();
    recordFor(key, target, 133, FileStateOf(herdFile.toStdString()));
    const fs::path link = copyIn(keptFolder(), key);
    fs::create_directories(link.parent_path());
    fs::create_symlink(target, link);
    recordFor(key, link, 0, FileStateOf(herdFile.toStdString()));
    const QByteArray targetBefore = FileContents(target.string());
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, "120");
    EXPECT_TRUE(told(ForeignRecordsText({link}))) << "the start did not say so";
    next->sim.AutoSaveOnExit = true;
    next->window->EndWithoutQuestions();
    EXPECT_EQ(herd(), "120");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(FileContents(target.string()) == targetBefore);
}

// What stands at the name of the instance's own copy, put there by someone
// else: replaced by the copy, written whole under a temporary name, never
// written through; a folder cannot be replaced, and the work is kept in the
// Simulations folder. What a link leads to is left as it was, and nothing
// waits on a named pipe.
struct AtTheCopysName {
    const char* name;
    std::function<void(const fs::path& at, const fs::path& outside)> put;
    bool replaced; // else a folder, which stays
};

void PrintTo(const AtTheCopysName& c, std::ostream* out)
{
    *out << c.name;
}

const AtTheCopysName kAtTheCopysName[] = {
    {"ALinkToAFile", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }, true},
    {"ALinkToNothing",
     [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside.parent_path() / "nowhere", at); },
     true},
    {"ANamedPipe", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(MakeNamedPipe(at)); }, true},
    {"ASocket", [](const fs::path& at, const fs::path&) { ASSERT_TRUE(MakeSocketFile(at)); }, true},
    {"AFolder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); }, false},
};

class OwnCopyTest : public KeptFolderTest, public ::testing::WithParamInterface<AtTheCopysName> {
  public:
    // Puts it at the copy's name of the instance of key, with a file of the
    // user's outside for a link to lead to.
    void putAtTheCopysName(const QString& key)
    {
        outside = folder.filePath(QStringLiteral("outside.zsim")).toStdString();
        { QFile f(QString::fromStdString(outside.string())); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); f.write("the user's"); }
        copy = copyIn(keptFolder(), key);
        GetParam().put(copy, outside);
        if (fs::is_fifo(fs::symlink_status(copy)))
            watch.emplace(copy);
    }
    // The copy holds count cows, or the folder stays and the copy is in the
    // Simulations folder; nothing outside was touched.
    void checkKept(const std::string& count)
    {
        EXPECT_FALSE(watch && watch->opened()) << "the named pipe was opened";
        EXPECT_TRUE(FileContents(outside.string()) == "the user's") << "written through the link";
        EXPECT_FALSE(fs::exists(outside.parent_path() / "nowhere")) << "written through the link";
        std::error_code unknown;
        if (GetParam().replaced) {
            EXPECT_EQ(fs::symlink_status(copy, unknown).type(), fs::file_type::regular);
            EXPECT_EQ(CountIn(copy.string()), count);
        } else {
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(copy, unknown)));
            EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{count});
        }
    }

    fs::path outside;
    fs::path copy;
    std::optional<PipeWatch> watch;
};

// The work typed is kept; the next start resumes it.
TEST_P(OwnCopyTest, IsKeptOverWhateverStandsAtItsName)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    const QString key = runningKey();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_NO_FATAL_FAILURE(putAtTheCopysName(key));
    countTyped("133");
    pauses();
    checkKept("133");
    window->EndWithoutQuestions();
    window.reset();
    checkKept("133");
    // A copy kept in the Simulations folder stays there, and the start
    // names it.
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, GetParam().replaced ? "133" : "120");
    if (!GetParam().replaced) {
        EXPECT_TRUE(told(simulations())) << "the start did not say where the changes are";
    }
}

// A start resumes the changes an ended instance kept: the copy it makes of
// them, its own, is written the same way.
TEST_P(OwnCopyTest, IsAdoptedOverWhateverStandsAtItsName)
{
    settingsNamingTheHerd();
    const QString ended = QStringLiteral("20260101000000000-1");
    recordFor(ended, copyIn(keptFolder(), ended), 133, FileStateOf(herdFile.toStdString()));
    next = std::make_unique<NextStart>(*this);
    const QString key = runningKey();
    ASSERT_FALSE(key.isEmpty());
    ASSERT_NO_FATAL_FAILURE(putAtTheCopysName(key));
    dialogs.askAgain();
    ASSERT_TRUE(next->window->Load(Quiet()));
    EXPECT_EQ(CountIn(herdFile.toStdString()), "120");
    EXPECT_EQ(next->sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup, 133);
    if (GetParam().replaced) {
        checkKept("133");
        EXPECT_FALSE(fs::exists(copyIn(keptFolder(), ended))) << "the ended instance's copy stayed";
    } else {
        // Not adopted: the ended instance's record and copy stay as they were.
        EXPECT_EQ(CountIn(copyIn(keptFolder(), ended).string()), "133");
    }
    next->window->EndWithoutQuestions();
    next.reset();
    EXPECT_FALSE(watch && watch->opened()) << "the named pipe was opened";
    EXPECT_TRUE(FileContents(outside.string()) == "the user's") << "written through the link";
    EXPECT_EQ(startAgain().count, "133");
}

INSTANTIATE_TEST_SUITE_P(EndedSessions, OwnCopyTest, ::testing::ValuesIn(kAtTheCopysName),
                         [](const ::testing::TestParamInfo<AtTheCopysName>& info) { return info.param.name; });

// A file under a copy's name that is not a simulation (empty, as a start
// killed while it adopted a copy left it in earlier versions), of an ended
// instance that no record names: the start keeps it aside beside itself and
// says so, and moves nothing among the user's simulations as kept work.
TEST_F(KeptFolderTest, AFileUnderACopysNameThatCannotBeReadIsNotSetAsideAsWork)
{
    settingsNamingTheHerd();
    const fs::path empty = copyIn(keptFolder(), QStringLiteral("20260101000000000-999999"));
    fs::create_directories(empty.parent_path());
    { QFile f(QString::fromStdString(empty.string())); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, "120");
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{}) << "set aside among the user's simulations";
    EXPECT_FALSE(told(SetAsideText({}).substr(0, 40))) << "told as kept work";
    const fs::path aside = UnreadableCopyPath(empty, 0);
    EXPECT_TRUE(fs::exists(aside)) << "not kept aside";
    EXPECT_TRUE(told(WithKeptFileLine(kKeptCopyUnreadableText, aside))) << "the start did not say where";
}

// "Ended Sessions" is no folder of the program's: a link to a folder
// holding what looks like an ended instance's lock and copy, a named pipe,
// or a plain file. The start touches nothing there or behind it and waits
// on nothing; the work typed is kept in the Simulations folder, and the
// user is told that "Ended Sessions" is not a folder.
struct NotAFolder {
    const char* name;
    std::function<void(KeptFolderTest&, const fs::path& elsewhere)> make;
};

void PrintTo(const NotAFolder& c, std::ostream* out)
{
    *out << c.name;
}

class NotAFolderTest : public KeptFolderTest, public ::testing::WithParamInterface<NotAFolder> {};

TEST_P(NotAFolderTest, NothingBehindItIsTouched)
{
    start(false);
    window->EndWithoutQuestions();
    window.reset();
    const fs::path kept = keptFolder();
    fs::remove_all(kept);
    const fs::path elsewhere = folder.filePath(QStringLiteral("elsewhere")).toStdString();
    fs::create_directories(elsewhere);
    const fs::path theirLock = elsewhere / "20250101000000000-999999.lock";
    { QFile f(QString::fromStdString(theirLock.string())); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
    const fs::path theirCopy = elsewhere / "Dairy Herd (ended 20250101000000000-999999).zsim";
    ASSERT_TRUE(QFile::copy(herdFile, QString::fromStdString(theirCopy.string())));
    GetParam().make(*this, elsewhere);
    dialogs.asked.clear();
    ASSERT_NO_FATAL_FAILURE(startOn(herdFile, false));
    countTyped("133");
    EXPECT_TRUE(QTest::qWaitFor([this] { return told(NotAFolderText(keptFolder())); }, kLastGuardMs))
        << "the user was not told why";
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{"133"});
    window->EndWithoutQuestions();
    EXPECT_TRUE(fs::exists(theirLock)) << "a lock behind it was removed";
    EXPECT_TRUE(fs::exists(theirCopy)) << "a copy behind it was moved";
}

INSTANTIATE_TEST_SUITE_P(
    EndedSessions, NotAFolderTest,
    ::testing::Values(NotAFolder{"ALinkToAFolder", [](KeptFolderTest& t,
                                                      const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere, t.keptFolder()); }},
                      NotAFolder{"ANamedPipe",
                                 [](KeptFolderTest& t, const fs::path&) { ASSERT_TRUE(MakeNamedPipe(t.keptFolder())); }},
                      NotAFolder{"AFile",
                                 [](KeptFolderTest& t, const fs::path&) {
                                     QFile f(QString::fromStdString(t.keptFolder()));
                                     ASSERT_TRUE(f.open(QIODevice::WriteOnly));
                                 }}),
    [](const ::testing::TestParamInfo<NotAFolder>& info) { return info.param.name; });

} // namespace
} // namespace zorv::testing::kept_work
