/*
 * Writes the feeds collection as a header, a count, one record per feed and a trailer, and reads
 * it back the same way into a new collection. The loader reads the whole section first and only
 * then, if mayInstall agrees, installs it. Installing merges the loaded feeds with the feeds the
 * mixes hold and resets every group's ration to 0 for each feed. Read failures come back as
 * ReadError values, which ShowFeedsCollectionReadError turns into messages.
 */
#include "core/feeds_collection_file.h"

#include "core/data_file_messages.h"
#include "core/feed_record.h"
#include "core/mix_edits.h"
#include "core/section_marks.h"

namespace zorv {

void WriteFeedsCollectionSection(LineWriter& out, const FeedCollection& feeds)
{
    out.text(kFeedsCollectionHeader);
    out.integerText(feeds.size());
    for (const FeedPtr& feed : feeds)
        WriteFeedRecord(out, *feed);
    out.text(kFeedsCollectionTrailer);
}

ReadResult<FeedCollection> ReadFeedsCollectionSection(LineReader& in)
{
    return ReadGuarded<FeedCollection>([&]() -> ReadResult<FeedCollection> {
        if (!IsEitherGeneration(in.readLine(), kFeedsCollectionHeader))
            return ReadError::wrongFirstLine();
        const std::int16_t count = in.readInteger();
        // The collection never stands empty, so a section without feeds is
        // as damaged as one that ends before its count is reached.
        if (count < 1)
            throw ProgramError(ErrorNumber::InputPastEndOfFile, "The file holds no feeds");
        // Before any record is read, this checks that enough lines remain for every record plus
        // the trailer: three feeds need 3 × 94 + 1 = 283 lines.
        in.requireLines(std::int64_t{count} * kFeedRecordLines + 1);
        FeedCollection feeds;
        for (int n = 0; n < count; ++n) {
            FeedPtr feed = ReadFeedRecord(in);
            // Names are compared case-blind, so a second feed with the same name makes add throw a
            // ProgramError inside the guarded read.
            feeds.add(feed->FeedName, feed);
        }
        if (!IsEitherGeneration(in.readLine(), kFeedsCollectionTrailer))
            return ReadError::wrongLastLine();
        return feeds;
    });
}

bool ShowFeedsCollectionReadError(Dialogs& dialogs, const ReadError& error)
{
    if (error.kind == ReadError::Kind::WrongFirstLine)
        dialogs.inform(kNotAFeedsCollectionFileText, kIncorrectFileFormatTitle);
    else if (error.kind == ReadError::Kind::WrongLastLine)
        ShowCorruptedDataFile(dialogs);
    // Answers false only for Damaged; every other kind answers true.
    return error.kind != ReadError::Kind::Damaged;
}

namespace {

// The loaded feeds, then the feeds of the simulation's mixes: a mix feed of
// the file with the name of one of them gives way to the mix's own record.
FeedCollection WithTheMixesFeeds(const MixCollection& mixes, FeedCollection loaded)
{
    FeedCollection feeds;
    // A loaded entry whose name a mix holds is dropped here, and the mix's own record is added by
    // the second loop. A name already added from an earlier mix is skipped.
    for (const auto& entry : loaded.entries())
        if (!HeldByAMix(mixes, entry.key))
            feeds.add(entry.key, entry.value);
    for (const MixPtr& mix : mixes)
        for (const auto& entry : mix->MixFeeds.entries())
            if (!feeds.contains(entry.key))
                feeds.add(entry.key, entry.value);
    return feeds;
}

} // namespace

void InstallFeedsCollection(Simulation& sim, FeedCollection loaded)
{
    FeedCollection feeds = WithTheMixesFeeds(sim.MixesCollection, std::move(loaded));
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        group->QtyFed.clear();
        for (const auto& entry : feeds.entries())
            group->QtyFed.add(entry.key, 0.0f);
    }
    // The name is taken from the local collection before it is moved into the simulation; keyAt(1)
    // throws SubscriptOutOfRange if that collection is empty.
    sim.CurrentFeedName = feeds.keyAt(1);
    sim.FeedsCollection = std::move(feeds);
}

bool LoadFeedsCollectionFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                             const std::function<bool()>& mayInstall)
{
    return LoadFileOnItsOwn(
        path, sim.Regional, dialogs, [](LineReader& in) { return ReadFeedsCollectionSection(in); },
        [&](const ReadError& error) { return ShowFeedsCollectionReadError(dialogs, error); },
        [&](FeedCollection feeds) {
            // This is asked only after the whole file has been read, so declining leaves the
            // simulation unchanged.
            if (!mayInstall())
                return false;
            InstallFeedsCollection(sim, std::move(feeds));
            return true;
        });
}

SaveResult SaveFeedsCollectionFile(const Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                                   SaveFailureNotice notice)
{
    return SaveDataFile(
        path, [&](LineWriter& out) { WriteFeedsCollectionSection(out, sim.FeedsCollection); }, sim.Regional,
        dialogs, SaveRetry::DoNotOffer, notice);
}

} // namespace zorv
