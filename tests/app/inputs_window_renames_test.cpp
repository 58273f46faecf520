// An edit made in the Edit Inputs window, open beside the main window, lands
// on the group or feed it was typed for when the main window renamed that
// group or feed before the edit was stored: the window was not brought back
// to the front, so its grids still name the records as they were named when
// they were filled. Save and Exit store the window's edits first; what they
// write is checked.
//
// The herd is the dairy sample: Lactating Cows (120 cows of 47 months), Dry
// Cows (20 cows of 45 months) and Heifers, on feeds whose first is "Corn
// silage, typical". Groups are renamed with Alt+R on the Parameters screen,
// feeds by typing a new name on the Feeds screen.
#include "app/inputs_window_fixture.h"
#include "core/simulation_file.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "screens/inputs/feed_columns_view.h"
#include "shell/parameters_screen.h"

#include <QListWidget>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>

namespace zorv::testing::inputs_window_renames {
namespace {

const char* const kLactating = "Lactating Cows";
const char* const kDry = "Dry Cows";
const char* const kSilage = "Corn silage, typical";

enum class Command { Save, Exit };

class RenamesTest;

struct RenameCase {
    const char* name;
    std::function<void(RenamesTest&)> before;  // on the main window, before the window opens
    std::function<void(RenamesTest&)> edit;    // typed in the window, with Enter
    std::function<void(RenamesTest&)> renames; // on the main window afterwards
    std::function<std::string(const Simulation&)> kept;
    const char* expected;
};

void PrintTo(const RenameCase& c, std::ostream* out)
{
    *out << c.name;
}

class RenamesTest : public InputsWindowTest,
                    public ::testing::WithParamInterface<std::tuple<RenameCase, Command>> {
  public:
    using ShellTest::sim;

    // Alt+R on the Parameters screen, the group chosen in its list.
    void renameGroup(const std::string& group, const std::string& name)
    {
        window->MoveTo("Parameters");
        auto* list = window->parameters().findChild<QListWidget*>(QStringLiteral("lstAnimalGroup"));
        ASSERT_NE(list, nullptr);
        const auto found = list->findItems(QString::fromStdString(group), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << group;
        list->setCurrentItem(found.front());
        dialogs.answerInput(name);
        QTest::keyClick(window.get(), Qt::Key_R, Qt::AltModifier);
        // The button's mnemonic clicks it as a mouse would, a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sim.AnimalGroupsCollection.contains(name); }, kLastGuardMs))
            << group << " was not renamed " << name;
    }
    // A new name typed in the name row of the Feeds screen's grid.
    void renameFeed(const std::string& feed, const std::string& name)
    {
        sim.CurrentFeedName = feed;
        window->MoveTo("Feeds");
        Grid& grid = static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)).componentsGrid();
        grid.setFocus();
        grid.setCurrentCell(kFeedNameRow, 1);
        Type(QString::fromStdString(name));
        Press(Qt::Key_Return);
        ASSERT_TRUE(sim.FeedsCollection.contains(name)) << feed << " was not renamed " << name;
    }

    // The command; its question (the exit's, auto-save being on) answered OK.
    void run(Command command)
    {
        if (command == Command::Save) {
            QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        } else {
            sim.AutoSaveOnExit = true;
            dialogs.answerMessage(Answer::OK);
            EXPECT_TRUE(window->close()) << "the program did not end";
        }
        QTest::qWait(10);
    }
};

std::string CountOf(const Simulation& sim, const std::string& group)
{
    const AnimalGroupPtr* found = sim.AnimalGroupsCollection.find(group);
    return found != nullptr ? group + " " + std::to_string((*found)->NumberInGroup) : "(no " + group + ")";
}

const RenameCase kCases[] = {
    {"GroupRenamed",
     {},
     [](RenamesTest& t) { t.typeForGroup(kLactating, inputs::kNumberInGroup, QStringLiteral("133")); },
     [](RenamesTest& t) { t.renameGroup(kLactating, "Milkers"); },
     [](const Simulation& sim) { return CountOf(sim, "Milkers"); },
     "Milkers 133"},
    {"DryCowsRenamed",
     {},
     [](RenamesTest& t) { t.typeForGroup(kDry, inputs::kNumberInGroup, QStringLiteral("22")); },
     [](RenamesTest& t) { t.renameGroup(kDry, "Drys"); },
     [](const Simulation& sim) { return CountOf(sim, "Drys"); },
     "Drys 22"},
    {"FeedRenamed",
     {},
     [](RenamesTest& t) {
         Grid& feeds = t.edit->feedGrid();
         t.typeInto(feeds, RenamesTest::rowOf(feeds, kSilage), inputs::kCost, QStringLiteral("777.00"));
     },
     [](RenamesTest& t) { t.renameFeed(kSilage, "Maize silage"); },
     [](const Simulation& sim) {
         const FeedPtr* feed = sim.FeedsCollection.find("Maize silage");
         return feed != nullptr ? std::to_string((*feed)->Cost) : std::string("(no Maize silage)");
     },
     "777.000000"},
    {"QuantityOfARenamedFeed",
     {},
     [](RenamesTest& t) { t.typeForGroup(kLactating, t.quantityColumnOf(kSilage), QStringLiteral("9.00")); },
     [](RenamesTest& t) { t.renameFeed(kSilage, "Maize silage"); },
     [](const Simulation& sim) {
         const float* quantity = sim.AnimalGroupsCollection.at(kLactating)->QtyFed.find("Maize silage");
         return quantity != nullptr ? std::to_string(*quantity) : std::string("(no Maize silage fed)");
     },
     "9.000000"},
    // The lactating cows, named Milk2, 47 -> 50 months; then they become
    // Lact and the dry cows (45 months) Milk2.
    {"TwoGroupsSwapNames",
     [](RenamesTest& t) { t.renameGroup(kLactating, "Milk2"); },
     [](RenamesTest& t) { t.typeForGroup("Milk2", inputs::kAge, QStringLiteral("50")); },
     [](RenamesTest& t) {
         t.renameGroup("Milk2", "Lact");
         t.renameGroup(kDry, "Milk2");
     },
     [](const Simulation& sim) {
         std::string ages;
         for (const char* name : {"Lact", "Milk2"}) {
             const AnimalGroupPtr* group = sim.AnimalGroupsCollection.find(name);
             ages += std::string(name) + " " + (group != nullptr ? std::to_string(static_cast<int>((*group)->Age)) : "-") + "; ";
         }
         return ages;
     },
     "Lact 50; Milk2 45; "},
};

TEST_P(RenamesTest, TheEditLandsOnTheRecordItWasTypedFor)
{
    const auto& [c, command] = GetParam();
    startOnDairyHerd();
    if (c.before)
        c.before(*this);
    openTheWindow();
    c.edit(*this);
    backToTheMainWindow();
    c.renames(*this);

    run(command);

    Simulation saved;
    ASSERT_TRUE(LoadSimulationFile(saved, herdFile.toStdString()).loaded);
    EXPECT_EQ(c.kept(saved), c.expected) << "in the file";
    if (command == Command::Save) {
        EXPECT_EQ(c.kept(sim), c.expected) << "in memory";
    }
    EXPECT_TRUE(dialogs.allAnswersUsed());
}

INSTANTIATE_TEST_SUITE_P(Cases, RenamesTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Command::Save, Command::Exit)),
                         [](const ::testing::TestParamInfo<RenamesTest::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Command::Save ? "Save" : "Exit");
                         });

} // namespace
} // namespace zorv::testing::inputs_window_renames
