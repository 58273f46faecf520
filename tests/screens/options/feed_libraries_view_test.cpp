// The Feed Libraries tab's steps without its widgets, answered by scripted
// dialogs: Add Library (cancel, already listed, file ending, password
// question, test open), Update Library Entry, Cancel and Remove Library,
// each message with its buttons and the library shown after it.
#include "screens/options/feed_libraries_view.h"

#include "common/scripted_dialogs.h"
#include "core/text_encoding.h"
#include "library_files.h"
#include "platform/feedlib/library_install.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zorv::testing {
namespace {

class FeedLibraryListTest : public ::testing::Test {
  protected:
    FeedLibraryListTest()
    {
        sim.DocumentsFolder = (folder / "documents").string();
        RestoreBuiltInFeedLibraries(sim);
        list.setUp();
    }

    // Add Library with the file chosen and the password question answered.
    void add(const std::string& path, std::optional<std::string> password = std::nullopt)
    {
        dialogs.answerOpen(path);
        dialogs.answerMessage(password ? Answer::Yes : Answer::No);
        if (password)
            dialogs.answerInput(*password);
        list.addLibrary();
    }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> titles;
        for (const MessageRequest& m : dialogs.messages())
            titles.push_back(m.title);
        return titles;
    }
    void expectBrowsing(int selectedItem)
    {
        EXPECT_FALSE(list.entering());
        EXPECT_EQ(list.selectedItem(), selectedItem);
        EXPECT_FALSE(list.fields().nameEditable);
        EXPECT_EQ(list.fields().libraryName, sim.FeedLibraries.at(static_cast<std::size_t>(selectedItem)).LibraryName);
    }

    TempFolder folder;
    Simulation sim;
    ScriptedDialogs dialogs;
    FeedLibraryList list{sim, dialogs};
};

TEST_F(FeedLibraryListTest, SetUpShowsTheFirstLibraryReadOnly)
{
    EXPECT_EQ(list.names(), (std::vector<std::string>{"VARNO Feed Library", "VARNO Tropical Feed Library",
                                                      "DXR Feed Library", "User-Created Feeds Library"}));
    expectBrowsing(0);
    EXPECT_EQ(list.fields().fileName, "VARNO Feed Library.mdb");
    EXPECT_EQ(list.fields().folder, sim.FeedLibraries[0].FilePath);
    list.select(2);
    expectBrowsing(2);
}

TEST_F(FeedLibraryListTest, AGoodLibraryWithAMaskedPasswordIsAddedAfterItsName)
{
    const std::string file = GoodLibrary(folder, "Ridge Forages.mdb", kLibraryPassword);
    add(file, kLibraryPassword);
    // The open dialog: the library filter, the first library's folder.
    ASSERT_EQ(dialogs.asked.front().kind, ScriptedDialogs::Asked::Kind::OpenFile);
    const FileRequest& request = dialogs.asked.front().file;
    ASSERT_EQ(request.filters.size(), 1u);
    EXPECT_EQ(request.filters[0].name, "ZORV Feed Library Databases (*.mdb)");
    EXPECT_EQ(request.filters[0].pattern, "*.mdb");
    EXPECT_EQ(request.initialFolder, sim.FeedLibraries[0].FilePath);
    EXPECT_TRUE(request.fileMustExist);
    // The question, then the masked password box.
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const MessageRequest question = dialogs.messages()[0];
    EXPECT_EQ(question.text, "Does this database need a password to access it?");
    EXPECT_EQ(question.title, "Password Needed?");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Question);
    ASSERT_EQ(dialogs.inputs().size(), 1u);
    EXPECT_EQ(dialogs.inputs()[0].prompt, "Enter Database Password");
    EXPECT_EQ(dialogs.inputs()[0].title, "Password Entry");
    EXPECT_TRUE(dialogs.inputs()[0].masked);

    EXPECT_TRUE(list.entering());
    EXPECT_TRUE(list.takeNameFocus());
    EXPECT_EQ(list.fields().libraryName, "");
    EXPECT_TRUE(list.fields().nameEditable);
    EXPECT_EQ(list.fields().fileName, "Ridge Forages.mdb");
    EXPECT_EQ(list.fields().folder, folder.path().string());
    EXPECT_EQ(list.selectedItem(), 0); // the list and its selection are unchanged

    list.updateEntry("Ridge forages 2024");
    ASSERT_EQ(sim.FeedLibraries.size(), 5u);
    const FeedLibraryEntry& added = sim.FeedLibraries.back();
    EXPECT_EQ(added.LibraryName, "Ridge forages 2024");
    EXPECT_EQ(added.FileName, "Ridge Forages.mdb");
    EXPECT_EQ(added.FilePath, folder.path().string());
    EXPECT_EQ(added.Password, kLibraryPassword); // for the run only
    expectBrowsing(4);
    EXPECT_EQ(dialogs.messages().size(), 1u); // no refusal
}

