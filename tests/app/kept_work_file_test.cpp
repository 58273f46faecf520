// The user's file as the program last read or wrote it, and what else may
// have become of it meanwhile: another instance saved it, another program
// wrote it, it was deleted or damaged. An end that no one can answer (a
// signal, a logout) writes the user's file only over the file as this
// instance last read or wrote it; otherwise it leaves the file as it is and
// keeps the changes, which the next start sets aside and tells of, as after
// a kill. The exit, with the user there, asks instead.
//
// And a keep that fails, whatever the reason, is told as one that could not
// be written: nothing reaches the event loop, and the program goes on.
//
// The herd is kept_work_fixture.h's, auto-save on; the program holds 143
// lactating cows typed (120 on disk).
#include "app/kept_work_fixture.h"
#include "common/failing_writes.h"
#include "core/program_error.h"

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <new>
#include <ostream>

namespace zorv::testing::kept_work {
namespace {

class UsersFileTest : public KeptWorkTest {
  public:
    // The herd's file as the other one left it.
    QByteArray herdBytes() const { return FileContents(herdFile.toStdString()); }
    // The herd's 120 cows written back by another program, the name line
    // its own: the same simulation in other bytes.
    void rewrittenTheSame()
    {
        Simulation same;
        ASSERT_TRUE(LoadSimulationFile(same, herdFile.toStdString()).loaded);
        same.SimulationName = "Written by another program";
        ASSERT_TRUE(SaveSimulationFile(same, herdFile.toStdString()).written());
    }
};

// What became of the herd's file while the program held the 143, and what
// the end and the next start then make of it.
struct Meanwhile {
    const char* name;
    std::function<void(UsersFileTest&)> happens;
    // The end writes the 143 into the herd's file (else leaves it as the
    // other left it).
    bool written;
    // The next start's count, and the counts it sets aside.
    const char* next;
    std::vector<std::string> setAside;
    // A part of what the next start says (empty: nothing need be said).
    const char* told;
};

void PrintTo(const Meanwhile& m, std::ostream* out)
{
    *out << m.name;
}

class ChangedSinceTest : public UsersFileTest, public ::testing::WithParamInterface<Meanwhile> {};

TEST_P(ChangedSinceTest, AnEndWritesOnlyOverTheFileAsItLastSawIt)
{
    const Meanwhile& m = GetParam();
    start(true);
    countTyped("143");
    pauses();
    m.happens(*this);
    const QByteArray before = herdBytes();
    const bool existed = QFile::exists(herdFile);
    window->EndWithoutQuestions();
    if (m.written) {
        EXPECT_EQ(herd(), "143");
        EXPECT_FALSE(keeps()) << "the herd's file has the changes";
    } else {
        EXPECT_TRUE(herdBytes() == before) << "the end wrote over the file as the other left it";
        EXPECT_EQ(QFile::exists(herdFile), existed) << "the end made the file again";
        EXPECT_TRUE(keeps()) << "the changes were not kept";
    }
    killed();
    dialogs.asked.clear();
    const Holds holds = startAgain();
    EXPECT_EQ(holds.count, m.next);
    EXPECT_EQ(CountsIn(simulations()), m.setAside);
    if (*m.told != '\0') {
        EXPECT_TRUE(told(m.told)) << "the next start did not say \"" << m.told << "\"";
    }
}

const Meanwhile kMeanwhile[] = {
    {"Nothing", [](UsersFileTest&) {}, true, "143", {}, ""},
    // Another instance on the same file saved its 141.
    {"SavedByAnother", [](UsersFileTest& t) { t.writeHerd(141); }, false, "141", {"143"}, ""},
    // Another program wrote the feedlot over it.
    {"AnotherSimulationWritten",
     [](UsersFileTest& t) {
         ASSERT_TRUE(QFile::remove(t.herdFile));
         ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim"), t.herdFile));
         QFile::setPermissions(t.herdFile, QFile::ReadOwner | QFile::WriteOwner);
     },
     false, "(none)", {"143"}, ""},
    // The same simulation in other bytes counts as changed: set aside.
    {"TheSameRewritten", [](UsersFileTest& t) { t.rewrittenTheSame(); }, false, "120", {"143"}, ""},
    // Deleted or moved away: not made again; the next start opens the
    // changes in its place, as after a kill.
    {"Deleted", [](UsersFileTest& t) { ASSERT_TRUE(QFile::remove(t.herdFile)); }, false, "143", {},
     "cannot be read"},
    // Damaged: left as it is; the changes open in its place.
    {"Damaged",
     [](UsersFileTest& t) {
         QFile damaged(t.herdFile);
         ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
         damaged.write("not a simulation\r\n");
     },
     false, "143", {}, "cannot be read"},
};

INSTANTIATE_TEST_SUITE_P(Meanwhile, ChangedSinceTest, ::testing::ValuesIn(kMeanwhile),
                         [](const ::testing::TestParamInfo<Meanwhile>& info) { return info.param.name; });

// An end whose simulation is as the program last read or wrote it writes
// nothing into the user's file: the other's 141 stays, nothing is kept.
TEST_F(UsersFileTest, AnEndWithNothingChangedWritesNothing)
{
    start(true);
    writeHerd(141);
    const QByteArray before = herdBytes();
    window->EndWithoutQuestions();
    EXPECT_TRUE(herdBytes() == before);
    EXPECT_FALSE(keeps());
}

// After Save As the state compared is that of the file written there: the
// other writes that file, the end leaves it, the herd's file too.
TEST_F(UsersFileTest, AfterSaveAsTheFileWrittenThereIsCompared)
{
    start(true);
    const QString variant = folder.filePath(QStringLiteral("Variant.zsim"));
    dialogs.answerSave(variant.toStdString());
    window->files().SaveAs();
    ASSERT_EQ(CountIn(variant.toStdString()), "120");
    countTyped("143");
    pauses();
    Simulation other;
    ASSERT_TRUE(LoadSimulationFile(other, herdFile.toStdString()).loaded);
    other.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 141;
    ASSERT_TRUE(SaveSimulationFile(other, variant.toStdString()).written());
    window->EndWithoutQuestions();
    EXPECT_EQ(CountIn(variant.toStdString()), "141");
    EXPECT_EQ(herd(), "120");
    EXPECT_TRUE(keeps());
}

// The exit with auto-save on, the user there: the file saved by another
// since, the exit asks. Yes writes the 143, No leaves the 141 and keeps the
// 143 for the next start (which sets them aside), Cancel stays.
struct ExitCase {
    const char* name;
    Answer answer;
    bool closes;
    const char* herd;
    std::vector<std::string> setAside;
};

void PrintTo(const ExitCase& c, std::ostream* out)
{
    *out << c.name;
}

class ExitOverChangedTest : public UsersFileTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitOverChangedTest, TheExitAsks)
{
    const ExitCase& c = GetParam();
    start(true);
    countTyped("143");
    writeHerd(141);
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::OK); // "Are you sure you wish to quit?"
    dialogs.answerMessage(c.answer);
    EXPECT_EQ(window->close(), c.closes);
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{kConfirmExitTitle, kFileChangedSinceTitle}));
    EXPECT_TRUE(wasShown(FileChangedSinceText(herdFile.toStdString())));
    EXPECT_EQ(herd(), c.herd);
    if (!c.closes)
        return;
    window.reset();
    const Holds holds = startAgain();
    EXPECT_EQ(holds.count, c.herd);
    EXPECT_EQ(CountsIn(simulations()), c.setAside);
}

