// What a report page prints at the left, centre and right of its header and
// footer, as the header and footer boxes hold it: header items 1 to 3 and
// footer items 1 and 3. The centre footer is always the disclaimer.
#pragma once

#include "core/simulation.h"

#include <array>
#include <string>

namespace zorv {

struct HeaderFooterTexts {
    std::array<std::string, 3> header;
    std::string leftFooter;
    std::string rightFooter;
};

// The items of the settings as the boxes show them.
HeaderFooterTexts ShownHeaderFooterTexts(const Simulation& sim);
// Stores the boxes' texts as they stand; footer item 2 becomes the
// disclaimer whatever it held.
void StoreHeaderFooterTexts(const HeaderFooterTexts& texts, Simulation& sim);

} // namespace zorv
