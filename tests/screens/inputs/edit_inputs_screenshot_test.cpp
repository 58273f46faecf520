// A picture of the Edit Inputs window with both grids filled from a herd of
// the five animal types, for the eye: build/screenshots/edit_inputs.png.
#include "screens/inputs/edit_inputs_window.h"

#include "common/screenshot.h"
#include "common/widget_test_support.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "shell/shell_fixture.h"

namespace zorv::testing {
namespace {

using EditInputsScreenshot = ShellTest;

TEST_F(EditInputsScreenshot, BothGridsFilled)
{
    factories.editInputs = MakeEditInputsWindow;
    start();
    ASSERT_TRUE(ShowActive(*window));
    ASSERT_TRUE(LoadSimulationFile(sim, ZORV_TEST_DATA_DIR "/five_types_level2.zsim").loaded);
    window->SetUpCurrentScreen();
    window->action(QStringLiteral("mnuEditSimulation"))->trigger();
    auto* edit = qobject_cast<EditInputsWindow*>(window->editInputsWindow());
    ASSERT_NE(edit, nullptr);
    edit->resize(1100, 720);
    ASSERT_TRUE(ShowActive(*edit));
    // An edit in progress shows its drop-down list's cell as the user sees it.
    edit->groupGrid().setCurrentCell(1, 3);

    EXPECT_EQ(edit->groupGrid().rows(), 1 + sim.AnimalGroupsCollection.size());
    EXPECT_EQ(edit->feedGrid().rows(), 1 + sim.FeedsCollection.size());
    SaveScreenshot(*edit, QStringLiteral("edit_inputs.png"));
}

} // namespace
} // namespace zorv::testing
