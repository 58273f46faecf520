/*
 * Splits a given height between two stacked grids: the first gets what it needs, capped so the
 * second keeps its own need or half, both at least least.
 */
#include "core/shared_height.h"

#include <algorithm>

namespace zorv {

SharedHeight ShareHeight(int room, int firstNeeds, int secondNeeds, int least)
{
    SharedHeight heights;
    const int most = std::max(room - least, least); // the second keeps its least height
    heights.first = std::clamp(std::min(firstNeeds, std::max(room / 2, room - secondNeeds)), least, most);
    heights.second = std::max(room - heights.first, least);
    return heights;
}

} // namespace zorv
