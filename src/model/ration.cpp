#include "model/ration.h"

#include "core/text_case.h"

#include <string>

namespace zorv {

float QuantityFedByName(const QuantityCollection& ration, int position, std::string_view feedName)
{
    if (position >= 1 && position <= ration.size()) {
        // The ration's keys are the feeds' names as written: the plain
        // comparison almost always decides.
        const std::string& key = ration.keyAt(position);
        if (key == feedName || EqualsNoCase(key, feedName))
            return ration.at(position);
    }
    return ration.at(feedName);
}

} // namespace zorv
