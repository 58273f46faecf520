// Where the feed-library browser puts the feeds the user imports: the feeds
// collection (the Feeds screen's Add Feed(s)), or one mix (the Mix Feeds
// screen's Add Feed(s), for the mix shown when the browser opened).
#pragma once

#include <string>

namespace zorv {

struct FeedImportTarget {
    std::string mixName; // empty: the feeds collection

    bool intoMix() const { return !mixName.empty(); }
    static FeedImportTarget FeedsCollection() { return {}; }
    static FeedImportTarget Mix(std::string name) { return {std::move(name)}; }
};

} // namespace zorv
