#include "shell/settings_store.h"

#include "core/atomic_file.h"
#include "core/program_error.h"
#include "core/unreadable_copies.h"
#include "shell/ini_text.h"
#include "shell/own_lock.h"
#include "shell/reason_text.h"
#include "shell/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <utility>

namespace zorv {
namespace {

// The most the store's end waits for another instance writing the store,
// and how long a lock held by another may stay so before the user is told.
constexpr std::chrono::milliseconds kLockWait{5000};
// How often the changes are tried again where another instance holds the
// lock.
constexpr std::chrono::milliseconds kTryAgain{100};

// The store's folder, made where it is missing (at the first start), so
// that its lock can be taken and the store written.
void MakeFolderOf(const std::filesystem::path& store)
{
    std::error_code unknown;
    std::filesystem::create_directories(store.parent_path(), unknown);
}

std::filesystem::path LockOf(const std::filesystem::path& store)
{
    std::filesystem::path lock = store;
    lock += ".lock";
    return lock;
}

} // namespace

QString SettingsStore::UserStoreFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}

SettingsStore::SettingsStore(const QString& file) : file_(file), path_(QFile::encodeName(file).toStdString())
{
    readStamp_ = StampOf(path_);
    const RegularFileBytes real = ReadRegularFile(path_, LinkAtName::Followed);
    if (real.bytes)
        take(ReadIniSettings(QByteArrayView(*real.bytes)));
    if (!real.bytes && !real.missing) {
        readStamp_.reset();
        failed(real.why);
        return;
    }
    // Its lock is looked at now, so that the user learns at the start what
    // a write would meet later.
    MakeFolderOf(path_);
    const OwnLock lock(LockOf(path_), std::chrono::milliseconds(0));
    if (lock.state() == OwnLock::State::Unavailable)
        failed(lock.why());
}

SettingsStore::~SettingsStore()
{
    finish();
}

std::optional<SettingsStore::Stamp> SettingsStore::StampOf(const std::filesystem::path& path)
{
    struct stat file {};
    if (::stat(path.c_str(), &file) != 0 || !S_ISREG(file.st_mode))
        return std::nullopt;
    return Stamp{file.st_dev, file.st_ino, file.st_size,
                 static_cast<long long>(file.st_mtim.tv_sec) * 1000000000LL + file.st_mtim.tv_nsec};
}

// A key of the group begun, from the top.
QString SettingsStore::fullKey(const QString& key) const
{
    return prefix_ + NormalizedIniKey(key);
}

QVariant SettingsStore::value(const QString& key, const QVariant& defaultValue) const
{
    return current_.value(fullKey(key)).value_or(defaultValue);
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    const QString full = fullKey(key);
    edit([full, value](IniSettings& settings) { settings.set(full, value); });
}

void SettingsStore::remove(const QString& key)
{
    // No key: the group begun, or everything at the top.
    QString full = NormalizedIniKey(key);
    full = full.isEmpty() ? prefix_.chopped(prefix_.isEmpty() ? 0 : 1) : prefix_ + full;
    if (full.isEmpty()) {
        clear();
        return;
    }
    edit([full](IniSettings& settings) { settings.remove(full); });
}

bool SettingsStore::contains(const QString& key) const
{
    return current_.contains(fullKey(key));
}

void SettingsStore::clear()
{
    // Everything, whatever the group.
    edit([](IniSettings& settings) { settings.clear(); });
}

void SettingsStore::beginGroup(const QString& prefix)
{
    groups_.push_back(NormalizedIniKey(prefix));
    if (!groups_.back().isEmpty())
        prefix_ += groups_.back() + QLatin1Char('/');
}

void SettingsStore::endGroup()
{
    if (groups_.empty())
        return;
    if (!groups_.back().isEmpty())
        prefix_.chop(groups_.back().size() + 1);
    groups_.pop_back();
}

QStringList SettingsStore::childGroups() const
{
    return current_.childGroups(prefix_);
}

QStringList SettingsStore::allKeys() const
{
    QStringList keys;
    for (const QString& key : current_.keys()) {
        if (key.startsWith(prefix_))
            keys.append(key.sliced(prefix_.size()));
    }
    return keys;
}

// A change is made again over the store as it stands at each write, until
// it is written (or found to change nothing there).
void SettingsStore::edit(Edit change)
{
    change(current_);
    changes_.push_back(std::move(change));
    scheduleSync();
}

void SettingsStore::scheduleSync()
{
    if (syncScheduled_)
        return;
    syncScheduled_ = true;
    QTimer::singleShot(0, &events_, [this] {
        syncScheduled_ = false;
        sync();
    });
}

void SettingsStore::tryAgainSoon()
{
    if (retryScheduled_)
        return;
    retryScheduled_ = true;
    QTimer::singleShot(kTryAgain, &events_, [this] {
        retryScheduled_ = false;
        if (!changes_.empty())
            sync();
    });
}

