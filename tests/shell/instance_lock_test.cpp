// The lock that tells other starts an instance runs: held on the file of
// its name, also where another start's clean-up (InstanceLock::RemoveIfLeft,
// which removes the lock files of ended instances) removes the file between
// its making and its lock; where that comes every time, not held, and no
// start is told otherwise.
//
// The clean-up is put between the two by flock itself: this test program
// has a flock of its own in place of the system's, which runs what a test
// asks before it locks and is the system's otherwise.
#include "common/scratch_folder.h"
#include "shell/instance_lock.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>

namespace zorv::testing {
namespace {

// Runs before every flock of the file at its path, while it is set.
std::function<void()> gBeforeLocking;
std::filesystem::path gLocked;

bool IsTheFile(int fd)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(gLocked.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Sets what runs before the file at path is locked, for as long as it lives.
class BeforeLocking {
  public:
    BeforeLocking(std::filesystem::path path, std::function<void()> run)
    {
        gLocked = std::move(path);
        gBeforeLocking = std::move(run);
    }
    ~BeforeLocking()
    {
        gBeforeLocking = nullptr;
        gLocked.clear();
    }
    BeforeLocking(const BeforeLocking&) = delete;
    BeforeLocking& operator=(const BeforeLocking&) = delete;
};

} // namespace
} // namespace zorv::testing

extern "C" int flock(int fd, int operation)
{
    using Flock = int (*)(int, int);
    static const auto system = reinterpret_cast<Flock>(::dlsym(RTLD_NEXT, "flock"));
    // What runs before may lock too: it runs alone.
    static thread_local bool running = false;
    if (!running && zorv::testing::gBeforeLocking && zorv::testing::IsTheFile(fd)) {
        running = true;
        zorv::testing::gBeforeLocking();
        running = false;
    }
    return system(fd, operation);
}

namespace zorv::testing {
namespace {

// Another start's clean-up comes between the making and the lock of the
// file, once: the lock is still held on the file of the name, and a later
// start sees the instance running.
TEST(InstanceLockTest, IsHeldOnItsFileWhenAnotherStartRemovesItBeforeTheLock)
{
    const ScratchFolder scratch;
    const std::filesystem::path file = scratch.path() / "20260101000000000-1.lock";
    int cleanUps = 0;
    const BeforeLocking between(file, [&] {
        if (cleanUps++ == 0)
            InstanceLock::RemoveIfLeft(file);
    });
    const InstanceLock lock(file);
    ASSERT_GT(cleanUps, 0) << "the clean-up never came between";
    EXPECT_TRUE(lock.held());
    EXPECT_TRUE(InstanceLock::HeldByAnother(file)) << "a later start takes the instance as ended";
}

// The clean-up comes between them every time: the lock is not held, and
// says so, rather than being held on a file no one else can find.
TEST(InstanceLockTest, IsNotHeldWhenItsFileIsRemovedBeforeEveryLock)
{
    const ScratchFolder scratch;
    const std::filesystem::path file = scratch.path() / "20260101000000000-1.lock";
    const BeforeLocking between(file, [&] { InstanceLock::RemoveIfLeft(file); });
    const InstanceLock lock(file);
    EXPECT_FALSE(lock.held() && !InstanceLock::HeldByAnother(file)) << "held on a file that is gone";
    EXPECT_FALSE(lock.held());
}

// With nothing between, the lock is held on the file, which goes with it.
TEST(InstanceLockTest, IsHeldOnANewFileWhichGoesWithIt)
{
    const ScratchFolder scratch;
    const std::filesystem::path file = scratch.path() / "20260101000000000-1.lock";
    {
        const InstanceLock lock(file);
        EXPECT_TRUE(lock.held());
        EXPECT_TRUE(InstanceLock::HeldByAnother(file));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

} // namespace
} // namespace zorv::testing
