// A picture of the Add Feeds window for the eye, over copies of the built-in
// feed libraries, previewing feeds chosen from several lists; written into
// $ZORV_SCREENSHOT_DIR (or the build's screenshots folder).
#include "library_browser_fixture.h"

#include "platform/grid/grid.h"

#include <QImage>
#include <QSet>

#include <cstdlib>

namespace zorv::testing {
namespace {

QString ScreenshotFolder()
{
    const char* env = std::getenv("ZORV_SCREENSHOT_DIR");
    return env != nullptr && *env != '\0' ? QString::fromLocal8Bit(env) : QStringLiteral(ZORV_SCREENSHOT_DIR);
}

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

    QTest::qWait(50);
    const QImage picture = browser->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 10);
    QDir().mkpath(ScreenshotFolder());
    ASSERT_TRUE(picture.save(QDir(ScreenshotFolder()).filePath(QStringLiteral("feed_library_browser.png"))));
}

} // namespace
} // namespace zorv::testing
