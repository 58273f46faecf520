#include "shell/recent_files.h"

#include "core/system_files.h"

#include <QAction>
#include <QFile>
#include <QMenu>

namespace zorv {
namespace {

const QString kSection = QStringLiteral("Recent Files");

QString Key(int number)
{
    return kSection + QStringLiteral("/RecentFile%1").arg(number);
}

std::string Value(const SettingsStore& store, int number)
{
    return store.value(Key(number)).toString().toStdString();
}

// A store whose file is marked read-only is kept as it is, as every file
// the program writes is, even where the system would let its user change it.
bool Kept(const SettingsStore& store)
{
    return IsReadOnlyFile(QFile::encodeName(store.fileName()).toStdString());
}

} // namespace

std::vector<std::string> StoredRecentFiles(const SettingsStore& store)
{
    std::vector<std::string> paths;
    for (int number = 1; number <= kRecentFileCount; ++number) {
        std::string path = Value(store, number);
        if (!path.empty())
            paths.push_back(std::move(path));
    }
    return paths;
}

// Onto the list as it stands in the store at the write, so that the files
// another instance pushed meanwhile stay on it.
void PushRecentFile(SettingsStore& store, const std::string& path)
{
    if (Kept(store))
        return;
    store.edit([pushed = QString::fromStdString(path)](IniSettings& settings) {
        for (int number = kRecentFileCount - 1; number >= 1; --number) {
            const QString value = settings.value(Key(number)).value_or(QVariant()).toString();
            if (!value.isEmpty())
                settings.set(Key(number + 1), value);
        }
        settings.set(Key(1), pushed);
    });
    store.sync();
}

void ClearRecentFiles(SettingsStore& store)
{
    if (Kept(store))
        return;
    store.remove(kSection);
    store.sync();
}

RecentFilesMenu::RecentFilesMenu(SettingsStore& store, QMenu* submenu) : QObject(submenu), store_(store)
{
    for (int index = 0; index < kRecentFileCount; ++index) {
        QAction* action = submenu->addAction(QString());
        action->setObjectName(QStringLiteral("mnuRecentFileName%1").arg(index));
        action->setEnabled(false);
        items_[static_cast<std::size_t>(index)] = action;
    }
}

void RecentFilesMenu::setCaption(int index, const std::string& caption)
{
    captions_[static_cast<std::size_t>(index)] = caption;
    QAction* action = item(index);
    // A menu item shows "&" as an access key; the path shows as it is.
    action->setText(QString::fromStdString(caption).replace(QLatin1Char('&'), QStringLiteral("&&")));
    action->setEnabled(!caption.empty());
}

void RecentFilesMenu::GetRecentFiles()
{
    if (Value(store_, 1).empty())
        return;
    const std::vector<std::string> paths = StoredRecentFiles(store_);
    for (std::size_t index = 0; index < paths.size() && index < items_.size(); ++index) {
        setCaption(static_cast<int>(index), paths[index]);
        item(static_cast<int>(index))->setVisible(true);
    }
}

bool RecentFilesMenu::OnRecentFilesList(const std::string& path) const
{
    for (const std::string& caption : captions_) {
        if (caption == path)
            return true;
    }
    return false;
}

void RecentFilesMenu::UpdateFileMenu(const std::string& path)
{
    if (!OnRecentFilesList(path))
        PushRecentFile(store_, path);
    GetRecentFiles();
}

void RecentFilesMenu::Clear()
{
    ClearRecentFiles(store_);
    for (int index = 0; index < kRecentFileCount; ++index) {
        setCaption(index, {});
        item(index)->setVisible(index == 0);
    }
}

std::string RecentFilesMenu::caption(int index) const
{
    return captions_[static_cast<std::size_t>(index)];
}

bool RecentFilesMenu::isItemVisible(int index) const
{
    return item(index)->isVisible();
}

} // namespace zorv
