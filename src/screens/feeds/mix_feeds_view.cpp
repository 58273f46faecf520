/*
 * MixFeedsView runs the Mix Feeds screen's logic against the simulation. sheet_ holds the editable
 * quantities of the mix named by sheetMix_, while sim_.CurrentMixName names the mix the user is
 * on. Commands that leave or change a mix first check MixOK and store the sheet with
 * RetrieveMixQtys. They then redraw through showMixes, showMixDirectly or SetUpMixFeedsList, which
 * rebuild sheet_ from the stored mix and call host_. The mixes collection is indexed from 1 (at(1)
 * is the first mix), and indexOf yields 0 for a name it does not hold.
 */
#include "screens/feeds/mix_feeds_view.h"

#include "core/data_file_names.h"
#include "core/entry_messages.h"
#include "core/mix_files.h"
#include "core/paths.h"
#include "core/program_error.h"
#include "core/text_case.h"
#include "core/unique_names.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/mix_feeds_texts_view.h"
#include "screens/feeds/mix_names_view.h"

#include <algorithm>

namespace zorv {
namespace {

// SaveMix shows this message when a file's name would give the mix shown the name of another mix.
std::string MixNameTakenByFileText(const std::string& name)
{
    return "The file name makes this mix '" + name + "', the name of another mix of this simulation." +
           "\r\nPlease choose another file name, or rename that mix first.";
}

} // namespace

MixFeedsView::MixFeedsView(Simulation& sim, Dialogs& dialogs, MixFeedsHost& host)
    : sim_(sim), dialogs_(dialogs), host_(host)
{
}

std::optional<MixAverageTexts> MixFeedsView::averageValues() const
{
    // An empty sheetMix_ means no mix is shown. A name no longer in the collection gives no
    // averages either.
    const MixPtr* mix = sheetMix_.empty() ? nullptr : sim_.MixesCollection.find(sheetMix_);
    if (mix == nullptr || (*mix)->MixFeeds.empty())
        return std::nullopt;
    return MixAverageValueTexts(**mix, sim_.numberStyle());
}

// --- Showing the mixes -----------------------------------------------------

void MixFeedsView::MixesSetUp()
{
    // at(1) is the first mix under 1-based indexing. An empty collection shows no mix.
    Trapped(kMixFeedsModule, "MixesSetUp", [&] {
        showMixes(sim_.MixesCollection.empty() ? std::string() : sim_.MixesCollection.at(1)->MixName);
    });
}

// Refills the combo in the order of the mixes collection and shows the mix
// named (none when the name is empty).
void MixFeedsView::showMixes(const std::string& mixName)
{
    std::vector<std::string> names;
    for (const MixPtr& mix : sim_.MixesCollection)
        names.push_back(mix->MixName);
    // The combo is refilled before a name is selected, so selectMixName's index refers to the new
    // list.
    host_.listMixNames(names);
    if (mixName.empty()) {
        // With no name, the current mix is cleared and the sheet reset, so later commands find
        // nothing to act on.
        sim_.CurrentMixName.clear();
        SetUpMixFeedsList({}, 0);
        return;
    }
    showMixDirectly(mixName);
}

void MixFeedsView::showMixName(const std::string& mixName)
{
    // indexOf counts from 1 and the combo from 0. For example, the third mix gives indexOf 3, and
    // index 2 is selected.
    host_.selectMixName(sim_.MixesCollection.indexOf(mixName) - 1);
}

void MixFeedsView::showMixDirectly(const std::string& mixName)
{
    // CurrentMixName is set first because the commands read it, not the combo, to learn the mix
    // shown.
    sim_.CurrentMixName = mixName;
    showMixName(mixName);
    SetUpMixFeedsList(mixName, 0);
}

void MixFeedsView::SetUpMixFeedsList(const std::string& mixName, int position)
{
    const MixPtr* mix = mixName.empty() ? nullptr : sim_.MixesCollection.find(mixName);
    MixFeedsListing listing;
    // An empty name or a missing mix resets sheet_ and sheetMix_. MixOK and RetrieveMixQtys then
    // do nothing, and the listing keeps selectedRow -1.
    if (mix == nullptr) {
        sheet_ = MixQuantitiesSheet();
        sheetMix_.clear();
        host_.showMix(listing);
        return;
    }
    for (const FeedPtr& feed : (*mix)->MixFeeds)
        listing.feedNames.push_back(feed->FeedName);
    if (!listing.feedNames.empty())
        listing.selectedRow = std::clamp(position, 0, static_cast<int>(listing.feedNames.size()) - 1);
    // Rebuilt from the stored mix: edits still only in sheet_ would be lost unless RetrieveMixQtys
    // ran first.
    sheet_ = MixQuantitiesSheet::Fill(**mix, MixQtyDisplayOf(sim_));
    sheetMix_ = (*mix)->MixName;
    // Called after sheet_ and sheetMix_ are set, so the host's reads of sheet() and
    // averageValues() see the new mix.
    host_.showMix(listing);
}

// The user leaves the mix shown for another: only from a valid mix, whose
// quantities are stored first.
bool MixFeedsView::ChooseMix(const std::string& mixName)
{
    // Copied, because showMixDirectly overwrites CurrentMixName.
    const std::string current = sim_.CurrentMixName;
    if (current.empty()) {
        showMixDirectly(mixName);
        return true;
    }
    if (mixName == current)
        return true;
    // A mix being left must be valid. Otherwise the combo and the list are put back on it and the
    // caller learns the choice was refused.
    if (!MixOK(current)) {
        tellImproperlyDefined(kMixImproperlyDefinedText);
        showMixName(current);
        SetUpMixFeedsList(current, 0);
        return false;
    }
    // Stored before switching, since showMixDirectly rebuilds sheet_ from the next mix.
    RetrieveMixQtys(current);
    showMixDirectly(mixName);
    return true;
}

// --- The quantities --------------------------------------------------------

bool MixFeedsView::AcceptAmount(std::string_view typed)
{
    // validateEdit gives the refusal text, or nothing for an acceptable amount.
    const auto refusal = sheet_.validateEdit(typed);
    if (!refusal)
        return true;
    dialogs_.inform(*refusal, kEntryErrorTitle, MessageIcon::Critical);
    return false;
}

void MixFeedsView::AmountEntered(int row, int col, std::string text)
{
    if (!sheet_.mayEdit(row, col))
        return;
    // The sheet works out the other cells and totals first. The grid is drawn, the mix stored, and
    // only then are the averages redrawn, because averageValues reads the stored mix.
    sheet_.setText(row, col, std::move(text));
    sheet_.afterEdit(row, col);
    host_.showQuantities();
    RetrieveMixQtys(sheetMix_);
    host_.showAverages();
}

void MixFeedsView::writeTypedAmount(Simulation& sim, int row, int col, const std::string& typed) const
{
    // Makes the same checks as AcceptAmount and mayEdit, but refuses silently.
    if (!sheet_.shown() || !sheet_.mayEdit(row, col) || sheet_.validateEdit(typed))
        return;
    MixPtr* mix = sim.MixesCollection.find(sheetMix_);
    if (mix == nullptr)
        return;
    // Works on a copy, so sheet_ and the simulation shown stay as they are while sim receives what
    // the edit would store.
    MixQuantitiesSheet sheet = sheet_;
    sheet.setText(row, col, typed);
    sheet.afterEdit(row, col);
    StoreMixQuantities(sim, **mix, sheet.quantities());
}

void MixFeedsView::RetrieveMixQtys(const std::string& mixName)
{
    // Only the mix the sheet shows is stored, with names compared case-insensitively.
    if (!sheet_.shown() || !EqualsNoCase(mixName, sheetMix_))
        return;
    MixPtr* mix = sim_.MixesCollection.find(mixName);
    if (mix == nullptr)
        return;
    // When matchesMix holds, only CompleteMixRations runs. Otherwise the sheet's quantities are
    // stored and the sheet is told so through stored().
    if (sheet_.matchesMix()) {
        CompleteMixRations(sim_, **mix);
        return;
    }
    StoreMixQuantities(sim_, **mix, sheet_.quantities());
    sheet_.stored();
}

bool MixFeedsView::MixOK(const std::string& mixName) const
{
    // A mix not on the sheet never counts as valid, whatever its stored data.
    return sheet_.shown() && EqualsNoCase(mixName, sheetMix_) && sheet_.sharesMakeWholeMix();
}

void MixFeedsView::StoreBeforeExit()
{
    const std::string current = sim_.CurrentMixName;
    if (current.empty())
        return; // no mix to store or to delete
    // An invalid mix goes to DeleteMix, which still asks before deleting.
    if (MixOK(current))
        RetrieveMixQtys(current);
    else
        DeleteMix();
}

// --- The mix commands ------------------------------------------------------

void MixFeedsView::tellImproperlyDefined(const char* text)
{
    // Shared by ChooseMix, CreateMix, LoadMix and ReturnToFeeds, each passing its own text.
    dialogs_.inform(text, kMixImproperlyDefinedTitle, MessageIcon::Information);
}

void MixFeedsView::tellDefaultFeedAdded(FeedsLeft left)
{
    // Silent unless the removal reported that a default feed was added.
    if (left == FeedsLeft::DefaultFeedAdded)
        dialogs_.inform(kDefaultFeedCreatedText, kDefaultFeedCreatedTitle, MessageIcon::Information);
}

// Asks until the name may stand: a numeric name or one the data files cannot
// hold is told and asked again; nothing, or only blanks, ends the command.
std::optional<std::string> MixFeedsView::askMixName(const char* prompt, const char* title, const char* defaultAnswer,
                                                    const char* numericText)
{
    for (;;) {
        // Each round offers the same default answer again after a refusal was shown.
        const std::optional<std::string> typed = dialogs_.input({prompt, title, defaultAnswer});
        if (!typed || IsBlankMixName(*typed))
            return std::nullopt;
        const auto refusal = MixNameRefusal(*typed, numericText, sim_.Regional);
        if (!refusal)
            return typed;
        dialogs_.message(*refusal);
    }
}

void MixFeedsView::CreateMix()
{
    // The current mix is stored and then checked: a new mix is created only when the one left
    // behind is valid.
    if (!sim_.CurrentMixName.empty()) {
        RetrieveMixQtys(sim_.CurrentMixName);
        if (!MixOK(sim_.CurrentMixName)) {
            tellImproperlyDefined(kMixImproperlyDefinedText);
            return;
        }
    }
    const auto answer = askMixName(kCreateMixPrompt, kCreateMixTitle, kDefaultMixName, kCreateMixNumericText);
    if (!answer)
        return;
    const std::string name = CreateUniqueMixName(sim_.MixesCollection, *answer, *answer);
    // The mix is added to the simulation, its name appended to the combo and shown, and only then
    // is the browser opened on it.
    AddNewMix(sim_, name);
    host_.addMixName(name);
    showMixDirectly(name);
    AddFeeds(); // the feed-library browser opens for the new mix
}

void MixFeedsView::RenameMix()
{
    const std::string current = sim_.CurrentMixName;
    if (current.empty())
        return;
    // Rename offers no default answer.
    const auto answer = askMixName(kRenameMixPrompt, kRenameMixTitle, "", kRenameMixNumericText);
    if (!answer)
        return;
    // The mix's own name is taken as well: it becomes "... #2".
    const std::string name = CreateUniqueMixName(sim_.MixesCollection, *answer, *answer);
    // The sheet is not stored before the rename.
    ChangeMixName(sim_, current, name);
    showMixes(name); // the renamed mix now stands last
}

void MixFeedsView::DeleteMix()
{
    const Answer answer =
        dialogs_.message({kDeleteMixText, kConfirmDeleteTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
    if (answer != Answer::OK)
        return;
    // Nothing to delete: only the list and the sheet are cleared.
    if (sim_.MixesCollection.empty() || sim_.CurrentMixName.empty()) {
        SetUpMixFeedsList({}, 0);
        return;
    }
    // Qualified so that it calls the free function rather than this member, which would hide it.
    const FeedsLeft left = zorv::DeleteMix(sim_, sim_.CurrentMixName);
    // Shows the first remaining mix, or none.
    MixesSetUp();
    tellDefaultFeedAdded(left);
}

// The two mix dialogs open in the folder used last, at first in the feed
// mixes folder.
FileRequest MixFeedsView::mixDialog(const char* title, std::vector<FileFilter> filters) const
{
    FileRequest request;
    request.title = title;
    request.filters = std::move(filters);
    // The first dialog starts in the feed mixes folder. After a load or save from another folder,
    // both dialogs start there.
    request.initialFolder = dialogFolder_.empty() ? FeedMixesFolder(sim_.DocumentsFolder) : dialogFolder_;
    return request;
}

void MixFeedsView::LoadMix()
{
    // No current mix passes. Only an invalid current mix blocks the load.
    if (!sim_.CurrentMixName.empty() && !MixOK(sim_.CurrentMixName)) {
        tellImproperlyDefined(kMixImproperlyDefinedText);
        return;
    }
    FileRequest request = mixDialog(kLoadMixTitle, OpenFilters(DataFileKind::FeedsMix));
    request.fileMustExist = true;
    const auto path = dialogs_.openFile(request);
    if (!path)
        return;
    // Remembered even when the file is then refused.
    dialogFolder_ = GetFolderFromPath(*path);
    // A refusal has said why: nothing more is said.
    if (!LoadMixFile(sim_, *path, dialogs_))
        return;
    // at(size()) is the collection's last mix under 1-based indexing.
    showMixes(sim_.MixesCollection.at(sim_.MixesCollection.size())->MixName);
}

// The name a mix file gives the mix shown must be a good mix name that no
// other mix bears; a refusal is told.
bool MixFeedsView::refuseRenameByFile(const std::string& name, const std::string& current)
{
    // A blank name from a file is refused with the rename text, since MixNameRefusal alone does
    // not catch blanks.
    const auto refusal = IsBlankMixName(name) ? std::optional<MessageRequest>(MessageRequest{
                                                    kRenameMixNumericText, kInvalidMixNameTitle,
                                                    MessageIcon::Information, MessageButtons::OK, 1})
                                              : MixNameRefusal(name, kRenameMixNumericText, sim_.Regional);
    if (refusal) {
        dialogs_.message(*refusal);
        return true;
    }
    const int taken = sim_.MixesCollection.indexOf(name);
    // 0 means no mix bears the name. A match at the current mix's own index is not a clash.
    if (taken != 0 && taken != sim_.MixesCollection.indexOf(current)) {
        dialogs_.inform(MixNameTakenByFileText(name), kMixNameTakenByFileTitle, MessageIcon::Information);
        return true;
    }
    return false;
}

void MixFeedsView::SaveMix()
{
    const std::string current = sim_.CurrentMixName;
    if (current.empty() || !MixOK(current)) {
        dialogs_.inform(kInvalidMixSaveText, kInvalidMixSaveTitle, MessageIcon::Information);
        return;
    }
    // mix->MixName is read again at the save, after any rename below.
    const MixPtr mix = sim_.MixesCollection.at(current);
    FileRequest request = mixDialog(kSaveMixTitle, SaveFilters(DataFileKind::FeedsMix));
    request.fileName = mix->MixName;
    // Drops the first character of kFeedsMixExtension.
    request.defaultExtension = std::string(kFeedsMixExtension).substr(1);
    request.overwritePrompt = true;
    const auto path = dialogs_.saveFile(request);
    if (!path)
        return;
    dialogFolder_ = GetFolderFromPath(*path);

    // The file names the mix: another name renames it first.
    const std::string name = MixNameOfFile(*path);
    if (name != mix->MixName) {
        if (refuseRenameByFile(name, current))
            return;
        // Stored before the rename, because showMixes rebuilds the sheet from the stored mix.
        RetrieveMixQtys(current);
        ChangeMixName(sim_, current, name);
        showMixes(name);
    }
    // With LeftToCaller this method says what failed. A result that is neither written nor Failed
    // is passed over in silence.
    const SaveResult result = SaveMixFile(sim_, mix->MixName, *path, dialogs_, SaveFailureNotice::LeftToCaller);
    if (result.written())
        dialogs_.inform(kDataFileSavedText, kDataFileSavedTitle, MessageIcon::Information);
    else if (result.status == SaveStatus::Failed)
        dialogs_.inform(SaveFailureText(result, kCannotSaveMixLine), kErrorSavingTitle, MessageIcon::Critical);
}

void MixFeedsView::AddFeeds()
{
    const std::string current = sim_.CurrentMixName;
    if (current.empty())
        return;
    // Stored before the browser opens. The list is redrawn afterwards from CurrentMixName, at the
    // first row.
    RetrieveMixQtys(current);
    if (!ProbeMainFeedLibrary(sim_, dialogs_))
        return;
    host_.browseFeedLibrary(current);
    SetUpMixFeedsList(sim_.CurrentMixName, 0);
}

void MixFeedsView::RemoveFeed(const std::string& selectedFeed)
{
    const Answer answer = dialogs_.message(
        {kRemoveMixFeedQuestion, kConfirmDeleteTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
    if (answer != Answer::OK)
        return;
    const std::string current = sim_.CurrentMixName;
    if (current.empty() || selectedFeed.empty())
        return;
    // The sheet is stored, the feed removed and the sheet rebuilt from the stored mix before the
    // shares are reworked.
    RetrieveMixQtys(current);
    const FeedsLeft left = RemoveMixFeed(sim_, current, selectedFeed);
    SetUpMixFeedsList(current, 0);
    // The other feeds keep their amounts; their dry-matter shares are worked
    // out again and stored at once, so the mix agrees with the grid.
    MixClass& mix = *sim_.MixesCollection.at(current);
    // recomputeDryMatterShares returns the dry-matter total in kilograms, whatever the display
    // units.
    mix.MixTotal = sheet_.recomputeDryMatterShares();
    host_.showQuantities();
    RetrieveMixQtys(current);
    tellDefaultFeedAdded(left);
}

void MixFeedsView::MoveFeed(bool up, const std::string& selectedFeed, int row)
{
    const std::string current = sim_.CurrentMixName;
    if (current.empty() || selectedFeed.empty())
        return;
    // A false return means nothing moved, for example the top feed moving up, so nothing is
    // redrawn.
    if (!MoveMixFeed(*sim_.MixesCollection.at(current), selectedFeed, up))
        return;
    // The selection follows the moved feed: row 2 moving up selects row 1.
    SetUpMixFeedsList(current, up ? row - 1 : row + 1);
}

void MixFeedsView::ReturnToFeeds()
{
    // The Feeds screen comes back on its first feed.
    if (!sim_.FeedsCollection.empty())
        sim_.CurrentFeedName = sim_.FeedsCollection.at(1)->FeedName;
    const std::string current = sim_.CurrentMixName;
    if (!current.empty()) {
        const MixPtr mix = sim_.MixesCollection.at(current);
        // An empty mix cannot be kept. After deletion, the first remaining mix, or none, becomes
        // current.
        if (mix->MixFeeds.empty()) {
            const Answer answer = dialogs_.message(
                {kNoFeedsInMixText, kNoFeedsInMixTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
            if (answer != Answer::OK)
                return;
            zorv::DeleteMix(sim_, current);
            sim_.CurrentMixName = sim_.MixesCollection.empty() ? std::string() : sim_.MixesCollection.at(1)->MixName;
        } else if (!MixOK(current)) {
            tellImproperlyDefined(kMixImproperlyDefinedOnReturnText);
            return;
        } else {
            RetrieveMixQtys(current);
        }
    }
    // Reached only when the mix may be left.
    host_.returnToFeeds();
}

std::string MixPrintTitle(const std::string& simulationFileName, const std::string& mixName)
{
    // For example, "herd" and "Default Mix" give "herd - Default Mix".
    return simulationFileName + " - " + mixName;
}

std::string PrintMixFailedText(const std::string& reason)
{
    return "The mix quantities could not be printed: " + reason + ".";
}

} // namespace zorv
