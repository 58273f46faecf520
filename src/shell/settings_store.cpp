#include "shell/settings_store.h"

#include "core/atomic_file.h"
#include "shell/own_lock.h"
#include "shell/reason_text.h"
#include "shell/regular_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zorv {
namespace {

// How long a sync waits for another instance writing the store.
constexpr std::chrono::milliseconds kLockWait{5000};
// The private copy's times of modification, one second apart from this on,
// none of them a time QSettings can have seen the copy written at.
constexpr time_t kFirstStamp = 946684800; // 2000-01-01
// Where no private folder can be made, QSettings works on a file that can
// be neither read nor made: a name inside a device, not a folder.
constexpr const char* kNowhere = "/dev/null/ZORV.conf";
constexpr const char* kNoCopyText = "its copy cannot be written in the temporary folder";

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

// The settings in memory, on the private copy. QSettings asks itself to
// write its changes soon after they are made: the store does that instead
// (SettingsStore::scheduleSync), so that no change reaches the copy alone.
class SettingsStore::PrivateCopy : public QSettings {
  public:
    explicit PrivateCopy(const QString& file) : QSettings(file, QSettings::IniFormat) {}

  protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            return true;
        return QSettings::event(event);
    }
};

QString SettingsStore::UserStoreFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/') +
           QCoreApplication::applicationName() + QStringLiteral(".conf");
}

SettingsStore::SettingsStore(const QString& file)
    : file_(file), path_(QFile::encodeName(file).toStdString()),
      private_(QDir::tempPath() + QStringLiteral("/zorv-settings-XXXXXX")),
      copy_(private_.isValid() ? QFile::encodeName(private_.filePath(QStringLiteral("ZORV.conf"))).toStdString()
                               : std::string(kNowhere))
{
    const RegularFileBytes real = ReadRegularFile(path_, LinkAtName::Followed);
    const bool copied = putCopy(real.bytes.value_or(std::string()));
    settings_ = std::make_unique<PrivateCopy>(QFile::decodeName(copy_.c_str()));
    if (!private_.isValid()) {
        failed("no folder of its own can be made in the temporary folder \"" + QDir::tempPath().toStdString() +
               "\"");
    } else if (!copied) {
        failed(kNoCopyText);
    } else if (!real.bytes && !real.missing) {
        failed(real.why);
    } else {
        // Its lock is looked at now, so that the user learns at the start
        // what a write would meet later.
        MakeFolderOf(path_);
        const OwnLock lock(LockOf(path_), std::chrono::milliseconds(0));
        if (lock.state() == OwnLock::State::Unavailable)
            failed(lock.why());
    }
}

SettingsStore::~SettingsStore()
{
    if (!pending_.empty())
        sync();
}

QVariant SettingsStore::value(const QString& key, const QVariant& defaultValue) const
{
    return settings_->value(key, defaultValue);
}

void SettingsStore::setValue(const QString& key, const QVariant& value)
{
    change(key, value);
    settings_->setValue(key, value);
}

void SettingsStore::remove(const QString& key)
{
    change(key, std::nullopt);
    settings_->remove(key);
}

bool SettingsStore::contains(const QString& key) const
{
    return settings_->contains(key);
}

void SettingsStore::clear()
{
    // Everything, whatever the group.
    pending_ = {{QString(), std::nullopt}};
    scheduleSync();
    settings_->clear();
}

void SettingsStore::beginGroup(const QString& prefix)
{
    settings_->beginGroup(prefix);
    groups_.push_back(prefix);
}

void SettingsStore::endGroup()
{
    settings_->endGroup();
    if (!groups_.empty())
        groups_.pop_back();
}

QStringList SettingsStore::childGroups() const
{
    return settings_->childGroups();
}

