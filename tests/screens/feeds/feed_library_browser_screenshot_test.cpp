// A picture of the Add Feeds window for the eye, over copies of the built-in
// feed libraries, previewing feeds chosen from several lists; written into
// $ZORV_SCREENSHOT_DIR (or the build's screenshots folder).
#include "library_browser_fixture.h"

#include "common/screenshot.h"
#include "platform/grid/grid.h"

namespace zorv::testing {
namespace {

TEST_F(LibraryBrowserTest, ScreenshotOfTheWindowPreviewingSeveralFeeds)
{
    std::vector<FeedLibraryEntry> entries =
        BuiltInFeedLibraries(libraries.folder().string(), kStandardBuiltInLibraryPassword);
    for (const FeedLibraryEntry& entry : entries)
        std::filesystem::copy_file(std::filesystem::path(ZORV_BUILT_IN_LIBRARY_DIR) / entry.FileName,
                                   libraries.folder() / entry.FileName);
    startWith(entries);
    auto browser = openBrowser();
    ASSERT_TRUE(dialogs.messages().empty());
    // The first feed of five lists and the second of one of them.
    for (int list : {0, 1, 3, 4, 6}) {
        QListWidget& l = browser->categoryList(list);
        ASSERT_GT(l.count(), 1) << list;
        ClickItem(l, l.item(0)->text().toStdString());
    }
    ClickItem(browser->categoryList(3), browser->categoryList(3).item(1)->text().toStdString());
    ASSERT_EQ(browser->selectedFeeds().size(), 6u);
    EXPECT_EQ(browser->previewGrid().rows(), 7);

    SaveScreenshot(*browser, QStringLiteral("feed_library_browser.png"));
}

} // namespace
} // namespace zorv::testing
