// The Ration tab of herd_with_mix.zsim's cows in the main window: the cows'
// ration is 8, 4 and 5 kg DM of the single feeds and 1.8 and 2.7 kg of the
// mix TMR's feeds; Total Intake 21.5 kg/d, shares 37.21 %, 18.60 %, 23.26 %
// and 20.93 %.
#pragma once

#include "groups_screen_fixture.h"
#include "herd_with_mix_feeds.h"

#include <vector>

namespace zorv::testing {

class RationTabFixture : public GroupsScreenTest {
  protected:
    void openRation(bool runOnChange = true)
    {
        startWith();
        sim.RunCompOnChange = runOnChange;
        openGroups(3);
    }
    // The cows' quantities of the five feeds, in the collection's order.
    std::vector<float> cowsRation() const
    {
        return {qty("Cows", kSilage), qty("Cows", kHay), qty("Cows", kCorn), qty("Cows", kSoy),
                qty("Cows", kMiddlings)};
    }
};

} // namespace zorv::testing
