// The program itself (build/src/app/zorv) ended by the system with changes
// its user's file lacks, auto-save off: what the end keeps survives to the
// next start, however the end was cut and however many instances it ended.
//
// Each user of these tests has home, data and settings folders of their own
// and an update server of their own: a start is over when its quiet version
// check reaches that server. The settings, made by the program's own writer,
// have auto-save off and name the herd, the dairy sample with its 120
// lactating cows. The changes a program holds are those an earlier end kept
// for the herd (a count of lactating cows in the default simulation file,
// with the record of earlier versions): the start resumes them, counted as
// changed, so that they are nowhere else but in the program and in what it
// kept. Every start shows its splash screen for 20 seconds, so each test
// starts its programs side by side.
#include "app/program_user.h"

#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zorv::testing::kept_work_process {
namespace {

using namespace program_user;
using User = ProgramUser;

// Users side by side, each with the herd of 120 cows that the settings
// name, auto-save as said.
std::vector<std::unique_ptr<User>> UsersOfTheHerd(std::size_t count, bool autoSave = false)
{
    std::vector<std::unique_ptr<User>> users;
    for (std::size_t u = 0; u < count; ++u) {
        users.push_back(std::make_unique<User>());
        WriteHerd(users.back()->herd(), 120);
        users.back()->settingsNaming(users.back()->herd(), autoSave);
    }
    return users;
}

// Two instances of one user on the herd, the first holding 133 cows and the
// second 140, started as the test above starts them.
std::vector<std::unique_ptr<QProcess>> TwoInstancesEach(const std::vector<std::unique_ptr<User>>& users)
{
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const auto& user : users) {
        user->keptFor(user->herd(), 133);
        programs.push_back(user->start({}));
    }
    // The first instances have resumed the 133: the second ones resume 140.
    for (const auto& user : users) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return user->startsOver() >= 1; }, kStartMs)) << "not started";
        user->keptFor(user->herd(), 140);
    }
    for (std::size_t u = 0; u < users.size(); ++u)
        programs.insert(programs.begin() + static_cast<std::ptrdiff_t>(2 * u + 1), users[u]->start({}));
    for (const auto& user : users)
        EXPECT_TRUE(QTest::qWaitFor([&] { return user->startsOver() >= 2; }, kStartMs)) << "not started";
    return programs;
}

// The two instances of each user ended by SIGTERM gaps[u] milliseconds
// apart, as a logout ends them, each by its own end with status 0.
void EndedTogether(const std::vector<std::unique_ptr<QProcess>>& programs, std::span<const int> gaps)
{
    for (std::size_t u = 0; u < gaps.size(); ++u) {
        ::kill(static_cast<pid_t>(programs[2 * u]->processId()), SIGTERM);
        QTest::qWait(gaps[u]);
        ::kill(static_cast<pid_t>(programs[2 * u + 1]->processId()), SIGTERM);
    }
    for (std::size_t p = 0; p < programs.size(); ++p) {
        SCOPED_TRACE("instance " + std::to_string(p % 2 + 1) + ", " + std::to_string(gaps[p / 2]) + " ms apart");
        ASSERT_NO_FATAL_FAILURE(EndedWell(*programs[p]));
    }
}

// Users of the herd side by side, auto-save as said, each with the two
// instances above ended together, gaps[u] milliseconds apart.
std::vector<std::unique_ptr<User>> EndedTogetherEach(std::span<const int> gaps, bool autoSave)
{
    std::vector<std::unique_ptr<User>> users = UsersOfTheHerd(gaps.size(), autoSave);
    const std::vector<std::unique_ptr<QProcess>> programs = TwoInstancesEach(users);
    if (!::testing::Test::HasFailure())
        EndedTogether(programs, gaps);
    return users;
}

// Two instances of one user on the herd (the second started as if "ZORV
// Instance" had been answered Yes: it finds no other, each having a runtime
// folder of its own), the first holding 133 cows and the second 140, ended
// by SIGTERM a few milliseconds apart as a logout ends them: each one's kept
// count is on disk under a record of its own, and the herd's file is as it
// was. The next start resumes the count kept last and moves the other
// into the simulations folder, where Load finds it. Three users side by
// side, 0, 10 and 20 ms apart.
TEST(KeptWorkProcessTest, TwoInstancesEndedTogetherEachKeepTheirWork)
{
    const int gaps[] = {0, 10, 20};
    const std::vector<std::unique_ptr<User>> users = EndedTogetherEach(gaps, false);
    ASSERT_FALSE(HasFailure());
    for (std::size_t u = 0; u < users.size(); ++u) {
        SCOPED_TRACE(std::to_string(gaps[u]) + " ms apart");
        User& user = *users[u];
        EXPECT_EQ(user.recordedCounts(), (std::vector<std::string>{"133", "140"}));
        EXPECT_EQ(CountIn(user.herd().toStdString()), "120");
        EXPECT_EQ(user.settingsName(), "Dairy Herd.zsim");
        const std::string written = user.defaultSimulationCount();
        EXPECT_TRUE(written == "133" || written == "140") << written;
    }

    // The next start of the first user resumes the count kept last, as the
    // records say (the two ends raced), and sets the other aside. Its end
    // keeps the resumed count again.
    User& user = *users.front();
    const std::string newest = user.newestKeptCount();
    const std::string older = newest == "133" ? "140" : "133";
    auto next = user.start({});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return User::CountsUnder(user.simulationsFolder()).size() == 1; }, kStartMs))
        << "nothing set aside";
    EXPECT_EQ(User::CountsUnder(user.simulationsFolder()), std::vector<std::string>{older});
    ::kill(static_cast<pid_t>(next->processId()), SIGTERM);
    ASSERT_TRUE(Ended(*next));
    EXPECT_EQ(next->exitCode(), 0);
    EXPECT_EQ(user.recordedCounts(), std::vector<std::string>{newest});
    EXPECT_EQ(User::CountsUnder(user.keptFolder()), std::vector<std::string>{newest});
}

