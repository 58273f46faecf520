// What the program keeps of changes the user's file lacks (auto-save off, a
// failed save, changes not yet saved), for the next start to resume: a copy
// of the simulation, written like any simulation file, in the program's
// data folder ("Ended Sessions"), then a record in the settings store
// naming the user's file, the state its bytes had when the copy was made
// against it (FileStateOf: as this instance last read or wrote it) and the
// copy. The instance keeps them up to date as the work changes, and an end
// or a session save brings them up to date once more; each instance keeps
// its own copy and record, so that two ended together (a logout ends every
// instance at once) both keep theirs, and removes them once the user has
// decided (the exit, Save, Save As, Load, New). An instance runs while it
// holds its lock (InstanceLock), whatever became of its process id.
//
// The copy is written before the record, and a record is removed before its
// copy, so an end cut short between the two leaves a copy that no record
// names: the next start tells the user where it is, as it does for the
// copies of files other than the one it opens, and moves them into the
// user's simulations folder, where Load finds them. A copy that cannot be
// read (resumed or not) is kept aside beside itself and the start says so,
// never moved among the user's simulations as kept work; one that can be
// neither read nor set aside stays where it is. Copies and records of an
// instance still running are left to it.
//
// Only regular files the program made inside "Ended Sessions" (its copies,
// named for their instance's key, and the instances' locks) are ever
// opened, renamed, moved or removed: nothing else there is touched (a link,
// a named pipe, a folder), no link is followed, and nothing waits on one.
// A copy, kept or adopted, is written whole under a temporary name and
// renamed over whatever stands at its name (a link, a named pipe put
// there by someone else), never written through it. A
// record naming anything else (a settings store copied from elsewhere,
// damaged or edited) is dropped, and the start says so. "Ended Sessions"
// itself is used only where it is a folder of its own: a link there, or a
// file, is taken as a folder that cannot be written, its target untouched.
//
// A copy that cannot be written there (the data folder cannot be written,
// "Ended Sessions" is no folder, the disk is full) is written into the
// Simulations folder, where a start sets copies aside anyway; failing that,
// the record says what could not be kept. The next start tells of both.
//
// Each record says when its copy was kept, so that of two copies of one
// file the newest is resumed (the others are set aside); whether it was
// kept by an end (else by the instance as it ran, which then ended without
// one); the auto-save switch as it was; and how the start can tell whether
// its instance runs: by its lock, or, where the lock could not be held, by
// the start of its process.
#pragma once

#include "core/simulation.h"
#include "shell/instance_lock.h"
#include "shell/settings_store.h"

#include <QString>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// A kept copy and the user's file it belongs to.
struct KeptSession {
    QString key;        // its record; empty for the one record of earlier versions
    std::string folder; // the user's file's folder, with its closing separator
    std::string file;   // and name, as the bytes the system names them by
    std::filesystem::path copy;
    // The user's file's state (FileStateOf) when the copy was made against
    // it; none where the record does not say (one of earlier versions).
    std::optional<std::string> fileState;
    // Auto-Save Simulation on Exit as it was when the copy was kept; none
    // where the record does not say.
    std::optional<bool> autoSave;
    // When the copy was kept (UTC, "yyyyMMddHHmmsszzz"); the key's time
    // where the record does not say.
    std::string keptAt;
    // The copy was kept by the instance's end; else as it ran, and the
    // instance ended without its end (killed, its display or power gone).
    bool byAnEnd = true;
};

// Where Keep kept the simulation.
struct KeptWhere {
    enum class Place { EndedSessions, SimulationsFolder, Nowhere } place = Place::Nowhere;
    std::filesystem::path copy; // its copy
    std::string reason;         // why not in "Ended Sessions" (or nowhere)
    bool recorded = true;       // the record says where, or what could not be kept
};

class EndedSessions {
  public:
    // The folders are the simulation's (AppDataFolder, DocumentsFolder). The
    // instance's lock is taken here and held as long as the object lives.
    EndedSessions(SettingsStore& store, const Simulation& sim);

    // Each named write and removal calls watch with its name ("kept copy",
    // "record", "older copy removed", "record removed", "copy removed"), so
    // that a test can cut the program short there. No one watches in the
    // program.
    using StepWatch = std::function<void(std::string_view step)>;
    void watchSteps(StepWatch watch) { watch_ = std::move(watch); }
    void step(std::string_view name) const;

