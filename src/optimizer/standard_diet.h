// The standard diet: two forages the least-cost engine can start from instead
// of the group's own ration. They stand in the feeds collection and the
// group's ration only for the first model run of a call.
#pragma once

#include "core/animal_group.h"
#include "core/feed.h"

#include <string>

namespace zorv {

inline constexpr const char* kStandardAlfalfaSilage = "Standard Alfalfa Silage";
inline constexpr const char* kStandardOrchardgrassHay = "Standard Orchardgrass Hay";
inline constexpr float kStandardFeedAmount = 10; // kg DM of each in the starting diet

// New records of the two standard feeds, named as above.
FeedPtr StandardAlfalfaSilage();
FeedPtr StandardOrchardgrassHay();

// While it lives, the two standard feeds stand at the end of the feeds
// collection and 10 kg of each after the group's own ration items. They take
// their own names unless a feed of the collection (or an item of the ration)
// already bears one, in any letter case: then " #2", " #3" ... is added, so a
// user's feed of that name is never met. remove(), or the end of the object on
// any way out, takes both out again.
class StandardDietFeeds {
public:
    StandardDietFeeds(FeedCollection& feeds, AnimalGroupClass& group);
    ~StandardDietFeeds();
    StandardDietFeeds(const StandardDietFeeds&) = delete;
    StandardDietFeeds& operator=(const StandardDietFeeds&) = delete;

    void remove();
    const std::string& alfalfaKey() const { return alfalfaKey_; }
    const std::string& hayKey() const { return hayKey_; }

private:
    void add(const FeedPtr& feed, std::string& key);

    FeedCollection& feeds_;
    AnimalGroupClass& group_;
    int ownFeeds_;
    std::string alfalfaKey_;
    std::string hayKey_;
};

} // namespace zorv
