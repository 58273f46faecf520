// The four built-in feed libraries made from the published table: entry 1
// the whole table and the default feed, entry 2 the warm-season and tropical
// forages and the feeds grown with them, entry 3 the by-product, mineral and
// commercial feeds, entry 4 (the user-created library) empty.
#pragma once

#include "core/feed.h"
#include "feedlib-generator/source_table.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorv::feedlibgen {

struct BuiltInLibrary {
    std::string fileName;
    std::vector<FeedClass> feeds; // in table order
};

// The contents of the four libraries, in entry order. Throws
// std::runtime_error when a feed would not qualify: a category the browser
// does not list, a name too long or not unique.
std::vector<BuiltInLibrary> BuiltInLibraryContents(const SourceTable& table);

// Writes a library file with its records protected ("Read Only" True),
// replacing an earlier build's file only once the new one is complete.
void WriteLibraryFile(const std::filesystem::path& file, const std::vector<FeedClass>& feeds,
                      const std::string& password);

} // namespace zorv::feedlibgen
