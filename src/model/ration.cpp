#include "model/ration.h"

#include "core/text_case.h"

namespace zorv {

float QuantityFedByName(const QuantityCollection& ration, int position, std::string_view feedName)
{
    if (position >= 1 && position <= ration.size() && EqualsNoCase(ration.keyAt(position), feedName))
        return ration.at(position);
    return ration.at(feedName);
}

} // namespace zorv
