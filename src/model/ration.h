// Reading a group's ration in the model. The ration holds one quantity per
// feed of the feeds collection, in the collection's order, so a quantity is
// found by position; where the model asks for it by the feed's name, the
// item at the feed's own position is tried first.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "model/model_state.h"

#include <string_view>

namespace zorv {

// The feed at `position` (1 to the number of feeds) of the collection.
inline const FeedClass& FeedAt(const FeedCollection& feeds, int position)
{
    return *feeds.at(position);
}

// The ration's quantity for `feedName` (kg DM per head per day), looked up
// first at `position`. A feed without a quantity is error 5.
float QuantityFedByName(const QuantityCollection& ration, int position, std::string_view feedName);

// The ration's quantity at `position`; a position past its end is error 9.
inline float QuantityFedAt(const QuantityCollection& ration, int position)
{
    return ration.at(position);
}

// The ration of one run by feed position, for the stages' loops over the
// feeds. Neither the ration nor the feeds change during a run, so the run
// looks every feed's quantity up once, at its start (IndexRation), and the
// stages read the index; a stage called on its own, outside a run, finds no
// index and looks the quantities up itself, each time.
class RationIndex {
public:
    // Looks up the quantity of feeds 1 to m.NumFeeds by name and at their
    // positions, as the loops would (errors 5 and 9), and keeps them until
    // the index is dropped; brings the feeds' constants up to date.
    static RationIndex Of(ModelState& m, const AnimalGroupClass& group, const FeedCollection& feeds);
    ~RationIndex();
    RationIndex(const RationIndex&) = delete;
    RationIndex& operator=(const RationIndex&) = delete;

private:
    explicit RationIndex(ModelState& m) : m_(m) {}
    ModelState& m_;
};

// Element i: QuantityFedByName for feed i, for i from 1 to m.NumFeeds.
ResultArrayRange<const float> QuantitiesFedByName(ModelState& m, const AnimalGroupClass& group,
                                                  const FeedCollection& feeds);
// Element i: QuantityFedAt position i, for i from 1 to m.NumFeeds.
ResultArrayRange<const float> QuantitiesFedAt(ModelState& m, const AnimalGroupClass& group);

// The constants of feeds 1 to m.NumFeeds: brought up to date at the start of
// a run, or here for a stage called on its own.
const FeedConstantsTable& ConstantsOfFeeds(ModelState& m, const FeedCollection& feeds);

} // namespace zorv