// The same two instances with auto-save on, ended by SIGTERM a few
// milliseconds apart: each end looks at the herd's file and writes it in one
// step, one instance at a time. The first writes its count into the file;
// the second finds the file changed since it read it and keeps its own
// count for the next start. Whichever comes first, the file and the kept
// copy hold the two counts between them. Three users, 0, 10 and 20 ms
// apart.
TEST(KeptWorkProcessTest, TwoInstancesWithAutoSaveOnEndedTogetherEachKeepTheirWork)
{
    const int gaps[] = {0, 10, 20};
    const std::vector<std::unique_ptr<User>> users = EndedTogetherEach(gaps, true);
    ASSERT_FALSE(HasFailure());
    for (std::size_t u = 0; u < users.size(); ++u) {
        SCOPED_TRACE(std::to_string(gaps[u]) + " ms apart");
        User& user = *users[u];
        const std::string inTheFile = CountIn(user.herd().toStdString());
        std::vector<std::string> both = user.recordedCounts();
        both.push_back(inTheFile);
        std::ranges::sort(both);
        EXPECT_EQ(both, (std::vector<std::string>{"133", "140"})) << "the herd's file holds " << inTheFile;
    }
}

// An end cut short by SIGKILL at one moment after another of its writes
// (the kept copy, the record, the settings, the default simulation), the
// program holding the 133 cows it resumed: the next start finds them, resumed
// (its own end keeps them again), or set aside in the simulations folder,
// where the start says it is. Sixteen users side by side, each killed 0 to
// 30 ms after its SIGTERM.
TEST(KeptWorkProcessTest, AnEndCutShortLosesNothing)
{
    constexpr int kUsers = 16;
    const std::vector<std::unique_ptr<User>> users = UsersOfTheHerd(kUsers);
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const auto& user : users) {
        user->keptFor(user->herd(), 133);
        programs.push_back(user->start({}));
    }
    for (const auto& user : users)
        ASSERT_TRUE(QTest::qWaitFor([&] { return user->startsOver() >= 1; }, kStartMs)) << "not started";
    for (int u = 0; u < kUsers; ++u) {
        const pid_t pid = static_cast<pid_t>(programs[static_cast<std::size_t>(u)]->processId());
        ::kill(pid, SIGTERM);
        QTest::qWait(2 * u);
        ::kill(pid, SIGKILL);
    }
    std::vector<std::unique_ptr<QProcess>> nextStarts;
    for (int u = 0; u < kUsers; ++u) {
        ASSERT_TRUE(Ended(*programs[static_cast<std::size_t>(u)]));
        nextStarts.push_back(users[static_cast<std::size_t>(u)]->start({}));
    }
    for (int u = 0; u < kUsers; ++u) {
        SCOPED_TRACE("killed " + std::to_string(2 * u) + " ms after its SIGTERM");
        User& user = *users[static_cast<std::size_t>(u)];
        QProcess& next = *nextStarts[static_cast<std::size_t>(u)];
        // Over, or waiting at its message about what it set aside.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return user.startsOver() >= 2 || !User::CountsUnder(user.simulationsFolder()).empty(); },
            kStartMs));
        const std::vector<std::string> setAside = User::CountsUnder(user.simulationsFolder());
        ::kill(static_cast<pid_t>(next.processId()), SIGTERM);
        ASSERT_TRUE(Ended(next));
        EXPECT_EQ(next.exitCode(), 0);
        const bool resumed = user.recordedCounts() == std::vector<std::string>{"133"};
        EXPECT_TRUE(resumed || std::ranges::count(setAside, "133") > 0) << "the next start lost the 133";
        EXPECT_EQ(CountIn(user.herd().toStdString()), "120");
    }
}

// Two programs of one user started at the same moment: one of them finds
// the other and asks "ZORV Instance" (it waits there, its start never over);
// the other starts. Five pairs side by side.
TEST(KeptWorkProcessTest, TwoStartedAtOnceFindEachOther)
{
    constexpr int kPairs = 5;
    const std::vector<std::unique_ptr<User>> users = UsersOfTheHerd(kPairs);
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const auto& user : users) {
        const QString runtime = QDir(user->root.path()).filePath(QStringLiteral("runtime"));
        programs.push_back(user->start({}, runtime));
        programs.push_back(user->start({}, runtime));
    }
    for (int u = 0; u < kPairs; ++u) {
        SCOPED_TRACE("pair " + std::to_string(u));
        User& user = *users[static_cast<std::size_t>(u)];
        ASSERT_TRUE(QTest::qWaitFor([&] { return user.startsOver() >= 1; }, kStartMs)) << "neither started";
        // The one asking never gets there.
        QTest::qWait(u == 0 ? 3000 : 0);
        EXPECT_EQ(user.startsOver(), 1) << "both started without the question";
    }
    for (const auto& program : programs) {
        ::kill(static_cast<pid_t>(program->processId()), SIGTERM);
        ASSERT_TRUE(Ended(*program));
    }
}

} // namespace
} // namespace zorv::testing::kept_work_process
