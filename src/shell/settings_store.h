// The user's settings store: the recent files, the windows' places, the
// update server, the built-in library password and the records of kept
// changes, in one file of Qt's INI format as QSettings writes it
// (~/.config/PEXO/ZORV.conf), which every instance of the user's shares.
//
// The program reads and writes the file itself, the settings held in
// memory (IniSettings): QSettings would open the file and its lock
// ("ZORV.conf.lock") by itself, and wait for as long as a named pipe in
// either place waits. Nothing of the store is ever written anywhere else
// (the temporary folder, however it stands, plays no part):
// - read without waiting, a link of the user's followed to the file it
//   leads to; anything but a regular file (a named pipe, a socket, a
//   folder) is not read, and the settings in memory stay as they were. A
//   file with lines that cannot be read is read for all it holds, as
//   QSettings reads it;
// - written, by each sync that has changes to write, whole under a
//   temporary name and renamed over the store (through the user's link,
//   into the folder of the file it leads to), under the program's own lock
//   on "ZORV.conf.lock" (OwnLock: a regular file only, never a link), the
//   store being read again under that lock first so that what another
//   instance wrote since stays and this instance's changes are made again
//   over it, as QSettings merges them. Where that changes nothing (a value
//   the store holds already, a key it does not hold removed), nothing is
//   written;
// - before a store is first written over that holds what the store
//   written anew would not keep (a line without "=", a section without its
//   "]", a comment, a byte-order mark), its bytes are kept beside the file
//   it is in as "ZORV.conf.unreadable" (numbered where that is taken), and
//   the user is told, naming both and why;
// - a sync never waits for another instance's lock: where the store is
//   busy, the changes are written from the event loop as soon as the lock
//   is free, tried again every fraction of a second. Only the store's end
//   (finish(), its destructor) waits for the lock, a bounded time.
// A change that cannot be written stays in memory and is written by the
// next sync that can. The user is told, once, that the settings cannot be
// kept there and why (the store or its lock is not a file, or cannot be
// written; another instance has held the lock for long); the program goes
// on.
//
// A change is written soon after it is made, from the event loop, as
// QSettings writes it, and at the latest by the next sync or the store's
// end.
#pragma once

#include "shell/ini_settings.h"

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zorv {

class SettingsStore {
  public:
    // The store in file (ZORV.conf), read now; its lock is file + ".lock".
    explicit SettingsStore(const QString& file);
    // Writes what is still to write, as finish() does.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The user's store, where QSettings keeps the application's settings
    // for the organization and application names set (on this system,
    // "<configuration folder>/PEXO/ZORV.conf"). Nothing is read.
    static QString UserStoreFile();

    // As QSettings's own, on the settings in memory: the store as last
    // read, this instance's changes made over it.
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    void clear();
    void beginGroup(const QString& prefix);
    void endGroup();
    QStringList childGroups() const;
    QStringList allKeys() const;
    // The store's file.
    QString fileName() const { return file_; }

    // A change made on the settings as they stand in the store at each
    // write (read anew under its lock), so that it works on what another
    // instance wrote since: a list that each pushes onto. Its keys are
    // from the top, whatever group is begun.
    using Edit = std::function<void(IniSettings& settings)>;
    void edit(Edit change);

    // Reads the store anew and writes this instance's changes over it,
    // where the lock is free now; else as soon as it is.
    void sync();
    // The same, waiting at most wait for another instance's lock: whether
    // every change is written.
    bool syncWaiting(std::chrono::milliseconds wait);
    // The program's end is under way: its last write (finish(), the
    // store's end) waits for the lock until deadline at the latest, the
    // wait the end's other locks share.
    void writeBy(std::chrono::steady_clock::time_point deadline) { writeBy_ = deadline; }
    // The program ends at once, without its destructors: writes what is
    // still to write. Nothing is read or written after it.
    void finish();
    // NoError, or AccessError when the last sync could not read the store,
    // or had changes it could not write for a reason that stops it (or
    // another instance has held the lock for long).
    QSettings::Status status() const { return status_; }
    // Whether this instance has changes the store does not hold yet.
    bool unwritten() const { return !changes_.empty(); }

    // From now on, the user is told through tell where the settings cannot
    // be kept, and of the store's bytes kept beside it: at once when that
    // is known already, later from the event loop (never in the middle of
    // a sync). That the settings cannot be kept is told once in all.
    void tellThrough(std::function<void(const std::string& text)> tell);

  private:
    // What identifies the store's file as last read: a file that bears
    // another is read again.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        long long modified = 0; // nanoseconds
        bool operator==(const Stamp&) const = default;
    };
    static std::optional<Stamp> StampOf(const std::filesystem::path& path);

    QString fullKey(const QString& key) const;
    bool syncUntil(std::chrono::steady_clock::time_point deadline);
    void take(const IniReading& read);
    bool keepUnreadable(const std::string& bytes);
    void tryAgainSoon();
    void scheduleSync();
    void failed(const std::string& why);
    void tell(std::string text);
    void tellUntold();

    QString file_;
    std::filesystem::path path_; // the same, as the system names it
    IniSettings read_;           // the store as last read or written
    std::string unkept_;         // what the store as read holds that it would not keep when written
    std::optional<Stamp> readStamp_;
    IniSettings current_;        // read_, this instance's changes made over it
    std::vector<Edit> changes_;  // not yet written, in the order made
    std::vector<QString> groups_;
    QString prefix_;             // the groups begun, each with its "/"
    QSettings::Status status_ = QSettings::NoError;
    std::optional<std::chrono::steady_clock::time_point> busySince_;
    std::optional<std::chrono::steady_clock::time_point> writeBy_;
    std::optional<std::size_t> keptAside_; // the bytes last kept beside the store (a digest)
    bool syncScheduled_ = false;
    bool retryScheduled_ = false;
    bool finished_ = false;
    bool toldCannotKeep_ = false;
    std::vector<std::string> untold_;
    std::function<void(const std::string&)> tell_;
    QObject events_; // what the event loop runs for the store
};

// The user's message where the settings cannot be kept in file, and why.
std::string CannotKeepSettingsText(const std::string& file, const std::string& why);
// The user's message where the store in file held what it would not keep
// as it is (unkept), and its bytes were kept as copy.
std::string StoreKeptAsideText(const std::string& file, const std::string& unkept,
                               const std::filesystem::path& copy);
inline constexpr const char* kSettingsStoreTitle = "ZORV Settings";

} // namespace zorv
