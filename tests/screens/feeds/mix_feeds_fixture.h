// The main window with the real Feeds and Mix Feeds screens over the herd of
// feeds_screen_fixture.h, its mix "TMR" made a batch of 100 kg DM: 50 kg of
// "Corn silage (M)" at 40 % DM and 50 kg of "Minerals (M)" at 100 % DM. The
// Cows feed 4 and 5 kg of them, the Heifers 40 and 50, "Loaded" nothing.
#pragma once

#include "feeds_screen_fixture.h"

#include "core/feeds_collection_edits.h"
#include "platform/feedlib/library_fixture.h"
#include "screens/feeds/mix_feeds_screen.h"

#include <QComboBox>
#include <QMenu>
#include <QToolBar>

namespace zorv::testing {

class MixFeedsScreenTest : public FeedsScreenTest {
  protected:
    MixFeedsScreenTest()
    {
        factories.mixFeeds = MakeMixFeedsScreen;
        // The browser stand-in records its mix and imports the feeds of
        // `imports` into it, as the library browser does: 0 % of the mix, 0
        // in every ration.
        factories.feedLibraryBrowser = [this](ShellContext&, ShellServices&, const FeedImportTarget& target,
                                              QWidget*) {
            browserTargets.push_back(target.mixName);
            for (const std::string& name : imports)
                importIntoMix(target.mixName, name);
        };
    }

    // The Feeds screen on the feed named, then "Add/Edit/Remove Mixes";
    // withStarter adds the mix "Starter" first.
    void startOnMixes(const std::string& currentFeed = "Corn grain", bool withStarter = false)
    {
        startOnFeeds(currentFeed);
        feed("Corn silage (M)").DM = 40;
        feed("Minerals (M)").DM = 100;
        if (withStarter)
            addStarter();
        screen().refresh();
        goToMixes();
    }
    void goToMixes()
    {
        click("cmdGoToMixes");
        ASSERT_TRUE(sim.OnMixFeedsScreen);
        dialogs.asked.clear();
    }

    // The main feed library, so that Add Feed(s) opens the browser.
    void provideLibrary()
    {
        FeedLibraryEntry& main = sim.FeedLibraries.front();
        main.FilePath = libraries.path().string();
        feedlib::testing::MakeLibrary(libraries, main.FileName, main.Password);
    }
    void importIntoMix(const std::string& mixName, const std::string& name)
    {
        auto feed = std::make_shared<FeedClass>(CreatedFeed(kEnergyConcentrate));
        feed->FeedName = name;
        feed->MixFeed = true;
        feed->MixName = mixName;
        feed->DM = 80;
        AddMixFeed(sim, *sim.MixesCollection.at(mixName), feed);
    }

    // A second mix "Starter" of "Meal (M)" (88 % DM, the whole of 20 kg),
    // which the Cows feed 2 kg of.
    void addStarter()
    {
        auto mix = std::make_shared<MixClass>();
        mix->MixName = "Starter";
        mix->MixTotal = 20;
        auto meal = std::make_shared<FeedClass>(CreatedFeed(kProteinConcentrate));
        meal->FeedName = "Meal (M)";
        meal->MixFeed = true;
        meal->MixName = "Starter";
        meal->MixPercent = 1;
        meal->MixAFPercent = 1;
        meal->DM = 88;
        mix->MixFeeds.add(meal->FeedName, meal);
        mix->NumMixFds = 1;
        sim.MixesCollection.add(mix->MixName, mix);
        sim.FeedsCollection.add(meal->FeedName, meal);
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            group->QtyFed.add(meal->FeedName, group->Name == "Cows" ? 2.0f : 0.0f);
    }

