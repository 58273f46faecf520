// What the Mix Feeds screen decides, without its widgets: the mix shown and
// its quantities sheet (mix_quantities_view.h), the switch to another mix,
// the edits of the quantities, and the mix commands with their refusals,
// questions and files. What the screen must draw afterwards is asked of it
// through MixFeedsHost, in the order the commands need it.
//
// The sheet is the working form of the mix shown, and the mix as stored
// always agrees with it: every accepted edit, and every change that works
// the shares out again, is stored at once (RetrieveMixQtys), so drawing the
// mix again never loses what the grid showed.
#pragma once

#include "core/dialogs.h"
#include "core/mix_edits.h"
#include "core/simulation.h"
#include "screens/feeds/mix_averages_view.h"
#include "screens/feeds/mix_quantities_view.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

// The module name the screen's handlers and set-ups report errors with.
inline constexpr const char* kMixFeedsModule = "frmMixFeeds";

// The list of the mix shown: its feeds' names, in the mix's order, and the
// row selected (-1 when the list is empty).
struct MixFeedsListing {
    std::vector<std::string> feedNames;
    int selectedRow = -1;
};

// What the view asks of the screen that shows it. The screen's own settings
// of the combo and the list run none of its choice handling.
class MixFeedsHost {
  public:
    virtual ~MixFeedsHost() = default;
    // The combo holds these names (the mixes collection's order).
    virtual void listMixNames(const std::vector<std::string>& names) = 0;
    // A new mix's name joins the combo's names last.
    virtual void addMixName(const std::string& name) = 0;
    // The combo shows the name at this index (from 0).
    virtual void selectMixName(int index) = 0;
    // The list shows the feeds of the mix shown; the quantities grid and the
    // averages are drawn again from the view (hidden for no mix).
    virtual void showMix(const MixFeedsListing& listing) = 0;
    // The quantities grid's texts follow the sheet.
    virtual void showQuantities() = 0;
    // The averages follow the mix shown.
    virtual void showAverages() = 0;
    // The feed-library browser, for the mix named; returns once it closed.
    virtual void browseFeedLibrary(const std::string& mixName) = 0;
    // The screen gives way to the Feeds screen.
    virtual void returnToFeeds() = 0;
};

class MixFeedsView {
  public:
    MixFeedsView(Simulation& sim, Dialogs& dialogs, MixFeedsHost& host);

    const MixQuantitiesSheet& sheet() const { return sheet_; }
    // The averages of the mix shown, none when it has no feeds (the
    // averages grid is hidden).
    std::optional<MixAverageTexts> averageValues() const;

    // Refills the list of mixes and shows the first one.
    void MixesSetUp();
    // Shows the mix named (the list of its feeds with the feed at position
    // selected, its quantities and averages); an empty name shows none.
    void SetUpMixFeedsList(const std::string& mixName, int position);
    // Stores the sheet into the mix shown, its feeds and every group's
    // ration.
    void RetrieveMixQtys(const std::string& mixName);
    // The mix shown has feeds and both share columns total 100 %.
    bool MixOK(const std::string& mixName) const;
    // The program ends while the screen is up (an amount still being typed
    // already entered): a valid mix is stored, another is offered for
    // deletion.
    void StoreBeforeExit();
    // The user picks a mix in the combo: it is shown only when the mix
    // shown is valid, its quantities stored first. False when refused.
    bool ChooseMix(const std::string& mixName);

    // --- The quantities grid's edits ---
    bool mayEdit(int row, int col) const { return sheet_.mayEdit(row, col); }
    // The typed amount may stand; otherwise its refusal has been told.
    bool AcceptAmount(std::string_view typed);
    // The cell holds the accepted text: the sheet works the rest out, the
    // grid shows it and the mix stores it.
    void AmountEntered(int row, int col, std::string text);
    // What AmountEntered stores of an amount typed into the cell, into sim's
    // mix of that name, the sheet and the simulation shown left as they
    // are; nothing for an amount the check refuses.
    void writeTypedAmount(Simulation& sim, int row, int col, const std::string& typed) const;

    // --- The commands of the screen's buttons ---
    void CreateMix();
    void RenameMix();
    void DeleteMix();
    void LoadMix();
    void SaveMix();
    void AddFeeds();
    // selectedFeed: the list's selected name (empty for none).
    void RemoveFeed(const std::string& selectedFeed);
    // row: the list's current row, the selected feed's.
    void MoveFeed(bool up, const std::string& selectedFeed, int row);
    void ReturnToFeeds();

  private:
    void showMixes(const std::string& mixName);
    void showMixName(const std::string& mixName);
    void showMixDirectly(const std::string& mixName);
    std::optional<std::string> askMixName(const char* prompt, const char* title, const char* defaultAnswer,
                                          const char* numericText);
    bool refuseRenameByFile(const std::string& name, const std::string& current);
    void tellDefaultFeedAdded(FeedsLeft left);
    void tellImproperlyDefined(const char* text);
    FileRequest mixDialog(const char* title, std::vector<FileFilter> filters) const;

    Simulation& sim_;
    Dialogs& dialogs_;
    MixFeedsHost& host_;
    MixQuantitiesSheet sheet_;
    std::string sheetMix_; // the mix the sheet shows
    // The folder of the last mix dialog.
    std::string dialogFolder_;
};

// The title the quantities grid is printed under: the simulation's file
// name and the mix's.
std::string MixPrintTitle(const std::string& simulationFileName, const std::string& mixName);
// A print that failed, with the printer's reason.
std::string PrintMixFailedText(const std::string& reason);

} // namespace zorv