TEST_F(FeedLibraryListTest, CancellingTheFileDialogChangesNothing)
{
    add(GoodLibrary(folder, "First.mdb"));
    const NewLibraryChoice before = list.newLibrary();
    list.cancel();
    dialogs.answerOpen(std::nullopt);
    list.addLibrary();
    EXPECT_EQ(list.newLibrary().fullPath, before.fullPath);
    EXPECT_EQ(list.newLibrary().fileName, before.fileName);
    EXPECT_EQ(list.newLibrary().folder, before.folder);
    EXPECT_EQ(list.newLibrary().password, before.password);
    expectBrowsing(0);
    EXPECT_EQ(dialogs.messages().size(), 1u); // only the first Add's question
}

TEST_F(FeedLibraryListTest, AFileNameAlreadyListedOrNotEndingInMdbIsRefused)
{
    // The same file name in another folder; another letter case passes that
    // check (and is then opened: here it does not exist).
    add((folder / "VARNO Feed Library.mdb").string());
    add(GoodLibrary(folder, "Ration.accdb"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Feed Library Already Loaded", "Invalid File"}));
    EXPECT_EQ(dialogs.messages()[0].text, "This feed library is already in your list.");
    EXPECT_EQ(dialogs.messages()[1].text, "The feed library database must be a ZORV feed library database.");
    for (const MessageRequest& m : dialogs.messages()) {
        EXPECT_EQ(m.icon, MessageIcon::Information);
        EXPECT_EQ(m.buttons, MessageButtons::OK);
    }
    expectBrowsing(0);
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);

    dialogs.asked.clear();
    add(GoodLibrary(folder, "varno feed library.mdb"));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Password Needed?"}));
    EXPECT_TRUE(list.entering());
}

// The ending ".mdb" is compared without regard to letter case, as the save
// dialogs compare theirs: "LIB.MDB" goes on to the password question.
TEST_F(FeedLibraryListTest, TheEndingMdbIsTakenInAnyLetterCase)
{
    struct Case {
        const char* file;
        const char* firstTitle;
    } const cases[] = {
        {"LIB.MDB", "Password Needed?"},
        {"Ridge.Mdb", "Password Needed?"},
        {"pasture.mdb", "Password Needed?"},
        {"Ration.MDBX", "Invalid File"},
        {"Ration.MD", "Invalid File"},
        {"MDB", "Invalid File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        dialogs.asked.clear();
        add(GoodLibrary(folder, c.file));
        ASSERT_FALSE(titles().empty());
        EXPECT_EQ(titles().front(), c.firstTitle);
        if (list.entering())
            list.cancel();
    }
}

TEST_F(FeedLibraryListTest, YesThenCancelGivesNoPasswordAndAProtectedLibraryFailsTheTestOpen)
{
    const std::string file = GoodLibrary(folder, "Locked.mdb", kLibraryPassword);
    add(file, std::nullopt); // No
    dialogs.answerOpen(file);
    dialogs.answerMessage(Answer::Yes);
    dialogs.answerInput(std::nullopt); // Cancel on the password box
    list.addLibrary();
    EXPECT_EQ(list.newLibrary().password, "");
    add(file, "wrong");
    // No password typed: the library still wants one. A wrong one typed:
    // the engine's refusal.
    EXPECT_EQ(titles(),
              (std::vector<std::string>{"Password Needed?", "Password Required", "Password Needed?",
                                        "Password Required", "Password Needed?", "Error Adding Library"}));
    EXPECT_EQ(
        dialogs.messages()[1].text,
        "This database requires a password to gain access.\r\n\r\nPlease try adding the library again.");
    EXPECT_EQ(dialogs.messages()[1].icon, MessageIcon::Information);
    EXPECT_EQ(dialogs.messages()[5].icon, MessageIcon::Critical);
    for (const MessageRequest& m : dialogs.messages())
        EXPECT_EQ(m.text.find("wrong"), std::string::npos);
    EXPECT_FALSE(list.entering()); // Add and Remove stay on screen
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);
}

// The built-in libraries and the user-created library carry the program's
// own password, and so does a copy of one: a colleague's user-created
// library (with a feed the colleague created), a built-in library under
// another file name. Each is added with "No" to the password question, and
// the list keeps no password for it; a copy under its own file name is
// listed already.
TEST_F(FeedLibraryListTest, RenamedCopiesOfTheProgramsOwnLibrariesAreAdded)
{
    const std::filesystem::path installed = folder / "installed";
    const auto install = feedlib::InstallMissingBuiltInLibraries(ZORV_BUILT_IN_LIBRARY_DIR, installed);
    ASSERT_TRUE(install.ok()) << install.error;
    const struct {
        const char* original;
        const char* copy;
        const char* name;
    } copies[] = {
        {"VARNO User-Created Feeds Library.mdb", "Colleague Feeds.mdb", "Colleague's Feeds"},
        {"VARNO Tropical Feed Library.mdb", "Tropical Copy.mdb", "Tropical Copy"},
    };
    const std::filesystem::path userCreated = installed / copies[0].original;
    {
        auto library = feedlib::FeedLibrary::Open(userCreated, feedlib::LibraryAccess::ReadWrite,
                                                  sim.BuiltInLibraryPassword);
        library->openTable();
        library->addNew();
        library->setValue("Feed Name", std::string("Colleague's Haylage"));
        library->update();
    }
    for (const auto& c : copies) {
        SCOPED_TRACE(c.copy);
        std::filesystem::copy_file(installed / c.original, folder / c.copy);
        add((folder / c.copy).string());
        ASSERT_TRUE(list.entering()) << dialogs.messages().back().text;
        list.updateEntry(c.name);
        EXPECT_FALSE(list.entering());
        EXPECT_EQ(sim.FeedLibraries.back().LibraryName, c.name);
        EXPECT_EQ(sim.FeedLibraries.back().FileName, c.copy);
        EXPECT_EQ(sim.FeedLibraries.back().Password, "");
    }
    EXPECT_EQ(titles(), (std::vector<std::string>{"Password Needed?", "Password Needed?"}));
    add((installed / "VARNO User-Created Feeds Library.mdb").string());
    EXPECT_EQ(titles().back(), "Feed Library Already Loaded");
    EXPECT_EQ(sim.FeedLibraries.size(), 6u);
    for (const MessageRequest& m : dialogs.messages())
        EXPECT_EQ(m.text.find(sim.BuiltInLibraryPassword), std::string::npos);
}

TEST_F(FeedLibraryListTest, AnOlderLibraryLeavesTheRefusedFileShownAndTheNameEditable)
{
    add(GoodLibrary(folder, "Old.mdb", "", {DropColumn("Sugar")}));
    EXPECT_EQ(titles(), (std::vector<std::string>{"Password Needed?", "Invalid Feed Library File"}));
    EXPECT_FALSE(list.entering());
    EXPECT_EQ(list.fields().fileName, "Old.mdb");
    EXPECT_TRUE(list.fields().nameEditable);
    EXPECT_EQ(list.fields().libraryName, "");
    list.select(0); // until a library is shown again
    expectBrowsing(0);
}

TEST_F(FeedLibraryListTest, TheNameMustBeGivenAndUnique)
{
    add(GoodLibrary(folder, "Pasture.mdb"));
    list.updateEntry("");
    EXPECT_EQ(titles().back(), "No Library Name Given");
    EXPECT_EQ(dialogs.messages().back().text, "You must give this library a name.");
    EXPECT_TRUE(list.takeNameFocus());
    EXPECT_TRUE(list.entering());
    list.updateEntry("DXR Feed Library");
    EXPECT_EQ(titles().back(), "Library Name Already Assigned");
    EXPECT_EQ(dialogs.messages().back().text, "The name you give to this library must be unique.");
    EXPECT_EQ(list.fields().libraryName, "DXR Feed Library"); // what was typed stays
    EXPECT_TRUE(list.entering());
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);
    list.updateEntry("dxr feed library"); // another letter case is another name
    EXPECT_EQ(sim.FeedLibraries.back().LibraryName, "dxr feed library");
    add(GoodLibrary(folder, "Blanks.mdb"));
    list.updateEntry("   "); // blanks are a name
    EXPECT_EQ(sim.FeedLibraries.back().LibraryName, "   ");
}

