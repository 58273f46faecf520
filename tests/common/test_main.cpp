// main() of the test programs without Qt: each runs in folders of its own.
#include "common/isolated_user_folders.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    const zorv::testing::IsolatedUserFolders folders;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
