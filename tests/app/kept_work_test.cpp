// What the program keeps for the next start of changes the user's file
// lacks: a copy of the simulation in its data folder ("Ended Sessions") and a
// record in the settings store naming the user's file, the state of that
// file's bytes the copy was made against, and the copy.
//
// - The copy is kept up to date a short time after each change, with no end
//   at all: a program killed (SIGKILL) loses at most the last moments.
// - An end cut short at any of its named writes loses nothing, and never
//   brings older work back over newer.
// - A copy is resumed only over the state it was made against; a file
//   changed since opens as it is, the copy set aside where Load finds it.
// - A copy's name always fits; one that cannot be written where it belongs
//   is kept in the Simulations folder, and the user is told.
// - Only files inside "Ended Sessions" are ever moved or removed: a record
//   naming anything else is dropped, and the start says so.
//
// The herd and the changes are kept_work_fixture.h's. A program cut short
// stops at a named write (the test's watch of the program's writes, which
// no one watches in the program).
#include "app/kept_work_fixture.h"
#include "screens/optimizer/iterative_tab.h"
#include "screens/optimizer/optimizer_screen.h"

#include <QListWidget>
#include <QProcess>
#include <QPushButton>

#include <csignal>
#include <functional>
#include <ostream>

namespace zorv::testing::kept_work {
namespace {

// --- Kept as the work changes ---

// 133 typed with Enter, the user pauses, and the program is killed: no end
// runs at all. The next start resumes the 133 over the herd's file, which
// holds 120 still.
TEST_F(KeptWorkTest, TheWorkIsKeptAShortTimeAfterEachChange)
{
    start(false);
    countTyped("133");
    pauses();
    killed();
    EXPECT_EQ(herd(), "120");
    const Holds holds = startAgain(onTheHerd());
    EXPECT_EQ(holds.file, "Dairy Herd.zsim");
    EXPECT_EQ(holds.count, "133");
}

// With auto-save on the same: the herd's file is not written before an end.
TEST_F(KeptWorkTest, TheWorkIsKeptWithAutoSaveOnToo)
{
    start(true);
    countTyped("133");
    pauses();
    killed();
    EXPECT_EQ(herd(), "120");
    EXPECT_EQ(startAgain(onTheHerd()).count, "133");
}

// Saved, the copy goes: the next start finds nothing to resume or set aside.
TEST_F(KeptWorkTest, ASaveRemovesTheCopy)
{
    start(false);
    countTyped("133");
    pauses();
    ASSERT_TRUE(keeps());
    ASSERT_TRUE(window->files().Save());
    EXPECT_FALSE(keeps());
    EXPECT_EQ(CountsIn(keptFolder()), std::vector<std::string>{});
}

// A program left alone keeps nothing: once the keep the start's last
// command armed is over, the timer waits for the user, and nothing arms it
// again while the events turn.
TEST_F(KeptWorkTest, NothingIsKeptWhileTheUserDoesNothing)
{
    start(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->keeper().armed(); }, kLastGuardMs));
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->keeper().armed());
    EXPECT_FALSE(keeps());
    EXPECT_EQ(CountsIn(keptFolder()), std::vector<std::string>{});
}

// The session manager's first save after the program registered, the user
// having done nothing: nothing is written. After a change, the same save
// writes the settings, the default simulation and the kept copy.
TEST_F(KeptWorkTest, ASessionSaveBeforeAnythingChangedWritesNothing)
{
    start(false);
    const std::filesystem::path settings = SettingsFilePath(sim.AppDataFolder);
    const std::filesystem::path defaultFile = DefaultSimulationFilePath(sim.AppDataFolder);
    std::filesystem::remove(settings);
    std::filesystem::remove(defaultFile);
    window->SaveSession();
    EXPECT_FALSE(std::filesystem::exists(settings));
    EXPECT_FALSE(std::filesystem::exists(defaultFile));
    EXPECT_FALSE(keeps());
    countTyped("133");
    window->SaveSession();
    EXPECT_TRUE(std::filesystem::exists(settings));
    // The default simulation file is no file of a simulation with its own.
    EXPECT_FALSE(std::filesystem::exists(defaultFile));
    EXPECT_TRUE(keeps());
    EXPECT_EQ(CountIn(keptCopyOrHerd()), "133");
}