    // Writes this instance's copy of the simulation, made against the user's
    // file in the state fileState, then its record (in place of the one it
    // had, whose copy then goes); byAnEnd: the instance's end keeps it.
    KeptWhere Keep(const Simulation& sim, const std::string& fileState, bool byAnEnd);
    // The start resumed kept over the user's file in the state fileState
    // (as it read it now): the record becomes this instance's own, made
    // against that state, so that it stays until this instance keeps the
    // changes anew or the user has decided on them (an end cut short before
    // then finds them at the next start again), and no other instance takes
    // it meanwhile.
    void Adopt(const KeptSession& kept, const std::string& fileState);
    // The auto-save switch as it is now, into this instance's record where it
    // has one (the copy stays as it is).
    void NoteAutoSave(bool on);
    // Removes this instance's record, then its copy.
    void ForgetOwn();
    // Whether this instance has a record.
    bool KeepsAny() const;
    // The instance has written what it writes and ends: from now on it
    // counts as ended, as once its process is gone.
    void Release();

    // The records of other instances no longer running whose copies lie in
    // "Ended Sessions", the newest kept first.
    std::vector<KeptSession> Recorded() const;
    // The newest of those kept by an instance as it ran, which then ended
    // without its end (killed, its display or power gone): the next start
    // opens its file, rather than the one the settings name, which are the
    // last end's.
    std::optional<KeptSession> NewestWithoutAnEnd() const;
    // Removes a record, then its copy unless the copy was kept aside.
    void Forget(const KeptSession& kept);
    // Removes a record and leaves its copy where it is (one that can be
    // neither read nor kept aside).
    void ForgetRecord(const KeptSession& kept);
    // Moves the copies of ended instances that are not resumed (their file
    // is not the one this start opens, or has changed since, or no record
    // names them) into the user's simulations folder and removes their
    // records; drops the records that name files outside "Ended Sessions",
    // and those that say where changes were kept instead, or that they could
    // not be kept; names the copies of instances that still run, left to
    // them: the text telling of all of it, empty when there is none.
    std::string SetAside(const KeptSession* resumed);
    // "Ended Sessions", where it is a folder of its own (made where it is
    // missing); none where it is anything else.
    std::optional<std::filesystem::path> OwnFolder() const;

  private:
    struct Record;
    std::vector<Record> records() const;
    std::filesystem::path folder() const;
    std::filesystem::path lockFile(const QString& key) const;
    // Whether the instance of key runs still (this one excepted): it holds
    // its lock; or, where its record says it could hold none, its process
    // runs, started as the record says.
    bool stillRunning(const QString& key) const;
    bool inFolder(const std::filesystem::path& copy, const QString& key) const;
    bool inSimulationsFolder(const std::filesystem::path& copy, const QString& key) const;
    void record(const KeptSession& kept);
    void note(const QString& name, const QByteArray& value);
    // A record, of this version (key) or of earlier ones (no key).
    void removeRecord(const QString& key);
    // A copy this object may remove: one inside "Ended Sessions".
    void removeCopy(const std::filesystem::path& copy, const QString& key) const;
    std::filesystem::path ownCopy(const Simulation& sim, const std::filesystem::path& in) const;

    SettingsStore& store_;
    const Simulation& sim_;
    QString key_; // this instance's: when it started, and its process id
    std::unique_ptr<InstanceLock> lock_;
    std::string processStart_; // this instance's process's (InstanceLock::ProcessStart)
    StepWatch watch_;
};

// Whether a name is an instance's key: "yyyyMMddHHmmsszzz-<process id>".
bool IsInstanceKey(const std::string& name);

// "<title> (ended <key>).zsim", the title shortened where the whole, with
// the temporary name its save writes first, would not fit a file name of the
// system's (255 bytes), on a character boundary.
std::string KeptCopyName(const std::string& title, const std::string& key);

inline constexpr const char* kKeptChangesTitle = "Kept Changes";
inline constexpr const char* kKeptCopyUnreadableText =
    "The changes kept when ZORV was last ended could not be read.";
// "Changes that were not saved when ZORV was last ended are kept as:" and a
// line per file, then "Load a file to see them."
std::string SetAsideText(const std::vector<std::filesystem::path>& files);
// The user's file cannot be read at the start that resumes its kept changes.
std::string ResumedInsteadText(const std::filesystem::path& file, const std::string& reason);
// Records of changes that named files outside "Ended Sessions": dropped.
std::string ForeignRecordsText(const std::vector<std::filesystem::path>& files);
// Changes that could not be kept anywhere when ZORV was last ended: the
// user's file and why.
std::string NotKeptText(const std::vector<std::pair<std::string, std::string>>& files);
// While the program runs: the changes are kept in the Simulations folder,
// or could not be kept at all.
std::string KeptElsewhereText(const std::filesystem::path& copy, const std::string& reason);
// Where not even the record could be written, the next start will not know.
std::string CannotKeepText(const std::string& reason, bool recorded = true);
// The copies of instances that still run, left to them.
std::string LeftToRunningText(const std::vector<std::filesystem::path>& files);
// Why nothing is kept in "Ended Sessions": it is no folder.
std::string NotAFolderText(const std::filesystem::path& folder);

} // namespace zorv