INSTANTIATE_TEST_SUITE_P(Answers, ExitOverChangedTest,
                         ::testing::Values(ExitCase{"Yes", Answer::Yes, true, "143", {}},
                                           ExitCase{"No", Answer::No, true, "141", {"143"}},
                                           ExitCase{"Cancel", Answer::Cancel, false, "141", {}}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return info.param.name; });

// --- Every writer of the user's file, by one rule ---

// Who writes the herd's file: the exit with auto-save on ("Confirm Exit"
// OK) and off ("Save Simulation Before Exiting?" Yes), the menu's Save,
// Load's "save first?" Yes, the system's end (auto-save on) and a session
// manager's save.
enum class Writer { ExitAutoSaveOn, ExitAutoSaveOff, Save, LoadQuestion, SystemEnd, SessionSave };

// What became of the herd's file since the program read it: nothing,
// another instance wrote 141 there before the writer came or while its
// first question was open, it was deleted, or a folder took its name (it
// cannot be read).
enum class OnDisk { AsRead, Written141, Written141WhileAsked, Gone, Unreadable };

struct WriterCase {
    const char* name;
    Writer writer;
    bool changes; // the program holds 143 typed (else the 120 it read)
    OnDisk disk;
    // What comes of it: the herd's count after the writer ("(unreadable)"
    // where no simulation is there), whether the program asked about a file
    // changed since (answered: stay, or save nothing), and whether the
    // changes are still kept for the next start.
    const char* herd;
    bool asks;
    bool keeps;
};