// The name is kept in the settings file: one it cannot hold would come back
// empty at the next start, so it is refused as the screens refuse such text.
TEST_F(FeedLibraryListTest, ANameTheSettingsFileCannotHoldIsRefused)
{
    add(GoodLibrary(folder, "Pasture.mdb"));
    list.updateEntry("\xD0\x9A\xD0\xBE\xD1\x80\xD0\xBC\xD0\xB0"); // Cyrillic
    EXPECT_EQ(titles().back(), kTextDoesNotFitTitle);
    EXPECT_EQ(dialogs.messages().back().text, kTextDoesNotFitMessage);
    EXPECT_TRUE(list.takeNameFocus());
    EXPECT_TRUE(list.entering());
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);
    list.updateEntry("Pasture \xC3\xA9t\xC3\xA9"); // accents Windows-1252 holds
    EXPECT_EQ(sim.FeedLibraries.back().LibraryName, "Pasture \xC3\xA9t\xC3\xA9");
}

TEST_F(FeedLibraryListTest, AMissingRequiredFieldShowsLibraryOneButKeepsTheEntryGoing)
{
    add(GoodLibrary(folder, "NoCalcium.mdb", "", {DropColumn("Ca (%)")}));
    ASSERT_TRUE(list.entering());
    list.updateEntry("Minerals");
    EXPECT_EQ(titles().back(), "Invalid Database");
    EXPECT_TRUE(list.entering()); // Update Library Entry and Cancel stay
    EXPECT_EQ(list.selectedItem(), 0);
    EXPECT_FALSE(list.fields().nameEditable);
    list.cancel();
    expectBrowsing(0);
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);
}

