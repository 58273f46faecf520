// The windows a user works in for long open over most of the screen and
// come back where the user left them.
#include "shell/window_geometry.h"

#include "common/widget_test_support.h"

#include <QDialog>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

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
    QSettings store(folder.filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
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

} // namespace
} // namespace zorv::testing
