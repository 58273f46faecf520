#include "screens/feeds/library_import_view.h"

#include "core/data_file_limits.h"
#include "core/feeds_collection_edits.h"
#include "core/line_writer.h"
#include "core/mix.h"
#include "core/program_error.h"
#include "platform/feedlib/library_fields.h"
#include "platform/feedlib/record_rules.h"
#include "screens/feeds/feed_library_browser_texts_view.h"
#include "screens/feeds/library_lookup_view.h"

#include <cstring>
#include <memory>

namespace zorv {
namespace {

void Refuse(Dialogs& dialogs, const std::string& text)
{
    dialogs.inform(text, kFeedAlreadySelectedTitle, MessageIcon::Critical);
}

// A mix feed's name without its " (M)".
std::string WithoutMixSuffix(const std::string& mixFeedName)
{
    const std::size_t suffix = std::strlen(kMixFeedSuffix);
    return mixFeedName.size() >= suffix ? mixFeedName.substr(0, mixFeedName.size() - suffix) : mixFeedName;
}

// A feed of the collection that bears the name, exactly first, then without
// regard to letter case (the key the new feed would need).
FeedPtr PresentFeed(const FeedCollection& feeds, const std::string& name)
{
    for (const FeedPtr& feed : feeds)
        if (feed->FeedName == name)
            return feed;
    const FeedPtr* same = feeds.find(name);
    return same != nullptr ? *same : nullptr;
}

// Into a mix, a library feed is refused when any mix holds it already: each
// mix that does tells so. A name whose " (M)" form another feed bears
// without regard to letter case is refused as well.
bool RefusedForMix(const Simulation& sim, const MixClass& mix, const std::string& name, Dialogs& dialogs)
{
    bool refused = false;
    for (const MixPtr& other : sim.MixesCollection) {
        for (const FeedPtr& feed : other->MixFeeds) {
            if (WithoutMixSuffix(feed->FeedName) == name) {
                Refuse(dialogs, FeedAlreadyInMixText(feed->FeedName, other->MixName));
                refused = true;
                break;
            }
        }
    }
    if (refused)
        return true;
    const std::string mixFeedName = name + kMixFeedSuffix;
    const FeedPtr present = PresentFeed(sim.FeedsCollection, mixFeedName);
    if (present == nullptr && !mix.MixFeeds.contains(mixFeedName))
        return false;
    if (present != nullptr && present->MixFeed)
        Refuse(dialogs, FeedAlreadyInMixText(present->FeedName, present->MixName));
    else
        Refuse(dialogs, FeedAlreadyInCollectionText(present != nullptr ? present->FeedName : mixFeedName));
    return true;
}

// A library made elsewhere may hold a text that no data file can: the feed
// would leave a simulation that cannot be saved.
void RequireStorableTexts(const FeedClass& feed)
{
    for (const feedlib::LibraryField& field : feedlib::LibraryFields()) {
        if (field.kind == feedlib::FieldKind::Text && !FitsDataFileLine(feed.*field.text))
            throw ProgramError(ErrorNumber::TypeMismatch,
                               "its " + std::string(field.name) +
                                   " holds characters that cannot be stored in ZORV data files");
    }
}

// The refusal of a feed with a text longer than a data file's line: its
// name as the collection would hold it (storedName) or one of its texts.
std::optional<MessageRequest> TooLongTextRefusal(const FeedClass& feed, const std::string& storedName)
{
    if (auto refusal = TextTooLongRefusal(storedName, feedlib::kFeedNameField, kAddFeedsWindowCaption))
        return refusal;
    for (const feedlib::LibraryField& field : feedlib::LibraryFields()) {
        if (field.kind != feedlib::FieldKind::Text)
            continue;
        if (auto refusal = TextTooLongRefusal(feed.*field.text, field.name, kAddFeedsWindowCaption))
            return refusal;
    }
    return std::nullopt;
}

// The new feed read from its record; none, after its message, when a value
// cannot be read or kept. storedName is the name it would bear in the
// collection.
FeedPtr ReadFeed(const feedlib::LibraryRecord& record, const std::string& name, const std::string& storedName,
                 Dialogs& dialogs)
{
    auto feed = std::make_shared<FeedClass>();
    try {
        feedlib::ReadLibraryRecord(record, *feed);
        RequireStorableTexts(*feed);
    } catch (const ProgramError& error) {
        dialogs.inform(FeedNotReadableText(name, error.description()), kFeedNotReadableTitle,
                       MessageIcon::Critical);
        return nullptr;
    }
    if (const std::optional<MessageRequest> refusal = TooLongTextRefusal(*feed, storedName)) {
        dialogs.message(*refusal);
        return nullptr;
    }
    return feed;
}

} // namespace

LibraryImportOutcome ImportLibraryFeeds(Simulation& sim, Dialogs& dialogs, const std::string& mixName,
                                        const std::vector<std::string>& names, const LibraryRecordLookup& lookup,
                                        const LibraryFeedAdded& added)
{
    LibraryImportOutcome outcome;
    MixClass* mix = mixName.empty() ? nullptr : sim.MixesCollection.at(mixName).get();
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        const std::optional<feedlib::LibraryRecord> record = lookup(names[i]);
        if (!record) {
            dialogs.inform(FeedNotInLibraryText(names[i]), kFeedNotInLibraryTitle, MessageIcon::Exclamation);
            continue;
        }
        const feedlib::FieldValue* stored = record->find(feedlib::kFeedNameField);
        const std::string name = stored != nullptr ? FeedNameOf(*stored).value_or(names[i]) : names[i];

        if (mix == nullptr) {
            if (const FeedPtr present = PresentFeed(sim.FeedsCollection, name)) {
                Refuse(dialogs, FeedAlreadyInCollectionText(present->FeedName));
                if (last) {
                    outcome.endedEarly = true;
                    return outcome;
                }
                continue;
            }
        } else if (RefusedForMix(sim, *mix, name, dialogs)) {
            continue;
        }

        FeedPtr feed = ReadFeed(*record, name, mix == nullptr ? name : name + kMixFeedSuffix, dialogs);
        if (feed == nullptr)
            continue;
        if (mix == nullptr) {
            feed->FeedName = name;
            AddPlainFeed(sim, feed);
            sim.CurrentFeedName = name;
        } else {
            feed->FeedName = name + kMixFeedSuffix;
            feed->MixFeed = true;
            feed->MixName = mix->MixName;
            feed->MixPercent = 0;
            feed->MixAFPercent = 0;
            AddMixFeed(sim, *mix, feed);
        }
        outcome.imported.push_back(feed->FeedName);
        if (added)
            added(feed->FeedName);
    }
    return outcome;
}

} // namespace zorv
