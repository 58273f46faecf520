// The user's file (the simulation's own file, or the default simulation file
// while the simulation has none of its own) as this instance last read or
// wrote it, and every write of it, whatever asks for it (Save, Load's
// question, the exit, a system's end, a session save), made by one rule:
//
// - The file is written over the file as this instance last read or wrote it
//   (its state, FileStateOf: a digest of its bytes), unless the user has said
//   to replace it (Over::Whatever). One changed since (another instance's
//   save, another program, moved, deleted or unreadable) is left as it is.
// - The look and the write are one step under a lock that every instance of
//   the user's takes for that file (OwnLock on a file in the program's data
//   folder named from the file's canonical path, so that two names of one
//   file take one lock and nothing is made beside the user's file). The lock
//   is held for the write alone, never while a question waits for the user:
//   the save's own questions come between its writes (SaveGuard). A lock
//   another instance holds past the wait is not written through. Where no
//   lock file can be made at all (the data folder cannot be written, or
//   something other than a file bears its name) the write goes on unlocked:
//   the look right before it still guards against another program, which
//   no lock keeps out anyway.
// - The state remembered after a write is that of the bytes written, not of
//   the file read again.
#pragma once

#include "core/data_file_save.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zorv {

class UsersFile {
  public:
    // The lock files lie in dataFolder (the program's data folder).
    explicit UsersFile(std::function<std::filesystem::path()> dataFolder);

    enum class Over {
        AsLastSeen, // only over the file as this instance last read or wrote it
        Whatever,   // the user chose to replace what is there
    };
    struct Write {
        enum class Outcome {
            Written,
            ChangedSince, // the file is not as this instance last read or wrote it
            Busy,         // another instance held the file's lock all the wait
            NotWritten,   // the save failed or was given up (save says why)
        } outcome = Outcome::NotWritten;
        SaveResult save;
        bool written() const { return outcome == Outcome::Written; }
    };
    // Runs save, which writes file through the guard it is given.
    using Save = std::function<SaveResult(const SaveGuard& guard)>;
    Write write(const std::filesystem::path& file, Over over, const Save& save);

    // The state of the file as this instance last read or wrote it.
    const std::string& state() const { return state_; }
    void remember(std::string state) { state_ = std::move(state); }
    // The file as it is on disk now is the one last read.
    void rememberAsOnDisk(const std::filesystem::path& file);
    // Whether the file is other now than in the state remembered.
    bool changedSince(const std::filesystem::path& file) const;

    // The lock file for a user's file.
    std::filesystem::path lockFor(const std::filesystem::path& file) const;

    // Called with "user's file checked" between the look and the write, so
    // that a test can bring about what happens meanwhile. No one watches in
    // the program.
    using StepWatch = std::function<void(std::string_view step)>;
    void watchSteps(StepWatch watch) { watch_ = std::move(watch); }
    // How long a write waits for another instance's lock (the settings'
    // lock too).
    void setLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }
    std::chrono::milliseconds lockWait() const { return lockWait_; }
    // An end's one wait for its locks: until it is given up (none), a write
    // waits no later than deadline, however long its own wait.
    void setLockDeadline(std::optional<std::chrono::steady_clock::time_point> deadline) { deadline_ = deadline; }

  private:
    std::function<std::filesystem::path()> dataFolder_;
    std::string state_;
    StepWatch watch_;
    std::chrono::milliseconds lockWait_{5000};
    std::optional<std::chrono::steady_clock::time_point> deadline_;
};

inline constexpr const char* kFileChangedSinceTitle = "File Changed Since";
// The exit finds the user's file changed since this instance last read or
// wrote it: replace it (Yes), keep the changes for the next start (No), or
// stay (Cancel).
std::string FileChangedSinceText(const std::filesystem::path& file);
// A save the user asked for finds it so: replace it (Yes), or save nothing
// and return (No).
std::string SaveOverChangedText(const std::filesystem::path& file);
// Tells the user, where another instance held the file's lock all the
// wait (Write::Outcome::Busy), that nothing was saved and to save again.
void TellIfBusy(Dialogs& dialogs, const UsersFile::Write& written, const std::filesystem::path& file);

} // namespace zorv
