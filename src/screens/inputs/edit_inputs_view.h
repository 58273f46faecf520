// The Edit Inputs window without its widgets: its captions, questions and
// messages, the font sizes of its grids, and how its two grids are laid out
// and placed in the window's height. The grids' texts and edits are the
// GroupGrid's and the FeedGrid's (group_grid_view.h, feed_grid_view.h).
#pragma once

#include "core/dialogs.h"
#include "screens/inputs/edited_cells_view.h"

#include <array>
#include <cstdint>

namespace zorv::inputs {

inline constexpr const char* kWindowName = "frmInputs";
inline constexpr const char* kWindowCaption = "Edit Inputs";
inline constexpr const char* kGroupDataCaption = "Group Data";
inline constexpr const char* kFeedDataCaption = "Feed Data";
inline constexpr const char* kFontSizeCaption = "Re-Set Font Size :";
inline constexpr const char* kReturnCaption = "Return";
inline constexpr const char* kCancelCaption = "&Cancel";

// The font sizes of both grids, in points.
inline constexpr std::array<int, 9> kFontSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20};
inline constexpr int kStandardFontSize = 10;

inline constexpr const char* kFontSizeQuestion =
    "Warning :  The simulation data must be updated before changing the font size.  Continue?";
inline constexpr const char* kFontSizeTitle = "Update Data";
inline constexpr const char* kCancelQuestion = "Exit without saving changes?";
inline constexpr const char* kCancelTitle = "Cancel Changes?";
// The two questions as asked: OK or Cancel, OK first.
MessageRequest FontSizeQuestion();
MessageRequest CancelQuestion();
inline constexpr const char* kMixFeedText =
    "This mix feed cannot be edited on this screen.\r\nMix feeds can only be edited, individually, on the Mix "
    "Feeds screen.";
inline constexpr const char* kMixFeedTitle = "Cannot Edit Mix Feeds Here";
inline constexpr const char* kTooManyFeedsText =
    "Unfortunately, due to memory limitations, only the first 75 feeds can be edited on this screen.";
inline constexpr const char* kTooManyFeedsTitle = "Memory Limitation";

// Who runs the model after Return.
inline constexpr const char* kReturnCallerName = "frmInputs.cmdReturn";

// How a grid shows its cells: the header row and the name column stay put
// once there is a row or a column of data beside them, and the columns are
// fitted to their texts with room to spare once there are rows of data.
struct CellsLayout {
    int fixedRows = 0;
    int fixedCols = 0;
    bool spareRoom = false;
};
CellsLayout LayoutOf(const EditedCells& cells);

// A grid's rows and frame, in pixels, as the window places it: its header
// row, the total of its other rows, and its frame (with the room a scroll
// bar takes, where one is kept free).
struct GridRows {
    int header = 0;
    std::int64_t others = 0;
    int frame = 0;
};

// The heights of the two grids and of the gap between the group grid and
// "Feed Data", worked out again whenever the window changes size, so that
// the grids grow and shrink with the window. In a window `windowHeight`
// pixels high whose other controls (the captions, the size list, the
// buttons and the room around them) take `controlsHeight`:
// - `GridSpacing`, the gap, is 0.05 of the window's height but no more than
//   `mostGap`, so that no empty band opens under the group grid;
// - `MaxGridHeight`, the greatest height either grid may take, is what the
//   other controls and the gap leave of the window's height;
// - the grids share that room (ShareHeight): the group grid as high as its
//   rows with a header row's height to spare, so that no row hides under a
//   scroll bar, the feed grid the rest. Neither is lower than its header
//   and a row.
struct GridPlacement {
    int groupHeight = 0;
    int feedHeight = 0;
    int GridSpacing = 0;
    int MaxGridHeight = 0;
};
GridPlacement PlaceGrids(int windowHeight, int controlsHeight, int mostGap, const GridRows& groups,
                         const GridRows& feeds);

} // namespace zorv::inputs