void SettingsStore::take(const IniReading& read)
{
    read_ = read.settings;
    unkept_ = read.unkept;
    current_ = read_;
    for (const Edit& change : changes_)
        change(current_);
}

void SettingsStore::sync()
{
    syncUntil(std::chrono::steady_clock::now());
}

bool SettingsStore::syncWaiting(std::chrono::milliseconds wait)
{
    return syncUntil(std::chrono::steady_clock::now() + wait) && status_ == QSettings::NoError;
}

// Where the store cannot be read, the settings in memory stay as last read.
// Where it has not changed since, and there is nothing to write, it is not
// read again.
bool SettingsStore::syncUntil(std::chrono::steady_clock::time_point deadline)
{
    if (finished_)
        return changes_.empty();
    std::optional<OwnLock> lock;
    if (!changes_.empty()) {
        MakeFolderOf(path_);
        lock.emplace(LockOf(path_), deadline);
    }
    const std::optional<Stamp> stamp = StampOf(path_);
    if (changes_.empty() && stamp && stamp == readStamp_) {
        status_ = QSettings::NoError;
        return true;
    }
    const RegularFileBytes real = ReadRegularFile(path_, LinkAtName::Followed);
    if (!real.bytes && !real.missing) {
        failed(real.why);
        return false;
    }
    const std::string bytes = real.bytes.value_or(std::string());
    take(ReadIniSettings(QByteArrayView(bytes)));
    readStamp_ = stamp;
    // The changes made over the store as it stands change nothing there:
    // nothing is written.
    if (current_ == read_) {
        changes_.clear();
        busySince_.reset();
        status_ = QSettings::NoError;
        return true;
    }
    if (lock->state() == OwnLock::State::Busy) {
        const auto now = std::chrono::steady_clock::now();
        if (!busySince_)
            busySince_ = now;
        else if (now - *busySince_ >= kLockWait)
            failed(lock->why());
        tryAgainSoon();
        return false;
    }
    busySince_.reset();
    if (!lock->held()) {
        failed(lock->why());
        return false;
    }
    if (!unkept_.empty() && !keepUnreadable(bytes))
        return false;
    if (const std::optional<FileWriteError> error = WriteFileAtomically(path_, current_.bytes().toStdString())) {
        failed(error->description);
        return false;
    }
    read_ = current_;
    unkept_.clear();
    readStamp_ = StampOf(path_);
    changes_.clear();
    status_ = QSettings::NoError;
    return true;
}

// The store's bytes, about to be written over, kept beside the file they
// are in (where a link of the user's leads), once for the same bytes.
bool SettingsStore::keepUnreadable(const std::string& bytes)
{
    const std::size_t digest = std::hash<std::string_view>{}(bytes);
    if (keptAside_ == digest)
        return true;
    std::string why;
    std::optional<std::filesystem::path> copy;
    std::filesystem::path file;
    try {
        file = FollowLinks(path_);
        copy = KeepUnreadableBytes(file, bytes, why);
    } catch (const ProgramError& error) {
        why = error.description();
    }
    if (!copy) {
        failed("what it holds that ZORV cannot read cannot be kept beside it" + BecauseOf(why));
        return false;
    }
    keptAside_ = digest;
    tell(StoreKeptAsideText(file.string(), unkept_, *copy));
    return true;
}

void SettingsStore::finish()
{
    if (finished_)
        return;
    if (!changes_.empty())
        syncUntil(writeBy_.value_or(std::chrono::steady_clock::now() + kLockWait));
    finished_ = true;
}

void SettingsStore::failed(const std::string& why)
{
    status_ = QSettings::AccessError;
    if (toldCannotKeep_)
        return;
    toldCannotKeep_ = true;
    tell(CannotKeepSettingsText(path_.string(), why));
}

void SettingsStore::tell(std::string text)
{
    untold_.push_back(std::move(text));
    if (tell_)
        QTimer::singleShot(0, &events_, [this] { tellUntold(); });
}

void SettingsStore::tellThrough(std::function<void(const std::string& text)> tell)
{
    tell_ = std::move(tell);
    tellUntold();
}

void SettingsStore::tellUntold()
{
    if (!tell_)
        return;
    for (const std::string& text : std::exchange(untold_, {}))
        tell_(text);
}

std::string CannotKeepSettingsText(const std::string& file, const std::string& why)
{
    return "ZORV cannot keep its settings (the recent files, the windows' places, its records of kept changes) "
           "in \"" +
           file + "\"" + BecauseOf(why) + "\r\n\r\nZORV goes on; what it cannot write there lasts only until it ends.";
}

std::string StoreKeptAsideText(const std::string& file, const std::string& unkept,
                               const std::filesystem::path& copy)
{
    return WithKeptFileLine("ZORV's settings store \"" + file + "\" held what ZORV cannot keep as it was" +
                                BecauseOf(unkept) + "\r\n\r\nZORV has written the store anew with every setting "
                                                    "it could read.",
                            copy);
}

} // namespace zorv
