// The whole program on a copy of the dairy sample (120 lactating cows),
// auto-save off unless said, for the tests of what it keeps for the next
// start of changes the user's file lacks: a copy of the simulation in its
// data folder ("Ended Sessions") and a record in the settings store naming
// the user's file, the state of that file's bytes the copy was made
// against, and the copy. The changes are the lactating cows' count typed in
// the Edit Inputs window. A program killed is one whose window goes without
// its end (its lock with it); its next start is another window on the same
// folders and settings store.
#pragma once

#include "app/dairy_herd_fixture.h"
#include "app/edit_inputs_typing.h"
#include "common/last_guard.h"
#include "common/recording_main_window.h"
#include "common/scripted_dialogs.h"
#include "common/widget_test_support.h"
#include "core/atomic_file.h"
#include "core/data_file_names.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "screens/inputs/edit_inputs_window.h"
#include "screens/inputs/group_columns_view.h"
#include "shell/ended_sessions.h"
#include "shell/file_commands.h"
#include "shell/file_state.h"
#include "shell/instance_lock.h"
#include "shell/kept_work.h"
#include "shell/main_window.h"
#include "shell/simulation_files.h"
#include "shell/work_keeper.h"

#include <QAction>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::testing::kept_work {

using namespace std::chrono_literals;

inline const char* const kLactating = "Lactating Cows";

// The settings as the settings file of sim's folders holds them now.
inline std::unique_ptr<Simulation> SettingsOnDisk(const Simulation& sim)
{
    auto read = std::make_unique<Simulation>();
    read->AppDataFolder = sim.AppDataFolder;
    ScriptedDialogs quiet;
    RecordingMainWindow nowhere;
    EXPECT_TRUE(LoadDefaultDataFile(*read, quiet, nowhere)) << "the settings file cannot be read";
    return read;
}
inline constexpr int kLactatingRow = 1;

class KeptWorkTest : public DairyHerdTest {
  public:
    KeptWorkTest() { herdFile = folder.filePath(QStringLiteral("Dairy Herd.zsim")); }

    using DairyHerdTest::herdFile;
    using ShellTest::dialogs;
    using ShellTest::folder;
    using ShellTest::sim;
    using ShellTest::store;
    using ShellTest::window;

