// Two grids one above the other share the height a window or a page has for
// them. The first keeps the height that shows all its rows as long as that
// leaves the second its own rows' height, or at least half the room; the
// second takes the rest, with whatever room is to spare, so nothing is left
// empty below them. Neither grid is made lower than `least`: the first
// leaves the second that much. Any unit will do, as long as all are the
// same.
#pragma once

namespace zorv {

struct SharedHeight {
    int first = 0;
    int second = 0;
};

SharedHeight ShareHeight(int room, int firstNeeds, int secondNeeds, int least);

} // namespace zorv
