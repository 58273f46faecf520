/*
 * Tests the handling of unrecoverable errors: the message text, showing it, appending entries to a
 * trace log, and ending the program. Each ErrorTrap is built from a TraceLog with a fixed clock, a
 * show callback that records text and title, and an exit callback that counts and then throws
 * ProgramEnded. That way a test sees the program's end without the process stopping. Each test
 * works in its own temporary folder named by process id and test name, cleared before and after
 * the test. Further tests cover how Trapped tags an error with its location and where
 * ChooseLogPath puts the log.
 */
#include "core/error_routine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorv {
namespace {

namespace fs = std::filesystem;

// Thrown by the exit callback, so that HandleUnrecoverableError returns control to the test
// through an exception that fail() expects.
struct ProgramEnded {};

class ErrorRoutineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep runs and tests from sharing a log. remove_all
        // first clears a folder left behind by an interrupted run.
        folder_ = fs::temp_directory_path() / ("zorv-error-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // 15 March 2011, 14:05:09, with the given separators.
    static std::tm FixedTime()
    {
        // tm_year counts from 1900 and tm_mon from 0. The log tests expect this time written as
        // month, day and two-digit year, then 14:05:09.
        std::tm t{};
        t.tm_year = 111;
        t.tm_mon = 2;
        t.tm_mday = 15;
        t.tm_hour = 14;
        t.tm_min = 5;
        t.tm_sec = 9;
        return t;
    }

    // Default regional settings write "/" in dates and ":" in times. The lambdas capture this, so
    // the fixture must outlive every trap it makes.
    ErrorTrap MakeTrap(RegionalSettings regional = {})
    {
        return ErrorTrap(
            TraceLog(logPath(), regional, FixedTime),
            [this](const std::string& text, const std::string& title) { shown_.push_back({text, title}); },
            [this] {
                // Counting before throwing lets a test check that exactly one exit was asked for.
                ++exits_;
                throw ProgramEnded{};
            });
    }

    fs::path logPath() const { return folder_ / "ZORV.LOG"; }

    std::string logText() const
    {
        std::ifstream in(logPath(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    void fail(ErrorTrap& trap, int number, const std::string& description, const std::string& module,
              const std::string& procedure)
    {
        EXPECT_THROW(trap.HandleUnrecoverableError(number, description, module, procedure), ProgramEnded);
    }

    fs::path folder_;
    std::vector<std::pair<std::string, std::string>> shown_;
    int exits_ = 0;
};

// After "Error Number :" come two spaces, and a number that is not negative gets one more space
// where a minus sign would go: 9 and 32767 get three spaces, -1 gets two.
TEST_F(ErrorRoutineTest, MessageNamesModuleProcedureNumberAndDescription)
{
    struct Case {
        int number;
        const char* numberLine;
    };
    for (const Case& c : {Case{9, "Error Number :   9"}, Case{-1, "Error Number :  -1"},
                          Case{32767, "Error Number :   32767"}}) {
        const std::string text = UnrecoverableErrorMessage(c.number, "Subscript out of range", "General", "SaveMix");
        EXPECT_EQ(text, std::string("An un-recoverable error has occured in General.SaveMix\r\n"
                                    "\r\n") +
                            c.numberLine +
                            "\r\n"
                            "Error Description :  Subscript out of range\r\n"
                            "\r\n"
                            "This error has been logged in the 'ZORV.log' file in the 'ZORV' directory.");
    }
}

// The first failure shows one message titled "Un-Recoverable Error" and exits once. It also
// creates the log with a dated version header and one timed entry.
TEST_F(ErrorRoutineTest, FirstFailureCreatesTheLogWithHeaderAndEntry)
{
    ErrorTrap trap = MakeTrap();
    fail(trap, 9, "Subscript out of range", "General", "SaveMix");

    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].second, "Un-Recoverable Error");
    EXPECT_NE(shown_[0].first.find("General.SaveMix"), std::string::npos);
    EXPECT_EQ(exits_, 1);
    EXPECT_EQ(logText(), "[03/15/11] ZORV - VERSION: 1 0 18\r\n"
                         "[14:05:09] Un-Recoverable Error in General.SaveMix\r\n");
}

// A second trap on an existing log starts a block with a blank line and "NEW SESSION" instead of
// the version header. Its own separators apply only to its own lines.
TEST_F(ErrorRoutineTest, LaterRunsAppendANewSessionBlock)
{
    {
        ErrorTrap first = MakeTrap();
        fail(first, 13, "Type mismatch", "General", "LoadMix");
    }
    RegionalSettings german;
    german.dateSeparator = ".";
    german.timeSeparator = ".";
    ErrorTrap second = MakeTrap(german);
    fail(second, 6, "Overflow", "ReportsCode", "GroupOutputComputations");
    // Within one run a second entry gets no new block.
    second.WriteTraceLog("Un-Recoverable Error in General.Other");

    EXPECT_EQ(logText(), "[03/15/11] ZORV - VERSION: 1 0 18\r\n"
                         "[14:05:09] Un-Recoverable Error in General.LoadMix\r\n"
                         "\r\n"
                         "[03.15.11] NEW SESSION\r\n"
                         "[14.05.09] Un-Recoverable Error in ReportsCode.GroupOutputComputations\r\n"
                         "[14.05.09] Un-Recoverable Error in General.Other\r\n");
}

// A log marked read-only is kept as it is, even for a user the system lets
// write it (root); the error is still shown and the program still ends.
TEST_F(ErrorRoutineTest, ALogMarkedReadOnlyIsKept)
{
    {
        std::ofstream log(logPath(), std::ios::binary);
        log << "the user's log\r\n";
    }
    // Clearing every write bit marks the log as read-only. The failure is still shown and still
    // exits, but WriteTraceLog returns false and the log's text stays unchanged.
    fs::permissions(logPath(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    ErrorTrap trap = MakeTrap();
    fail(trap, 9, "Subscript out of range", "General", "SaveMix");
    EXPECT_EQ(shown_.size(), 1u);
    EXPECT_EQ(exits_, 1);
    EXPECT_FALSE(trap.WriteTraceLog("Un-Recoverable Error in General.Other"));
    EXPECT_EQ(logText(), "the user's log\r\n");
}

TEST_F(ErrorRoutineTest, ReportedErrorsShowAndLogButDoNotEndTheProgram)
{
    ErrorTrap trap = MakeTrap();
    // ReportError shows the message and logs the same wording as an unrecoverable error, but never
    // calls exit.
    trap.ReportError(11, "Division by zero", "ReportsCode", "GroupOutputComputations");
    EXPECT_EQ(exits_, 0);
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_NE(logText().find("Un-Recoverable Error in ReportsCode.GroupOutputComputations\r\n"), std::string::npos);

    // A subject names what failed at the end of the log line.
    trap.ReportError(6, "Overflow", "ReportsCode", "GroupOutputComputations", "group \"Dry Cows\"");
    EXPECT_NE(logText().find("] Un-Recoverable Error in ReportsCode.GroupOutputComputations (group \"Dry Cows\")\r\n"),
              std::string::npos);
    EXPECT_EQ(exits_, 0);
}

TEST_F(ErrorRoutineTest, TrappedGivesTheInnermostLocation)
{
    ErrorTrap trap = MakeTrap();
    try {
        // When an error passes out through nested Trapped calls, the innermost module and
        // procedure stay on it; the outer frmGroups location does not overwrite them.
        // SubscriptOutOfRange shows up as number 9.
        Trapped("frmGroups", "cmdRun_Click", [] {
            Trapped("General", "SaveMix", []() -> int { throw ProgramError(ErrorNumber::SubscriptOutOfRange); });
        });
        FAIL() << "no error";
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.module(), "General");
        EXPECT_EQ(e.procedure(), "SaveMix");
        fail(trap, e.number(), e.description(), e.module(), e.procedure());
    }
    EXPECT_NE(shown_.at(0).first.find("Error Number :   9"), std::string::npos);

    // A standard exception is named at the procedure that trapped it.
    try {
        // A standard exception becomes a ProgramError carrying its what() text as the description.
        Trapped("General", "SplitText", []() -> int { throw std::out_of_range("bad index"); });
    } catch (const ProgramError& e) {
        EXPECT_EQ(e.procedure(), "SplitText");
        EXPECT_EQ(e.description(), "bad index");
    }
}

TEST_F(ErrorRoutineTest, LogGoesBesideTheProgramWhenThatFolderIsWritable)
{
    const fs::path program = folder_ / "bin" / "zorv";
    fs::create_directories(program.parent_path());
    // The log is named after the program file, with ".LOG", in the program's folder when that
    // folder exists. ChooseLogPath only picks the path and creates nothing, so the folder stays
    // empty.
    EXPECT_EQ(ChooseLogPath(program, folder_ / "appdata"), folder_ / "bin" / "zorv.LOG");
    EXPECT_FALSE(fs::exists(folder_ / "bin" / "zorv.LOG"));
    EXPECT_TRUE(fs::is_empty(program.parent_path()));

    const fs::path missing = folder_ / "no-such-folder" / "zorv";
    // If the program's folder is missing, the log goes to the app-data folder instead.
    EXPECT_EQ(ChooseLogPath(missing, folder_ / "appdata"), folder_ / "appdata" / "zorv.LOG");
}

} // namespace
} // namespace zorv
