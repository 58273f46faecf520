// The program's one answer to an error it does not expect: tell the user what
// failed and where, write one line to the log, and end the program.
#pragma once

#include "core/program_error.h"
#include "core/regional_settings.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace zorv {

inline constexpr const char* kUnrecoverableErrorTitle = "Un-Recoverable Error";

// The six-line message of the error routine.
std::string UnrecoverableErrorMessage(int number, const std::string& description, const std::string& module,
                                      const std::string& procedure);

// The log file: one entry line per failing run, each behind the time of day.
class TraceLog {
public:
    using Clock = std::function<std::tm()>;

    TraceLog(std::filesystem::path path, RegionalSettings regional, Clock clock = LocalTime);

    const std::filesystem::path& path() const { return path_; }

    // Appends "[hh:nn:ss] text", first creating the file with its header line
    // or, the first time in this run, writing the NEW SESSION block. Returns
    // false when the file could not be written, or is marked read-only (then
    // it is kept as it is).
    bool write(const std::string& text);

    static std::tm LocalTime();

private:
    std::string dateText() const;
    std::string timeText() const;

    std::filesystem::path path_;
    RegionalSettings regional_;
    Clock clock_;
    bool logStartedThisRun_ = false;
};

// Where the log goes: beside the program when that folder can be written,
// otherwise in the application-data folder. The name is the executable's
// file name without its extension, with ".LOG".
std::filesystem::path ChooseLogPath(const std::filesystem::path& programFile,
                                    const std::filesystem::path& appDataFolder);

class ErrorTrap {
public:
    using ShowMessage = std::function<void(const std::string& text, const std::string& title)>;
    using ExitProgram = std::function<void()>;

    ErrorTrap(TraceLog log, ShowMessage show, ExitProgram exit);
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Shows the message, logs the entry and ends the program. Never returns.
    [[noreturn]] void HandleUnrecoverableError(int number, const std::string& description, const std::string& module,
                                               const std::string& procedure);
    [[noreturn]] void HandleUnrecoverableError(const ProgramError& error);

    // Shows and logs like the routine above but lets the program go on: for a
    // failure the user's inputs can cause, such as a model run. A non-empty
    // `subject` (what failed, e.g. `group "Dry Cows"`) follows the log line's
    // procedure name in parentheses.
    void ReportError(int number, const std::string& description, const std::string& module,
                     const std::string& procedure, const std::string& subject = {});

    bool WriteTraceLog(const std::string& text) { return log_.write(text); }
    const TraceLog& log() const { return log_; }

private:
    TraceLog log_;
    ShowMessage show_;
    ExitProgram exit_;
};

} // namespace zorv
