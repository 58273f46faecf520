// The user's settings store: the recent files, the windows' places, the
// update server, the built-in library password and the records of kept
// changes, in one file of Qt's INI format as QSettings writes it
// (~/.config/PEXO/ZORV.conf), which every instance of the user's shares.
//
// QSettings opens the file and its lock beside it ("ZORV.conf.lock") by
// itself, and waits for as long as a named pipe in either place waits. So
// it never sees the user's files: it works on a private copy of the store
// in a folder of this instance's own (mode 0700, in the temporary folder),
// and the store itself is read and written by the program:
// - read without waiting, a link of the user's followed to the file it
//   leads to; anything but a regular file (a named pipe, a socket, a
//   folder) is not read, and the settings in memory stay as they were;
// - written, by each sync that has changes to write, whole under a
//   temporary name and renamed over the store (through the user's link,
//   into the folder of the file it leads to), under the program's own lock
//   on "ZORV.conf.lock" (OwnLock: a regular file only, never a link,
//   waiting a bounded time for another instance), the store being read
//   again under that lock first so that what another instance wrote since
//   stays and this instance's changes go over it, as QSettings merges them.
// A change that cannot be written stays in memory and is written by the
// next sync that can. The user is told, once, that the settings cannot be
// kept there and why; the program goes on.
//
// A change is written soon after it is made, from the event loop, as
// QSettings writes it, and at the latest by the next sync or the store's
// end.
#pragma once

#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

class SettingsStore {
  public:
    // The store in file (ZORV.conf), read now; its lock is file + ".lock".
    explicit SettingsStore(const QString& file);
    // Writes what is still to write.
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The user's store, where QSettings keeps the application's settings
    // for the organization and application names set (on this system,
    // "<configuration folder>/PEXO/ZORV.conf"). Nothing is read.
    static QString UserStoreFile();

    // As QSettings's own, on the settings in memory.
    QVariant value(const QString& key, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);
    bool contains(const QString& key) const;
    void clear();
    void beginGroup(const QString& prefix);
    void endGroup();
    QStringList childGroups() const;
    // The store's file (not the private copy).
    QString fileName() const { return file_; }

    // Reads the store anew and writes this instance's changes over it.
    void sync();
    // The program ends at once, without its destructors: writes what is
    // still to write and removes the private copy. Nothing is read or
    // written after it.
    void finish();
    // NoError, or AccessError when the last sync could not read the store,
    // or had changes it could not write.
    QSettings::Status status() const { return status_; }

    // From now on, the user is told through tell where the settings cannot
    // be kept: at once when that is known already, later from the event
    // loop (never in the middle of a sync), once in all.
    void tellThrough(std::function<void(const std::string& text)> tell);

  private:
    class PrivateCopy;
    struct Change {
        QString key; // from the top, not the group
        std::optional<QVariant> value; // none: removed
    };

    void change(const QString& key, std::optional<QVariant> value);
    void scheduleSync();
    // Puts bytes into the private copy, marked so that QSettings reads it
    // again; false when they are not all there.
    bool putCopy(const std::string& bytes);
    // The changes not yet written, made again on the copy read anew.
    void replay();
    void failed(const std::string& why);
    void tellUntold();

    QString file_;
    std::filesystem::path path_; // the same, as the system names it
    QTemporaryDir private_;
    std::filesystem::path copy_;
    std::unique_ptr<PrivateCopy> settings_;
    std::vector<Change> pending_;
    std::vector<QString> groups_;
    QSettings::Status status_ = QSettings::NoError;
    long stamp_ = 0; // of the copy's last reading
    bool syncScheduled_ = false;
    bool told_ = false;
    std::string untold_;
    std::function<void(const std::string&)> tell_;
};

// The user's message where the settings cannot be kept in file, and why.
std::string CannotKeepSettingsText(const std::string& file, const std::string& why);
inline constexpr const char* kSettingsStoreTitle = "ZORV Settings";

} // namespace zorv
