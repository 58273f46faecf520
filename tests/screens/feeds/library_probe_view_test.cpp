// Add Feed(s)'s probe of the main feed library on fixture libraries built
// here: each failure is told with its message and nothing else happens.
#include "screens/feeds/library_probe_view.h"

#include "common/scripted_dialogs.h"
#include "platform/feedlib/library_fixture.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

using feedlib::FeedLibrary;
using feedlib::LibraryAccess;
using feedlib::LibraryCondition;
using feedlib::LibraryError;
using feedlib::testing::MakeLibrary;
using feedlib::testing::RunSql;
using feedlib::testing::TempFolder;
using feedlib::testing::WriteTextFile;

// Password for the built-in library entries and for making the fixture library; the "wrong
// password" case makes the file under "other", so opening it with this one fails.
constexpr const char* kPassword = "pass-1";

// Points the simulation's feed libraries at a temporary folder, so each test decides whether the
// main library file exists there and what it contains.
class LibraryProbe : public ::testing::Test {
public:
    LibraryProbe()
    {
        // The main library is the front entry of this list; mainLibrary and makeMainLibrary both
        // take its FileName.
        sim.FeedLibraries = BuiltInFeedLibraries(folder.path().string(), kPassword);
        sim.DefaultLibraryFilePath = folder.path().string();
    }
    std::filesystem::path mainLibrary() const { return folder / sim.FeedLibraries.front().FileName; }
    void makeMainLibrary(const std::string& password = kPassword, const std::vector<std::string>& sql = {})
    {
        // The sql statements let a case reshape the made library, as "no table" does with a DROP
        // TABLE.
        MakeLibrary(folder, sim.FeedLibraries.front().FileName, password, sql);
    }
    // The one message shown: its title.
    std::string toldTitle() const
    {
        // Exactly one message is expected; an empty list returns an empty title rather than
        // reading front() of nothing, so the failure is reported instead of crashing.
        const auto messages = dialogs.messages();
        EXPECT_EQ(messages.size(), 1u);
        return messages.empty() ? std::string() : messages.front().title;
    }

    TempFolder folder;
    Simulation sim;
    testing::ScriptedDialogs dialogs;
};

TEST_F(LibraryProbe, AReadableLibraryPassesSilently)
{
    makeMainLibrary();
    EXPECT_TRUE(ProbeMainFeedLibrary(sim, dialogs));
    EXPECT_TRUE(dialogs.messages().empty());
    // It was closed again: another window can open it exclusively.
    EXPECT_NO_THROW(FeedLibrary::Open(mainLibrary(), LibraryAccess::ReadWrite, kPassword));
}

TEST_F(LibraryProbe, AMissingLibrary)
{
    // Nothing was made in the folder, so the main library file is missing.
    EXPECT_FALSE(ProbeMainFeedLibrary(sim, dialogs));
    EXPECT_EQ(toldTitle(), kCannotFindLibraryTitle);
    const MessageRequest told = dialogs.messages().front();
    EXPECT_EQ(told.icon, MessageIcon::Critical);
    EXPECT_EQ(told.text,
              "The Feed Library is not in the 'Feed Libraries' folder of the program directory.\r\r"
              "1. If it has been moved, please move it back to :  " +
                  folder.path().string() +
                  "\r\r2. If the name has been changed, please rename it to :  VARNO Feed Library.mdb\r\r"
                  "3.  If the Library has been lost or corrupted, please re-install the program to get a new "
                  "copy.");
}

TEST_F(LibraryProbe, EachFailureHasItsMessage)
{
    // what labels the SCOPED_TRACE, arrange prepares the folder, and title and text are the
    // expected message title and the start of its text.
    struct Case {
        const char* what;
        std::function<void(LibraryProbe&)> arrange;
        const char* title;
        const char* text;
    };
    // Keeps a read-only connection open during the "locked" case so the probe finds the library in
    // use; it is reset at the end of each pass.
    std::unique_ptr<FeedLibrary> holder;
    const Case cases[] = {
        {"wrong password", [](LibraryProbe& t) { t.makeMainLibrary("other"); }, kLibraryErrorTitle,
         kLibraryPasswordText},
        {"locked",
         [&holder](LibraryProbe& t) {
             t.makeMainLibrary();
             holder = FeedLibrary::Open(t.mainLibrary(), LibraryAccess::ReadOnly, kPassword);
         },
         kCannotOpenLibraryTitle, kLibraryInUseText},
        {"not a library", [](LibraryProbe& t) { WriteTextFile(t.mainLibrary(), "Feed name,CP\nHay,12\n"); },
         kCannotOpenLibraryTitle, kNotALibraryText},
        {"no table",
         [](LibraryProbe& t) { t.makeMainLibrary(kPassword, {"DROP TABLE \"Feed Library\""}); },
         kCannotOpenLibraryTitle, kNoLibraryTableText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass starts with no library file and no recorded dialogs, so toldTitle sees only
        // this case's single message.
        std::filesystem::remove(mainLibrary());
        dialogs.asked.clear();
        c.arrange(*this);
        EXPECT_FALSE(ProbeMainFeedLibrary(sim, dialogs));
        EXPECT_EQ(toldTitle(), c.title);
        ASSERT_FALSE(dialogs.messages().empty());
        // Only the start of the text is compared, so the message may carry more after it.
        EXPECT_TRUE(dialogs.messages().front().text.starts_with(c.text)) << dialogs.messages().front().text;
        // Closes the held connection before the next pass removes the file.
        holder.reset();
    }
    // The password itself is never shown.
    for (const auto& asked : dialogs.asked)
        EXPECT_EQ(asked.message.text.find(kPassword), std::string::npos);
}

TEST_F(LibraryProbe, ADiskFailureIsTriedAgainThenTold)
{
    int attempts = 0;
    // Passed as the probe's opening step: it throws an engine failure on calls 1 and 2 and returns
    // on call 3, so the probe retries, passes on the third attempt, and shows nothing.
    const auto failingTwice = [&](const FeedLibraryEntry&) {
        if (++attempts <= 2)
            throw LibraryError(LibraryCondition::EngineFailure, 10, "disk I/O error");
    };
    EXPECT_TRUE(ProbeMainFeedLibrary(sim, dialogs, failingTwice));
    EXPECT_EQ(attempts, 3);
    EXPECT_TRUE(dialogs.messages().empty());

    attempts = 0;
    // Fails on every call, so the probe stops after kLibraryProbeAttempts tries and reports the
    // engine's own text, "disk I/O error", under the cannot-open title.
    const auto alwaysFailing = [&](const FeedLibraryEntry&) {
        ++attempts;
        throw LibraryError(LibraryCondition::EngineFailure, 10, "disk I/O error");
    };
    EXPECT_FALSE(ProbeMainFeedLibrary(sim, dialogs, alwaysFailing));
    EXPECT_EQ(attempts, kLibraryProbeAttempts);
    EXPECT_EQ(toldTitle(), kCannotOpenLibraryTitle);
    EXPECT_NE(dialogs.messages().front().text.find("disk I/O error"), std::string::npos);
}

} // namespace
} // namespace zorv