void PrintTo(const WriterCase& c, std::ostream* out)
{
    *out << c.name;
}

class WritersTest : public UsersFileTest, public ::testing::WithParamInterface<WriterCase> {
  public:
    void happens(OnDisk disk)
    {
        switch (disk) {
        case OnDisk::Written141:
            writeHerd(141);
            break;
        case OnDisk::Gone:
            ASSERT_TRUE(QFile::remove(herdFile));
            break;
        case OnDisk::Unreadable:
            ASSERT_TRUE(QFile::remove(herdFile));
            ASSERT_TRUE(QDir().mkdir(herdFile));
            break;
        case OnDisk::AsRead:
        case OnDisk::Written141WhileAsked:
            break;
        }
    }
    // The writer writes, its questions answered; what happens meanwhile
    // happens at its first question.
    void writes(const WriterCase& c)
    {
        if (c.disk == OnDisk::Written141WhileAsked) {
            dialogs.whileOpen = [this, done = false](const ScriptedDialogs::Asked&) mutable {
                if (!std::exchange(done, true))
                    writeHerd(141);
            };
        }
        switch (c.writer) {
        case Writer::ExitAutoSaveOn:
            dialogs.answerMessage(Answer::OK);
            dialogs.answerMessage(Answer::Cancel); // a file changed since: stay
            EXPECT_EQ(window->close(), !c.asks);
            break;
        case Writer::ExitAutoSaveOff:
            dialogs.answerMessage(Answer::Yes);
            dialogs.answerMessage(Answer::No); // a file changed since: save nothing
            EXPECT_EQ(window->close(), !c.asks);
            break;
        case Writer::Save:
            dialogs.answerMessage(Answer::No);
            EXPECT_EQ(window->files().Save(), !c.asks);
            break;
        case Writer::LoadQuestion:
            dialogs.answerMessage(Answer::Yes);
            dialogs.answerMessage(Answer::No);
            dialogs.answerOpen(std::nullopt); // the file to load: none chosen
            window->action(QStringLiteral("mnuLoadSimulation"))->trigger();
            break;
        case Writer::SystemEnd:
            window->EndWithoutQuestions();
            break;
        case Writer::SessionSave:
            window->SaveSession();
            break;
        }
        dialogs.whileOpen = nullptr;
    }
};

