#include "shell/ended_sessions.h"

#include "core/atomic_file.h"
#include "core/data_file_names.h"
#include "core/simulation_file.h"
#include "core/unreadable_copies.h"
#include "core/utf8.h"
#include "shell/file_commands.h"
#include "shell/reason_text.h"
#include "shell/regular_file.h"
#include "shell/shell_context.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <tuple>
#include <set>
#include <system_error>

namespace zorv {
namespace {

const QString kFolderKey = QStringLiteral("SimulationFolder");
const QString kFileKey = QStringLiteral("SimulationFileName");
const QString kCopyKey = QStringLiteral("KeptFile");
const QString kStateKey = QStringLiteral("FileState");
const QString kAsideKey = QStringLiteral("KeptAside");
const QString kNotKeptKey = QStringLiteral("NotKept");
const QString kAutoSaveKey = QStringLiteral("AutoSave");
const QString kKeptAtKey = QStringLiteral("KeptAt");
const QString kByAnEndKey = QStringLiteral("KeptByAnEnd");
const QString kLockedKey = QStringLiteral("Locked");
const QString kProcessStartKey = QStringLiteral("ProcessStart");
const QString kTimeFormat = QStringLiteral("yyyyMMddHHmmsszzz");
const char* const kCopyMark = " (ended ";
// How long a start that takes over an ended instance's record waits for
// another instance writing the settings store: the record's copy is
// removed only once the store names this instance's own.
constexpr std::chrono::milliseconds kAdoptionWait{5000};
// The longest file name the systems the program runs on take, in bytes.
constexpr std::size_t kLongestFileName = 255;

// This moment, as a key and a record say when.
QString Now()
{
    return QDateTime::currentDateTimeUtc().toString(kTimeFormat);
}

QString Group(const QString& key)
{
    return QString::fromLatin1(kEndedSessionSettings) + QLatin1Char('/') + key;
}

// A file of the name in folder that is not there yet: "name.zsim", else
// "name 2.zsim" and on.
std::filesystem::path FreeName(const std::filesystem::path& folder, const std::filesystem::path& name)
{
    std::error_code unknown;
    std::filesystem::path path = folder / name;
    for (int n = 2; std::filesystem::exists(path, unknown); ++n)
        path = folder / (name.stem().string() + " " + std::to_string(n) + name.extension().string());
    return path;
}

// Whether path is a regular file itself, not a link to one.
bool RegularFile(const std::filesystem::path& path)
{
    std::error_code unknown;
    return std::filesystem::symlink_status(path, unknown).type() == std::filesystem::file_type::regular;
}

// The process id in an instance's key.
long ProcessIdOf(const QString& key)
{
    return key.section(QLatin1Char('-'), 1).toLong();
}

// Copies a regular file of the program's own (never what a link leads to)
// whole: written under a temporary name and renamed over whatever stands at
// to, never through it. False when nothing was copied.
bool CopyWhole(const std::filesystem::path& from, const std::filesystem::path& to)
{
    const RegularFileBytes read = ReadRegularFile(from, LinkAtName::Refused);
    return read.bytes && !WriteFileAtomically(to, *read.bytes, {}, FileOwner::Program);
}

// Moves a file, across file systems too; false when it stays where it is.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error)
        return true;
    if (!CopyWhole(from, to))
        return false;
    std::filesystem::remove(from, error);
    return true;
}

// The same folder, its links followed.
bool SameFolder(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::error_code unknown;
    const std::filesystem::path x = std::filesystem::weakly_canonical(a, unknown);
    if (unknown)
        return false;
    const std::filesystem::path y = std::filesystem::weakly_canonical(b, unknown);
    return !unknown && x == y;
}

// A copy the instance of key wrote into the folder in: its name there,
// and, where there is anything of that name, a regular file.
bool CopyOfIn(const std::filesystem::path& copy, const QString& key, const std::filesystem::path& in)
{
    const std::string name = copy.filename().string();
    std::error_code unknown;
    const auto type = std::filesystem::symlink_status(copy, unknown).type();
    return copy.extension() == kSimulationExtension &&
           name.find(kCopyMark + key.toStdString() + ")") != std::string::npos && SameFolder(copy.parent_path(), in) &&
           (type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found);
}

} // namespace

