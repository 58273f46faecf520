// The list of recently used simulation files: kept in the settings store
// (section "Recent Files", RecentFile1 the newest to RecentFile10) and shown
// as the ten items of the File menu's "Recent files" submenu.
#pragma once

#include "shell/settings_store.h"

#include <QObject>

#include <array>
#include <string>
#include <vector>

class QAction;
class QMenu;

namespace zorv {

inline constexpr int kRecentFileCount = 10;

// The store's side: the paths under RecentFile1 to RecentFile10, read by
// their number, newest first.
std::vector<std::string> StoredRecentFiles(const SettingsStore& store);
// Pushes path on top of the list as it stands in the store when it is
// written (another instance's files stay on it): every stored path moves
// one number down and the one under RecentFile10 is dropped. Clearing
// removes the whole list as it stands then. A store whose file is marked
// read-only is left as it is, by both.
void PushRecentFile(SettingsStore& store, const std::string& path);
void ClearRecentFiles(SettingsStore& store);

class RecentFilesMenu : public QObject {
    Q_OBJECT

  public:
    RecentFilesMenu(SettingsStore& store, QMenu* submenu);

    // Fills the items from the store; an empty store changes nothing.
    void GetRecentFiles();
    // Whether an item shows path (letter case counts).
    bool OnRecentFilesList(const std::string& path) const;
    // Records path as recently used: a path already listed keeps its place.
    void UpdateFileMenu(const std::string& path);
    // Empties the store and the items; the first item stays, empty.
    void Clear();

    std::string caption(int index) const;
    bool isItemVisible(int index) const;
    QAction* item(int index) const { return items_[static_cast<std::size_t>(index)]; }

  private:
    void setCaption(int index, const std::string& caption);

    SettingsStore& store_;
    std::array<QAction*, kRecentFileCount> items_{};
    std::array<std::string, kRecentFileCount> captions_;
};

} // namespace zorv
