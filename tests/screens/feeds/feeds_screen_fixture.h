// The main window with the real Feeds screen over a small herd: plain feeds
// "Alfalfa hay", "Corn grain", "Soybean meal", the mix "TMR" of "Corn silage
// (M)" and "Minerals (M)"; the groups "Cows" (1 to 5 kg of the five feeds)
// and "Heifers" (10 to 50 kg), and "Loaded", whose ration is empty as after
// a feeds collection was loaded. The browser hook records its calls.
#pragma once

#include "common/widget_test_support.h"
#include "core/created_feed.h"
#include "platform/grid/grid.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_screen.h"
#include "shell/program_tree.h"
#include "shell/shell_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include <string>
#include <utility>
#include <vector>

namespace zorv::testing {

using Names = std::vector<std::string>;
using Ration = std::vector<std::pair<std::string, float>>;

inline const Names kHerdFeeds = {"Alfalfa hay", "Corn grain", "Soybean meal", "Corn silage (M)", "Minerals (M)"};

class FeedsScreenTest : public ShellTest {
  protected:
    FeedsScreenTest()
    {
        factories.feeds = MakeFeedsScreen;
        factories.feedLibraryBrowser = [this](ShellContext&, ShellServices&, const FeedImportTarget& target,
                                              QWidget*) { browserTargets.push_back(target.mixName); };
    }

    // Starts the program, puts the herd in and shows the Feeds screen on
    // the feed named, the window shown and active.
    void startOnFeeds(const std::string& current = "Corn grain")
    {
        // A program started again in the same test starts from scratch.
        for (bool* flag : {&sim.OnParametersScreen, &sim.OnFeedsScreen, &sim.OnGroupsScreen, &sim.OnOptionsScreen,
                           &sim.OnOptimizerScreen, &sim.OnReportsScreen, &sim.OnMixFeedsScreen})
            *flag = false;
        start();
        window->resize(1000, 700);
        makeHerd();
        sim.CurrentFeedName = current;
        ASSERT_TRUE(ShowActive(*window));
        if (window->MoveTo("Feeds").empty())
            screen().refresh();
        dialogs.asked.clear();
    }

    void makeHerd()
    {
        sim.FeedsCollection.clear();
        sim.MixesCollection.clear();
        sim.AnimalGroupsCollection.clear();
        const char* categories[] = {kLegumeForage, kEnergyConcentrate, kProteinConcentrate, kGrainTypeForage,
                                    kMineral};
        auto mix = std::make_shared<MixClass>();
        mix->MixName = "TMR";
        mix->MixTotal = 100;
        for (std::size_t k = 0; k < kHerdFeeds.size(); ++k) {
            const std::string& name = kHerdFeeds[k];
            auto feed = std::make_shared<FeedClass>(CreatedFeed(categories[k]));
            feed->FeedName = name;
            if (name.ends_with(" (M)")) {
                feed->MixFeed = true;
                feed->MixName = mix->MixName;
                feed->MixPercent = 0.5f;
                mix->MixFeeds.add(name, feed);
            }
            sim.FeedsCollection.add(name, feed);
        }
        mix->NumMixFds = 2;
        sim.MixesCollection.add(mix->MixName, mix);
        for (auto [group, scale] : {std::pair{"Cows", 1.0f}, std::pair{"Heifers", 10.0f}}) {
            auto g = std::make_shared<AnimalGroupClass>();
            g->Name = group;
            for (std::size_t k = 0; k < kHerdFeeds.size(); ++k)
                g->QtyFed.add(kHerdFeeds[k], scale * static_cast<float>(k + 1));
            sim.AnimalGroupsCollection.add(group, g);
        }
        auto loaded = std::make_shared<AnimalGroupClass>();
        loaded->Name = "Loaded";
        sim.AnimalGroupsCollection.add(loaded->Name, loaded);
        sim.CurrentGroupName = "Cows";
        sim.Metric = true;
    }

    FeedsScreen& screen() { return static_cast<FeedsScreen&>(window->ScreenOf(ScreenKind::Feeds)); }
    Grid& grid() { return screen().componentsGrid(); }
    QListWidget& list() { return screen().feedsList(); }
    QAbstractButton* button(const char* name) { return screen().findChild<QAbstractButton*>(QString::fromLatin1(name)); }
    void click(const char* name)
    {
        QAbstractButton* b = button(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    std::string cell(int row) { return grid().text(row, 1).toStdString(); }
    FeedClass& feed(const std::string& name) { return *sim.FeedsCollection.at(name); }

    // Types text into a row's value cell and ends the edit with Enter.
    void type(int row, const QString& text)
    {
        grid().setFocus();
        grid().setCurrentCell(row, 1);
        Type(text);
        Press(Qt::Key_Return);
        if (grid().isEditing())
            Press(Qt::Key_Escape); // refused: the user gives up
    }
    void choose(const std::string& feedName)
    {
        const auto items = list().findItems(QString::fromStdString(feedName), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << feedName;
        list().setCurrentItem(items.front());
    }

    Names listTexts()
    {
        Names names;
        for (int k = 0; k < list().count(); ++k)
            names.push_back(list().item(k)->text().toStdString());
        return names;
    }
    Names feedNames() const
    {
        Names names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.value->FeedName);
        return names;
    }
    Ration ration(const std::string& group) const
    {
        Ration out;
        for (const auto& entry : sim.AnimalGroupsCollection.at(group)->QtyFed.entries())
            out.emplace_back(entry.key, entry.value);
        return out;
    }
    Names rationNames(const std::string& group) const
    {
        Names names;
        for (const auto& entry : sim.AnimalGroupsCollection.at(group)->QtyFed.entries())
            names.push_back(entry.key);
        return names;
    }
    Names mixFeeds(const std::string& mix = "TMR") const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.at(mix)->MixFeeds.entries())
            names.push_back(entry.key);
        return names;
    }
    // The plain feeds under the tree's "Feeds" node.
    Names treeFeeds()
    {
        Names names;
        QTreeWidgetItem* feeds = window->Tree().find(TreeNodeKind::Feeds);
        if (feeds == nullptr)
            return names;
        for (int k = 0; k < feeds->childCount(); ++k)
            names.push_back(feeds->child(k)->text(0).toStdString());
        return names;
    }
    std::string selectedTreeFeed()
    {
        const TreeNode node = ProgramTree::NodeOf(window->Tree().currentItem());
        return node.kind == TreeNodeKind::Feed ? node.name : std::string();
    }

    std::vector<std::string> browserTargets;
};

} // namespace zorv::testing
