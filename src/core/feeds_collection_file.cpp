#include "core/feeds_collection_file.h"

#include "core/data_file_messages.h"
#include "core/feed_record.h"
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
        in.requireLines(std::int64_t{count} * kFeedRecordLines + 1);
        FeedCollection feeds;
        for (int n = 0; n < count; ++n) {
            FeedPtr feed = ReadFeedRecord(in);
            feeds.add(feed->FeedName, feed);
        }
        if (!IsEitherGeneration(in.readLine(), kFeedsCollectionTrailer))
            return ReadError::wrongLastLine();
        return feeds;
    });
}

void ShowFeedsCollectionReadError(Dialogs& dialogs, const ReadError& error)
{
    if (error.kind == ReadError::Kind::WrongFirstLine)
        dialogs.inform(kNotAFeedsCollectionFileText, kIncorrectFileFormatTitle);
    else if (error.kind == ReadError::Kind::WrongLastLine)
        ShowCorruptedDataFile(dialogs);
}

void InstallFeedsCollection(Simulation& sim, FeedCollection feeds)
{
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        group->QtyFed.clear();
        for (const auto& entry : feeds.entries())
            group->QtyFed.add(entry.key, 0.0f);
    }
    sim.CurrentFeedName = feeds.keyAt(1);
    sim.FeedsCollection = std::move(feeds);
}

bool LoadFeedsCollectionFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs)
{
    try {
        LineReader in = LineReader::open(path, sim.Regional);
        auto read = ReadFeedsCollectionSection(in);
        if (!read) {
            if (read.error().kind == ReadError::Kind::Damaged)
                ShowUnreadableFile(dialogs, path, read.error().description);
            else
                ShowFeedsCollectionReadError(dialogs, read.error());
            return false;
        }
        InstallFeedsCollection(sim, std::move(read.value()));
        return true;
    } catch (const ProgramError& e) {
        ShowUnreadableFile(dialogs, path, e.description());
        return false;
    }
}

SaveResult SaveFeedsCollectionFile(const Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs)
{
    return SaveDataFile(
        path, [&](LineWriter& out) { WriteFeedsCollectionSection(out, sim.FeedsCollection); }, sim.Regional, dialogs,
        SaveRetry::DoNotOffer);
}

} // namespace zorv
