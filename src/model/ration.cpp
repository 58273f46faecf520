#include "model/ration.h"

#include "core/text_case.h"

namespace zorv {

float QuantityFedByName(const QuantityCollection& ration, int position, std::string_view feedName)
{
    if (position >= 1 && position <= ration.size()) {
        // The ration follows the feeds collection, so the key at the feed's
        // position is nearly always the very same text.
        const std::string& key = ration.keyAt(position);
        if (key == feedName || EqualsNoCase(key, feedName))
            return ration.at(position);
    }
    return ration.at(feedName);
}

} // namespace zorv
