/*
 * Keeps the state of the user's file as this instance last read or wrote it and makes every write
 * of it through a SaveGuard. The guard takes an OwnLock named from the file's path and refuses
 * when the lock stays busy or the file has changed since; otherwise it writes and remembers the
 * state of the bytes written. write reports which of these happened, and the text helpers word the
 * questions and the busy message built on those outcomes.
 */
#include "shell/users_file.h"

#include "shell/file_state.h"
#include "shell/own_lock.h"

#include <algorithm>
#include <chrono>

namespace zorv {
namespace {

constexpr std::size_t kLockNameDigits = 32;

// The words of the messages for a file changed since: the same in each.
std::string ChangedSinceWords(const std::filesystem::path& file)
{
    return "\"" + file.string() +
           "\" has been changed, moved or deleted since ZORV last opened or saved it, or it cannot be read now.";
}

} // namespace

UsersFile::UsersFile(std::function<std::filesystem::path()> dataFolder) : dataFolder_(std::move(dataFolder)) {}

std::filesystem::path UsersFile::lockFor(const std::filesystem::path& file) const
{
    std::error_code unknown;
    // weakly_canonical resolves links and ".." even for a file not yet created, so two names of
    // one file usually give one lock; on failure the absolute, lexically normalized path is used
    // instead.
    std::filesystem::path canonical = std::filesystem::weakly_canonical(file, unknown);
    if (unknown)
        canonical = std::filesystem::absolute(file, unknown).lexically_normal();
    // The lock name keeps only the first 32 characters of the path's state string, so a path of
    // any length gives a short, fixed-length file name.
    return dataFolder_() / ("file-" + StateOfBytes(canonical.string()).substr(0, kLockNameDigits) + ".lock");
}

void UsersFile::rememberAsOnDisk(const std::filesystem::path& file)
{
    state_ = FileStateOf(file);
}

bool UsersFile::changedSince(const std::filesystem::path& file) const
{
    return ChangedSince(file, state_);
}

UsersFile::Write UsersFile::write(const std::filesystem::path& file, Over over, const Save& save)
{
    Write done;
    const SaveGuard guard = [&](std::string_view bytes, const std::function<SaveResult()>& writeBytes) {
        const auto waited = std::chrono::steady_clock::now() + lockWait_;
        // The wait ends at whichever comes first: with a 5000 ms lock wait and an end's deadline 2
        // s away, the lock is waited for at most 2 s.
        const OwnLock lock(lockFor(file), deadline_ ? std::min(*deadline_, waited) : waited);
        // Sets the outcome the caller sees and returns a Refused result carrying the reason, so
        // the save stops without writing.
        const auto refused = [&](Write::Outcome outcome, std::string why) {
            done.outcome = outcome;
            return SaveResult{SaveStatus::Refused, 0, why, why};
        };
        if (lock.state() == OwnLock::State::Busy)
            return refused(Write::Outcome::Busy, lock.why());
        // The look comes after the lock is taken, so no other instance can write between the look
        // and the write.
        if (over == Over::AsLastSeen && changedSince(file))
            return refused(Write::Outcome::ChangedSince, ChangedSinceWords(file));
        if (watch_)
            watch_("user's file checked");
        SaveResult result = writeBytes();
        if (result.written()) {
            done.outcome = Write::Outcome::Written;
            // The state comes from the bytes written, not from reading the file again.
            state_ = StateOfBytes(bytes);
        }
        return result;
    };
    done.save = save(guard);
    // A Refused status keeps the outcome the guard set; any other unwritten result becomes
    // NotWritten. A save that never calls the guard is left at the default NotWritten.
    if (done.save.status != SaveStatus::Refused && !done.save.written())
        done.outcome = Write::Outcome::NotWritten;
    return done;
}

std::string FileChangedSinceText(const std::filesystem::path& file)
{
    return ChangedSinceWords(file) +
           "\r\n\r\nDo you wish to replace it with your simulation?\r\n\r\n"
           "Yes replaces it. No leaves it as it is and keeps your changes, which the next start of ZORV puts "
           "in your Simulations folder. Cancel returns to ZORV.";
}

std::string SaveOverChangedText(const std::filesystem::path& file)
{
    return ChangedSinceWords(file) +
           "\r\n\r\nDo you wish to replace it with your simulation?\r\n\r\n"
           "Yes replaces it. No saves nothing and returns to ZORV: Save As saves your simulation under "
           "another name.";
}

void TellIfBusy(Dialogs& dialogs, const UsersFile::Write& written, const std::filesystem::path& file)
{
    // Every other outcome is left to the caller, which words it with the questions above or with
    // the save's own message.
    if (written.outcome != UsersFile::Write::Outcome::Busy)
        return;
    dialogs.inform("\"" + file.string() +
                       "\" is being written by another ZORV just now.\r\n\r\nNothing was saved: please save again.",
                   kCannotSaveTitle, MessageIcon::Critical);
}

} // namespace zorv
