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

#include <functional>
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
