// The Feed Libraries tab without its widgets: the program's list of
// feed-library databases, the library shown in the tab's fields, and the
// tab's two states. While browsing, Add Library and Remove Library are
// offered; a successful Add Library (a file chosen, not listed yet, a ".mdb"
// file, a password asked, a test open passed) switches to entering, where
// the user names the library and Update Library Entry (after the full check)
// appends it, or Cancel goes back. Every change acts at once on the
// simulation's FeedLibraries; the password lasts only for the run.
#pragma once

#include "core/dialogs.h"
#include "core/simulation.h"

#include <string>
#include <vector>

namespace zorv {

// What the tab's three fields show.
struct LibraryFieldsShown {
    std::string libraryName;
    std::string fileName;
    std::string folder;
    bool nameEditable = false;
};

// The database Add Library chose; kept until the next Add Library.
struct NewLibraryChoice {
    std::string fullPath;
    std::string fileName;
    std::string folder;
    std::string password;
};

class FeedLibraryList {
  public:
    FeedLibraryList(Simulation& sim, Dialogs& dialogs);

    // The Options screen's set-up: library 1 selected and shown read-only.
    // The state stays as it was: an entry begun stays on screen.
    void setUp();
    // The user (or the tab) selects list item `item` (from 0).
    void select(int item);
    void addLibrary();
    // Update Library Entry with the name typed in the name box.
    void updateEntry(const std::string& typedName);
    void cancel();
    void removeLibrary();

    std::vector<std::string> names() const;
    // The list item selected (from 0).
    int selectedItem() const { return selected_ - 1; }
    bool entering() const { return entering_; }
    const LibraryFieldsShown& fields() const { return fields_; }
    const NewLibraryChoice& newLibrary() const { return new_; }
    // True once after a step that puts the focus in the name box.
    bool takeNameFocus();

  private:
    void showLibrary(int index);
    void chooseDatabase(const std::string& path);

    Simulation& sim_;
    Dialogs& dialogs_;
    int selected_ = 1; // the library shown, from 1
    bool entering_ = false;
    bool nameFocus_ = false;
    LibraryFieldsShown fields_;
    NewLibraryChoice new_;
};

inline constexpr const char* kLibraryFilterName = "ZORV Feed Library Databases (*.mdb)";
inline constexpr const char* kLibraryFilterPattern = "*.mdb";
inline constexpr const char* kLibraryFileEnding = ".mdb";
inline constexpr const char* kAlreadyListedText = "This feed library is already in your list.";
inline constexpr const char* kAlreadyListedTitle = "Feed Library Already Loaded";
inline constexpr const char* kInvalidFileText = "The feed library database must be a ZORV feed library database.";
inline constexpr const char* kInvalidFileTitle = "Invalid File";
inline constexpr const char* kPasswordQuestionText = "Does this database need a password to access it?";
inline constexpr const char* kPasswordQuestionTitle = "Password Needed?";
inline constexpr const char* kPasswordPrompt = "Enter Database Password";
inline constexpr const char* kPasswordEntryTitle = "Password Entry";
inline constexpr const char* kNoNameText = "You must give this library a name.";
inline constexpr const char* kNoNameTitle = "No Library Name Given";
inline constexpr const char* kNameTakenText = "The name you give to this library must be unique.";
inline constexpr const char* kNameTakenTitle = "Library Name Already Assigned";
inline constexpr const char* kCannotRemoveText = "You cannot remove a base feed library from the Feed Libraries List.";
inline constexpr const char* kCannotRemoveTitle = "Cannot Remove VARNO Feed Library";

} // namespace zorv
