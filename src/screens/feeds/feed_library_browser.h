// The "Add Feeds" window: the feeds of one feed library in eight category
// lists, several selectable across the lists; a preview of the selected
// feeds under them; "&Add Feed(s)" imports them into the feeds collection or
// into the mix the window was opened for; "&Cancel" (and the title bar's
// close) leaves without importing. The combo at the bottom switches to
// another library of the list.
//
// The window is modal and its target is fixed when it opens, so nothing can
// take the mix away while it is up. After an import into the feeds
// collection it sets the Feeds screen up on the last imported feed; after an
// import into a mix the Mix Feeds screen shows its list again once the
// window has closed. What the window does with the library and the
// simulation is plain C++ (feed_library_browser_view.h); this class only
// wires the widgets to it.
#pragma once

#include "screens/feeds/feed_library_browser_view.h"
#include "shell/feed_import_target.h"
#include "shell/shell_context.h"

#include <QDialog>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace zorv {

class Grid;
class ShellServices;
struct ControlSite;

class FeedLibraryBrowser : public QDialog {
    Q_OBJECT

  public:
    FeedLibraryBrowser(ShellContext& context, ShellServices& shell, FeedImportTarget target,
                       QWidget* parent = nullptr);
    ~FeedLibraryBrowser() override;

    // The window's load: the library list in the combo, library 1 opened,
    // nothing selected, "No Feeds Selected" in the preview's place, Add
    // disabled.
    void Load();
    // The Add button: imports the selection.
    void AddFeeds();

    const FeedImportTarget& target() const { return target_; }
    const LibraryBrowsing& browsing() const { return browsing_; }
    // The names selected, list 0 first and within a list from the top.
    const std::vector<std::string>& selectedFeeds() const { return selected_; }

    // The controls, for tests.
    QListWidget& categoryList(int list) const { return *lists_.at(static_cast<std::size_t>(list)); }
    QLabel& categoryCaption(int list) const { return *captions_.at(static_cast<std::size_t>(list)); }
    QPushButton& addButton() const { return *add_; }
    QPushButton& cancelButton() const { return *cancel_; }
    QComboBox& libraryCombo() const { return *combo_; }
    Grid& previewGrid() const { return *grid_; }
    QLabel& noFeedsLabel() const { return *noFeeds_; }
    // The feed rows the preview shows without scrolling.
    static constexpr int kPreviewRowsInView = 4;

  public slots:
    // Cancel, Escape and the title bar's close: the library is closed and
    // nothing is imported.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    QWidget* buildPreviewArea();
    template <class Body> void handle(const char* procedure, Body&& body);
    // Where the window's controls are bound to their commands.
    ControlSite controls();

    void selectionChanged(int list);
    void libraryChosen(int position);
    void fillLists();
    void fillGrid();

    ShellContext& context_;
    ShellServices& shell_;
    FeedImportTarget target_;
    LibraryBrowsing browsing_;
    std::vector<std::string> selected_;
    bool filling_ = false;

    std::array<QListWidget*, kCategoryListCount> lists_{};
    std::array<QLabel*, kCategoryListCount> captions_{};
    QPushButton* add_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QComboBox* combo_ = nullptr;
    Grid* grid_ = nullptr;
    QLabel* noFeeds_ = nullptr;
};

// ScreenFactories::feedLibraryBrowser: opens the window for the target and
// returns once it has closed.
void RunFeedLibraryBrowser(ShellContext& context, ShellServices& shell, const FeedImportTarget& target,
                           QWidget* parent);

} // namespace zorv
