// The Add Feeds window under test: the main window, with the real browser
// behind its hook, over a simulation of three plain feeds and one mix, and
// the fixture libraries (fixture_libraries.h); helpers that read and click
// the category lists.
#pragma once

#include "fixture_libraries.h"

#include "common/last_guard.h"
#include "common/simulation_builders.h"
#include "screens/feeds/feed_library_browser.h"
#include "shell/shell_fixture.h"

#include <QListWidget>
#include <QTest>

#include <filesystem>
#include <string>
#include <vector>

namespace zorv::testing {

inline std::vector<std::string> Items(const QListWidget& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.count(); ++i)
        items.push_back(list.item(i)->text().toStdString());
    return items;
}

// A click on the list's item of that text (the first from the top), as the
// user makes it: it switches the item's selection.
inline void ClickItem(QListWidget& list, const std::string& text, int occurrence = 1)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.item(i)->text().toStdString() == text && --occurrence == 0) {
            QListWidgetItem* item = list.item(i);
            list.scrollToItem(item);
            QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
            return;
        }
    }
    ADD_FAILURE() << "no item " << text;
}

class LibraryBrowserTest : public ShellTest {
  protected:
    LibraryBrowserTest() : libraries(folder.filePath(QStringLiteral("libraries")).toStdString())
    {
        factories.feedLibraryBrowser = RunFeedLibraryBrowser;
    }

    // The program started on its default simulation, then given three plain
    // feeds (Hay, Corn, Limestone), a mix "Grower" with Molasses (M), and
    // the libraries; every group feeds 1 kg of each.
    void startWith(std::vector<FeedLibraryEntry> entries)
    {
        start();
        sim.FeedLibraries = std::move(entries);
        sim.Metric = true;
        sim.FeedsCollection.clear();
        sim.MixesCollection.clear();
        for (const char* name : {"Hay", "Corn", "Limestone"})
            AddTestFeed(sim, name);
        AddTestMix(sim, "Grower");
        AddTestFeed(sim, "Molasses (M)", "Grower");
        FeedEverything(sim, 1.0f);
        sim.CurrentFeedName = "Hay";
        window->SetUpCurrentScreen();
    }
    std::vector<std::string> feedNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : sim.FeedsCollection.entries())
            names.push_back(entry.key);
        return names;
    }

    // A browser opened as the window opens it, but not modal, so the test
    // can work it directly.
    std::unique_ptr<FeedLibraryBrowser> openBrowser(FeedImportTarget target = FeedImportTarget::FeedsCollection())
    {
        auto browser = std::make_unique<FeedLibraryBrowser>(context, *window, std::move(target), window.get());
        browser->Load();
        browser->setModal(false);
        browser->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(browser.get(), kLastGuardMs));
        return browser;
    }

    FixtureLibraries libraries;
};

} // namespace zorv::testing