    void start(bool autoSave)
    {
        startOnDairyHerd();
        atTheStart(autoSave);
    }
    // The same on another file.
    void startOn(const QString& file, bool autoSave)
    {
        StartOptions options;
        options.commandLineFile = file.toStdString();
        ShellTest::start(options);
        window->resize(1280, 860);
        ASSERT_TRUE(ShowActive(*window));
        atTheStart(autoSave);
    }
    void atTheStart(bool autoSave)
    {
        dialogs.askAgain();
        if (sim.AutoSaveOnExit != autoSave)
            window->action(QStringLiteral("mnuAutoSave"))->trigger();
        window->keeper().setPause(20ms);
    }
    // The lactating cows' count typed in the Edit Inputs window with Enter.
    void countTyped(const char* count)
    {
        EditInputsWindow* edit = ShownEditInputs(*window);
        ASSERT_NE(edit, nullptr);
        TypeIntoCell(edit->groupGrid(), kLactatingRow, inputs::kNumberInGroup, count);
        // Return stores the window's edits.
        edit->returnButton().click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->editInputsWindow() == nullptr; }, kLastGuardMs));
        // The offscreen platform leaves no window active once the window has
        // closed; a desktop gives the main window back its activation.
        window->hide();
        ASSERT_TRUE(ShowActive(*window));
    }
    // The user pauses: the copy kept as the work changes comes up to date
    // (the simulation to keep, or none where the herd's file holds it).
    void pauses()
    {
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                const std::unique_ptr<Simulation> now = window->keptWork().simulationToKeep();
                if (!window->files().DiffersFromSaved(SimulationFileBytes(*now)))
                    return !keeps();
                const std::string copy = keptCopyOrHerd();
                return copy != herdFile.toStdString() &&
                       FileContents(copy).toStdString() == SimulationFileBytes(*now).value_or("");
            },
            kLastGuardMs))
            << "the copy was not brought up to date";
    }

    // The program stops at once, as a kill stops it: no end runs, and the
    // lock that says it runs goes with it.
    void killed() { window.reset(); }

    // The program's next start on the same folders and settings store: its
    // file and count.
    struct Holds {
        std::string file;
        std::string count;
    };
    Holds startAgain(StartOptions options = {})
    {
        store.sync();
        next = std::make_unique<NextStart>(*this);
        dialogs.askAgain();
        EXPECT_TRUE(next->window->Load(Quiet(options)));
        const AnimalGroupPtr* cows = next->sim.AnimalGroupsCollection.find(kLactating);
        return {next->sim.SimulationFileName, cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(none)"};
    }

    // A start on the herd, as a double-click starts it (a first run killed
    // has written no settings naming it).
    StartOptions onTheHerd() const
    {
        StartOptions options;
        options.commandLineFile = herdFile.toStdString();
        return options;
    }
    static std::string CountIn(const std::string& file)
    {
        Simulation read;
        if (!LoadSimulationFile(read, file).loaded)
            return "(unreadable)";
        const AnimalGroupPtr* cows = read.AnimalGroupsCollection.find(kLactating);
        return cows != nullptr ? std::to_string((*cows)->NumberInGroup) : "(none)";
    }
    std::string herd() const { return CountIn(herdFile.toStdString()); }
    std::string dataFolder() const { return ProgramDataFolder(sim.AppDataFolder); }
    std::string keptFolder() const { return dataFolder() + "/Ended Sessions"; }
    std::string simulations() const { return SimulationsFolder(sim.DocumentsFolder); }
    // The counts of the simulation files in a folder, sorted.
    static std::vector<std::string> CountsIn(const std::string& folder)
    {
        std::vector<std::string> counts;
        std::error_code unknown;
        for (const auto& entry : std::filesystem::directory_iterator(folder, unknown)) {
            if (entry.path().extension() == ".zsim")
                counts.push_back(CountIn(entry.path().string()));
        }
        std::sort(counts.begin(), counts.end());
        return counts;
    }
    // This instance's kept copy, else the herd's file.
    std::string keptCopyOrHerd() { return keptCopy().value_or(herdFile.toStdString()).string(); }
    bool keeps()
    {
        store.sync();
        return store.childGroups().contains(QString::fromLatin1(kEndedSessionSettings));
    }
    std::vector<std::string> messageTexts() const
    {
        std::vector<std::string> texts;
        for (const MessageRequest& m : dialogs.messages())
            texts.push_back(m.text);
        return texts;
    }
    bool told(const std::string& part) const
    {
        return std::ranges::any_of(messageTexts(), [&](const std::string& t) { return t.find(part) != std::string::npos; });
    }

    // A record as an earlier run of the program may have left it, and its
    // copy of the herd with count cows.
    void recordFor(const QString& key, const std::filesystem::path& copy, int count,
                   const std::optional<std::string>& state)
    {
        if (count > 0) {
            Simulation kept;
            ASSERT_TRUE(LoadSimulationFile(kept, herdFile.toStdString()).loaded);
            kept.AnimalGroupsCollection.at(kLactating)->NumberInGroup = static_cast<std::int16_t>(count);
            std::filesystem::create_directories(copy.parent_path());
            ASSERT_TRUE(SaveSimulationFile(kept, copy).written());
        }
        const QString group = QString::fromLatin1(kEndedSessionSettings) + QLatin1Char('/') + key + QLatin1Char('/');
        store.setValue(group + QStringLiteral("SimulationFolder"),
                       QByteArray::fromStdString(std::filesystem::path(herdFile.toStdString()).parent_path().string() + "/"));
        store.setValue(group + QStringLiteral("SimulationFileName"), QByteArray("Dairy Herd.zsim"));
        store.setValue(group + QStringLiteral("KeptFile"), QByteArray::fromStdString(copy.string()));
        if (state)
            store.setValue(group + QStringLiteral("FileState"), QByteArray::fromStdString(*state));
        store.sync();
    }
    static std::filesystem::path copyIn(const std::string& folderName, const QString& key)
    {
        return std::filesystem::path(folderName) / ("Dairy Herd (ended " + key.toStdString() + ").zsim");
    }
    // The settings of a run that ended on the herd, auto-save off.
    void settingsNamingTheHerd()
    {
        start(false);
        window->EndWithoutQuestions();
        window.reset();
        store.remove(QString::fromLatin1(kEndedSessionSettings));
        store.sync();
    }
    void writeHerd(int count)
    {
        Simulation herdNow;
        ASSERT_TRUE(LoadSimulationFile(herdNow, herdFile.toStdString()).loaded);
        herdNow.AnimalGroupsCollection.at(kLactating)->NumberInGroup = static_cast<std::int16_t>(count);
        herdNow.SimulationName = "Dairy Herd";
        ASSERT_TRUE(SaveSimulationFile(herdNow, herdFile.toStdString()).written());
    }

    std::unique_ptr<NextStart> next;
    // Another instance, which runs meanwhile.
    std::unique_ptr<InstanceLock> running;
};

} // namespace zorv::testing::kept_work