TEST_P(WritersTest, WriteOnlyOverTheFileAsTheProgramLastReadOrWroteIt)
{
    const WriterCase& c = GetParam();
    start(c.writer != Writer::ExitAutoSaveOff);
    if (c.changes) {
        countTyped("143");
        pauses();
    }
    ASSERT_NO_FATAL_FAILURE(happens(c.disk));
    dialogs.asked.clear();
    writes(c);
    EXPECT_EQ(herd(), c.herd);
    EXPECT_EQ(std::ranges::count(messageTitles(), std::string(kFileChangedSinceTitle)), c.asks ? 1 : 0);
    if (c.asks) {
        const std::string asked = c.writer == Writer::ExitAutoSaveOn ? FileChangedSinceText(herdFile.toStdString())
                                                                     : SaveOverChangedText(herdFile.toStdString());
        EXPECT_TRUE(wasShown(asked));
    }
    EXPECT_EQ(keeps(), c.keeps);
}

const WriterCase kWriters[] = {
    // Nothing changed: nothing written over what is there, nothing kept.
    {"ExitNothingChanged", Writer::ExitAutoSaveOn, false, OnDisk::AsRead, "120", false, false},
    {"ExitNothingChangedOverAnothersSave", Writer::ExitAutoSaveOn, false, OnDisk::Written141, "141", false, false},
    {"ExitNothingChangedFileGone", Writer::ExitAutoSaveOn, false, OnDisk::Gone, "(unreadable)", false, false},
    {"ExitAutoSaveOffNothingChangedOverAnothersSave", Writer::ExitAutoSaveOff, false, OnDisk::Written141, "141", false,
     false},
    {"SaveNothingChanged", Writer::Save, false, OnDisk::AsRead, "120", false, false},
    {"SaveNothingChangedOverAnothersSave", Writer::Save, false, OnDisk::Written141, "141", true, false},
    {"EndNothingChangedOverAnothersSave", Writer::SystemEnd, false, OnDisk::Written141, "141", false, false},
    {"SessionSaveNothingChangedOverAnothersSave", Writer::SessionSave, false, OnDisk::Written141, "141", false,
     false},
    // The 143 typed: written over the file as read; over anything else only
    // when the user says so (here: never), the changes kept meanwhile.
    {"Exit", Writer::ExitAutoSaveOn, true, OnDisk::AsRead, "143", false, false},
    {"ExitOverAnothersSave", Writer::ExitAutoSaveOn, true, OnDisk::Written141, "141", true, true},
    {"ExitOverASaveWhileConfirmExitIsOpen", Writer::ExitAutoSaveOn, true, OnDisk::Written141WhileAsked, "141", true,
     true},
    {"ExitFileGone", Writer::ExitAutoSaveOn, true, OnDisk::Gone, "(unreadable)", true, true},
    {"ExitFileUnreadable", Writer::ExitAutoSaveOn, true, OnDisk::Unreadable, "(unreadable)", true, true},
    {"ExitAutoSaveOff", Writer::ExitAutoSaveOff, true, OnDisk::AsRead, "143", false, false},
    {"ExitAutoSaveOffOverAnothersSave", Writer::ExitAutoSaveOff, true, OnDisk::Written141, "141", true, true},
    {"ExitAutoSaveOffOverASaveWhileAsked", Writer::ExitAutoSaveOff, true, OnDisk::Written141WhileAsked, "141", true,
     true},
    {"Save", Writer::Save, true, OnDisk::AsRead, "143", false, false},
    {"SaveOverAnothersSave", Writer::Save, true, OnDisk::Written141, "141", true, true},
    {"SaveFileGone", Writer::Save, true, OnDisk::Gone, "(unreadable)", true, true},
    {"SaveFileUnreadable", Writer::Save, true, OnDisk::Unreadable, "(unreadable)", true, true},
    {"LoadsQuestion", Writer::LoadQuestion, true, OnDisk::AsRead, "143", false, false},
    {"LoadsQuestionOverAnothersSave", Writer::LoadQuestion, true, OnDisk::Written141, "141", true, true},
    {"LoadsQuestionOverASaveWhileAsked", Writer::LoadQuestion, true, OnDisk::Written141WhileAsked, "141", true, true},
    {"End", Writer::SystemEnd, true, OnDisk::AsRead, "143", false, false},
    {"EndOverAnothersSave", Writer::SystemEnd, true, OnDisk::Written141, "141", false, true},
    {"EndFileGone", Writer::SystemEnd, true, OnDisk::Gone, "(unreadable)", false, true},
    {"EndFileUnreadable", Writer::SystemEnd, true, OnDisk::Unreadable, "(unreadable)", false, true},
    {"SessionSave", Writer::SessionSave, true, OnDisk::AsRead, "120", false, true},
    {"SessionSaveOverAnothersSave", Writer::SessionSave, true, OnDisk::Written141, "141", false, true},
};

