// Pictures of windows for the eye: saved into $ZORV_SCREENSHOT_DIR, or the
// build's screenshots folder (ZORV_SCREENSHOT_DIR, defined by the test
// program), after a check that the picture is not a blank window.
#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace zorv::testing {

inline QString ScreenshotFolder()
{
    const char* env = std::getenv("ZORV_SCREENSHOT_DIR");
    return env != nullptr && *env != '\0' ? QString::fromLocal8Bit(env) : QStringLiteral(ZORV_SCREENSHOT_DIR);
}

inline void SaveScreenshot(QWidget& window, const QString& name)
{
    QTest::qWait(50);
    const QImage picture = window.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 10) << "not a blank window";
    QDir().mkpath(ScreenshotFolder());
    ASSERT_TRUE(picture.save(QDir(ScreenshotFolder()).filePath(name)));
}

} // namespace zorv::testing
