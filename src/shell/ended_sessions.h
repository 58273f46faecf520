// What the system's end keeps of changes the user's file lacks (auto-save
// off, or an auto-save that failed), for the next start to resume: a copy of
// the simulation, written like any simulation file, in the program's data
// folder ("Ended Sessions"), then a record in the settings store naming the
// user's file and the copy. Each instance of the program keeps its own copy
// and record, so that two ended together (a logout ends every instance at
// once) both keep theirs; a session save writes them too, and the instance
// removes its own once the user has decided (the exit, Save, Save As, Load,
// New).
//
// The copy is written before the record, so an end cut short between the two
// leaves a copy that no record names: the next start tells the user where it
// is, as it does for the copies of files other than the one it opens, and
// moves them into the user's simulations folder, where Load finds them. A
// copy that cannot be read is kept aside and the start says so. Copies and
// records of an instance still running are left to it.
#pragma once

#include "core/simulation.h"

#include <QSettings>
#include <QString>

#include <filesystem>
#include <string>
#include <vector>

namespace zorv {

// A kept copy and the user's file it belongs to.
struct KeptSession {
    QString key;        // its record; empty for the one record of earlier versions
    std::string folder; // the user's file's folder, with its closing separator
    std::string file;   // and name, as the bytes the system names them by
    std::filesystem::path copy;
};

class EndedSessions {
  public:
    // The folders are the simulation's (AppDataFolder, DocumentsFolder).
    EndedSessions(QSettings& store, const Simulation& sim);

    // Writes this instance's copy of the simulation, then its record (in
    // place of the one it had, whose copy then goes); false when either
    // could not be written.
    bool Keep(const Simulation& sim);
    // The start resumed kept: the record becomes this instance's own, so
    // that it stays until this instance keeps the changes anew or the user
    // has decided on them (an end cut short before then finds them at the
    // next start again), and no other instance takes it meanwhile.
    void Adopt(const KeptSession& kept);
    // Removes this instance's record and copy.
    void ForgetOwn();

    // The records of instances no longer running, the newest first.
    std::vector<KeptSession> Recorded() const;
    // Removes a record, with its copy unless the copy was kept aside.
    void Forget(const KeptSession& kept);
    // Moves the copies of ended instances that are not resumed (their file
    // is not the one this start opens, or no record names them) into the
    // user's simulations folder and removes their records: the text telling
    // where each is, empty when there is none.
    std::string SetAside(const KeptSession* resumed);

  private:
    std::filesystem::path folder() const;
    void record(const KeptSession& kept);
    // A record, of this version (key) or of earlier ones (no key).
    void removeRecord(const QString& key);
    // A copy this object may remove: not the default simulation file, which
    // a record of earlier versions names.
    void removeCopy(const std::filesystem::path& copy) const;
    std::filesystem::path ownCopy(const Simulation& sim) const;

    QSettings& store_;
    const Simulation& sim_;
    QString key_; // this instance's: when it started, and its process id
};

inline constexpr const char* kKeptChangesTitle = "Kept Changes";
inline constexpr const char* kKeptCopyUnreadableText =
    "The changes kept when ZORV was last ended could not be read.";
// "Changes that were not saved when ZORV was last ended are kept as:" and a
// line per file, then "Load a file to see them."
std::string SetAsideText(const std::vector<std::filesystem::path>& files);
// The user's file cannot be read at the start that resumes its kept changes.
std::string ResumedInsteadText(const std::filesystem::path& file, const std::string& reason);

} // namespace zorv
