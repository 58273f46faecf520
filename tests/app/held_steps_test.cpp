// What something else has to tell while a command is open (the quiet version
// check's "Newer version" message, whose reply may arrive at any moment)
// waits until the command is over: after its work and after its last message
// has been answered, never on top of one of them.
//
// The command is the least-cost Run Optimization on the dairy sample's
// lactating cows: the engine's work, then "Optimizer Successful". The step
// is held at one moment of it; while the message stands open the events
// turn, as under a real message box.
#include "app/dairy_herd_fixture.h"
#include "screens/optimizer/least_cost_run_texts_view.h"
#include "screens/optimizer/least_cost_tab.h"
#include "screens/optimizer/optimizer_screen.h"

#include <QPushButton>
#include <QTimer>

#include <string>
#include <vector>

namespace zorv::testing::held_steps {
namespace {

enum class Held { DuringTheWork, WhileTheMessageIsOpen };

class HeldStepsTest : public DairyHerdTest, public ::testing::WithParamInterface<Held> {
  public:
    using ShellTest::dialogs;
    using ShellTest::sim;
    using ShellTest::window;

    void holdTheStep()
    {
        window->AfterWork([this] { order.push_back("held step"); });
    }

    std::vector<std::string> order;
};

TEST_P(HeldStepsTest, WaitsUntilTheCommandsLastMessageIsAnswered)
{
    startOnDairyHerd();
    sim.CurrentGroupName = "Lactating Cows";
    ASSERT_EQ(window->MoveTo("Optimizer"), "OK");
    auto& optimizer = static_cast<OptimizerScreen&>(window->ScreenOf(ScreenKind::Optimizer));
    QTimer workWatch;
    if (GetParam() == Held::DuringTheWork) {
        workWatch.setInterval(0);
        QObject::connect(&workWatch, &QTimer::timeout, [&] {
            if (!window->IsWorking())
                return;
            workWatch.stop();
            holdTheStep();
        });
        workWatch.start();
    }
    dialogs.whileOpen = [this](const ScriptedDialogs::Asked& asked) {
        if (asked.message.title != kOptimizerSuccessfulTitle)
            return;
        if (GetParam() == Held::WhileTheMessageIsOpen)
            holdTheStep();
        QTest::qWait(30);
        order.push_back("message answered");
    };
    optimizer.leastCost().findChild<QPushButton*>(QStringLiteral("cmdLPOptimize"))->click();
    order.push_back("command over");
    QTest::qWait(30);
    dialogs.whileOpen = nullptr;

    EXPECT_EQ(order, (std::vector<std::string>{"message answered", "command over", "held step"}));
}

INSTANTIATE_TEST_SUITE_P(Moments, HeldStepsTest,
                         ::testing::Values(Held::DuringTheWork, Held::WhileTheMessageIsOpen),
                         [](const ::testing::TestParamInfo<Held>& info) {
                             return info.param == Held::DuringTheWork ? "DuringTheWork"
                                                                      : "WhileTheMessageIsOpen";
                         });

} // namespace
} // namespace zorv::testing::held_steps
