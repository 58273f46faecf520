// What the next start opens after a program was killed, its settings those
// of the last end (or none, at a user's very first session): a setting the
// user changed meanwhile is in the settings file already, written when the
// command that changed it was over; and the start opens the simulation the
// killed program had open, from the record of its kept copy, with the
// auto-save switch as it was then: the file it had loaded, or the default
// simulation of a first session.
//
// The herd is kept_work_fixture.h's.
#include "app/kept_work_fixture.h"
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "core/default_simulation.h"
#include "core/settings_file.h"

namespace zorv::testing::kept_work {
namespace {

class NextStartTest : public KeptWorkTest {
  public:
    // The auto-save switch as the settings file on disk says.
    std::optional<bool> autoSaveOnDisk() const
    {
        Simulation read;
        read.AppDataFolder = sim.AppDataFolder;
        ScriptedDialogs quiet;
        RecordingMainWindow nowhere;
        if (!LoadDefaultDataFile(read, quiet, nowhere))
            return std::nullopt;
        return read.AutoSaveOnExit;
    }
};

// Auto-save unticked (File menu), 139 typed, the program killed: the
// settings file says unticked from the moment it was unticked; the next
// start has it unticked, resumes the 139, and its end leaves the herd's
// file as it is, keeping the changes.
TEST_F(NextStartTest, AutoSaveUntickedStaysUntickedAfterAKill)
{
    start(true);
    window->action(QStringLiteral("mnuAutoSave"))->trigger();
    ASSERT_FALSE(sim.AutoSaveOnExit);
    EXPECT_EQ(autoSaveOnDisk(), std::optional<bool>(false)) << "not written at once";
    countTyped("139");
    pauses();
    killed();
    const Holds holds = startAgain(onTheHerd());
    EXPECT_EQ(holds.count, "139");
    EXPECT_FALSE(next->sim.AutoSaveOnExit);
    EXPECT_FALSE(next->window->action(QStringLiteral("mnuAutoSave"))->isChecked());
    next->window->EndWithoutQuestions();
    EXPECT_EQ(herd(), "120") << "the end wrote into the file the user had asked it to leave alone";
    EXPECT_TRUE(keeps());
}

// The settings name the herd (the last end's); another file loaded, 141
// typed, the program killed: the next start opens that file with its 141,
// and sets nothing aside.
TEST_F(NextStartTest, AFileLoadedOpensAgainWithItsChanges)
{
    settingsNamingTheHerd();
    const QString other = folder.filePath(QStringLiteral("Other.zsim"));
    ASSERT_TRUE(QFile::copy(herdFile, other));
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    ShellTest::start();
    window->resize(1280, 860);
    ASSERT_TRUE(ShowActive(*window));
    atTheStart(false);
    ASSERT_EQ(sim.SimulationFileName, "Dairy Herd.zsim");
    dialogs.answerOpen(other.toStdString());
    window->files().LoadSimulation();
    ASSERT_EQ(sim.SimulationFileName, "Other.zsim");
    countTyped("141");
    pauses();
    killed();
    const Holds holds = startAgain();
    EXPECT_EQ(holds.file, "Other.zsim");
    EXPECT_EQ(holds.count, "141");
    EXPECT_EQ(CountIn(other.toStdString()), "120");
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{});
}

// A user's very first session, on the default simulation, never ended: the
// next start (no settings at all) opens that simulation with the change.
TEST_F(NextStartTest, AFirstSessionsDefaultSimulationComesBack)
{
    ShellTest::start();
    window->resize(1280, 860);
    ASSERT_TRUE(ShowActive(*window));
    atTheStart(true); // as a first start sets it
    ASSERT_EQ(sim.SimulationFileName, kDefaultSimulationFileName);
    countTyped("9");
    ASSERT_EQ(sim.AnimalGroupsCollection.at(kDefaultAnimalGroupName)->NumberInGroup, 9);
    pauses();
    killed();
    ASSERT_FALSE(std::filesystem::exists(SettingsFilePath(sim.AppDataFolder))) << "no settings were ever written";
    startAgain();
    EXPECT_EQ(next->sim.SimulationFileName, kDefaultSimulationFileName);
    EXPECT_EQ(next->sim.AnimalGroupsCollection.at(kDefaultAnimalGroupName)->NumberInGroup, 9);
    EXPECT_EQ(CountsIn(simulations()), std::vector<std::string>{});
}

} // namespace
} // namespace zorv::testing::kept_work
