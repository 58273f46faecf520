/*
 * Builds the unrecoverable-error message, keeps the log file and ties both to ending the program.
 * ErrorTrap owns one TraceLog and two optional hooks. ReportError shows the message through the
 * show hook and then appends one line through TraceLog::write; HandleUnrecoverableError does the
 * same, calls the exit hook and then ends the process itself. TraceLog creates its file with a
 * header line on its first write, and puts a NEW SESSION block before the first entry it appends
 * to a file that already exists. Its clock is passed in, so dates and times can be fixed.
 */
#include "core/error_routine.h"

#include "core/program_info.h"
#include "core/system_files.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

namespace zorv {
namespace {

std::string TwoDigits(int value)
{
    char buffer[8];
    // Only the last two digits are kept, and a single digit gets a leading zero: 7 gives 07, and a
    // tm_year of 105 (years since 1900) gives 05.
    std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
    return buffer;
}

constexpr const char* kCrLf = "\r\n";

} // namespace

std::string UnrecoverableErrorMessage(int number, const std::string& description, const std::string& module,
                                      const std::string& procedure)
{
    // A number that is not negative is printed with one blank before it.
    const std::string numberText = (number >= 0 ? " " : "") + std::to_string(static_cast<std::int16_t>(number));
    return "An un-recoverable error has occured in " + module + "." + procedure + kCrLf + kCrLf +
           "Error Number :  " + numberText + kCrLf + "Error Description :  " + description + kCrLf + kCrLf +
           "This error has been logged in the 'ZORV.log' file in the 'ZORV' directory.";
}

TraceLog::TraceLog(std::filesystem::path path, RegionalSettings regional, Clock clock)
    : path_(std::move(path)), regional_(std::move(regional)), clock_(std::move(clock))
{
}

std::tm TraceLog::LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r is the POSIX form that fills the caller's struct, giving the calendar time in
    // the local time zone.
    localtime_r(&now, &local);
    return local;
}

std::string TraceLog::dateText() const
{
    const std::tm t = clock_();
    const std::string& sep = regional_.dateSeparator;
    // Month, day and two-digit year are joined by the regional date separator; tm_mon counts from
    // 0, hence the +1.
    return TwoDigits(t.tm_mon + 1) + sep + TwoDigits(t.tm_mday) + sep + TwoDigits(t.tm_year);
}

std::string TraceLog::timeText() const
{
    const std::tm t = clock_();
    const std::string& sep = regional_.timeSeparator;
    // Each call reads the clock again, so the date and the time of one write may come from
    // different instants.
    return TwoDigits(t.tm_hour) + sep + TwoDigits(t.tm_min) + sep + TwoDigits(t.tm_sec);
}

bool TraceLog::write(const std::string& text)
{
    std::error_code ec;
    std::string prefix;
    // A missing file is created here with its header line, and that counts as this run's start, so
    // the entry below follows the header without a NEW SESSION block.
    if (!std::filesystem::exists(path_, ec)) {
        std::ofstream create(path_, std::ios::binary | std::ios::trunc);
        if (!create)
            return false;
        create << "[" << dateText() << "] " << kProgramTitle << " - VERSION: " << kVersionMajor << " "
               << kVersionMinor << " " << kVersionRevision << kCrLf;
        if (!create.flush())
            return false;
        logStartedThisRun_ = true;
    } else if (IsReadOnlyFile(path_)) {
        return false; // kept as the user marked it
    } else if (!logStartedThisRun_) {
        prefix = std::string(kCrLf) + "[" + dateText() + "] NEW SESSION" + kCrLf;
        logStartedThisRun_ = true;
    }
    std::ofstream append(path_, std::ios::binary | std::ios::app);
    if (!append)
        return false;
    // The session block, if there is one, is written together with the entry; a failed open or
    // flush returns false, and nothing is retried.
    append << prefix << "[" << timeText() << "] " << text << kCrLf;
    return static_cast<bool>(append.flush());
}

std::filesystem::path ChooseLogPath(const std::filesystem::path& programFile,
                                    const std::filesystem::path& appDataFolder)
{
    // A program file app.exe gives the name app.LOG and the probe app.LOG.probe, both in the
    // program's folder.
    const std::string name = programFile.stem().string() + ".LOG";
    const std::filesystem::path programFolder = programFile.parent_path();
    // Probe the program folder with a file of our own rather than the log,
    // which must not be created until there is something to write.
    const std::filesystem::path probe = programFolder / (name + ".probe");
    {
        std::ofstream test(probe, std::ios::binary | std::ios::trunc);
        if (test) {
            // The stream is closed before the probe is removed; a failed removal is ignored, and
            // the folder still counts as writable.
            test.close();
            std::error_code ec;
            std::filesystem::remove(probe, ec);
            return programFolder / name;
        }
    }
    return appDataFolder / name;
}

ErrorTrap::ErrorTrap(TraceLog log, ShowMessage show, ExitProgram exit)
    : log_(std::move(log)), show_(std::move(show)), exit_(std::move(exit))
{
}

void ErrorTrap::ReportError(int number, const std::string& description, const std::string& module,
                            const std::string& procedure, const std::string& subject)
{
    // With no show hook the error is only logged.
    if (show_)
        show_(UnrecoverableErrorMessage(number, description, module, procedure), kUnrecoverableErrorTitle);
    std::string line = "Un-Recoverable Error in " + module + "." + procedure;
    if (!subject.empty())
        line += " (" + subject + ")";
    // The result of the log write is ignored, so a log that cannot be written does not stop the
    // report.
    log_.write(line);
}

void ErrorTrap::HandleUnrecoverableError(int number, const std::string& description, const std::string& module,
                                         const std::string& procedure)
{
    ReportError(number, description, module, procedure);
    // The exit hook runs first; if it returns, std::_Exit below ends the process at once, without
    // running destructors or atexit handlers.
    if (exit_)
        exit_();
    // The exit hook must not come back; if it does, end here all the same.
    std::_Exit(EXIT_FAILURE);
}

void ErrorTrap::HandleUnrecoverableError(const ProgramError& error)
{
    HandleUnrecoverableError(error.number(), error.description(), error.module(), error.procedure());
}

} // namespace zorv