// A change of key, in the group begun, remembered from the top in place of
// the earlier changes it makes void (of the key and of the keys under it).
void SettingsStore::change(const QString& key, std::optional<QVariant> value)
{
    const QString group = settings_->group();
    const QString full = group.isEmpty() ? key : key.isEmpty() ? group : group + QLatin1Char('/') + key;
    std::erase_if(pending_, [&full](const Change& earlier) {
        return full.isEmpty() || earlier.key == full || earlier.key.startsWith(full + QLatin1Char('/'));
    });
    pending_.push_back({full, std::move(value)});
    scheduleSync();
}

void SettingsStore::scheduleSync()
{
    if (syncScheduled_)
        return;
    syncScheduled_ = true;
    QTimer::singleShot(0, settings_.get(), [this] {
        syncScheduled_ = false;
        sync();
    });
}

bool SettingsStore::putCopy(const std::string& bytes)
{
    const int fd = ::open(copy_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        written += static_cast<std::size_t>(put);
    }
    // QSettings reads its file again only where its size or its time of
    // modification changed since it last read or wrote it.
    const timespec times[2] = {{0, UTIME_OMIT}, {kFirstStamp + ++stamp_, 0}};
    const bool stamped = ::futimens(fd, times) == 0;
    return ::close(fd) == 0 && stamped && written == bytes.size();
}

void SettingsStore::replay()
{
    for (std::size_t i = 0; i < groups_.size(); ++i)
        settings_->endGroup();
    for (const Change& c : pending_) {
        if (c.value)
            settings_->setValue(c.key, *c.value);
        else
            settings_->remove(c.key);
    }
    for (const QString& group : groups_)
        settings_->beginGroup(group);
}

void SettingsStore::sync()
{
    std::optional<OwnLock> lock;
    if (!pending_.empty()) {
        MakeFolderOf(path_);
        lock.emplace(LockOf(path_), kLockWait);
    }
    const RegularFileBytes real = ReadRegularFile(path_, LinkAtName::Followed);
    // Where the store cannot be read, the copy keeps what was read last.
    // QSettings reads the copy anew, then the changes are made again over
    // it (a removal removes what is there now), and it writes the copy. A
    // copy not written whole is never read, nor written over the store.
    if ((real.bytes || real.missing) && !putCopy(real.bytes.value_or(std::string()))) {
        failed(kNoCopyText);
        return;
    }
    settings_->sync();
    replay();
    settings_->sync();
    if (!real.bytes && !real.missing) {
        failed(real.why);
        return;
    }
    if (pending_.empty()) {
        status_ = QSettings::NoError;
        return;
    }
    if (!lock->held()) {
        failed(lock->why());
        return;
    }
    const RegularFileBytes merged = ReadRegularFile(copy_, LinkAtName::Refused);
    if (settings_->status() != QSettings::NoError || !merged.bytes) {
        failed(kNoCopyText);
        return;
    }
    if (const std::optional<FileWriteError> error = WriteFileAtomically(path_, *merged.bytes)) {
        failed(error->description);
        return;
    }
    pending_.clear();
    status_ = QSettings::NoError;
}

void SettingsStore::finish()
{
    if (!pending_.empty())
        sync();
    pending_.clear();
    private_.remove();
}

void SettingsStore::failed(const std::string& why)
{
    status_ = QSettings::AccessError;
    if (told_)
        return;
    told_ = true;
    untold_ = CannotKeepSettingsText(path_.string(), why);
    if (tell_)
        QTimer::singleShot(0, settings_.get(), [this] { tellUntold(); });
}

void SettingsStore::tellThrough(std::function<void(const std::string& text)> tell)
{
    tell_ = std::move(tell);
    tellUntold();
}

void SettingsStore::tellUntold()
{
    if (tell_ && !untold_.empty())
        tell_(std::exchange(untold_, {}));
}

std::string CannotKeepSettingsText(const std::string& file, const std::string& why)
{
    return "ZORV cannot keep its settings (the recent files, the windows' places, its records of kept changes) "
           "in \"" +
           file + "\"" + BecauseOf(why) + "\r\n\r\nZORV goes on; what it cannot write there lasts only until it ends.";
}

} // namespace zorv
