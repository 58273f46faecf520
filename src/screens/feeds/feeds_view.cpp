/*
 * Keeps the feed the components grid shows, the unit system it was shown in and the rows the user
 * changed, and answers each step of the screen's edit protocol and collection commands. show()
 * starts a session by recording the feed and clearing the edited rows. validateEdit and afterEdit
 * mark rows as edited, and RetrieveFeedData writes only those rows back to the feed, and only
 * while that exact feed object is still in the collection. writeEdits does the same work into
 * another simulation, leaving this view untouched. validateEdit and afterEdit dereference shown_,
 * so show must have run first.
 */
#include "screens/feeds/feeds_view.h"

#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/feeds_collection_edits.h"
#include "core/feeds_collection_file.h"
#include "core/mix_edits.h"
#include "core/paths.h"
#include "core/text_case.h"
#include "screens/feeds/fed_feeds_view.h"
#include "screens/feeds/feed_component_edits_view.h"
#include "screens/feeds/feed_components_view.h"
#include "screens/feeds/feeds_texts_view.h"

#include <map>

namespace zorv {

FeedsView::FeedsView(Simulation& sim, Dialogs& dialogs) : sim_(sim), dialogs_(dialogs) {}

// --- The feed shown --------------------------------------------------------

FeedPtr FeedsView::currentFeed()
{
    if (sim_.FeedsCollection.empty())
        AddDefaultFeed(sim_); // the collection is never left empty
    const FeedPtr* feed = sim_.FeedsCollection.find(sim_.CurrentFeedName);
    // The collection is indexed from 1, so this falls back to its first feed.
    const FeedPtr current = feed ? *feed : sim_.FeedsCollection.at(1);
    // Writing the name back replaces a current name that no longer exists with the feed actually
    // shown.
    sim_.CurrentFeedName = current->FeedName;
    return current;
}

FeedPtr FeedsView::chooseFeed(const std::string& feedName)
{
    const FeedPtr* feed = sim_.FeedsCollection.find(feedName);
    if (feed == nullptr)
        return nullptr;
    sim_.CurrentFeedName = (*feed)->FeedName;
    return *feed;
}

std::vector<FeedComponentCells> FeedsView::show(const FeedPtr& feed)
{
    const NumberStyle style = sim_.numberStyle();
    std::vector<FeedComponentCells> rows;
    rows.reserve(kFeedComponentRows);
    for (int row = 0; row < kFeedComponentRows; ++row)
        rows.push_back({FeedComponentLabel(row, sim_.Metric), FeedComponentText(*feed, row, sim_.Metric, style)});
    shown_ = feed;
    // Stored edits are parsed under this value, not sim_.Metric, so a units change between show
    // and RetrieveFeedData cannot misread the typed numbers.
    shownMetric_ = sim_.Metric;
    // Edits not yet retrieved are dropped here, so RetrieveFeedData must run before show switches
    // to another feed or redraws in new units.
    edited_.clear();
    return rows;
}

void FeedsView::RetrieveFeedData(const ComponentCellText& cellText)
{
    if (!shown_ || edited_.empty())
        return;
    // A feed that left the collection meanwhile gets nothing.
    const FeedPtr* stored = sim_.FeedsCollection.find(shown_->FeedName);
    // Pointer identity, not just the name, is checked: a different feed object that now carries
    // the same name receives nothing.
    if (stored && *stored == shown_) {
        const NumberStyle style = sim_.numberStyle();
        for (int row : edited_)
            StoreFeedComponent(*shown_, row, cellText(row), shownMetric_, style);
    }
    // Cleared even when nothing was stored, so a vanished feed's edits never carry over.
    edited_.clear();
}

void FeedsView::writeEdits(Simulation& sim, const ComponentCellText& cellText,
                           const std::optional<OpenEntry>& open) const
{
    if (!shown_)
        return;
    const FeedPtr* stored = sim_.FeedsCollection.find(shown_->FeedName);
    // The feed is looked up by name in the target simulation, since it holds its own feeds.
    const FeedPtr* copied = sim.FeedsCollection.find(shown_->FeedName);
    if (!stored || *stored != shown_ || !copied)
        return;
    const FeedPtr feed = *copied;
    const NumberStyle style = sim.numberStyle();
    std::map<int, std::string> texts;
    // Rows are collected into an ordered map, so each row is stored once. If row 5 is both edited
    // and the open entry, the open entry's text is written last and wins.
    for (int row : edited_)
        texts[row] = cellText(row);
    if (open && open->row == kFeedNameRow) {
        const NameCheck name =
            CheckFeedName(sim.FeedsCollection, *feed, cellText(kFeedNameRow), open->typed, sim.Regional);
        if (name.outcome == NameCheck::Outcome::Renamed) {
            const std::string oldName = feed->FeedName;
            // The target's current name follows the rename only when it named the old feed,
            // compared without regard to case.
            if (EqualsNoCase(sim.CurrentFeedName, oldName))
                sim.CurrentFeedName = name.newName;
            zorv::RenameFeed(sim, oldName, name.newName);
        }
    } else if (open) {
        const ComponentEdit edit = CheckComponentEdit(open->row, shownMetric_, open->typed, style);
        if (edit.accepted) {
            const std::string text = ComponentTextAfterEdit(open->row, open->typed, style);
            // Only texts that differ from what the cell already holds are added, so an open entry
            // retyped unchanged keeps the feed's full-precision value.
            if (text != cellText(open->row))
                texts[open->row] = text;
            if (edit.complementRow >= 0 && cellText(edit.complementRow) != edit.complementText)
                texts[edit.complementRow] = edit.complementText;
        }
    }
    for (const auto& [row, text] : texts)
        StoreFeedComponent(*feed, row, text, shownMetric_, style);
}

// --- Editing the grid ------------------------------------------------------

ComponentEditStart FeedsView::beforeEdit(int row, int col, const std::string& cellText)
{
    ComponentEditStart start;
    // Column 0 holds the labels. With no feed shown there is nothing to edit.
    if (col == 0 || !shown_) {
        start.cancel = true;
        return start;
    }
    if (row == kFeedNameRow) {
        const std::string editing = NameForEditing(*shown_, cellText);
        // A differing text means a mix feed whose name is edited without its suffix. Only a name
        // shown unchanged goes through the Min/Vit rename check.
        if (editing != cellText) {
            start.cellText = editing;
        } else if (!MayRename(cellText)) {
            dialogs_.inform(kMinVitRenameText, kMinVitRenameTitle, MessageIcon::Information);
            start.cancel = true;
            return start;
        }
    }
    start.list = ComponentEditList(row);
    return start;
}

ComponentEditCheck FeedsView::validateEdit(int row, const std::string& typed, const ComponentCellText& cellText)
{
    ComponentEditCheck check;
    if (row == kFeedNameRow) {
        // The rename takes effect during validation, before afterEdit. check.renamed tells the
        // screen to refill its list and tree.
        const NameCheck name = CheckFeedName(sim_.FeedsCollection, *shown_, cellText(kFeedNameRow), typed, sim_.Regional);
        if (name.message)
            dialogs_.message(*name.message);
        if (name.outcome == NameCheck::Outcome::Refused) {
            check.cancel = true;
        } else if (name.outcome == NameCheck::Outcome::Renamed) {
            // The old name is captured first because RenameFeed changes shown_->FeedName itself.
            const std::string oldName = shown_->FeedName; // the rename changes the feed's own name
            zorv::RenameFeed(sim_, oldName, name.newName);
            sim_.CurrentFeedName = name.newName;
            check.renamed = true;
        }
        return check;
    }
    const ComponentEdit result = CheckComponentEdit(row, shownMetric_, typed, sim_.numberStyle());
    if (result.message)
        dialogs_.message(*result.message);
    if (!result.accepted) {
        check.cancel = true;
        return check;
    }
    if (result.complementRow >= 0 && cellText(result.complementRow) != result.complementText) {
        check.complementRow = result.complementRow;
        check.complementText = result.complementText;
        // The complement row is marked here because afterEdit marks only the row that was typed
        // into.
        edited_.insert(result.complementRow);
    }
    // The cell still holds its pre-edit text here; afterEdit compares against it.
    editedText_ = cellText(row);
    return check;
}

std::optional<std::string> FeedsView::afterEdit(int row, const std::string& cellText)
{
    if (row == kFeedNameRow) {
        // A mix feed's name cell gets its full stored name back after editing; a plain feed's cell
        // keeps what was typed.
        if (shown_->MixFeed)
            return shown_->FeedName;
        return std::nullopt;
    }
    std::string text = ComponentTextAfterEdit(row, cellText, sim_.numberStyle());
    // A value typed again as it was shown leaves the feed's own value.
    if (text != editedText_)
        edited_.insert(row);
    return text;
}

std::optional<std::string> FeedsView::nameOnLeaving(int row, int col) const
{
    // Only the value column (1) of the name row is restored on leaving.
    if (row == kFeedNameRow && col == 1 && shown_ && shown_->MixFeed)
        return shown_->FeedName;
    return std::nullopt;
}

// --- The collection commands -----------------------------------------------

bool FeedsView::RemoveFeed(FedFeedQuestion fedFeedQuestion)
{
    // This may add a Default Feed when the collection is empty, so there is always a feed to test.
    const FeedPtr feed = currentFeed();
    // A mix feed leaves through its mix on the Mix Feeds screen; one that no
    // mix holds any more can only leave here.
    if (feed->MixFeed && HeldByAMix(sim_.MixesCollection, feed->FeedName)) {
        dialogs_.inform(kRemoveMixFeedText, kRemoveMixFeedTitle, MessageIcon::Information);
        return false;
    }
    const std::string name = feed->FeedName;
    // With a single feed, the fed-groups question is skipped and the OK/Cancel question alone
    // decides.
    if (sim_.FeedsCollection.size() == 1) {
        const Answer answer = dialogs_.message(
            {kRemoveFinalFeedText, kRemoveFinalFeedTitle, MessageIcon::Question, MessageButtons::OKCancel, 1});
        if (answer != Answer::OK)
            return false;
        zorv::RemoveFeed(sim_, name);
        // currentFeed creates a Default Feed whenever it finds the collection empty, which the
        // next set-up does.
        dialogs_.inform(kDefaultFeedCreatedText, kDefaultFeedCreatedTitle, MessageIcon::Information);
        return true;
    }
    const int fedGroups = GroupsFedWith(sim_, name);
    // AlreadyAnswered removes a fed feed without asking, for callers that have already had the
    // user agree.
    if (fedGroups > 0 && fedFeedQuestion == FedFeedQuestion::Ask) {
        const Answer answer = dialogs_.message({RemoveFedFeedText(name, fedGroups), kRemoveFedFeedTitle,
                                                MessageIcon::Question, MessageButtons::YesNo, 2});
        if (answer != Answer::Yes)
            return false;
    }
    zorv::RemoveFeed(sim_, name);
    return true;
}

// The two collection dialogs open in the folder used last, at first in the
// feed-collections folder.
FileRequest FeedsView::collectionDialog(const char* title, std::vector<FileFilter> filters) const
{
    FileRequest request;
    request.title = title;
    request.filters = std::move(filters);
    // dialogFolder_ stays empty until a Load or Save dialog returns a path.
    request.initialFolder = dialogFolder_.empty() ? FeedCollectionsFolder(sim_.DocumentsFolder) : dialogFolder_;
    return request;
}

bool FeedsView::LoadCollection()
{
    FileRequest request = collectionDialog(kLoadCollectionTitle, OpenFilters(DataFileKind::FeedsCollection));
    // Only Load remembers and pre-fills the file name; Save leaves it untouched.
    request.fileName = loadFileName_;
    request.fileMustExist = true;
    const auto path = dialogs_.openFile(request);
    if (!path)
        return false;
    dialogFolder_ = GetFolderFromPath(*path);
    loadFileName_ = GetFileNameFromPath(*path);
    // Nothing changes before the file has been read whole and, when it
    // would empty a ration, the user has agreed.
    return LoadFeedsCollectionFile(sim_, *path, dialogs_, [this] {
        return !AnyGroupFed(sim_) ||
               dialogs_.message({kLoadCollectionEmptiesRationsText, kLoadCollectionEmptiesRationsTitle,
                                 MessageIcon::Question, MessageButtons::YesNo, 2}) == Answer::Yes;
    });
}

void FeedsView::SaveCollection()
{
    FileRequest request = collectionDialog(kSaveCollectionTitle, SaveFilters(DataFileKind::FeedsCollection));
    // The dialog's default extension is kFeedsCollectionExtension with its first character
    // dropped.
    request.defaultExtension = std::string(kFeedsCollectionExtension).substr(1);
    request.overwritePrompt = true;
    const auto path = dialogs_.saveFile(request);
    if (!path)
        return;
    dialogFolder_ = GetFolderFromPath(*path);
    // With LeftToCaller, the failure message is shown just below. Any status other than written or
    // Failed shows nothing.
    const SaveResult result = SaveFeedsCollectionFile(sim_, *path, dialogs_, SaveFailureNotice::LeftToCaller);
    if (result.written())
        dialogs_.inform(kDataFileSavedText, kDataFileSavedTitle, MessageIcon::Information);
    else if (result.status == SaveStatus::Failed)
        dialogs_.inform(SaveFailureText(result, kCannotSaveCollectionLine), kErrorSavingTitle, MessageIcon::Critical);
}

bool FeedsView::SetDefaultBioavailabilities()
{
    // Returning true after the replacement tells the screen to set itself up again and show the
    // new values.
    const Answer answer = dialogs_.message({kDefaultBioavailabilitiesText, kDefaultBioavailabilitiesTitle,
                                            MessageIcon::Information, MessageButtons::OKCancel, 1});
    if (answer != Answer::OK)
        return false;
    zorv::SetDefaultBioavailabilities(sim_);
    return true;
}

} // namespace zorv
