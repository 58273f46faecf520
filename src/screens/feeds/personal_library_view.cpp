/*
 * Implements the two personal-library commands of the Feeds screen. Each command runs inside Run:
 * Run opens the user-created library entry for writing with the built-in library password and
 * hands it to the command's lambda. It closes the library afterwards and turns a LibraryError or
 * ProgramError into a message and a None follow-up. Inside the lambda, FindFeedRecord moves to the
 * first record with the feed's name and sorts it by its Read Only field. Save then adds or edits
 * the record through WriteFeedRecord, while Remove deletes it after a confirmation. The returned
 * follow-up tells the screen what to do next.
 */
#include "screens/feeds/personal_library_view.h"

#include "core/number_text.h"
#include "core/program_info.h"
#include "platform/feedlib/feed_library.h"
#include "platform/feedlib/library_fields.h"
#include "platform/feedlib/listed_library.h"
#include "platform/feedlib/record_rules.h"
#include "screens/feeds/library_lookup_view.h"
#include "screens/feeds/library_probe_view.h"

#include <memory>

namespace zorv {
namespace {

using feedlib::FeedLibrary;
using feedlib::LibraryCondition;
using feedlib::LibraryError;

enum class RecordFound { None, Replaceable, Protected };

const FeedLibraryEntry& UserLibraryEntry(const Simulation& sim)
{
    // Entry numbers count from 1, so the list must hold at least kUserCreatedLibraryEntry entries
    // and the vector index is one less. A shorter list throws a subscript error, which Run reports
    // as a failure.
    if (sim.NumberOfFeedLibraries() < kUserCreatedLibraryEntry)
        throw ProgramError(ErrorNumber::SubscriptOutOfRange);
    return sim.FeedLibraries[kUserCreatedLibraryEntry - 1];
}

std::unique_ptr<FeedLibrary> OpenUserLibrary(const Simulation& sim)
{
    const FeedLibraryEntry& entry = UserLibraryEntry(sim);
    auto library =
        feedlib::OpenListedLibrary(entry, feedlib::LibraryAccess::ReadWrite, sim.BuiltInLibraryPassword);
    library->openTable();
    return library;
}

// Only a "Read Only" of False lets a record be changed; no value, or one
// that is not a Yes/No, protects it.
bool Protected(const feedlib::FieldValue& readOnly)
{
    // A null value counts as protected. A Yes/No value is returned as it stands, so True protects
    // and False makes the record replaceable. Any other value makes ValueAsYesNo throw, and that
    // also counts as protected.
    if (feedlib::IsNull(readOnly))
        return true;
    try {
        return feedlib::ValueAsYesNo(readOnly);
    } catch (const ProgramError&) {
        return true;
    }
}

// Stops on the first record of the name, in table order.
RecordFound FindFeedRecord(FeedLibrary& library, const std::string& feedName)
{
    if (!GoToFeedName(library, feedName))
        return RecordFound::None;
    // The Read Only value read here, and the later edit() or deleteCurrent(), all act on the
    // record that GoToFeedName stopped on.
    return Protected(library.value(feedlib::kReadOnlyField)) ? RecordFound::Protected : RecordFound::Replaceable;
}

// Writes the feed into the record being added or edited and stores it. Only
// a stored record makes the feed in memory not read-only.
void WriteFeedRecord(FeedLibrary& library, FeedClass& feed)
{
    // The record is written from a copy, so whatever WriteLibraryRecord does to its argument
    // leaves the feed in memory as it was. The feed's only change is ReadOnly.
    FeedClass written = feed;
    library.setRecord(feedlib::WriteLibraryRecord(written));
    library.update();
    // This is set only after update() returns. A throw from setRecord or update leaves the feed
    // read-only as before.
    feed.ReadOnly = false;
}

bool Asked(Dialogs& dialogs, const char* text, const char* title)
{
    // Any answer other than Yes counts as no.
    return dialogs.message({text, title, MessageIcon::Question, MessageButtons::YesNo, 1}) == Answer::Yes;
}

void TellMissingLibrary(const Simulation& sim, Dialogs& dialogs, const char* firstLine)
{
    // The message is built from the default library folder path and the user entry's file name.
    dialogs.inform(CannotFindLibraryText(firstLine, sim.DefaultLibraryFilePath, UserLibraryEntry(sim).FileName),
                   kCannotFindLibraryTitle, MessageIcon::Critical);
}

void TellFailure(Dialogs& dialogs, const ProgramError& error)
{
    dialogs.inform(PersonalLibraryErrorText(error.number(), error.description()), kProgramTitle,
                   MessageIcon::Critical);
}

// Runs a command on the open library; a failure anywhere is told (a missing
// file with its own message) and the library, whose object goes out of
// scope with the failure, is closed.
template <class Command>
PersonalLibraryFollowUp Run(Simulation& sim, Dialogs& dialogs, const char* missingLine, Command&& command)
{
    try {
        std::unique_ptr<FeedLibrary> library = OpenUserLibrary(sim);
        const PersonalLibraryFollowUp followUp = command(*library);
        // Remove's command closes the library itself before its last question, so Run closes it
        // only if it is still open.
        if (library->isOpen())
            library->close();
        return followUp;
    } catch (const LibraryError& error) {
        // LibraryError is caught first because it is also passed on as a ProgramError. A missing
        // file gets its own message; any other condition goes through the general error text.
        if (error.condition() == LibraryCondition::FileNotFound)
            TellMissingLibrary(sim, dialogs, missingLine);
        else
            TellFailure(dialogs, error);
    } catch (const ProgramError& error) {
        TellFailure(dialogs, error);
    }
    // Any failure ends with None, so the screen takes no follow-up step.
    return PersonalLibraryFollowUp::None;
}

} // namespace

std::string PersonalLibraryErrorText(int number, const std::string& description)
{
    // The two lines are joined with \r\n, the line break the other message texts of this screen
    // use as well.
    return "Error Number :  " + PlainIntegerText(number) + "\r\nError Description :  " + description;
}

PersonalLibraryFollowUp SaveFeedToPersonalLibrary(Simulation& sim, Dialogs& dialogs)
{
    // The feed is looked up before the library opens. The lambda writes through this same pointer,
    // so the ReadOnly change reaches the feed held in the collection.
    const FeedPtr feed = sim.FeedsCollection.at(sim.CurrentFeedName);
    return Run(sim, dialogs, kUserLibraryMissingLine, [&](FeedLibrary& library) {
        switch (FindFeedRecord(library, feed->FeedName)) {
        case RecordFound::None:
            if (Asked(dialogs, kCreateNewFeedText, kCreateNewFeedTitle)) {
                // addNew(), like edit() below, has to come before WriteFeedRecord, whose setRecord
                // and update store into the record being added or edited.
                library.addNew();
                WriteFeedRecord(library, *feed);
            }
            return PersonalLibraryFollowUp::None;
        case RecordFound::Replaceable:
            if (!Asked(dialogs, kReplaceFeedText, kReplaceFeedTitle))
                return PersonalLibraryFollowUp::None;
            library.edit();
            WriteFeedRecord(library, *feed);
            // Only a replaced record asks the screen to set up the feeds again; a newly added
            // record returns None.
            return PersonalLibraryFollowUp::SetUpFeeds;
        case RecordFound::Protected:
            dialogs.inform(kFeedCannotBeAlteredText, kFeedAlreadyExistsTitle, MessageIcon::Critical);
            return PersonalLibraryFollowUp::None;
        }
        // Every enumerator returns inside the switch; this return only keeps the lambda from
        // ending without a value.
        return PersonalLibraryFollowUp::None;
    });
}

PersonalLibraryFollowUp RemoveFeedFromPersonalLibrary(Simulation& sim, Dialogs& dialogs)
{
    const std::string feedName = sim.FeedsCollection.at(sim.CurrentFeedName)->FeedName;
    return Run(sim, dialogs, kLibraryMissingLine, [&](FeedLibrary& library) {
        // An empty library gets its own "Feed Not Present" message before any search.
        if (library.recordCount() == 0) {
            dialogs.inform(kFeedNotPresentText, kFeedNotPresentTitle, MessageIcon::Information);
            return PersonalLibraryFollowUp::None;
        }
        switch (FindFeedRecord(library, feedName)) {
        case RecordFound::None:
            dialogs.inform(kRecordNotPresentText, kRecordNotPresentTitle);
            return PersonalLibraryFollowUp::None;
        case RecordFound::Protected:
            dialogs.inform(kCannotDeleteRecordText, kCannotDeleteRecordTitle);
            return PersonalLibraryFollowUp::None;
        case RecordFound::Replaceable:
            break;
        }
        // Anything but OK, including Cancel, leaves the record in place.
        if (dialogs.message({kConfirmDeleteText, kConfirmDeleteTitle, MessageIcon::None, MessageButtons::OKCancel,
                             1}) != Answer::OK)
            return PersonalLibraryFollowUp::None;
        library.deleteCurrent();
        // The library is closed before the Record Removed question, so Run's isOpen check skips
        // its own close.
        library.close();
        return Asked(dialogs, kRecordRemovedText, kRecordRemovedTitle) ? PersonalLibraryFollowUp::RemoveFeed
                                                                      : PersonalLibraryFollowUp::None;
    });
}

} // namespace zorv