INSTANTIATE_TEST_SUITE_P(Writers, WritersTest, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<WriterCase>& info) { return info.param.name; });

// Cancel at "Confirm Exit" leaves every file as it was: the herd's, the
// settings and the default simulation file, with the 143 typed or without.
class CancelAtTheExitTest : public UsersFileTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CancelAtTheExitTest, LeavesEveryFileAsItWas)
{
    start(true);
    if (GetParam())
        countTyped("143");
    const std::string settings = SettingsFilePath(sim.AppDataFolder).string();
    const std::string defaultFile = DefaultSimulationFilePath(sim.AppDataFolder).string();
    const QByteArray settingsBefore = FileContents(settings);
    const QByteArray defaultBefore = FileContents(defaultFile);
    const QByteArray herdBefore = herdBytes();
    dialogs.answerMessage(Answer::Cancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(FileContents(settings) == settingsBefore) << "the settings were written";
    EXPECT_TRUE(FileContents(defaultFile) == defaultBefore) << "the default simulation was written";
    EXPECT_TRUE(herdBytes() == herdBefore) << "the herd's file was written";
}

INSTANTIATE_TEST_SUITE_P(Typed, CancelAtTheExitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Changes" : "NothingChanged";
                         });

// The save's own retry: a first session's simulation, never saved, its
// default simulation file not yet made; Save finds the data folder gone
// ("Path Not Found"), and while the question is open another instance
// makes the folder again and saves its 141 cows there. OK tries again: the
// file is looked at again right before the write, and the program asks
// before it replaces the 141.
TEST_F(UsersFileTest, TheSaveLooksAgainAfterItsOwnQuestion)
{
    ShellTest::start();
    atTheStart(true);
    const std::filesystem::path defaultFile = DefaultSimulationFilePath(sim.AppDataFolder);
    ASSERT_FALSE(std::filesystem::exists(defaultFile));
    ASSERT_TRUE(std::filesystem::remove_all(dataFolder()) > 0);
    Simulation other;
    ASSERT_TRUE(LoadSimulationFile(other, ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim").loaded);
    other.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 141;
    dialogs.asked.clear();
    dialogs.whileOpen = [&](const ScriptedDialogs::Asked& asked) {
        if (asked.title() != kSavePathNotFoundTitle)
            return;
        std::filesystem::create_directories(dataFolder());
        ASSERT_TRUE(SaveSimulationFile(other, defaultFile).written());
    };
    dialogs.answerMessage(Answer::OK); // "Path Not Found": try again
    dialogs.answerMessage(Answer::No); // the file changed since: save nothing
    EXPECT_FALSE(window->files().Save());
    dialogs.whileOpen = nullptr;
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{kSavePathNotFoundTitle, kFileChangedSinceTitle}));
    EXPECT_EQ(CountIn(defaultFile.string()), "141");
}

// The default simulation file belongs to an instance whose simulation has
// no file of its own: another instance, on a file of its own, never writes
// it, whatever ends it. Here the herd's instance (the 143 typed) leaves the
// 411 cows another instance saved there.
struct DefaultLeftCase {
    const char* name;
    std::function<void(UsersFileTest&)> end;
};

void PrintTo(const DefaultLeftCase& c, std::ostream* out)
{
    *out << c.name;
}

