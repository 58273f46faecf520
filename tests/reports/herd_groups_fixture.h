// Animal groups with hand-set model results for the whole-herd computations
// and the herd sections: every result the computations read is present
// (ME arrays by function, mineral arrays by nutrient) and zero until a test
// sets it.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"
#include "reports/report_groups.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv::testing {

inline AnimalGroupPtr MakeHerdGroup(const std::string& name, const std::string& type, std::int16_t head,
                                    std::int16_t days)
{
    auto g = std::make_shared<AnimalGroupClass>();
    g->Name = name;
    g->AnimalType = type;
    g->NumberInGroup = head;
    g->DaysToFeed = days;
    g->MEDiff_x.reset(0, 6);
    g->MEReq_x.reset(0, 6);
    for (SingleArray* a : {&g->MinExcretion_x, &g->MinUrinary_x, &g->MinExcessUrinary_x, &g->MinFecal_x,
                           &g->MinFeedFecal_x, &g->MinGrowth_x, &g->MinLactation_x, &g->MinPregnancy_x})
        a->reset(0, 17);
    return g;
}

inline FeedPtr MakeHerdFeed(const std::string& name, float dm)
{
    auto f = std::make_shared<FeedClass>();
    f->FeedName = name;
    f->DM = dm;
    return f;
}

// The groups as the herd sections receive them.
inline ReportGroups GroupsOf(const std::vector<AnimalGroupPtr>& groups)
{
    ReportGroups list;
    for (const AnimalGroupPtr& g : groups)
        list.push_back(g.get());
    return list;
}

} // namespace zorv::testing
