// "Define Mix" and "Decompose Mix" of the Ration tab without their widgets.
// Each command takes two clicks: the first tells the user what to do and
// starts a marking mode, in which left clicks on the name column mark and
// unmark rows of the ration grid (feed rows to define a mix, one mix row to
// decompose it); the second click acts on the marked rows. The marks are
// this object's; the screen paints a marked name cell yellow.
//
// Every fill of the Ration tab ends a marking mode and clears the marks
// (filled()): a fill may put another feed on a marked row, and a mix must
// take only the feeds the user marked.
#pragma once

#include "core/dialogs.h"
#include "core/mixes_from_ration.h"
#include "core/simulation.h"
#include "screens/groups/ration_sheet_view.h"

#include <functional>
#include <string>
#include <vector>

namespace zorv {

// The mark: a yellow name cell (red 255, green 255, blue 0).
inline constexpr std::uint32_t kMixMarkColor = 65535;

inline constexpr const char* kDefineMixCaption = "Define Mix";
inline constexpr const char* kCreateMixCaption = "Create Mix";
inline constexpr const char* kDecomposeMixCaption = "Decompose Mix";

inline constexpr const char* kDefineMixTitle = "Define New Mix";
inline constexpr const char* kDefineMixHint =
    "Highlight the feeds you wish to comprise your mix, then click this button again.";
inline constexpr const char* kNoFeedsSelectedText = "No feeds were selected to comprise the mix.";
inline constexpr const char* kNoFeedsSelectedTitle = "No Feeds Selected";
inline constexpr const char* kMixNamePrompt = "Enter the name of the mix you wish to create.";
inline constexpr const char* kNumericMixNameText = "A mix name must have at least one non-numeric character.";
inline constexpr const char* kNumericMixNameTitle = "Invalid Mix Name";
inline constexpr const char* kNoMixesText = "There are no mixes in this ration to decompose.";
inline constexpr const char* kNoMixesTitle = "No Mixes To Decompose";
inline constexpr const char* kDecomposeMixHint = "Highlight the mix you wish to decompose, then click this button again.";
inline constexpr const char* kDecomposeMixTitle = "Decompose Mix";
inline constexpr const char* kNoMixSelectedText = "No mix was selected.  Mix decomposition operation cancelled.";
inline constexpr const char* kNoMixSelectedTitle = "No Mix Selected";

enum class MixMarkMode { Idle, Defining, Decomposing };

class RationMixes {
  public:
    // What the commands ask of the Ration tab, always for the current group.
    struct Tab {
        std::function<const RationSheet&()> sheet;  // the grid as shown
        std::function<void()> storeRation;          // RetrieveRation
        std::function<void()> fillRation;           // FillRationInput
        std::function<void()> fillInputs;           // FillInputs (every tab)
        std::function<void()> setUpTree;            // the program tree rebuilt and its node selected
    };

    RationMixes(Simulation& sim, Dialogs& dialogs, Tab tab);

    MixMarkMode mode() const { return mode_; }
    bool marked(int row) const;
    // The two buttons: the caption of "Define Mix" and which is shown.
    const char* createMixCaption() const;
    bool createMixVisible() const { return mode_ != MixMarkMode::Decomposing; }
    bool decomposeMixVisible() const { return mode_ != MixMarkMode::Defining; }

    // The tab was filled: idle, no marks.
    void filled();
    // A mouse button released over the grid on (row, col); leftAlone when
    // it was the left button with no other. True when a mark changed.
    bool click(int row, int col, bool leftAlone);

    // The Click of "Define Mix" / "Create Mix" and of "Decompose Mix".
    void createMixClicked();
    void decomposeMixClicked();

  private:
    void defineMix();
    void decompose();
    // Asks the mix's name until it is not a number; empty when cancelled.
    std::string askMixName();
    std::vector<MixSourceRow> markedFeedRows(const RationSheet& sheet) const;
    AnimalGroupClass& currentGroup() const;
    void endDefining();
    void endDecomposing();
    void clearMarks();
    void setMark(int row, bool on);

    Simulation& sim_;
    Dialogs& dialogs_;
    Tab tab_;
    MixMarkMode mode_ = MixMarkMode::Idle;
    std::vector<bool> marks_; // by grid row
    bool mixRowMarked_ = false;
};

} // namespace zorv
