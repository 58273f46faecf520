// A picture of the Edit Inputs window with both grids filled from a herd of
// the five animal types, for the eye: build/screenshots/edit_inputs.png.
#include "screens/inputs/edit_inputs_window.h"

#include "common/widget_test_support.h"
#include "core/simulation_file.h"
#include "platform/grid/grid.h"
#include "shell/shell_fixture.h"

#include <QDir>
#include <QImage>
#include <QSet>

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
    QTest::qWait(50);

    EXPECT_EQ(edit->groupGrid().rows(), 1 + sim.AnimalGroupsCollection.size());
    EXPECT_EQ(edit->feedGrid().rows(), 1 + sim.FeedsCollection.size());
    const QImage picture = edit->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 5)
        for (int x = 0; x < picture.width(); x += 5)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 10);

    QDir().mkpath(QStringLiteral(ZORV_SCREENSHOT_DIR));
    ASSERT_TRUE(picture.save(QStringLiteral(ZORV_SCREENSHOT_DIR "/edit_inputs.png")));
}

} // namespace
} // namespace zorv::testing