    MixFeedsScreen& mixes() { return static_cast<MixFeedsScreen&>(window->MixFeedsScreen()); }
    Grid& quantities() { return mixes().quantitiesGrid(); }
    Grid& averages() { return mixes().averagesGrid(); }
    void press(const char* name)
    {
        auto* b = mixes().findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        b->click();
    }
    std::string qty(int row, int col) { return quantities().text(row, col).toStdString(); }
    std::vector<std::string> qtyRow(int row)
    {
        std::vector<std::string> texts;
        for (int col = 0; col < quantities().cols(); ++col)
            texts.push_back(qty(row, col));
        return texts;
    }
    std::string average(int col) { return averages().text(1, col).toStdString(); }
    // Types into a cell of the quantities grid and ends with Enter; a refused
    // entry is given up with Escape.
    void typeQty(int row, int col, const QString& text)
    {
        quantities().setFocus();
        quantities().setCurrentCell(row, col);
        Type(text);
        Press(Qt::Key_Return);
        if (quantities().isEditing())
            Press(Qt::Key_Escape);
    }
    // The user picks a mix in the combo.
    void chooseMix(const std::string& name)
    {
        QComboBox& combo = mixes().mixNames();
        const int index = combo.findText(QString::fromStdString(name));
        ASSERT_GE(index, 0) << name;
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }
    Names comboNames()
    {
        Names names;
        for (int k = 0; k < mixes().mixNames().count(); ++k)
            names.push_back(mixes().mixNames().itemText(k).toStdString());
        return names;
    }
    std::string comboText() { return mixes().mixNames().currentText().toStdString(); }
    Names mixFeedsListed()
    {
        Names names;
        for (int k = 0; k < mixes().mixFeedsList().count(); ++k)
            names.push_back(mixes().mixFeedsList().item(k)->text().toStdString());
        return names;
    }
    Names mixNames() const
    {
        Names names;
        for (const auto& entry : sim.MixesCollection.entries())
            names.push_back(entry.key);
        return names;
    }
    float fed(const std::string& group, const std::string& feed) const
    {
        return sim.AnimalGroupsCollection.at(group)->QtyFed.at(feed);
    }
    bool menuEnabled(const char* name) const
    {
        return window->findChild<QMenu*>(QString::fromLatin1(name))->isEnabled();
    }
    bool lockedForMixes() const
    {
        return !menuEnabled("mnuFile") && !menuEnabled("mnuView") && !menuEnabled("mnuOptions") &&
               !window->findChild<QToolBar*>(QStringLiteral("Toolbar"))->isEnabled() && !window->Tree().isEnabled();
    }
    bool backOnFeeds() const
    {
        return !sim.OnMixFeedsScreen && menuEnabled("mnuFile") && menuEnabled("mnuView") &&
               menuEnabled("mnuOptions") && window->findChild<QToolBar*>(QStringLiteral("Toolbar"))->isEnabled() &&
               window->Tree().isEnabled() && window->shownScreen() == &window->ScreenOf(ScreenKind::Feeds);
    }
    // The mixes under the tree's "Mixes" node.
    Names treeMixes()
    {
        Names names;
        QTreeWidgetItem* node = window->Tree().find(TreeNodeKind::Mixes);
        for (int k = 0; node != nullptr && k < node->childCount(); ++k)
            names.push_back(node->child(k)->text(0).toStdString());
        return names;
    }
    // The browser's mixes, and the feeds it imports into them.
    std::vector<std::string> imports;
    feedlib::testing::TempFolder libraries;

    bool quantitiesShown() { return quantities().isVisibleTo(&mixes()); }
    bool averagesShown() { return averages().isVisibleTo(&mixes()); }
    // The mix feed shares one record in its mix and in the feeds collection.
    void expectOneRecordPerMixFeed()
    {
        for (const MixPtr& mix : sim.MixesCollection) {
            EXPECT_EQ(mix->NumMixFds, mix->MixFeeds.size()) << mix->MixName;
            for (const auto& entry : mix->MixFeeds.entries()) {
                const FeedPtr* inCollection = sim.FeedsCollection.find(entry.key);
                ASSERT_NE(inCollection, nullptr) << entry.key;
                EXPECT_EQ(*inCollection, entry.value) << entry.key;
                EXPECT_EQ(entry.value->MixName, mix->MixName) << entry.key;
                for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
                    if (!group->QtyFed.empty()) {
                        EXPECT_TRUE(group->QtyFed.contains(entry.key)) << group->Name << " " << entry.key;
                    }
                }
            }
        }
    }
};

} // namespace zorv::testing
