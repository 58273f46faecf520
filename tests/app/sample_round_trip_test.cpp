// The sample herds of docs/samples hold what the screens store for their
// animals: loaded, every tab of every group visited as a user would, and
// saved, each file comes back byte for byte but for its version line.
#include "app/program_screens.h"
#include "common/widget_test_support.h"
#include "core/data_file_test_support.h"
#include "core/simulation_file.h"
#include "shell/main_window.h"
#include "shell/shell_fixture.h"

#include <QAction>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace zorv::testing {
namespace {

namespace fs = std::filesystem;

class SampleRoundTrip : public ShellTest, public ::testing::WithParamInterface<const char*> {
  protected:
    SampleRoundTrip() { factories = ProgramScreens(); }
};

// The lines that differ, by their number, for the failure's message; the
// first line, the version of the program that wrote the file, is left out.
std::string DifferentLines(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string> want = SplitCrLf(expected);
    const std::vector<std::string> got = SplitCrLf(actual);
    std::string lines;
    for (std::size_t i = 1; i < std::max(want.size(), got.size()); ++i) {
        const std::string a = i < want.size() ? want[i] : "(none)";
        const std::string b = i < got.size() ? got[i] : "(none)";
        if (a != b)
            lines += "line " + std::to_string(i + 1) + ": \"" + a + "\" saved as \"" + b + "\"\n";
    }
    return lines;
}

TEST_P(SampleRoundTrip, VisitingEveryTabAndSavingGivesTheSampleBack)
{
    const fs::path sample = fs::path(ZORV_SOURCE_DIR) / "docs" / "samples" / GetParam();
    sim.Regional.decimalSeparator = ".";
    sim.Regional.thousandsSeparator = ",";
    start();
    const SimulationLoadResult loaded = LoadSimulationFile(sim, sample);
    ASSERT_TRUE(loaded.loaded) << loaded.message;
    window->resize(1280, 800);
    ASSERT_TRUE(ShowActive(*window));
    window->SetUpCurrentScreen();

    window->MoveTo("Groups");
    Screen& groups = window->ScreenOf(ScreenKind::Groups);
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        groups.showItem(group->Name);
        ASSERT_EQ(sim.CurrentGroupName, group->Name);
        for (int tab = 0; tab < 4; ++tab) {
            groups.selectTab(tab);
            QTest::qWait(10);
            ASSERT_EQ(groups.currentTab(), tab) << group->Name;
        }
        groups.selectTab(0);
    }

    const fs::path saved = path(QStringLiteral("saved")) / sample.filename();
    fs::create_directories(saved.parent_path());
    dialogs.answerSave(saved.string());
    window->action(QStringLiteral("mnuSaveAs"))->trigger();
    ASSERT_TRUE(fs::exists(saved));
    const std::string before = ReadBytes(sample);
    const std::string after = ReadBytes(saved);
    EXPECT_EQ(DifferentLines(before, after), "");
    EXPECT_EQ(after.substr(after.find("\r\n")), before.substr(before.find("\r\n")));
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleRoundTrip, ::testing::Values("Dairy Herd.zsim", "Feedlot.zsim"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, ' ');
                             return name.substr(0, name.find('.'));
                         });

} // namespace
} // namespace zorv::testing