class DefaultSimulationLeftTest : public UsersFileTest, public ::testing::WithParamInterface<DefaultLeftCase> {};

TEST_P(DefaultSimulationLeftTest, ByAnInstanceWithAFileOfItsOwn)
{
    start(true);
    countTyped("143");
    const std::filesystem::path defaultFile = DefaultSimulationFilePath(sim.AppDataFolder);
    Simulation other;
    ASSERT_TRUE(LoadSimulationFile(other, herdFile.toStdString()).loaded);
    other.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 411;
    other.SimulationName = kDefaultSimulationName;
    ASSERT_TRUE(SaveSimulationFile(other, defaultFile).written());
    GetParam().end(*this);
    EXPECT_EQ(CountIn(defaultFile.string()), "411");
}

INSTANTIATE_TEST_SUITE_P(
    Ends, DefaultSimulationLeftTest,
    ::testing::Values(DefaultLeftCase{"Exit",
                                      [](UsersFileTest& t) {
                                          t.dialogs.answerMessage(Answer::OK);
                                          EXPECT_TRUE(t.window->close());
                                      }},
                      DefaultLeftCase{"SystemEnd", [](UsersFileTest& t) { t.window->EndWithoutQuestions(); }},
                      DefaultLeftCase{"SessionSave", [](UsersFileTest& t) { t.window->SaveSession(); }}),
    [](const ::testing::TestParamInfo<DefaultLeftCase>& info) { return info.param.name; });

// --- Two writers at once ---

// Two instances on one file, each with work of its own, ended together as a
// logout ends them: the second's end comes while the first holds the file
// between its look and its write. The look and the write are one step: the
// first writes its work; the second finds the file's lock held (in a real
// logout it would wait and then find the file changed) and keeps its own
// work for the next start, which sets it aside. The file is the herd's
// (auto-save on; this instance 141, the other 142) or, for two simulations
// without a file of their own, the default simulation file (told apart by
// their comments).
struct TwoAtOnce {
    const char* name;
    bool herd;
};

void PrintTo(const TwoAtOnce& c, std::ostream* out)
{
    *out << c.name;
}

class TwoAtOnceTest : public UsersFileTest, public ::testing::WithParamInterface<TwoAtOnce> {};

TEST_P(TwoAtOnceTest, EachKeepsItsWork)
{
    const bool herdFileOfTheirOwn = GetParam().herd;
    const std::filesystem::path file =
        herdFileOfTheirOwn ? std::filesystem::path(herdFile.toStdString()) : DefaultSimulationFilePath(sim.AppDataFolder);
    // What a simulation file holds of the two: its count, or its comments.
    const auto held = [&](const std::filesystem::path& path) {
        if (herdFileOfTheirOwn)
            return CountIn(path.string());
        Simulation read;
        return LoadSimulationFile(read, path).loaded ? read.SimulationComments : std::string("(unreadable)");
    };
    if (herdFileOfTheirOwn) {
        start(true);
        countTyped("141");
    } else {
        ShellTest::start();
        atTheStart(true);
        sim.SimulationComments = "141";
        window->SetUpCurrentScreen(); // the Parameters screen shows them
    }
    next = std::make_unique<NextStart>(*this);
    ASSERT_TRUE(next->window->Load(Quiet(herdFileOfTheirOwn ? onTheHerd() : StartOptions{})));
    ASSERT_EQ(next->sim.SimulationFileName, sim.SimulationFileName);
    next->sim.AutoSaveOnExit = true;
    if (herdFileOfTheirOwn)
        next->sim.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 142;
    else
        next->sim.SimulationComments = "142";
    next->window->SetUpCurrentScreen();
    // Held by the first all the while: the second does not wait it out.
    next->window->files().usersFile().setLockWait(std::chrono::milliseconds(50));
    bool overlapped = false;
    window->files().usersFile().watchSteps([&](std::string_view step) {
        if (step == "user's file checked" && !std::exchange(overlapped, true))
            next->window->EndWithoutQuestions();
    });
    window->EndWithoutQuestions();
    ASSERT_TRUE(overlapped) << "the first end did not write the file";
    EXPECT_EQ(held(file), "141");
    std::vector<std::string> kept;
    std::error_code unknown;
    for (const auto& entry : std::filesystem::directory_iterator(keptFolder(), unknown)) {
        if (entry.path().extension() == ".zsim")
            kept.push_back(held(entry.path()));
    }
    EXPECT_EQ(kept, std::vector<std::string>{"142"}) << "the second's work was not kept";
    // The next start sets the second's work aside, where the user finds it.
    next.reset();
    killed();
    startAgain(herdFileOfTheirOwn ? onTheHerd() : StartOptions{});
    std::vector<std::string> setAside;
    for (const auto& entry : std::filesystem::directory_iterator(simulations(), unknown)) {
        if (entry.path().extension() == ".zsim" && entry.path().filename().string().find("(ended ") != std::string::npos)
            setAside.push_back(held(entry.path()));
    }
    EXPECT_EQ(setAside, std::vector<std::string>{"142"});
}

