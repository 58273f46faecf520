/*
 * Builds the Add Feeds window's import messages by joining the names it is given into fixed
 * sentences; each function only concatenates its arguments and reads no other state.
 */
#include "screens/feeds/feed_library_browser_texts_view.h"

namespace zorv {

std::string FeedAlreadyInCollectionText(const std::string& feedName)
{
    return "'" + feedName + "'  is already in the feeds collection.";
}

std::string FeedAlreadyInMixText(const std::string& mixFeedName, const std::string& mixName)
{
    // Two CRLF pairs leave an empty line between the clash and the advice, and the mix feed's name
    // appears twice.
    return "'" + mixFeedName + "'  is already in " + mixName + ".\r\n\r\nTo circumvent this problem, simply rename '" +
           mixFeedName + "', either in " + mixName + " or within the feed library.";
}

std::string FeedNotInLibraryText(const std::string& feedName)
{
    return "'" + feedName + "'  was not found in this feed library, so it cannot be shown or added.";
}

std::string FeedNotReadableText(const std::string& feedName, const std::string& description)
{
    return "'" + feedName + "'  cannot be added: a value of its library record cannot be read (" + description +
           ").";
}

} // namespace zorv
