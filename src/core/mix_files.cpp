/*
 * Writes and reads mixes in the two layouts the header sets out, both built on WriteMixBody and
 * ReadMixAfterName, and adds a loaded mix to the simulation. Reading runs inside ReadGuarded, and
 * a wrong first or last line comes back as a ReadError rather than a mix. LoadMixFile chains
 * LoadFileOnItsOwn, ReadFeedsMixFile, the error messages and AddLoadedMix, which makes all its
 * checks before it changes anything.
 */
#include "core/mix_files.h"

#include "core/data_file_messages.h"
#include "core/feed_record.h"
#include "core/section_marks.h"
#include "core/text_case.h"

namespace zorv {
namespace {

// The three mix lines and the mix-feed records.
void WriteMixBody(LineWriter& out, const MixClass& mix)
{
    // The count is taken from MixFeeds.size(), not from NumMixFds.
    out.printedInteger(mix.MixFeeds.size());
    out.printedSingle(mix.MixTotal);
    for (const FeedPtr& feed : mix.MixFeeds)
        WriteFeedRecord(out, *feed, kMixFeedRecordLines);
}

MixPtr ReadMixAfterName(LineReader& in, std::string name)
{
    auto mix = std::make_shared<MixClass>();
    mix->MixName = std::move(name);
    const std::int64_t count = in.readWholeNumberDown();
    mix->MixTotal = in.readSingle();
    // Checked only after MixTotal is read, so both lines are consumed first; the upper bound keeps
    // the count within the int16 of NumMixFds.
    if (count < 0 || count > INT16_MAX)
        throw ProgramError(ErrorNumber::Overflow);
    // Before any record is read, the file must have enough lines left: count records of 87 lines
    // and one more, e.g. 175 lines for two feeds.
    in.requireLines(count * kMixFeedRecordLines + 1);
    for (std::int64_t n = 0; n < count; ++n) {
        FeedPtr feed = ReadFeedRecord(in, kMixFeedRecordLines);
        mix->MixFeeds.add(feed->FeedName, feed);
    }
    mix->NumMixFds = static_cast<std::int16_t>(count);
    return mix;
}

std::string MixNameExistsText(const std::string& mixName)
{
    return "A mix with this name already exists in the simulation.\r\nIf you still wish to load this mix, please "
           "rename '" +
           mixName + "' and try again.";
}

std::string FeedInMixText(const std::string& feedName, const std::string& mixName)
{
    return "The feed :  '" + feedName + "' in this mix already exists in the '" + mixName + "' mix " +
           "in this simulation.\r\nIf you wish you load this mix, you will first need to " + "remove this feed from '" +
           mixName + "', then try again.";
}

std::string FeedInCollectionText(const std::string& feedName)
{
    return "The feed :  '" + feedName + "' in this mix already exists in the feeds collection of this " +
           "simulation.\r\nIf you wish to load this mix, you will first need to rename or remove that feed, " +
           "then try again.";
}

} // namespace

void WriteMixesCollectionSection(LineWriter& out, const MixCollection& mixes)
{
    out.text(kMixesCollectionHeader);
    out.printedInteger(mixes.size());
    for (const MixPtr& mix : mixes) {
        const LineWriter::Item item(out, mix->MixName);
        out.text(mix->MixName);
        WriteMixBody(out, *mix);
    }
    out.text(kMixesCollectionTrailer);
}

ReadResult<MixCollection> ReadMixesCollectionSection(LineReader& in)
{
    return ReadGuarded<MixCollection>([&]() -> ReadResult<MixCollection> {
        if (!IsEitherGeneration(in.readLine(), kMixesCollectionHeader))
            return ReadError::wrongFirstLine();
        // A negative count on the int16 line cannot be a number of mixes and is raised as a
        // program error.
        const std::int16_t count = in.readInteger();
        if (count < 0)
            throw ProgramError(ErrorNumber::InvalidProcedureCall, "The file counts fewer than no mixes");
        // Each mix takes at least its three lines.
        in.requireLines(std::int64_t{count} * 3 + 1);
        MixCollection mixes;
        for (int n = 0; n < count; ++n) {
            // The name line is read here and handed over, so each mix's lines come name first.
            MixPtr mix = ReadMixAfterName(in, in.readLine());
            mixes.add(mix->MixName, mix);
        }
        if (!IsEitherGeneration(in.readLine(), kMixesCollectionTrailer))
            return ReadError::wrongLastLine();
        return mixes;
    });
}

void WriteFeedsMixFile(LineWriter& out, const MixClass& mix)
{
    out.text(kFeedsMixHeader);
    const LineWriter::Item item(out, mix.MixName);
    out.text(mix.MixName);
    WriteMixBody(out, mix);
    out.text(kFeedsMixTrailer);
}

ReadResult<MixPtr> ReadFeedsMixFile(LineReader& in)
{
    return ReadGuarded<MixPtr>([&]() -> ReadResult<MixPtr> {
        const std::string header = in.readLine();
        if (!IsEitherGeneration(header, kFeedsMixHeader))
            return ReadError::wrongFirstLine();
        // A header that passed IsEitherGeneration but is not the current one is the older one,
        // which allows the older trailer as well as the current one.
        const bool older = header != kFeedsMixHeader;
        MixPtr mix = ReadMixAfterName(in, in.readLine());
        const std::string trailer = in.readLine();
        if (trailer != kFeedsMixTrailer && !(older && trailer == OlderGenerationLine(kFeedsMixTrailer)))
            return ReadError::wrongLastLine();
        return mix;
    });
}

bool ShowMixReadError(Dialogs& dialogs, const ReadError& error)
{
    // Only a wrong last line gets the corrupted-file message here; false tells the caller that
    // nothing was shown.
    if (error.kind != ReadError::Kind::WrongLastLine)
        return false;
    ShowCorruptedDataFile(dialogs);
    return true;
}

bool AddLoadedMix(Simulation& sim, MixPtr mix, Dialogs& dialogs)
{
    // The checks run in order: the mix name, then each feed against every mix, then against the
    // feeds collection. The first clash stops with its message before anything is added.
    if (sim.MixesCollection.contains(mix->MixName)) {
        dialogs.inform(MixNameExistsText(mix->MixName), kMixNameExistsTitle, MessageIcon::Information);
        return false;
    }
    for (const FeedPtr& feed : mix->MixFeeds) {
        for (const MixPtr& existing : sim.MixesCollection) {
            if (existing->MixFeeds.contains(feed->FeedName)) {
                dialogs.inform(FeedInMixText(feed->FeedName, existing->MixName), kMixFeedInSimulationTitle,
                               MessageIcon::Information);
                return false;
            }
        }
        if (sim.FeedsCollection.contains(feed->FeedName)) {
            dialogs.inform(FeedInCollectionText(feed->FeedName), kMixFeedInSimulationTitle, MessageIcon::Information);
            return false;
        }
    }
    sim.MixesCollection.add(mix->MixName, mix);
    // The collection gets the very records the mix holds, and every group gets a 0 quantity for
    // each, so the three places agree from the start.
    for (const auto& entry : mix->MixFeeds.entries()) {
        sim.FeedsCollection.add(entry.key, entry.value);
        for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
            group->QtyFed.add(entry.key, 0.0f);
    }
    return true;
}

bool LoadMixFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs)
{
    // A file loaded on its own also says when it is not a feeds-mix file.
    auto showError = [&](const ReadError& error) {
        // True means a message was shown: a wrong first line gets Load Mix Aborted, and the other
        // kinds go to ShowMixReadError.
        if (error.kind != ReadError::Kind::WrongFirstLine)
            return ShowMixReadError(dialogs, error);
        dialogs.inform(kLoadMixAbortedText, kLoadMixAbortedTitle, MessageIcon::Information);
        return true;
    };
    return LoadFileOnItsOwn(
        path, sim.Regional, dialogs, [](LineReader& in) { return ReadFeedsMixFile(in); }, showError,
        [&](MixPtr mix) { return AddLoadedMix(sim, std::move(mix), dialogs); });
}

SaveResult SaveMixFile(const Simulation& sim, const std::string& mixName, const std::filesystem::path& path,
                       Dialogs& dialogs, SaveFailureNotice notice)
{
    // The mix is looked up inside the writer callback; no retry is offered on failure.
    return SaveDataFile(
        path, [&](LineWriter& out) { WriteFeedsMixFile(out, *sim.MixesCollection.at(mixName)); },
        sim.Regional, dialogs, SaveRetry::DoNotOffer, notice);
}

} // namespace zorv