struct EndedSessions::Record {
    enum class Kind {
        Copy,    // a copy in "Ended Sessions"
        Aside,   // a copy written into the Simulations folder instead
        NotKept, // nothing could be written: notKept says why
        Foreign, // a record naming a file outside "Ended Sessions"
    };
    KeptSession kept;
    Kind kind = Kind::Copy;
    std::string notKept;
    bool running = false; // its instance runs still
    bool unlocked = false; // its instance could not hold its lock
};

bool IsInstanceKey(const std::string& name)
{
    constexpr std::size_t kTimeDigits = 17;
    if (name.size() < kTimeDigits + 2 || name[kTimeDigits] != '-')
        return false;
    const auto digits = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    const std::string_view all(name);
    return digits(all.substr(0, kTimeDigits)) && digits(all.substr(kTimeDigits + 1));
}

std::string KeptCopyName(const std::string& title, const std::string& key)
{
    const std::string tail = kCopyMark + key + ")" + kSimulationExtension;
    // Its save writes a temporary file of a longer name first.
    const std::size_t longest = kLongestFileName - kTemporaryNameExtra;
    const std::size_t room = tail.size() < longest ? longest - tail.size() : 0;
    return Utf8Prefix(title, room) + tail;
}

EndedSessions::EndedSessions(SettingsStore& store, const Simulation& sim)
    : store_(store), sim_(sim),
      key_(Now() + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid())),
      processStart_(InstanceLock::ProcessStart(static_cast<long>(QCoreApplication::applicationPid())))
{
    if (OwnFolder())
        lock_ = std::make_unique<InstanceLock>(lockFile(key_));
}

std::optional<std::filesystem::path> EndedSessions::OwnFolder() const
{
    const std::filesystem::path own = folder();
    std::error_code unknown;
    if (std::filesystem::symlink_status(own, unknown).type() == std::filesystem::file_type::not_found) {
        std::filesystem::create_directories(own.parent_path(), unknown);
        std::filesystem::create_directory(own, unknown);
    }
    if (std::filesystem::symlink_status(own, unknown).type() == std::filesystem::file_type::directory)
        return own;
    return std::nullopt;
}

void EndedSessions::Release()
{
    lock_.reset();
}

void EndedSessions::step(std::string_view name) const
{
    if (watch_)
        watch_(name);
}

std::filesystem::path EndedSessions::folder() const
{
    return std::filesystem::path(ProgramDataFolder(sim_.AppDataFolder)) / "Ended Sessions";
}

std::filesystem::path EndedSessions::lockFile(const QString& key) const
{
    return folder() / (key.toStdString() + ".lock");
}

bool EndedSessions::stillRunning(const QString& key) const
{
    if (key.isEmpty() || key == key_)
        return false;
    if (OwnFolder() && InstanceLock::HeldByAnother(lockFile(key)))
        return true;
    const QString record = Group(key) + QLatin1Char('/');
    return store_.contains(record + kLockedKey) && !store_.value(record + kLockedKey).toBool() &&
           InstanceLock::Runs(ProcessIdOf(key), store_.value(record + kProcessStartKey).toByteArray().toStdString());
}

// A copy of the instance of key in "Ended Sessions" itself.
bool EndedSessions::inFolder(const std::filesystem::path& copy, const QString& key) const
{
    const std::optional<std::filesystem::path> own = OwnFolder();
    return own && CopyOfIn(copy, key, *own);
}

// A copy of the instance of key written into the Simulations folder instead.
bool EndedSessions::inSimulationsFolder(const std::filesystem::path& copy, const QString& key) const
{
    return CopyOfIn(copy, key, SimulationsFolder(sim_.DocumentsFolder));
}

std::filesystem::path EndedSessions::ownCopy(const Simulation& sim, const std::filesystem::path& in) const
{
    return in / KeptCopyName(WithoutSimulationExtension(sim.SimulationFileName), key_.toStdString());
}

