#include "shell/ended_sessions.h"

#include "core/data_file_names.h"
#include "core/simulation_file.h"
#include "shell/file_commands.h"
#include "shell/shell_context.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>
#include <csignal>
#include <set>
#include <system_error>

namespace zorv {
namespace {

const QString kFolderKey = QStringLiteral("SimulationFolder");
const QString kFileKey = QStringLiteral("SimulationFileName");
const QString kCopyKey = QStringLiteral("KeptFile");

// A key names its instance: when it started, then its process id.
qint64 ProcessOf(const QString& key)
{
    return key.section(QLatin1Char('-'), -1).toLongLong();
}

// Whether the instance that wrote under key runs still (this one excepted).
bool StillRunning(const QString& key)
{
    const qint64 pid = ProcessOf(key);
    return pid > 0 && pid != QCoreApplication::applicationPid() && ::kill(static_cast<pid_t>(pid), 0) == 0;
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

// Moves a file, across file systems too; false when it stays where it is.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (!error)
        return true;
    if (!std::filesystem::copy_file(from, to, error) || error)
        return false;
    std::filesystem::remove(from, error);
    return true;
}

} // namespace

EndedSessions::EndedSessions(QSettings& store, const Simulation& sim)
    : store_(store), sim_(sim),
      key_(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmsszzz")) + QLatin1Char('-') +
           QString::number(QCoreApplication::applicationPid()))
{
}

std::filesystem::path EndedSessions::folder() const
{
    return std::filesystem::path(ProgramDataFolder(sim_.AppDataFolder)) / "Ended Sessions";
}

// "<title> (ended <key>).zsim": the user sees it when it is set aside.
std::filesystem::path EndedSessions::ownCopy(const Simulation& sim) const
{
    return folder() / (WithoutSimulationExtension(sim.SimulationFileName) + " (ended " + key_.toStdString() +
                       ")" + kSimulationExtension);
}

bool EndedSessions::Keep(const Simulation& sim)
{
    std::error_code unknown;
    std::filesystem::create_directories(folder(), unknown);
    const std::filesystem::path copy = ownCopy(sim);
    if (!SaveSimulationFile(sim, copy).written())
        return false;
    const std::filesystem::path before =
        store_.value(Group(key_) + QLatin1Char('/') + kCopyKey).toByteArray().toStdString();
    record({key_, sim.SimulationFolder, sim.SimulationFileName, copy});
    if (store_.status() != QSettings::NoError)
        return false;
    if (before != copy)
        removeCopy(before);
    return true;
}

void EndedSessions::Adopt(const KeptSession& kept)
{
    record({key_, kept.folder, kept.file, kept.copy});
    if (store_.status() != QSettings::NoError)
        return;
    removeRecord(kept.key);
    store_.sync();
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
    store_.beginGroup(Group(kept.key));
    store_.setValue(kFolderKey, QByteArray::fromStdString(kept.folder));
    store_.setValue(kFileKey, QByteArray::fromStdString(kept.file));
    store_.setValue(kCopyKey, QByteArray::fromStdString(kept.copy.string()));
    store_.endGroup();
    store_.sync();
}

void EndedSessions::removeCopy(const std::filesystem::path& copy) const
{
    std::error_code unknown;
    if (!copy.empty() && copy != DefaultSimulationFilePath(sim_.AppDataFolder))
        std::filesystem::remove(copy, unknown);
}

void EndedSessions::ForgetOwn()
{
    const std::filesystem::path copy =
        store_.value(Group(key_) + QLatin1Char('/') + kCopyKey).toByteArray().toStdString();
    Forget({key_, {}, {}, copy});
    // A copy whose record could not be written.
    std::error_code unknown;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), unknown)) {
        if (entry.path().filename().string().find("(ended " + key_.toStdString() + ")") != std::string::npos)
            std::filesystem::remove(entry.path(), unknown);
    }
}

std::vector<KeptSession> EndedSessions::Recorded() const
{
    std::vector<KeptSession> kept;
    store_.beginGroup(QString::fromLatin1(kEndedSessionSettings));
    // The one record of earlier versions: the default simulation file holds
    // its changes.
    if (store_.contains(kFileKey))
        kept.push_back({QString(), store_.value(kFolderKey).toByteArray().toStdString(),
                        store_.value(kFileKey).toByteArray().toStdString(),
                        DefaultSimulationFilePath(sim_.AppDataFolder)});
    QStringList keys = store_.childGroups();
    std::sort(keys.begin(), keys.end(), std::greater<>());
    for (const QString& key : keys) {
        if (StillRunning(key))
            continue;
        store_.beginGroup(key);
        kept.push_back({key, store_.value(kFolderKey).toByteArray().toStdString(),
                        store_.value(kFileKey).toByteArray().toStdString(),
                        store_.value(kCopyKey).toByteArray().toStdString()});
        store_.endGroup();
    }
    store_.endGroup();
    // The newest first; the record of earlier versions is the oldest.
    if (!kept.empty() && kept.front().key.isEmpty())
        std::rotate(kept.begin(), kept.begin() + 1, kept.end());
    return kept;
}

void EndedSessions::Forget(const KeptSession& kept)
{
    removeRecord(kept.key);
    removeCopy(kept.copy);
    store_.sync();
}

std::string EndedSessions::SetAside(const KeptSession* resumed)
{
    std::set<std::filesystem::path> recorded;
    // The copies to move, and whether each is only copied (the record of
    // earlier versions names the default simulation file).
    std::vector<std::pair<std::filesystem::path, bool>> copies;
    for (const KeptSession& kept : Recorded()) {
        if (resumed != nullptr && (kept.key == resumed->key || kept.copy == resumed->copy))
            continue;
        recorded.insert(kept.copy);
        copies.emplace_back(kept.copy, kept.key.isEmpty());
        removeRecord(kept.key);
    }
    std::error_code unknown;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), unknown)) {
        const std::string name = entry.path().filename().string();
        const auto ended = name.rfind("(ended ");
        const bool ours = resumed != nullptr && entry.path() == resumed->copy;
        // A save cut short leaves only its temporary file, no copy.
        if (ended == std::string::npos || entry.path().extension() != kSimulationExtension || ours ||
            recorded.contains(entry.path()) ||
            StillRunning(QString::fromStdString(name.substr(ended + 7, name.size() - ended - 7 - 6))))
            continue;
        copies.emplace_back(entry.path(), false);
    }
    store_.sync();
    std::vector<std::filesystem::path> moved;
    const std::filesystem::path simulations = SimulationsFolder(sim_.DocumentsFolder);
    for (const auto& [copy, copyOnly] : copies) {
        if (!std::filesystem::is_regular_file(copy, unknown))
            continue;
        const std::filesystem::path to =
            FreeName(simulations, copyOnly ? "Kept changes.zsim" : copy.filename());
        const bool done = copyOnly ? std::filesystem::copy_file(copy, to, unknown) : Move(copy, to);
        moved.push_back(done ? to : copy);
    }
    return moved.empty() ? std::string() : SetAsideText(moved);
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

} // namespace zorv