// A grid search that ends by itself: the lactating cows' corn silage
// searched from 15 to 17 kg under their milk yield, begun with a click and
// no input after it (the question "Begin Optimizer?" answered Yes, no
// message after the search). The ration found is kept once the search is
// over: the last command's close is a pause of the user's.
TEST_F(KeptWorkTest, WorkThatEndsByItselfIsKept)
{
    start(false);
    sim.CurrentGroupName = kLactating;
    window->MoveTo("Optimizer");
    auto& optimizer = static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    optimizer.selectTab(1);
    QTest::qWait(0);
    IterativeTab& tab = optimizer.iterative();
    const auto items = tab.constraintsList().findItems(QStringLiteral("Milk Yield"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    tab.constraintsList().setCurrentItem(items.front());
    tab.DropOnConstraintsGrid(DragLabel{QString::fromLatin1(kFromConstraintsList), QStringLiteral("Milk Yield")});
    Grid& ranges = tab.feedsGrid();
    for (const auto& [col, text] : {std::pair{3, "17"}, std::pair{2, "15"}, std::pair{4, "1"}}) {
        ranges.setFocus();
        ranges.setCurrentCell(1, col);
        Type(QString::fromLatin1(text));
        Press(Qt::Key_Return);
    }
    ASSERT_EQ(ranges.text(1, 4), QStringLiteral("1"));
    // What the typing kept is the start; from here on no input comes.
    pauses();
    dialogs.answerMessage(Answer::OK); // "Begin Optimizer?"
    tab.findChild<QPushButton*>(QStringLiteral("cmdOptimize"))->click();
    const AnimalGroupClass& cows = *sim.AnimalGroupsCollection.at(kLactating);
    ASSERT_GE(cows.QtyFed.at("Corn silage, typical"), 15) << "the search found nothing";
    EXPECT_TRUE(dialogs.allAnswersUsed());
    const auto keptCornSilage = [this] {
        store.sync();
        Simulation kept;
        return LoadSimulationFile(kept, keptCopyOrHerd()).loaded
                   ? kept.AnimalGroupsCollection.at(kLactating)->QtyFed.at("Corn silage, typical")
                   : -1.0f;
    };
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return keptCornSilage() == cows.QtyFed.at("Corn silage, typical"); }, kLastGuardMs))
        << "kept: " << keptCornSilage() << " kg of corn silage, found: " << cows.QtyFed.at("Corn silage, typical");
    killed();
    EXPECT_EQ(startAgain(onTheHerd()).count, "120");
    EXPECT_EQ(next->sim.AnimalGroupsCollection.at(kLactating)->QtyFed.at("Corn silage, typical"),
              cows.QtyFed.at("Corn silage, typical"));
}

// --- An end cut short ---
//
// The simulation holds 140, typed after a checkpoint that kept 133; the
// herd's file holds 120. The end (SIGTERM, or a logout: the request, then
// the die) is killed at one named write after another. Whatever the write,
// the next start holds 140: resumed, or in the herd's file (auto-save on);
// an older copy is set aside, never resumed over newer work.
struct CutCase {
    const char* name;
    bool autoSave;
    bool logout;
};

void PrintTo(const CutCase& c, std::ostream* out)
{
    *out << c.name;
}

class CutShortTest : public KeptWorkTest, public ::testing::WithParamInterface<CutCase> {
  public:
    // What the watch throws to stop the program at a write.
    struct Stopped {};

    // The program to the end, stopped at its step-th named write: false
    // when the end ran whole.
    bool stoppedAt(int step)
    {
        const CutCase& c = GetParam();
        start(c.autoSave);
        window->keeper().setPause(1h);
        countTyped("133");
        window->SaveSession();
        countTyped("140");
        int steps = 0;
        window->watchSteps([&steps, step](std::string_view) {
            if (++steps == step)
                throw Stopped{};
        });
        bool stopped = false;
        try {
            if (c.logout) {
                window->SaveSession();
                window->QuitComes();
            } else {
                window->EndWithoutQuestions();
            }
        } catch (const Stopped&) {
            stopped = true;
        }
        killed();
        return stopped;
    }
};

