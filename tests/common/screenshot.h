// Pictures of windows for the eye: each test program that takes them defines
// ZORV_SCREENSHOT_DIR (the build's screenshots folder); the environment
// variable of that name, when set, chooses another folder.
#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace zorv::testing {

inline QString ScreenshotFolder()
{
    const char* chosen = std::getenv("ZORV_SCREENSHOT_DIR");
    return chosen != nullptr && *chosen != '\0' ? QString::fromLocal8Bit(chosen)
                                                 : QStringLiteral(ZORV_SCREENSHOT_DIR);
}

// Saves a picture of the widget under the name, once it is drawn; a picture
// of fewer colours than minColours (sampled every seventh pixel) is a blank
// window and fails the test.
inline void SaveScreenshot(QWidget& widget, const QString& name, int minColours = 10)
{
    QTest::qWait(50);
    const QImage picture = widget.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), minColours) << "not a blank window";
    QDir().mkpath(ScreenshotFolder());
    ASSERT_TRUE(picture.save(QDir(ScreenshotFolder()).filePath(name)));
}

} // namespace zorv::testing