INSTANTIATE_TEST_SUITE_P(Files, TwoAtOnceTest,
                         ::testing::Values(TwoAtOnce{"TheHerdsFile", true}, TwoAtOnce{"TheDefaultSimulation", false}),
                         [](const ::testing::TestParamInfo<TwoAtOnce>& info) { return info.param.name; });

// --- A keep that fails ---

// The keep as the work changes fails part-way: the copy's write meets an
// error nobody expected, or memory runs out. The failure is told as changes
// that could not be kept, the program goes on, and once the failure is
// over the next keep keeps.
struct Failure {
    const char* name;
    std::function<void()> fails;
    const char* told;
};

void PrintTo(const Failure& f, std::ostream* out)
{
    *out << f.name;
}

class KeepFailureTest : public KeptWorkTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(KeepFailureTest, IsToldAndTheProgramGoesOn)
{
    start(false);
    // Each keep fails until the user has been told.
    bool failing = true;
    window->watchSteps([&failing](std::string_view step) {
        if (step == "kept copy" && failing)
            GetParam().fails();
    });
    countTyped("133");
    ASSERT_TRUE(QTest::qWaitFor([this] { return told(GetParam().told); }, kLastGuardMs))
        << "the failure was not told";
    failing = false;
    EXPECT_TRUE(told(CannotKeepText(GetParam().told)));
    EXPECT_TRUE(window->isVisible());
    countTyped("134");
    pauses();
    killed();
    EXPECT_EQ(startAgain(onTheHerd()).count, "134");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, KeepFailureTest,
    ::testing::Values(Failure{"OutOfMemory", [] { throw std::bad_alloc(); }, "there is not enough memory"},
                      Failure{"AnErrorOfTheProgram",
                              [] { throw ProgramError(ErrorNumber::InvalidProcedureCall, "a write failed oddly"); },
                              "a write failed oddly"}),
    [](const ::testing::TestParamInfo<Failure>& info) { return info.param.name; });

// The disk full (a limit on the size of the files written), so that not
// even the record can be written: the message at the time says the disk is
// full, and that the next start will not know of the changes.
TEST_F(KeptWorkTest, WhereNotEvenTheRecordCanBeWrittenTheMessageSaysSo)
{
    start(false);
    window->keeper().setPause(std::chrono::hours(1));
    countTyped("133");
    {
        const FileSizeLimit full(1);
        window->keptWork().keep(KeptWork::Moment::AsItChanges);
    }
    EXPECT_TRUE(told("Its next start will not know of them either")) << "the message did not say so";
    EXPECT_TRUE(told("Disk full")) << "a file past the limit on its size is not told as a full disk";
}

} // namespace
} // namespace zorv::testing::kept_work
