// Choosing a group in an Optimizer tab's group list, without a window.
#include "screens/optimizer/optimizer_group_switch_view.h"

#include "common/scripted_dialogs.h"
#include "core/settings_file.h"
#include "core/simulation_file.h"
#include "common/test_herds.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zorv {
namespace {

using testing::ScriptedDialogs;

// five_types_level2.zsim, the Holstein cows current. A group is taken when
// the model runs on it; one without a ration is refused with its message;
// one whose run fails (a condition score of 0) is refused, the failure told
// to the report only; the current group is no change at all.
TEST(OptimizerGroupSwitch, WhichGroupsAreTaken)
{
    struct SwitchCase {
        const char* name;
        std::function<void(AnimalGroupClass&)> prepare;
        bool taken;
        std::vector<std::string> titles;
        int errors;
    };
    const SwitchCase cases[] = {
        {"Dry Cows", [](AnimalGroupClass&) {}, true, {}, 0},
        {"Dry Cows",
         [](AnimalGroupClass& g) {
             for (float& q : g.QtyFed)
                 q = 0;
         },
         false, {"Error - No Ration Assigned"}, 0},
        {"Dry Cows", [](AnimalGroupClass& g) { g.CS9 = 0; }, false, {}, 1},
        {"Holstein Cows", [](AnimalGroupClass&) {}, false, {}, 0},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        Simulation sim;
        ASSERT_TRUE(testing::LoadTestHerd(sim, "five_types_level2.zsim"));
        sim.CurrentGroupName = "Holstein Cows";
        AnimalGroupClass& chosen = *sim.AnimalGroupsCollection.at(c.name);
        c.prepare(chosen);
        chosen.TotalNDF = -1; // no run has reached the group yet
        ModelState state;
        ScriptedDialogs dialogs;
        int errors = 0;
        const ModelErrorReport report = [&errors](const ProgramError&, const std::string&) { ++errors; };
        EXPECT_EQ(ChooseOptimizerGroup(sim, state, c.name, "tests", report, dialogs), c.taken);
        EXPECT_EQ(sim.CurrentGroupName, c.taken ? c.name : "Holstein Cows");
        std::vector<std::string> titles;
        for (const MessageRequest& m : dialogs.messages()) {
            titles.push_back(m.title);
            EXPECT_EQ(m.text, "An Optimizer cannot be run on this group since it hasn't not been assigned a ration.");
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(chosen.TotalNDF > 0, c.taken); // the model ran on a group taken
    }
}

} // namespace
} // namespace zorv