TEST_P(CutShortTest, TheNextStartFindsTheNewestWork)
{
    const CutCase& c = GetParam();
    int step = 1;
    for (; step < 20; ++step) {
        SCOPED_TRACE("stopped at write " + std::to_string(step));
        if (!stoppedAt(step))
            break;
        const Holds holds = startAgain(onTheHerd());
        EXPECT_EQ(holds.file, "Dairy Herd.zsim");
        EXPECT_EQ(holds.count, "140");
        const std::string onDisk = herd();
        EXPECT_TRUE(onDisk == "120" || (c.autoSave && onDisk == "140")) << onDisk;
        for (const std::string& setAside : CountsIn(simulations()))
            EXPECT_TRUE(setAside == "133" || setAside == "140") << setAside;
        // The next round starts from the herd as it was.
        next.reset();
        store.clear();
        store.sync();
        std::filesystem::remove_all(dataFolder());
        std::filesystem::remove_all(simulations());
        QFile::remove(herdFile);
    }
    EXPECT_GT(step, 3) << "the end made fewer named writes than it should";
}

INSTANTIATE_TEST_SUITE_P(Ends, CutShortTest,
                         ::testing::Values(CutCase{"TermAutoSaveOff", false, false},
                                           CutCase{"TermAutoSaveOn", true, false},
                                           CutCase{"LogoutAutoSaveOff", false, true},
                                           CutCase{"LogoutAutoSaveOn", true, true}),
                         [](const ::testing::TestParamInfo<CutCase>& info) { return info.param.name; });

// --- The state the copy was made against ---

// A record naming a process that runs but is no instance of the program (a
// process id is taken again once its process is gone): the record is
// resumed, since no instance holds its lock.
TEST_F(KeptWorkTest, ARecordOfALiveProcessThatIsNoInstanceIsResumed)
{
    settingsNamingTheHerd();
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("3600")});
    ASSERT_TRUE(sleeper.waitForStarted(kLastGuardMs));
    const QString key = QStringLiteral("20260101000000000-%1").arg(sleeper.processId());
    recordFor(key, copyIn(keptFolder(), key), 133, FileStateOf(herdFile.toStdString()));
    const Holds holds = startAgain();
    EXPECT_EQ(holds.count, "133");
    sleeper.kill();
    sleeper.waitForFinished();
}

// The herd's file saved since the copy was made (140 on disk): the start
// opens the file as it is, and sets the copy aside, saying where.
TEST_F(KeptWorkTest, ACopyOlderThanTheFileIsSetAside)
{
    settingsNamingTheHerd();
    const QString key = QStringLiteral("20260101000000000-1");
    recordFor(key, copyIn(keptFolder(), key), 133, FileStateOf(herdFile.toStdString()));
    writeHerd(140);
    dialogs.asked.clear();
    const Holds holds = startAgain();
    EXPECT_EQ(holds.count, "140");
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{"133"});
    EXPECT_TRUE(told(simulations())) << "the start did not say where the copy is";
    EXPECT_FALSE(keeps());
}

// A record of earlier versions, which says no state of the file: resumed,
// the copy becomes this instance's, made against the file as the start read
// it. Killed, then the herd's file saved by another: the next start opens
// the file as it is and sets the 133 aside, never resuming them over it.
TEST_F(KeptWorkTest, ACopyOfEarlierVersionsResumedIsMadeAgainstTheFileAsRead)
{
    settingsNamingTheHerd();
    Simulation kept;
    ASSERT_TRUE(LoadSimulationFile(kept, herdFile.toStdString()).loaded);
    kept.AnimalGroupsCollection.at(kLactating)->NumberInGroup = 133;
    ASSERT_TRUE(SaveSimulationFile(kept, DefaultSimulationFilePath(sim.AppDataFolder)).written());
    store.setValue(QString::fromLatin1(kEndedSessionFolderSetting),
                   QByteArray::fromStdString(std::filesystem::path(herdFile.toStdString()).parent_path().string() + "/"));
    store.setValue(QString::fromLatin1(kEndedSessionFileSetting), QByteArray("Dairy Herd.zsim"));
    ASSERT_EQ(startAgain().count, "133");
    next.reset();
    writeHerd(140);
    EXPECT_EQ(startAgain().count, "140");
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{"133"});
}

// A record whose copy is gone, the file saved since: dropped without a word.
TEST_F(KeptWorkTest, ARecordWhoseCopyIsGoneIsDroppedWithoutAWord)
{
    settingsNamingTheHerd();
    const QString key = QStringLiteral("20260101000000000-1");
    recordFor(key, copyIn(keptFolder(), key), 0, FileStateOf(herdFile.toStdString()));
    writeHerd(140);
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, "140");
    EXPECT_TRUE(dialogs.asked.empty()) << (dialogs.asked.empty() ? "" : dialogs.asked.front().message.text);
    EXPECT_FALSE(keeps());
}

