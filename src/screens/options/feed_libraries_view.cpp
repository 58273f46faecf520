/*
 * Keeps the Feed Libraries tab's state apart from its widgets: a 1-based selection into the
 * simulation's FeedLibraries, the three field texts to show, the entering flag and a one-shot
 * focus request. The tab calls an action, then reads names(), selectedItem(), fields(), entering()
 * and takeNameFocus() to redraw. addLibrary() asks for a file and passes it to chooseDatabase(),
 * which stores it in new_ and checks it step by step, stopping with a message at the first
 * failure. updateEntry() validates that stored choice again, checks the typed name and appends the
 * new entry. select() turns a 0-based list item into the 1-based selection and refreshes the
 * fields.
 */
#include "screens/options/feed_libraries_view.h"

#include "core/feed_library_entry.h"
#include "core/line_writer.h"
#include "core/text_case.h"
#include "core/text_encoding.h"
#include "screens/options/feed_library_validation_view.h"

#include <algorithm>
#include <filesystem>

namespace zorv {
namespace {

// Builds the built-in list with empty arguments and compares names only, exactly and with case. A
// listed entry that merely shares a built-in name is treated as built-in too.
bool IsBuiltInName(const std::string& name)
{
    const auto builtIn = BuiltInFeedLibraries({}, {});
    return std::any_of(builtIn.begin(), builtIn.end(),
                       [&](const FeedLibraryEntry& entry) { return entry.LibraryName == name; });
}

} // namespace

FeedLibraryList::FeedLibraryList(Simulation& sim, Dialogs& dialogs) : sim_(sim), dialogs_(dialogs) {}

std::vector<std::string> FeedLibraryList::names() const
{
    std::vector<std::string> names;
    for (const FeedLibraryEntry& entry : sim_.FeedLibraries)
        names.push_back(entry.LibraryName);
    return names;
}

bool FeedLibraryList::takeNameFocus()
{
    // Returns the flag and resets it to false in one step, so a second call returns false until
    // another step sets it again.
    return std::exchange(nameFocus_, false);
}

// Only the selection changes; entering_ and new_ are left as they were.
void FeedLibraryList::setUp()
{
    select(0);
}

// index counts from 1. Any value outside 1..count clears all three texts and the editable flag.
// For example, 0, or any index when the list is empty, gives empty fields.
void FeedLibraryList::showLibrary(int index)
{
    const auto count = static_cast<int>(sim_.FeedLibraries.size());
    if (index < 1 || index > count) {
        fields_ = {};
        return;
    }
    const FeedLibraryEntry& entry = sim_.FeedLibraries[static_cast<std::size_t>(index - 1)];
    // A listed library's name is never editable.
    fields_ = {entry.LibraryName, entry.FileName, entry.FilePath, false};
}

void FeedLibraryList::select(int item)
{
    // The list item counts from 0 and selected_ from 1. Item -1 gives selected_ 0, which shows
    // empty fields.
    selected_ = item + 1;
    showLibrary(selected_);
}

void FeedLibraryList::addLibrary()
{
    FileRequest request;
    request.filters = {{kLibraryFilterName, kLibraryFilterPattern}};
    // The dialog starts in the folder of the first listed library, if there is one.
    if (!sim_.FeedLibraries.empty())
        request.initialFolder = sim_.FeedLibraries.front().FilePath;
    request.fileMustExist = true;
    request.overwritePrompt = false;
    const std::optional<std::string> chosen = dialogs_.openFile(request);
    // Cancelling the dialog changes nothing, not even new_.
    if (!chosen)
        return; // cancelled: nothing changes
    chooseDatabase(*chosen);
}

void FeedLibraryList::chooseDatabase(const std::string& path)
{
    // Splits the chosen path. For example, "/data/libs/herd.mdb" gives "herd.mdb" and
    // "/data/libs". new_ is overwritten before any check, so a refused choice still replaces the
    // previous one.
    const std::filesystem::path full(path);
    new_.fullPath = path;
    new_.fileName = full.filename().string();
    new_.folder = full.parent_path().string();

    // Listed already: the same file name in any folder (letter case counts).
    for (const FeedLibraryEntry& entry : sim_.FeedLibraries) {
        if (entry.FileName == new_.fileName) {
            dialogs_.inform(kAlreadyListedText, kAlreadyListedTitle, MessageIcon::Information);
            return;
        }
    }
    // The ending is compared without case, so "HERD.MDB" passes.
    if (!EndsWithNoCase(new_.fileName, kLibraryFileEnding)) {
        dialogs_.inform(kInvalidFileText, kInvalidFileTitle, MessageIcon::Information);
        return;
    }
    const Answer needsPassword = dialogs_.message(
        {kPasswordQuestionText, kPasswordQuestionTitle, MessageIcon::Question, MessageButtons::YesNo, 1});
    // The password is cleared first, so answering No, or cancelling the input, leaves it empty.
    new_.password.clear();
    if (needsPassword == Answer::Yes) {
        InputRequest entry{kPasswordPrompt, kPasswordEntryTitle, {}, true};
        new_.password = dialogs_.input(entry).value_or(std::string());
    }
    // From here on the chosen file's name and folder are shown with an empty, editable name, even
    // if the test open below fails.
    fields_ = {std::string(), new_.fileName, new_.folder, true};
    if (const auto problem = TestOpenFeedLibrary(new_.fullPath, new_.password, sim_.BuiltInLibraryPassword)) {
        dialogs_.message(*problem);
        return;
    }
    // The state switches to entering only after every check above has passed.
    entering_ = true;
    nameFocus_ = true;
}

void FeedLibraryList::updateEntry(const std::string& typedName)
{
    // The typed name is kept in the shown fields first, so a refusal over the name leaves the
    // typed text on screen.
    fields_.libraryName = typedName;
    // The database is checked again before the name. A refusal shows library 1 through select(0),
    // and the state leaves entering unless the refusal says to stay, which it does only for a
    // missing field.
    if (const auto refusal = ValidateFeedLibrary(new_.fullPath, new_.password, sim_.BuiltInLibraryPassword)) {
        dialogs_.message(refusal->message);
        if (refusal->leaveEntering)
            entering_ = false;
        select(0);
        return;
    }
    if (typedName.empty()) {
        dialogs_.inform(kNoNameText, kNoNameTitle, MessageIcon::Information);
        nameFocus_ = true;
        return;
    }
    // The settings file keeps the name: one it cannot hold would come back
    // empty at the next start.
    if (!FitsDataFileLine(typedName)) {
        dialogs_.inform(kTextDoesNotFitMessage, kTextDoesNotFitTitle, MessageIcon::Information);
        nameFocus_ = true;
        return;
    }
    // Names must be unique, compared exactly with case. A clash keeps the state as entering.
    for (const FeedLibraryEntry& entry : sim_.FeedLibraries) {
        if (entry.LibraryName == typedName) {
            dialogs_.inform(kNameTakenText, kNameTakenTitle, MessageIcon::Information);
            return;
        }
    }
    // The entry is appended with its password. select(size - 1) then makes selected_ equal to the
    // new count, so the new last entry is shown.
    sim_.FeedLibraries.push_back({typedName, new_.fileName, new_.folder, new_.password});
    entering_ = false;
    select(static_cast<int>(sim_.FeedLibraries.size()) - 1);
}

// new_ is kept; only the state and the selection go back.
void FeedLibraryList::cancel()
{
    entering_ = false;
    select(0);
}

void FeedLibraryList::removeLibrary()
{
    const auto count = static_cast<int>(sim_.FeedLibraries.size());
    // Does nothing when no library is selected, for example when selected_ is 0.
    if (selected_ < 1 || selected_ > count)
        return;
    const auto at = sim_.FeedLibraries.begin() + (selected_ - 1);
    // Built-in libraries cannot be removed; the name decides this, not the position in the list.
    if (IsBuiltInName(at->LibraryName)) {
        dialogs_.inform(kCannotRemoveText, kCannotRemoveTitle, MessageIcon::Information);
        return;
    }
    // The entry goes at once, without a question; its file stays where it is.
    sim_.FeedLibraries.erase(at);
    // Example: with 3 entries and entry 3 removed, selected_ becomes 2 and select(1) shows the new
    // last entry. With entry 2 of 3 removed, selected_ stays 2 and shows the entry that moved up.
    if (selected_ == count)
        selected_ = count - 1; // the new last entry
    select(selected_ - 1);
}

} // namespace zorv
