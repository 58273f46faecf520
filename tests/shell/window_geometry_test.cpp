// The windows a user works in for long open over most of the screen and
// come back where the user left them.
#include "shell/window_geometry.h"

#include "common/widget_test_support.h"
#include "shell/settings_store.h"

#include <QDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>

namespace zorv::testing {
namespace {

// 85 % of the free area across and down, centred in it: 1280 x 770 gives
// 1088 x 654.5, rounded to 655, at (1280 - 1088) / 2 = 96 and (770 - 655) /
// 2 = 57; a free area beside a panel, from (60, 30), 1860 x 1050, gives
// 1581 x 892.5, so 893, at 60 + 139 and 30 + 78.
TEST(WorkWindowPlace, OpensOverMostOfTheFreeArea)
{
    EXPECT_EQ(WorkWindowOpeningRect(QRect(0, 0, 1280, 770)), QRect(96, 57, 1088, 655));
    EXPECT_EQ(WorkWindowOpeningRect(QRect(60, 30, 1860, 1050)), QRect(199, 108, 1581, 893));
}

TEST(WorkWindowPlace, ComesBackWhereItWasLeft)
{
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
    QWidget owner;
    owner.setObjectName(QStringLiteral("owner"));
    const auto make = [&] {
        auto window = std::make_unique<QDialog>(&owner);
        window->setObjectName(QStringLiteral("frmWorkWindow"));
        PlaceWorkWindow(*window, store);
        return window;
    };

    auto first = make();
    EXPECT_EQ(first->geometry(), WorkWindowOpeningRect(owner.screen()->availableGeometry()));
    ASSERT_TRUE(ShowActive(*first));
    const QRect left(70, 50, 420, 310);
    first->setGeometry(left);
    QTest::qWait(10);
    first->reject();
    first.reset();
    EXPECT_TRUE(store.contains(QStringLiteral("Windows/frmWorkWindow/Geometry")));

    auto second = make();
    EXPECT_EQ(second->geometry(), left);
    // Another window's place is its own.
    QDialog other(&owner);
    other.setObjectName(QStringLiteral("frmOtherWindow"));
    PlaceWorkWindow(other, store);
    EXPECT_EQ(other.geometry(), WorkWindowOpeningRect(owner.screen()->availableGeometry()));
}

// Two screens side by side, the first with a panel below: free areas
// (0, 0) 1280 x 770 and (1280, 0) 1920 x 1080; title bars 20 pixels high.
// A window is given by its inside, the title bar above it.
TEST(WorkWindowPlace, AKeptPlaceComesBackOnlyOnTheScreen)
{
    const QRect areas[] = {QRect(0, 0, 1280, 770), QRect(1280, 0, 1920, 1080)};
    constexpr int kTitleBar = 20;
    const struct {
        const char* name;
        QRect kept;
        std::optional<QRect> placed;
    } cases[] = {
        {"wholly on the first screen", QRect(100, 120, 800, 500), QRect(100, 120, 800, 500)},
        {"title bar at the top edge", QRect(0, 20, 1280, 750), QRect(0, 20, 1280, 750)},
        {"on the second screen", QRect(1400, 100, 1000, 900), QRect(1400, 100, 1000, 900)},
        // Cut to the screen from its corner: 1280 - 300 = 980 across.
        {"a little beyond the right edge", QRect(300, 120, 1000, 500), QRect(300, 120, 980, 500)},
        // A million pixels each way: the whole free area, below the title bar.
        {"huge", QRect(0, 20, 1000000, 1000000), QRect(0, 20, 1280, 750)},
        {"the largest a rectangle holds", QRect(QPoint(1280, 20), QPoint(INT_MAX, INT_MAX)),
         QRect(1280, 20, 1920, 1060)},
        {"negative", QRect(-500, -300, 800, 500), std::nullopt},
        {"one pixel left of the screen", QRect(-1, 120, 800, 500), std::nullopt},
        {"title bar one pixel above the screen", QRect(0, 19, 800, 500), std::nullopt},
        {"the smallest a rectangle holds", QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX)),
         std::nullopt},
        {"below every screen", QRect(100, 5000, 800, 500), std::nullopt},
        // 1000 x 733 with its corner 99 x 55 inside the lower right corner:
        // less than half of it would show.
        {"corner of the screen", QRect(1280 - 99, 770 - 55 + 20, 1000, 733), std::nullopt},
        {"title bar on the bottom edge", QRect(0, 770, 800, 500), std::nullopt},
        // Half of its own 400 pixels is left: kept at 200.
        {"half of it on the screen", QRect(1080, 120, 400, 300), QRect(1080, 120, 200, 300)},
        {"less than half on the screen", QRect(1081, 120, 400, 300), std::nullopt},
        {"empty", QRect(), std::nullopt},
        {"no height", QRect(100, 120, 800, 0), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlaceOnScreen(c.kept, kTitleBar, areas), c.placed);
    }
    EXPECT_EQ(PlaceOnScreen(QRect(100, 120, 800, 500), kTitleBar, {}), std::nullopt);
}

// The place kept as Qt writes it, for a window of the given inside.
QByteArray KeptPlace(const QRect& inside)
{
    QWidget scratch;
    scratch.setGeometry(inside);
    return scratch.saveGeometry();
}

// Places kept by an older run, or damaged in the store, never put a work
// window where it cannot be reached: it comes back cut to the screen, or at
// its opening place.
TEST(WorkWindowPlace, APlaceOffTheScreenGivesWayToTheOpeningPlace)
{
    QTemporaryDir folder;
    SettingsStore store(folder.filePath(QStringLiteral("settings.ini")));
    QWidget owner;
    const QRect area = owner.screen()->availableGeometry();
    const QRect opening = WorkWindowOpeningRect(area);
    const QByteArray whole = KeptPlace(QRect(70, 50, 420, 310));
    const struct {
        const char* name;
        QByteArray kept;
        QRect placed;
    } cases[] = {
        {"on the screen", whole, QRect(70, 50, 420, 310)},
        // A million pixels each way from (0, 40): the screen below the
        // title bar.
        {"huge", KeptPlace(QRect(0, 40, 1000000, 1000000)), QRect(0, 40, area.width(), area.bottom() - 39)},
        {"negative", KeptPlace(QRect(-5000, -3000, 420, 310)), opening},
        {"corner of the screen", KeptPlace(QRect(area.right() - 98, area.bottom() - 54, 1000, 733)), opening},
        {"truncated", whole.left(whole.size() / 2), opening},
        {"not a place", QByteArray("\x01\x02garbage"), opening},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.setValue(QStringLiteral("Windows/frmWorkWindow/Geometry"), c.kept);
        QDialog window(&owner);
        window.setObjectName(QStringLiteral("frmWorkWindow"));
        PlaceWorkWindow(window, store);
        EXPECT_EQ(window.geometry(), c.placed);
    }
}

} // namespace
} // namespace zorv::testing