// The herd's file missing, or unreadable: the copy opens in its place.
TEST_F(KeptWorkTest, ACopyOpensInThePlaceOfAMissingFile)
{
    settingsNamingTheHerd();
    const QString key = QStringLiteral("20260101000000000-1");
    recordFor(key, copyIn(keptFolder(), key), 133, FileStateOf(herdFile.toStdString()));
    ASSERT_TRUE(QFile::remove(herdFile));
    EXPECT_EQ(startAgain().count, "133");
}

TEST_F(KeptWorkTest, ACopyOpensInThePlaceOfAnUnreadableFile)
{
    settingsNamingTheHerd();
    const QString key = QStringLiteral("20260101000000000-1");
    recordFor(key, copyIn(keptFolder(), key), 133, FileStateOf(herdFile.toStdString()));
    QFile damaged(herdFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("not a simulation\r\n");
    damaged.close();
    EXPECT_EQ(startAgain().count, "133");
}

// --- Only what lies in "Ended Sessions" ---

// A record naming files outside "Ended Sessions", or another record's copy
// inside it: the start opens the herd as saved, drops the record, says so,
// and leaves the files as they are; an end after it removes none of them.
struct ForeignCase {
    const char* name;
    // The file the record names, made by the test; true where it is a
    // simulation of 133 cows.
    std::function<std::filesystem::path(KeptWorkTest&)> named;
};

void PrintTo(const ForeignCase& c, std::ostream* out)
{
    *out << c.name;
}

class ForeignRecordTest : public KeptWorkTest, public ::testing::WithParamInterface<ForeignCase> {};

TEST_P(ForeignRecordTest, IsDroppedAndItsFileLeftAsItIs)
{
    settingsNamingTheHerd();
    const std::filesystem::path named = GetParam().named(*this);
    const QByteArray before = FileContents(named.string());
    const std::vector<std::string> simulationsBefore = CountsIn(simulations());
    const QString key = QStringLiteral("20260101000000000-1");
    recordFor(key, named, 0, FileStateOf(herdFile.toStdString()));
    dialogs.asked.clear();
    const Holds holds = startAgain();
    EXPECT_EQ(holds.count, "120");
    EXPECT_TRUE(told(ForeignRecordsText({named}))) << "the start did not say so";
    EXPECT_FALSE(keeps());
    next->window->EndWithoutQuestions();
    EXPECT_TRUE(std::filesystem::exists(named));
    EXPECT_TRUE(FileContents(named.string()) == before) << "the file was changed";
    EXPECT_EQ(CountsIn(simulations()), simulationsBefore);
}

const ForeignCase kForeignCases[] = {
    {"TheUsersOtherSimulation",
     [](KeptWorkTest& t) {
         const std::filesystem::path other = t.folder.filePath(QStringLiteral("Other.zsim")).toStdString();
         EXPECT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim"),
                                 QString::fromStdString(other.string())));
         return other;
     }},
    {"AFileNoSimulation",
     [](KeptWorkTest& t) {
         const std::filesystem::path other = t.folder.filePath(QStringLiteral("notes.txt")).toStdString();
         QFile file(QString::fromStdString(other.string()));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         file.write("not a simulation\r\n");
         return other;
     }},
    // A record saying its copy was written into the Simulations folder
    // instead, naming the user's other simulation there.
    {"AnAsideRecordNamingAnotherFile",
     [](KeptWorkTest& t) {
         const std::filesystem::path other = std::filesystem::path(t.simulations()) / "Other.zsim";
         std::filesystem::create_directories(other.parent_path());
         EXPECT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim"),
                                 QString::fromStdString(other.string())));
         t.store.setValue(QString::fromLatin1(kEndedSessionSettings) + QStringLiteral("/20260101000000000-1/KeptAside"),
                          true);
         return other;
     }},
    // The copy of an instance that still runs (it holds its lock).
    {"AnotherInstancesCopy",
     [](KeptWorkTest& t) {
         const QString key = QStringLiteral("20250101000000000-2");
         const std::filesystem::path copy = t.copyIn(t.keptFolder(), key);
         std::filesystem::create_directories(copy.parent_path());
         EXPECT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Feedlot.zsim"),
                                 QString::fromStdString(copy.string())));
         t.running = std::make_unique<InstanceLock>(std::filesystem::path(t.keptFolder()) / (key.toStdString() + ".lock"));
         return copy;
     }},
};

