// The Feeds screen: the feeds collection as a list (plain feeds, then mix
// feeds), the composition of the current feed in the feed-components grid,
// where it is edited, and the collection's commands (Add Feed(s), Remove,
// Create, Move Up and Down, Load and Save Collection, Add/Edit/Remove Mixes,
// Set Default Bioavailabilities), and under the grid the personal feed
// library's Save and Remove.
//
// What the grid shows, what an edit does and what the commands decide is
// FeedsView's (feeds_view.h); this class builds the widgets, wires them to
// the view and the shell, and draws.
#pragma once

#include "core/feed.h"
#include "screens/feeds/feeds_view.h"
#include "shell/screen.h"
#include "shell/shell_context.h"

#include <functional>
#include <string>

class QListWidget;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace zorv {

class Grid;
class MixFeedsScreen;
class ShellServices;
struct GridBeforeEdit;
struct GridValidateEdit;

class FeedsScreen : public Screen {
    Q_OBJECT

  public:
    FeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent = nullptr);

    // Fills the list, the grid and the tree for the current feed (the first
    // feed when the current one is gone).
    void SetUpFeeds();
    // Stores the grid's edits into the feed it shows.
    void RetrieveFeedData();

    void activate() override { SetUpFeeds(); }
    void leave() override { RetrieveFeedData(); }
    void storeInputs() override { RetrieveFeedData(); }
    void refresh() override { SetUpFeeds(); }
    // Leaving the program: with the Mix Feeds screen up, its mix is stored
    // (or, not being valid, offered for deletion); otherwise the grid.
    void storeBeforeExit() override;
    void writeTypedWork(Simulation& sim) const override;
    // The units changed (the dispatcher stored the grid first): the grid
    // shows the feed again in the new units.
    void refill(ViewSwitch which) override;

    // The commands of the screen's buttons, each as its click runs it once
    // what is being typed is taken (typed_work_controls.h); Load and Save
    // Collection and Save Feed to Library take the Edit Inputs window's
    // edits too. Remove Feed drops what is being typed for the feed it
    // removes.
    void AddFeeds();
    void CreateFeed();
    void RemoveFeed(FeedsView::FedFeedQuestion fedFeedQuestion = FeedsView::FedFeedQuestion::Ask);
    void MoveFeed(bool up);
    void LoadCollection();
    void SaveCollection();
    void SetDefaultBioavailabilities();
    void GoToMixes();
    // The personal feed library's buttons under the grid.
    void SaveFeedToLibrary();
    void RemoveFeedFromLibrary();

    // How Create Feed shows its dialog (modal); tests may replace it.
    void setCreateFeedHandler(std::function<void()> handler) { createFeed_ = std::move(handler); }

    // The controls, for the screens that share this one's frames and for
    // tests.
    Grid& componentsGrid() { return *grid_; }
    QListWidget& feedsList() { return *list_; }
    // Below the grid: the personal feed library's buttons.
    QVBoxLayout& componentsButtons() { return *componentsButtons_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void connectHandlers();
    // The Mix Feeds screen the program made (none while a stand-in takes its
    // place).
    MixFeedsScreen* mixFeedsScreen() const;
    template <class Body> void handle(const char* procedure, Body&& body);

    void fillList();
    void selectListEntry(const std::string& feedName);
    void fillGrid(const FeedPtr& feed);
    void fitGridFont();
    void feedChosen(int row);
    void showCreateFeedDialog();
    // The value column's texts, as the view reads them.
    ComponentCellText valueText() const;

    void beforeEdit(GridBeforeEdit& edit);
    void validateEdit(GridValidateEdit& edit);
    void afterEdit(int row, int col);
    void leaveCell();

    ShellContext& context_;
    ShellServices& shell_;
    FeedsView view_;
    std::function<void()> createFeed_;
    bool movingFeed_ = false;

    QListWidget* list_ = nullptr;
    QToolButton* moveUp_ = nullptr;
    QToolButton* moveDown_ = nullptr;
    QPushButton* addFeed_ = nullptr;
    QPushButton* removeFeed_ = nullptr;
    QPushButton* createFeedButton_ = nullptr;
    QPushButton* loadCollection_ = nullptr;
    QPushButton* saveCollection_ = nullptr;
    QPushButton* goToMixes_ = nullptr;
    QPushButton* defaultBV_ = nullptr;
    QPushButton* saveToLibrary_ = nullptr;
    QPushButton* removeFromLibrary_ = nullptr;
    Grid* grid_ = nullptr;
    QVBoxLayout* componentsButtons_ = nullptr;
};

// The Feeds screen as ScreenFactories::feeds makes it.
Screen* MakeFeedsScreen(ShellContext& context, ShellServices& shell, QWidget* parent);

} // namespace zorv
