/*
 * Moves header items 1–3 and footer items 1 and 3 between the settings and the box texts.
 */
#include "reports/header_footer_texts.h"

#include "reports/report_setup.h"

namespace zorv {

HeaderFooterTexts ShownHeaderFooterTexts(const Simulation& sim)
{
    return {{sim.HeaderItems[1], sim.HeaderItems[2], sim.HeaderItems[3]}, sim.FooterItems[1], sim.FooterItems[3]};
}

void StoreHeaderFooterTexts(const HeaderFooterTexts& texts, Simulation& sim)
{
    for (std::size_t i = 0; i < 3; ++i)
        sim.HeaderItems[i + 1] = texts.header[i];
    sim.FooterItems[1] = texts.leftFooter;
    // Item 2 is overwritten on every store, and item 0 of either list is never read or written.
    sim.FooterItems[2] = kItemDisclaimer;
    sim.FooterItems[3] = texts.rightFooter;
}

} // namespace zorv