INSTANTIATE_TEST_SUITE_P(Named, ForeignRecordTest, ::testing::ValuesIn(kForeignCases),
                         [](const ::testing::TestParamInfo<ForeignCase>& info) { return info.param.name; });

// --- A copy's name, and where it cannot be written ---

// A herd whose title fills the file name the system allows (75 CJK
// characters and ".zsim": 230 bytes): its copy's name is shortened to fit,
// and the next start resumes it.
TEST_F(KeptWorkTest, ALongNameGetsItsCopy)
{
    std::string title;
    for (int i = 0; i < 75; ++i)
        title += "\xE7\x89\x9B"; // 牛
    const QString longHerd = folder.filePath(QString::fromStdString(title + ".zsim"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORV_SOURCE_DIR "/docs/samples/Dairy Herd.zsim"), longHerd));
    QFile::setPermissions(longHerd, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_NO_FATAL_FAILURE(startOn(longHerd, false));
    countTyped("133");
    window->EndWithoutQuestions();
    ASSERT_TRUE(keeps());
    for (const auto& entry : std::filesystem::directory_iterator(keptFolder())) {
        if (entry.path().extension() == ".zsim") {
            EXPECT_LE(entry.path().filename().string().size(), 255u);
        }
    }
    StartOptions options;
    options.commandLineFile = longHerd.toStdString();
    const Holds holds = startAgain(options);
    EXPECT_EQ(holds.file, title + ".zsim");
    EXPECT_EQ(holds.count, "133");
}

TEST(KeptCopyName, FitsTheSystemsLongestNameOnACharacterBoundary)
{
    const std::string key = "20261215140000000-4194304";
    std::string title;
    for (int i = 0; i < 100; ++i)
        title += "\xE7\x89\x9B";
    const std::string name = KeptCopyName(title, key);
    EXPECT_LE(name.size() + kTemporaryNameExtra, 255u);
    EXPECT_TRUE(name.ends_with(" (ended " + key + ").zsim")) << name;
    const std::string kept = name.substr(0, name.size() - (" (ended " + key + ").zsim").size());
    EXPECT_EQ(kept.size() % 3, 0u) << "cut inside a character";
    EXPECT_EQ(KeptCopyName("Dairy Herd", key), "Dairy Herd (ended " + key + ").zsim");
}

// "Ended Sessions" is a file: the copy is kept in the Simulations folder,
// the user is told while the program runs, and the next start says where
// it is and opens the file as saved.
TEST_F(KeptWorkTest, ACopyThatCannotBeKeptWhereItBelongsIsKeptInTheSimulationsFolder)
{
    start(false);
    window->EndWithoutQuestions();
    std::filesystem::remove_all(keptFolder());
    {
        QFile blocker(QString::fromStdString(keptFolder()));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ASSERT_NO_FATAL_FAILURE(startOn(herdFile, false));
    countTyped("133");
    pauses();
    EXPECT_TRUE(QTest::qWaitFor([this] { return told(simulations()); }, kLastGuardMs)) << "the user was not told";
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{"133"});
    const std::size_t toldBefore = dialogs.messages().size();
    countTyped("134");
    pauses();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->keeper().armed(); }, kLastGuardMs));
    EXPECT_EQ(dialogs.messages().size(), toldBefore) << "told again";
    window->EndWithoutQuestions();
    dialogs.asked.clear();
    const Holds holds = startAgain();
    EXPECT_EQ(holds.count, "120");
    EXPECT_TRUE(told(simulations())) << "the next start did not say where the changes are";
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{"134"});
}

// A kept copy that cannot be read is kept aside beside itself, never
// deleted, and the start says where; the herd opens as saved.
TEST_F(KeptWorkTest, AnUnreadableCopyIsKeptAside)
{
    settingsNamingTheHerd();
    const QString key = QStringLiteral("20260101000000000-1");
    const std::filesystem::path copy = copyIn(keptFolder(), key);
    recordFor(key, copy, 133, FileStateOf(herdFile.toStdString()));
    {
        QFile damaged(QString::fromStdString(copy.string()));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("not a simulation\r\n");
    }
    dialogs.asked.clear();
    EXPECT_EQ(startAgain().count, "120");
    const std::string aside = copy.string() + ".unreadable";
    EXPECT_TRUE(std::filesystem::exists(aside)) << "the copy was not kept aside";
    EXPECT_TRUE(told(aside)) << "the start did not say where";
    EXPECT_FALSE(keeps());
}

} // namespace
} // namespace zorv::testing::kept_work
