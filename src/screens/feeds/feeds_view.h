// What the Feeds screen decides, without its widgets: the feed the
// components grid shows and the rows the user edited, each step of an edit
// of the grid (the name cell's text, the drop-down list, the check of what
// was typed, a rename, the complement of the concentrate and forage shares),
// storing the edits back, and the collection commands' refusals, questions
// and files. The grid's texts reach the view through a reader of the value
// column; the screen draws what the view answers.
//
// The grid is stored back into the feed it shows only where the user edited
// it: a value that was merely looked at keeps every digit it had, in either
// unit system. A feed that is gone when the screen stores (a mix feed removed
// on the Mix Feeds screen) gets nothing.
#pragma once

#include "core/dialogs.h"
#include "core/feed.h"
#include "core/simulation.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorv {

// The module name the screen's handlers and set-ups report errors with.
inline constexpr const char* kFeedsModule = "frmFeeds";

// The text of a row's value cell as the grid holds it.
using ComponentCellText = std::function<std::string(int row)>;

// A row of the grid: its label and its value's text.
struct FeedComponentCells {
    std::string label;
    std::string value;
};

// How an edit of a value cell begins.
struct ComponentEditStart {
    bool cancel = false;
    // The name cell shows this while it is edited (a mix feed's name
    // without its " (M)").
    std::optional<std::string> cellText;
    // The editor's drop-down items, joined by "|"; empty for free text.
    std::string list;
};

// What a typed value does to the grid when it may stand.
struct ComponentEditCheck {
    bool cancel = false;
    // The feed shown took the typed name: the list and the tree follow.
    bool renamed = false;
    // The other share's row and the text it shows now (-1: none).
    int complementRow = -1;
    std::string complementText;
};

class FeedsView {
  public:
    FeedsView(Simulation& sim, Dialogs& dialogs);

    // The feed to show: the current feed, or the first when the current one
    // is gone (a Default Feed when the collection is empty); it becomes the
    // current feed.
    FeedPtr currentFeed();
    // The feed the user picked in the list, made current; none when the
    // list no longer matches the collection.
    FeedPtr chooseFeed(const std::string& feedName);

    // The grid shows this feed now, in the simulation's units: its rows. No
    // row is edited yet.
    std::vector<FeedComponentCells> show(const FeedPtr& feed);
    const FeedPtr& shown() const { return shown_; }
    // The edited rows' texts go into the feed shown, under the units it was
    // shown in (none when it left the collection); no row is edited after.
    void RetrieveFeedData(const ComponentCellText& cellText);

    // What RetrieveFeedData would store, with an entry still open in the
    // grid (typed into row) taken as its check and Enter take it (a refused
    // one left out, a name that may stand renaming the feed), written into
    // sim's feed of that name; the view and the simulation it shows are left
    // as they are (Screen::writeTypedWork).
    struct OpenEntry {
        int row;
        std::string typed;
    };
    void writeEdits(Simulation& sim, const ComponentCellText& cellText, const std::optional<OpenEntry>& open) const;

    // --- The edit protocol of the value column ---
    ComponentEditStart beforeEdit(int row, int col, const std::string& cellText);
    // typed: the editor's text; the cells still hold their texts. A refusal
    // has been told; a name that may stand has renamed the feed.
    ComponentEditCheck validateEdit(int row, const std::string& typed, const ComponentCellText& cellText);
    // The text the cell keeps after an accepted edit; for the name row, a
    // mix feed's full name back (none for a plain feed).
    std::optional<std::string> afterEdit(int row, const std::string& cellText);
    // The name cell is left: a mix feed's full name shows again.
    std::optional<std::string> nameOnLeaving(int row, int col) const;

    // --- The collection commands; true when the screen is set up again ---
    // Remove Feed asks before it takes a feed that groups are fed out of
    // their rations, unless the user has just agreed to that elsewhere.
    enum class FedFeedQuestion { Ask, AlreadyAnswered };
    bool RemoveFeed(FedFeedQuestion fedFeedQuestion = FedFeedQuestion::Ask);
    // Asks, once the file has been read, before it empties the rations.
    bool LoadCollection();
    void SaveCollection();
    bool SetDefaultBioavailabilities();

  private:
    FileRequest collectionDialog(const char* title, std::vector<FileFilter> filters) const;

    Simulation& sim_;
    Dialogs& dialogs_;
    // The feed the grid shows, the unit system it is shown in, and the rows
    // the user changed since.
    FeedPtr shown_;
    bool shownMetric_ = true;
    std::set<int> edited_;
    std::string editedText_; // the text of the cell being edited, before the edit
    // The folder and file name of the last collection dialog.
    std::string dialogFolder_;
    std::string loadFileName_;
};

} // namespace zorv
