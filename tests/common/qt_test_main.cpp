// main() of the test programs that draw widgets: tests run without a display
// unless the caller picked a platform, and in folders of their own.
#include "common/isolated_user_folders.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const zorv::testing::IsolatedUserFolders folders; // outlives the application
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
