/*
 * Scans the QtyFed ration of every animal group. It can count the groups fed a named feed or tell
 * whether any group is fed anything. It also builds Remove Feed's question from such a count.
 */
#include "screens/feeds/fed_feeds_view.h"

namespace zorv {

int GroupsFedWith(const Simulation& sim, const std::string& feedName)
{
    int groups = 0;
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        // find gives null when the ration lacks the feed. A held quantity of 0 does not count as
        // fed.
        const float* quantity = group->QtyFed.find(feedName);
        if (quantity != nullptr && *quantity > 0.0f)
            ++groups;
    }
    return groups;
}

bool AnyGroupFed(const Simulation& sim)
{
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        for (const float quantity : group->QtyFed) {
            // Stops at the first quantity above 0, whichever group or feed holds it.
            if (quantity > 0.0f)
                return true;
        }
    }
    return false;
}

std::string RemoveFedFeedText(const std::string& feedName, int groups)
{
    return feedName + " is fed to " + std::to_string(groups) +
           " animal group(s). Removing it takes it out of their rations.\r\n\r\nDo you wish to remove it?";
}

} // namespace zorv
