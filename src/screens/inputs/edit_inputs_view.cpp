#include "screens/inputs/edit_inputs_view.h"

namespace zorv::inputs {
namespace {

// The grids take at most 0.3 of the window's height, and 0.05 of it lies
// between the group grid and "Feed Data".
constexpr double kMaxGridShare = 0.3;
constexpr double kGapShare = 0.05;

MessageRequest OKCancelQuestion(const char* text, const char* title)
{
    return MessageRequest{text, title, MessageIcon::Question, MessageButtons::OKCancel, 1};
}

int Capped(std::int64_t height, int maxHeight)
{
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
    return CellsLayout{cells.rows() > 1 ? 1 : 0, cells.cols() > 1 ? 1 : 0, cells.rows() > 1};
}

GridPlacement PlaceGrids(int windowHeight, const GridRows& groups, const GridRows& feeds)
{
    const int maxHeight = static_cast<int>(kMaxGridShare * windowHeight);
    GridPlacement placement;
    placement.groupHeight = Capped(2 * groups.header + groups.others + groups.frame, maxHeight);
    placement.feedHeight = Capped(feeds.header + feeds.others + feeds.frame, maxHeight);
    placement.gap = static_cast<int>(kGapShare * windowHeight);
    return placement;
}

} // namespace zorv::inputs