KeptWhere EndedSessions::Keep(const Simulation& sim, const std::string& fileState, bool byAnEnd)
{
    const std::filesystem::path before = store_.value(Group(key_) + QLatin1Char('/') + kCopyKey).toByteArray().toStdString();
    const KeptSession kept{key_,
                           sim.SimulationFolder,
                           sim.SimulationFileName,
                           {},
                           fileState,
                           sim.AutoSaveOnExit,
                           Now().toStdString(),
                           byAnEnd};
    std::string reason;
    if (const std::optional<std::filesystem::path> own = OwnFolder()) {
        const std::filesystem::path copy = ownCopy(sim, *own);
        const SaveResult written = SaveSimulationFile(sim, copy, FileOwner::Program);
        if (written.written()) {
            step("kept copy");
            KeptSession in = kept;
            in.copy = copy;
            record(in);
            step("record");
            if (!before.empty() && before != copy) {
                removeCopy(before, key_);
                step("older copy removed");
            }
            return {KeptWhere::Place::EndedSessions, copy, {}};
        }
        reason = written.description;
    } else {
        reason = NotAFolderText(folder());
    }
    const std::filesystem::path aside = ownCopy(sim, SimulationsFolder(sim.DocumentsFolder));
    if (SaveSimulationFile(sim, aside, FileOwner::Program).written()) {
        step("kept copy");
        KeptSession in = kept;
        in.copy = aside;
        record(in);
        note(kAsideKey, "true");
        step("record");
        return {KeptWhere::Place::SimulationsFolder, aside, reason};
    }
    // An older copy, where there is one, stays: the next start sets it aside.
    record(kept);
    note(kNotKeptKey, QByteArray::fromStdString(reason));
    step("record");
    return {KeptWhere::Place::Nowhere, {}, reason, store_.status() == QSettings::NoError};
}

// The copy becomes this instance's own under its own name: copied first
// (whole, under a temporary name, then renamed into place), so that a
// record names a whole copy at every moment, then recorded, and only then
// is the other record, and its copy, removed. A copy that cannot be made
// leaves the record as it was.
void EndedSessions::Adopt(const KeptSession& kept, const std::string& fileState)
{
    const std::optional<std::filesystem::path> folder = OwnFolder();
    if (!folder)
        return;
    const std::filesystem::path own = *folder / KeptCopyName(WithoutSimulationExtension(kept.file), key_.toStdString());
    if (!CopyWhole(kept.copy, own))
        return;
    // Kept when it was kept (a record of earlier versions says not when:
    // now); no end has kept it since.
    KeptSession adopted = kept;
    adopted.key = key_;
    adopted.copy = own;
    adopted.fileState = fileState;
    if (adopted.keptAt.empty())
        adopted.keptAt = Now().toStdString();
    adopted.byAnEnd = false;
    record(adopted);
    if (!store_.syncWaiting(kAdoptionWait)) {
        // Neither stays: the record kept in memory would be written once
        // the store can be, naming a copy that is gone.
        removeRecord(key_);
        std::error_code unknown;
        std::filesystem::remove(own, unknown);
        return;
    }
    removeRecord(kept.key);
    store_.sync();
    removeCopy(kept.copy, kept.key);
}

void EndedSessions::removeRecord(const QString& key)
{
    if (!key.isEmpty()) {
        store_.remove(Group(key));
        return;
    }
    store_.beginGroup(QString::fromLatin1(kEndedSessionSettings));
    store_.remove(kFolderKey);
    store_.remove(kFileKey);
    store_.endGroup();
}

