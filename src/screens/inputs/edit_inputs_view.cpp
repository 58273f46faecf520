/*
 * Holds the Edit Inputs window's arithmetic and questions, apart from its widgets. The code works
 * out fixed rows and columns from the cell counts, and splits the window's height between the gap
 * and the two grids through ShareHeight.
 */
#include "screens/inputs/edit_inputs_view.h"

#include "core/shared_height.h"

#include <algorithm>

namespace zorv::inputs {
namespace {

// At most 0.05 of the window's height lies between the group grid and
// "Feed Data".
constexpr double kGapShare = 0.05;

MessageRequest OKCancelQuestion(const char* text, const char* title)
{
    return MessageRequest{text, title, MessageIcon::Question, MessageButtons::OKCancel, 1};
}

int Capped(std::int64_t height, int maxHeight)
{
    // Caps the 64-bit row total at maxHeight before narrowing it to int, so a very tall grid
    // cannot overflow.
    return height < maxHeight ? static_cast<int>(height) : maxHeight;
}

} // namespace

MessageRequest FontSizeQuestion()
{
    return OKCancelQuestion(kFontSizeQuestion, kFontSizeTitle);
}

MessageRequest CancelQuestion()
{
    return OKCancelQuestion(kCancelQuestion, kCancelTitle);
}

CellsLayout LayoutOf(const EditedCells& cells)
{
    // A grid with 1 row and 5 columns gets no fixed row, 1 fixed column and no spare room.
    return CellsLayout{cells.rows() > 1 ? 1 : 0, cells.cols() > 1 ? 1 : 0, cells.rows() > 1};
}

GridPlacement PlaceGrids(int windowHeight, int controlsHeight, int mostGap, const GridRows& groups,
                         const GridRows& feeds)
{
    GridPlacement placement;
    // A 600-pixel window gives a gap of 30, cut down to mostGap if that is smaller, say 6.
    placement.GridSpacing = std::min(static_cast<int>(kGapShare * windowHeight), mostGap);
    // Kept at 0 or more even when the controls and gap take more than the window's height.
    placement.MaxGridHeight = std::max(windowHeight - controlsHeight - placement.GridSpacing, 0);
    const int room = placement.MaxGridHeight;
    // With header 20, others 60 and frame 4, least is 44 and the group grid asks for 104, capped
    // at room.
    const int least = 2 * groups.header + groups.frame;
    const SharedHeight heights =
        ShareHeight(room, Capped(2 * groups.header + groups.others + groups.frame, room),
                    Capped(feeds.header + feeds.others + feeds.frame, room), least);
    placement.groupHeight = heights.first;
    placement.feedHeight = heights.second;
    return placement;
}

} // namespace zorv::inputs