TEST_F(FeedLibraryListTest, OtherRefusalsOfTheFullCheckEndTheEntry)
{
    // The file passes the test open, then is damaged before Update.
    const std::string file = GoodLibrary(folder, "Later.mdb");
    add(file);
    ASSERT_TRUE(list.entering());
    WriteTextFile(file, "overwritten by another program");
    list.updateEntry("Later");
    EXPECT_EQ(titles().back(), "Unrecognized Database Format");
    expectBrowsing(0);
    EXPECT_EQ(sim.FeedLibraries.size(), 4u);
}

TEST_F(FeedLibraryListTest, BuiltInLibrariesCannotBeRemovedAndOthersGoAtOnce)
{
    for (const char* name : {"A.mdb", "B.mdb", "C.mdb"}) {
        add(GoodLibrary(folder, name));
        list.updateEntry(std::string("Library ") + name[0]);
    }
    ASSERT_EQ(sim.FeedLibraries.size(), 7u);
    for (int builtIn = 0; builtIn < 4; ++builtIn) {
        list.select(builtIn);
        list.removeLibrary();
        EXPECT_EQ(titles().back(), "Cannot Remove VARNO Feed Library");
        EXPECT_EQ(dialogs.messages().back().text,
                  "You cannot remove a base feed library from the Feed Libraries List.");
    }
    EXPECT_EQ(sim.FeedLibraries.size(), 7u);
    const std::size_t asked = dialogs.messages().size();

    list.select(5); // "Library B", in the middle: "Library C" takes its place
    list.removeLibrary();
    EXPECT_EQ(list.names().back(), "Library C");
    expectBrowsing(5);
    list.removeLibrary(); // now the last: the new last one is shown
    expectBrowsing(4);
    EXPECT_EQ(list.fields().libraryName, "Library A");
    EXPECT_EQ(dialogs.messages().size(), asked); // no question
    EXPECT_TRUE(std::filesystem::exists(folder / "B.mdb")); // the file stays
}

} // namespace
} // namespace zorv::testing