void EndedSessions::record(const KeptSession& kept)
{
    store_.remove(Group(kept.key));
    store_.beginGroup(Group(kept.key));
    store_.setValue(kFolderKey, QByteArray::fromStdString(kept.folder));
    store_.setValue(kFileKey, QByteArray::fromStdString(kept.file));
    if (!kept.copy.empty())
        store_.setValue(kCopyKey, QByteArray::fromStdString(kept.copy.string()));
    if (kept.fileState)
        store_.setValue(kStateKey, QByteArray::fromStdString(*kept.fileState));
    if (kept.autoSave)
        store_.setValue(kAutoSaveKey, *kept.autoSave);
    store_.setValue(kKeptAtKey, QByteArray::fromStdString(kept.keptAt));
    store_.setValue(kByAnEndKey, kept.byAnEnd);
    // How another start tells whether this instance runs.
    store_.setValue(kLockedKey, lock_ != nullptr && lock_->held());
    store_.setValue(kProcessStartKey, QByteArray::fromStdString(processStart_));
    store_.endGroup();
    store_.sync();
}

void EndedSessions::note(const QString& name, const QByteArray& value)
{
    store_.setValue(Group(key_) + QLatin1Char('/') + name, value);
    store_.sync();
}

void EndedSessions::removeCopy(const std::filesystem::path& copy, const QString& key) const
{
    std::error_code unknown;
    if (!copy.empty() && inFolder(copy, key) && RegularFile(copy))
        std::filesystem::remove(copy, unknown);
}

void EndedSessions::NoteAutoSave(bool on)
{
    const QString key = Group(key_) + QLatin1Char('/') + kAutoSaveKey;
    if (!KeepsAny() || (store_.contains(key) && store_.value(key).toBool() == on))
        return;
    store_.setValue(key, on);
    store_.sync();
}

bool EndedSessions::KeepsAny() const
{
    return store_.contains(Group(key_) + QLatin1Char('/') + kFileKey);
}

void EndedSessions::ForgetOwn()
{
    const std::filesystem::path copy =
        store_.value(Group(key_) + QLatin1Char('/') + kCopyKey).toByteArray().toStdString();
    const bool recorded = KeepsAny();
    removeRecord(key_);
    store_.sync();
    if (recorded)
        step("record removed");
    removeCopy(copy, key_);
    // A copy whose record could not be written.
    std::error_code unknown;
    if (const std::optional<std::filesystem::path> own = OwnFolder()) {
        for (const auto& entry : std::filesystem::directory_iterator(*own, unknown)) {
            if (inFolder(entry.path(), key_) && RegularFile(entry.path()))
                std::filesystem::remove(entry.path(), unknown);
        }
    }
    if (recorded)
        step("copy removed");
}

std::vector<EndedSessions::Record> EndedSessions::records() const
{
    std::vector<Record> all;
    store_.beginGroup(QString::fromLatin1(kEndedSessionSettings));
    for (const QString& key : store_.childGroups()) {
        store_.beginGroup(key);
        Record r;
        r.kept = {key,
                  store_.value(kFolderKey).toByteArray().toStdString(),
                  store_.value(kFileKey).toByteArray().toStdString(),
                  store_.value(kCopyKey).toByteArray().toStdString(),
                  std::nullopt,
                  std::nullopt,
                  store_.value(kKeptAtKey, key.left(17)).toString().toStdString(),
                  store_.value(kByAnEndKey, true).toBool()};
        if (store_.contains(kStateKey))
            r.kept.fileState = store_.value(kStateKey).toByteArray().toStdString();
        if (store_.contains(kAutoSaveKey))
            r.kept.autoSave = store_.value(kAutoSaveKey).toBool();
        r.unlocked = store_.contains(kLockedKey) && !store_.value(kLockedKey).toBool();
        if (store_.contains(kNotKeptKey)) {
            r.kind = Record::Kind::NotKept;
            r.notKept = store_.value(kNotKeptKey).toByteArray().toStdString();
        } else if (store_.value(kAsideKey).toBool()) {
            r.kind = inSimulationsFolder(r.kept.copy, key) ? Record::Kind::Aside : Record::Kind::Foreign;
        } else if (!inFolder(r.kept.copy, key)) {
            r.kind = Record::Kind::Foreign;
        }
        store_.endGroup();
        all.push_back(std::move(r));
    }
    // The newest kept first; of one moment, the later instance.
    std::ranges::sort(all, [](const Record& a, const Record& b) {
        return std::tie(a.kept.keptAt, a.kept.key) > std::tie(b.kept.keptAt, b.kept.key);
    });
    // The one record of earlier versions, the oldest: the default simulation
    // file holds its changes.
    if (store_.contains(kFileKey))
        all.push_back({{QString(), store_.value(kFolderKey).toByteArray().toStdString(),
                        store_.value(kFileKey).toByteArray().toStdString(),
                        DefaultSimulationFilePath(sim_.AppDataFolder), std::nullopt, std::nullopt, {}, true},
                       Record::Kind::Copy,
                       {}});
    store_.endGroup();
    std::erase_if(all, [this](const Record& r) { return r.kept.key == key_; });
    for (Record& r : all)
        r.running = stillRunning(r.kept.key);
    return all;
}

std::vector<KeptSession> EndedSessions::Recorded() const
{
    std::vector<KeptSession> kept;
    for (const Record& r : records()) {
        if (r.kind == Record::Kind::Copy && !r.running)
            kept.push_back(r.kept);
    }
    return kept;
}

std::optional<KeptSession> EndedSessions::NewestWithoutAnEnd() const
{
    for (const KeptSession& kept : Recorded()) {
        if (!kept.byAnEnd)
            return kept;
    }
    return std::nullopt;
}

void EndedSessions::Forget(const KeptSession& kept)
{
    ForgetRecord(kept);
    removeCopy(kept.copy, kept.key);
}

void EndedSessions::ForgetRecord(const KeptSession& kept)
{
    removeRecord(kept.key);
    store_.sync();
}

std::string EndedSessions::SetAside(const KeptSession* resumed)
{
    std::set<std::filesystem::path> recorded;
    // The copies to move, and whether each is only copied (the record of
    // earlier versions names the default simulation file).
    std::vector<std::pair<std::filesystem::path, bool>> copies;
    std::vector<std::filesystem::path> kept;
    std::vector<std::filesystem::path> foreign;
    std::vector<std::filesystem::path> leftToThem;
    std::vector<std::pair<std::string, std::string>> notKept;
    for (const Record& r : records()) {
        if (resumed != nullptr && (r.kept.key == resumed->key || r.kept.copy == resumed->copy))
            continue;
        if (r.running) {
            // Where only its process tells that it runs, the user learns
            // where its changes wait, should that instance never end.
            recorded.insert(r.kept.copy);
            if (r.unlocked && r.kind != Record::Kind::NotKept)
                leftToThem.push_back(r.kept.copy);
            continue;
        }
        switch (r.kind) {
        case Record::Kind::Copy:
            recorded.insert(r.kept.copy);
            copies.emplace_back(r.kept.copy, r.kept.key.isEmpty());
            break;
        case Record::Kind::Aside:
            kept.push_back(r.kept.copy);
            break;
        case Record::Kind::NotKept:
            notKept.emplace_back((std::filesystem::path(r.kept.folder) / r.kept.file).string(), r.notKept);
            break;
        case Record::Kind::Foreign:
            foreign.push_back(r.kept.copy);
            break;
        }
        removeRecord(r.kept.key);
    }
    store_.sync();
    std::error_code unknown;
    const std::optional<std::filesystem::path> own = OwnFolder();
    for (const auto& entry : std::filesystem::directory_iterator(own.value_or(std::filesystem::path()), unknown)) {
        // Only the program's own files: regular files of its names.
        if (!RegularFile(entry.path()))
            continue;
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() == ".lock") {
            const std::string key = entry.path().stem().string();
            if (IsInstanceKey(key) && QString::fromStdString(key) != key_)
                InstanceLock::RemoveIfLeft(entry.path());
            continue;
        }
        const auto ended = name.rfind(kCopyMark);
        const bool ours = resumed != nullptr && entry.path() == resumed->copy;
        // A save cut short leaves only its temporary file, no copy.
        if (ended == std::string::npos || entry.path().extension() != kSimulationExtension || ours ||
            recorded.contains(entry.path()))
            continue;
        const std::size_t keyStart = ended + std::string(kCopyMark).size();
        const std::string key = name.substr(keyStart, name.size() - keyStart - 6);
        if (!IsInstanceKey(key) || QString::fromStdString(key) == key_)
            continue;
        if (stillRunning(QString::fromStdString(key)))
            continue;
        copies.emplace_back(entry.path(), false);
    }
    const std::filesystem::path simulations = SimulationsFolder(sim_.DocumentsFolder);
    // Copies that cannot be read as simulations are no one's work: each is
    // kept aside beside itself.
    std::vector<std::optional<std::filesystem::path>> unreadable;
    for (const auto& [copy, copyOnly] : copies) {
        if (!RegularFile(copy))
            continue;
        if (!ReadSimulationFile(copy, sim_.Regional).ok()) {
            if (!copyOnly)
                unreadable.push_back(KeepUnreadableFile(copy));
            continue;
        }
        const std::filesystem::path to =
            FreeName(simulations, copyOnly ? "Kept changes.zsim" : copy.filename());
        const bool done = copyOnly ? CopyWhole(copy, to) : Move(copy, to);
        kept.push_back(done ? to : copy);
    }
    std::string text;
    const auto add = [&text](const std::string& part) {
        if (!part.empty())
            text += (text.empty() ? "" : "\r\n\r\n") + part;
    };
    if (!kept.empty())
        add(SetAsideText(kept));
    for (const std::optional<std::filesystem::path>& aside : unreadable)
        add(WithKeptFileLine(kKeptCopyUnreadableText, aside));
    if (!notKept.empty())
        add(NotKeptText(notKept));
    if (!foreign.empty())
        add(ForeignRecordsText(foreign));
    if (!leftToThem.empty())
        add(LeftToRunningText(leftToThem));
    return text;
}

std::string SetAsideText(const std::vector<std::filesystem::path>& files)
{
    std::string text = "Changes that were not saved when ZORV was last ended are kept as:\r\n";
    for (const std::filesystem::path& file : files)
        text += "\r\n" + file.string();
    return text + "\r\n\r\nLoad a file to see them.";
}

std::string ResumedInsteadText(const std::filesystem::path& file, const std::string& reason)
{
    return "\"" + file.string() + "\" cannot be read: " + reason +
           "\r\n\r\nThe changes kept for it when ZORV was last ended are open in its place; Save writes them "
           "into it.";
}

std::string ForeignRecordsText(const std::vector<std::filesystem::path>& files)
{
    std::string text = "ZORV's record of kept changes named files that are not its kept copies:\r\n";
    for (const std::filesystem::path& file : files)
        text += "\r\n" + file.string();
    return text + "\r\n\r\nThe record was dropped; the files were left as they are.";
}

std::string NotKeptText(const std::vector<std::pair<std::string, std::string>>& files)
{
    std::string text = "Changes that were not saved could not be kept when ZORV was last ended:\r\n";
    for (const auto& [file, reason] : files)
        text += "\r\n" + file + (reason.empty() ? "" : ": " + reason);
    return text;
}

std::string LeftToRunningText(const std::vector<std::filesystem::path>& files)
{
    std::string text = "Changes kept by another ZORV that is still running are left to it:\r\n";
    for (const std::filesystem::path& file : files)
        text += "\r\n" + file.string();
    return text;
}

std::string NotAFolderText(const std::filesystem::path& folder)
{
    return "\"" + folder.string() + "\" is not a folder";
}

std::string KeptElsewhereText(const std::filesystem::path& copy, const std::string& reason)
{
    return "ZORV cannot keep your unsaved changes in its data folder" + BecauseOf(reason) +
           "\r\n\r\nThey are kept as " + copy.string() + ", which stays there when you save them.";
}

std::string CannotKeepText(const std::string& reason, bool recorded)
{
    return "ZORV cannot keep your unsaved changes for its next start" + BecauseOf(reason) +
           (recorded ? "" : "\r\n\r\nIts next start will not know of them either: it cannot write even its record.") +
           "\r\n\r\nSave them to keep them.";
}

} // namespace zorv
