// The Mix Feeds screen's commands through its buttons, with scripted
// dialogs: Create, Rename and Delete Mix, Add Feed(s), Remove Feed, Move Up
// and Down, Load and Save Mix, and printing the quantities.
#include "mix_feeds_fixture.h"

#include "core/data_file_messages.h"
#include "core/data_file_names.h"
#include "core/data_file_save.h"
#include "core/data_file_test_support.h"
#include "core/mix_files.h"
#include "core/save_dialog.h"
#include "screens/feeds/feeds_texts_view.h"
#include "screens/feeds/library_probe_view.h"
#include "screens/feeds/mix_feeds_texts_view.h"

#include <QFile>

#include <filesystem>

namespace zorv::testing {
namespace {

using MixCommands = MixFeedsScreenTest;
using Texts = std::vector<std::string>;

TEST_F(MixCommands, CreateMixNamesTheMixAndOpensTheBrowserForIt)
{
    startOnMixes();
    provideLibrary();
    imports = {"Barley (M)"};
    dialogs.answerInput(std::string("Default Mix"));
    press("cmdCreateMix");
    ASSERT_EQ(dialogs.inputs().size(), 1u);
    EXPECT_EQ(dialogs.inputs()[0].prompt, kCreateMixPrompt);
    EXPECT_EQ(dialogs.inputs()[0].title, kCreateMixTitle);
    EXPECT_EQ(dialogs.inputs()[0].defaultText, kDefaultMixName);
    EXPECT_EQ(mixNames(), (Names{"TMR", "Default Mix"}));
    EXPECT_EQ(comboNames(), mixNames());
    EXPECT_EQ(comboText(), "Default Mix");
    EXPECT_EQ(sim.CurrentMixName, "Default Mix");
    EXPECT_EQ(browserTargets, (std::vector<std::string>{"Default Mix"}));
    // The imported feed shows, at 0 %: the mix is not yet valid.
    EXPECT_EQ(mixFeedsListed(), Names{"Barley (M)"});
    EXPECT_EQ(qtyRow(2), (Texts{"Barley", "0.0000", "0.0000", "0.0000%", "0.0000%"}));
    EXPECT_EQ(average(0), "N/A");
    expectOneRecordPerMixFeed();

    // Not valid: no new mix until it is.
    dialogs.asked.clear();
    press("cmdCreateMix");
    EXPECT_EQ(messageTitles(), (Names{kMixImproperlyDefinedTitle}));
    EXPECT_TRUE(dialogs.inputs().empty());
    typeQty(2, 1, QStringLiteral("8"));
    EXPECT_EQ(average(0), "80.00 (%)");

    // The same answer again: the next free number; a numeric answer asked
    // again; blank or cancelled answers end the command.
    imports = {"Oats (M)"};
    dialogs.asked.clear();
    dialogs.answerInput(std::string("12"));
    dialogs.answerInput(std::string("default mix"));
    press("cmdCreateMix");
    EXPECT_EQ(messageTitles(), (Names{kInvalidMixNameTitle}));
    EXPECT_EQ(dialogs.messages()[0].text, kCreateMixNumericText);
    EXPECT_EQ(mixNames(), (Names{"TMR", "Default Mix", "default mix #2"}));
    typeQty(2, 1, QStringLiteral("1"));
    for (std::optional<std::string> answer : {std::optional<std::string>("   "), std::optional<std::string>()}) {
        dialogs.answerInput(answer);
        press("cmdCreateMix");
        EXPECT_EQ(mixNames().size(), 3u);
    }
    EXPECT_EQ(browserTargets.size(), 2u);
}

TEST_F(MixCommands, CreateMixWithoutTheFeedLibraryTellsWhy)
{
    startOnMixes();
    dialogs.answerInput(std::string("Grower"));
    press("cmdCreateMix");
    EXPECT_EQ(mixNames(), (Names{"TMR", "Grower"}));
    EXPECT_EQ(messageTitles(), (Names{kCannotFindLibraryTitle}));
    EXPECT_TRUE(browserTargets.empty());
    EXPECT_FALSE(quantitiesShown());
    EXPECT_FALSE(averagesShown());
}

TEST_F(MixCommands, AddFeedsStoresTheGridAndOpensTheBrowserForTheMixShown)
{
    startOnMixes("Corn grain", true);
    provideLibrary();
    chooseMix("Starter");
    imports = {"Oats (M)"};
    press("cmdAddFeed");
    EXPECT_EQ(browserTargets, (std::vector<std::string>{"Starter"}));
    EXPECT_EQ(mixFeedsListed(), (Names{"Meal (M)", "Oats (M)"}));
    EXPECT_EQ(qtyRow(3), (Texts{"Oats", "0.0000", "0.0000", "0.0000%", "0.0000%"}));
    EXPECT_EQ(qtyRow(5), (Texts{"Totals", "20.0000", "22.7273", "100.0000%", "100.0000%"}));
    // 5 kg of oats at 80 % DM: 25 kg DM, shares 80 % and 20 %.
    typeQty(3, 1, QStringLiteral("5"));
    EXPECT_EQ(qty(3, 3), "20.0000%");
    EXPECT_EQ(feed("Oats (M)").MixPercent, 0.2f);
    // The Cows' 2 kg of the starter: 1.6 and 0.4.
    EXPECT_FLOAT_EQ(fed("Cows", "Meal (M)"), 1.6f);
    EXPECT_FLOAT_EQ(fed("Cows", "Oats (M)"), 0.4f);
    expectOneRecordPerMixFeed();
}

TEST_F(MixCommands, RenameMixMovesTheMixLast)
{
    startOnMixes("Corn grain", true);
    dialogs.answerInput(std::string("TMR"));
    press("cmdRenameMix");
    ASSERT_EQ(dialogs.inputs().size(), 1u);
    EXPECT_EQ(dialogs.inputs()[0].prompt, kRenameMixPrompt);
    EXPECT_EQ(dialogs.inputs()[0].title, kRenameMixTitle);
    EXPECT_EQ(dialogs.inputs()[0].defaultText, "");
    EXPECT_EQ(mixNames(), (Names{"Starter", "TMR #2"}));
    EXPECT_EQ(comboNames(), mixNames());
    EXPECT_EQ(comboText(), "TMR #2");
    EXPECT_EQ(sim.CurrentMixName, "TMR #2");
    EXPECT_EQ(mixFeedsListed(), (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(feed("Minerals (M)").MixName, "TMR #2");
    EXPECT_EQ(feed("Meal (M)").MixName, "Starter");

    dialogs.asked.clear();
    dialogs.answerInput(std::string("7"));
    dialogs.answerInput(std::string("Lactation"));
    chooseMix("Starter");
    press("cmdRenameMix");
    EXPECT_EQ(messageTitles(), (Names{kInvalidMixNameTitle}));
    EXPECT_EQ(dialogs.messages()[0].text, kRenameMixNumericText);
    EXPECT_EQ(mixNames(), (Names{"TMR #2", "Lactation"}));
    EXPECT_EQ(comboText(), "Lactation");
    expectOneRecordPerMixFeed();

    dialogs.answerInput(std::string(" "));
    press("cmdRenameMix");
    EXPECT_EQ(mixNames(), (Names{"TMR #2", "Lactation"}));

    press("cmdReturn");
    EXPECT_EQ(treeMixes(), (Names{"TMR #2", "Lactation"}));
}

TEST_F(MixCommands, DeleteMixAsksFirstThenTakesItsFeedsOut)
{
    startOnMixes("Corn grain", true);
    dialogs.answerMessage(Answer::Cancel);
    press("cmdDeleteMix");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, kDeleteMixText);
    EXPECT_EQ(dialogs.messages()[0].title, kConfirmDeleteTitle);
    EXPECT_EQ(dialogs.messages()[0].buttons, MessageButtons::OKCancel);
    EXPECT_EQ(mixNames(), (Names{"TMR", "Starter"}));

    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteMix");
    EXPECT_EQ(mixNames(), Names{"Starter"});
    EXPECT_EQ(comboNames(), Names{"Starter"});
    EXPECT_EQ(sim.CurrentMixName, "Starter");
    EXPECT_EQ(mixFeedsListed(), Names{"Meal (M)"});
    const Names left = {"Alfalfa hay", "Corn grain", "Soybean meal", "Meal (M)"};
    EXPECT_EQ(feedNames(), left);
    EXPECT_EQ(rationNames("Cows"), left);
    EXPECT_EQ(ration("Cows")[3], (std::pair<std::string, float>{"Meal (M)", 2.0f}));
    expectOneRecordPerMixFeed();
}

// Remove Feed asks first, even with no feed selected. The grid is stored
// first (the Cows' 4 + 5 kg split by the shares: 4.5 and 4.5). The other
// feeds keep their amounts: minerals alone, 50 kg, 100 % on both bases; the
// Cows keep their 4.5 kg of minerals (share 1).
TEST_F(MixCommands, RemoveFeedWorksTheSharesOutAgain)
{
    startOnMixes();
    mixes().mixFeedsList().clearSelection();
    dialogs.answerMessage(Answer::OK);
    press("cmdRemoveFeed");
    EXPECT_EQ(messageTitles(), (Names{kConfirmDeleteTitle}));
    EXPECT_EQ(dialogs.messages()[0].text, kRemoveMixFeedQuestion);
    EXPECT_EQ(mixFeedsListed().size(), 2u);

    mixes().mixFeedsList().setCurrentRow(0);
    dialogs.answerMessage(Answer::Cancel);
    press("cmdRemoveFeed");
    EXPECT_EQ(mixFeedsListed().size(), 2u);

    dialogs.answerMessage(Answer::OK);
    press("cmdRemoveFeed");
    EXPECT_EQ(mixFeedsListed(), Names{"Minerals (M)"});
    EXPECT_FALSE(sim.FeedsCollection.contains("Corn silage (M)"));
    EXPECT_FALSE(sim.AnimalGroupsCollection.at("Cows")->QtyFed.contains("Corn silage (M)"));
    EXPECT_EQ(qtyRow(2), (Texts{"Minerals", "50.0000", "50.0000", "100.0000%", "100.0000%"}));
    EXPECT_EQ(qtyRow(4), (Texts{"Totals", "50.0000", "50.0000", "100.0000%", "100.0000%"}));
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 50.0f);
    EXPECT_EQ(feed("Minerals (M)").MixPercent, 1.0f);
    // The Cows keep the 5 kg of minerals they were fed: the grid was only
    // looked at before the removal, so nothing split their mix again.
    EXPECT_EQ(fed("Cows", "Minerals (M)"), 5.0f);
    expectOneRecordPerMixFeed();

    // A move now redraws the mix as stored: the same grid.
    press("cmdMoveUp");
    EXPECT_EQ(qtyRow(2), (Texts{"Minerals", "50.0000", "50.0000", "100.0000%", "100.0000%"}));

    // The last feed: the grids go; Return offers to delete the empty mix.
    dialogs.asked.clear();
    dialogs.answerMessage(Answer::OK);
    press("cmdRemoveFeed");
    EXPECT_FALSE(quantitiesShown());
    EXPECT_FALSE(averagesShown());
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 0.0f);
    dialogs.answerMessage(Answer::Cancel);
    press("cmdReturn");
    EXPECT_EQ(dialogs.messages().back().title, kNoFeedsInMixTitle);
}

// In English units the Totals read pounds and the mix keeps kilograms: 50
// kg of minerals are 110.2310 lb, and 110.231 x 0.4535929 = 50.0000 kg.
TEST_F(MixCommands, RemoveFeedInEnglishUnits)
{
    startOnFeeds();
    feed("Corn silage (M)").DM = 40;
    feed("Minerals (M)").DM = 100;
    window->MoveTo("Units");
    goToMixes();
    EXPECT_EQ(qty(0, 1), "lb (DM)");
    dialogs.answerMessage(Answer::OK);
    press("cmdRemoveFeed");
    EXPECT_EQ(qtyRow(4), (Texts{"Totals", "110.2310", "110.2310", "100.0000%", "100.0000%"}));
    EXPECT_NEAR(sim.MixesCollection.at("TMR")->MixTotal, 50.0f, 1e-4f);
}

TEST_F(MixCommands, MoveUpAndDownWithinTheMix)
{
    startOnMixes();
    press("cmdMoveUp"); // the first feed
    EXPECT_EQ(mixFeedsListed(), (Names{"Corn silage (M)", "Minerals (M)"}));
    press("cmdMoveDown");
    EXPECT_EQ(mixFeedsListed(), (Names{"Minerals (M)", "Corn silage (M)"}));
    EXPECT_EQ(mixes().mixFeedsList().currentRow(), 1);
    EXPECT_EQ(qtyRow(2), (Texts{"Minerals", "50.0000", "50.0000", "50.0000%", "28.5714%"}));
    EXPECT_EQ(qtyRow(3), (Texts{"Corn silage", "50.0000", "125.0000", "50.0000%", "71.4286%"}));
    press("cmdMoveDown"); // the last feed
    EXPECT_EQ(mixFeedsListed(), (Names{"Minerals (M)", "Corn silage (M)"}));
    press("cmdMoveUp");
    EXPECT_EQ(mixFeedsListed(), (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(mixes().mixFeedsList().currentRow(), 0);
    EXPECT_EQ(feedNames(), kHerdFeeds) << "the collection keeps its order";
    EXPECT_EQ(rationNames("Cows"), kHerdFeeds);
}

// A mix saved and loaded again is the same mix: its name, total, feeds with
// their shares and compositions; the feeds stand in the collection again
// with 0 in every ration.
TEST_F(MixCommands, AMixSavedAndLoadedAgainIsTheSameMix)
{
    startOnMixes();
    typeQty(2, 1, QStringLiteral("30"));
    const std::string folder = path(QStringLiteral("mixes"));
    std::filesystem::create_directories(folder);
    dialogs.answerSave(folder + "/TMR");
    press("cmdSaveMix");
    ASSERT_EQ(dialogs.asked.front().kind, ScriptedDialogs::Asked::Kind::SaveFile);
    const FileRequest& request = dialogs.asked.front().file;
    EXPECT_EQ(request.title, kSaveMixTitle);
    EXPECT_EQ(request.fileName, "TMR");
    EXPECT_EQ(request.filters.front().pattern, "*.zmix");
    EXPECT_EQ(request.initialFolder, FeedMixesFolder(sim.DocumentsFolder));
    EXPECT_EQ(messageTitles(), (Names{kDataFileSavedTitle}));
    const std::string file = folder + "/TMR.zmix";
    ASSERT_TRUE(std::filesystem::exists(file));

    const FeedClass before = feed("Corn silage (M)");
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteMix");
    ASSERT_TRUE(sim.MixesCollection.empty());

    dialogs.asked.clear();
    dialogs.answerOpen(file);
    press("cmdLoadMix");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(dialogs.asked.front().file.initialFolder, folder + "/") << "the folder used last";
    EXPECT_EQ(dialogs.asked.front().file.filters.front().pattern, "*.zmix");
    EXPECT_EQ(mixNames(), Names{"TMR"});
    EXPECT_EQ(comboText(), "TMR");
    EXPECT_EQ(sim.MixesCollection.at("TMR")->MixTotal, 80.0f);
    const FeedClass& after = feed("Corn silage (M)");
    EXPECT_EQ(after.MixPercent, before.MixPercent);
    EXPECT_EQ(after.MixAFPercent, before.MixAFPercent);
    EXPECT_EQ(after.DM, before.DM);
    EXPECT_EQ(after.CP, before.CP);
    EXPECT_EQ(qtyRow(2), (Texts{"Corn silage", "30.0000", "75.0000", "37.5000%", "60.0000%"}));
    EXPECT_EQ(fed("Cows", "Corn silage (M)"), 0.0f);
    expectOneRecordPerMixFeed();

    // Saved again unchanged: the same bytes.
    const std::string bytes = ReadBytes(file);
    dialogs.answerSave(file);
    dialogs.answerMessage(Answer::Yes); // replace it
    press("cmdSaveMix");
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST_F(MixCommands, AnOlderVarnoMixFileLoads)
{
    startOnMixes();
    const std::string folder = path(QStringLiteral("mixes"));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SaveMixFile(sim, "TMR", folder + "/TMR.zmix", dialogs).written());
    std::string bytes = ReadBytes(folder + "/TMR.zmix");
    bytes.replace(bytes.find("ZORV Feeds-Mix"), 4, "VARNO");
    bytes.replace(bytes.find("End of ZORV"), 11, "End of VARNO");
    WriteBytes(folder + "/old.vmx", bytes);
    dialogs.answerMessage(Answer::OK);
    press("cmdDeleteMix");

    dialogs.asked.clear();
    dialogs.answerOpen(folder + "/old.vmx");
    press("cmdLoadMix");
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(mixNames(), Names{"TMR"});
    EXPECT_EQ(mixFeedsListed(), (Names{"Corn silage (M)", "Minerals (M)"}));
    EXPECT_EQ(qtyRow(5), (Texts{"Totals", "100.0000", "175.0000", "100.0000%", "100.0000%"}));
}

// A refused load says why in one message: the name or feed messages of the
// mix's check alone, "Load Mix Aborted" for a file that is not a mix file.
TEST_F(MixCommands, LoadMixRefusalsSayWhyOnce)
{
    startOnMixes();
    const std::string folder = path(QStringLiteral("mixes"));
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SaveMixFile(sim, "TMR", folder + "/TMR.zmix", dialogs).written());
    const std::string tmr = ReadBytes(folder + "/TMR.zmix");
    // The file with the first of its lines that reads `line` replaced.
    const auto with = [](std::string bytes, const std::string& line, const std::string& by) {
        const std::size_t at = bytes.find("\r\n" + line + "\r\n");
        EXPECT_NE(at, std::string::npos) << line;
        return bytes.replace(at + 2, line.size(), by);
    };
    const std::string other = with(tmr, "TMR", "Other");
    struct Case {
        const char* what;
        std::string bytes;
        const char* title;
        const char* text = nullptr; // the check's own texts are the core's tests'
    };
    const Case cases[] = {
        {"its name is taken", tmr, kMixNameExistsTitle},
        {"its feed stands in another mix", other, kMixFeedInSimulationTitle},
        {"its feed is a plain feed's name", with(other, "Corn silage (M)", "soybean meal"),
         kMixFeedInSimulationTitle},
        {"not a mix file", "ZORV Feeds Collection Data File\r\n 0 \r\n", kLoadMixAbortedTitle,
         kLoadMixAbortedText},
        {"its last line is wrong", tmr.substr(0, tmr.rfind("End of")) + "End of it\r\n",
         kErrorLoadingInputFileTitle, kCorruptedDataFileText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(folder + "/refused.zmix", c.bytes);
        dialogs.asked.clear();
        dialogs.answerOpen(folder + "/refused.zmix");
        press("cmdLoadMix");
        ASSERT_EQ(messageTitles(), Names{c.title});
        if (c.text != nullptr) {
            EXPECT_EQ(dialogs.messages()[0].text, c.text);
        }
        EXPECT_EQ(mixNames(), Names{"TMR"});
        EXPECT_EQ(feedNames(), kHerdFeeds);
    }

    // Cancelled: nothing.
    dialogs.asked.clear();
    dialogs.answerOpen(std::nullopt);
    press("cmdLoadMix");
    EXPECT_TRUE(dialogs.messages().empty());

    // From a mix that is not valid: refused before the dialog.
    typeQty(2, 1, QStringLiteral("0"));
    typeQty(3, 1, QStringLiteral("0"));
    dialogs.asked.clear();
    press("cmdLoadMix");
    EXPECT_EQ(messageTitles(), (Names{kMixImproperlyDefinedTitle}));
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

// The file name names the mix: "Starter" typed without its extension
// renames the mix and writes Starter.zmix. The extension is there before the
// question about replacing a file.
TEST_F(MixCommands, SaveMixUnderAnotherNameRenamesTheMix)
{
    startOnMixes();
    const std::string folder = path(QStringLiteral("mixes"));
    std::filesystem::create_directories(folder);
    WriteBytes(folder + "/Grower.zmix", "an older file");

    dialogs.answerSave(folder + "/Grower");
    dialogs.answerMessage(Answer::No);
    dialogs.answerSave(std::nullopt);
    press("cmdSaveMix");
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, ReplaceFileQuestion(folder + "/Grower.zmix"));
    EXPECT_EQ(ReadBytes(folder + "/Grower.zmix"), "an older file");
    EXPECT_EQ(mixNames(), Names{"TMR"});

    dialogs.asked.clear();
    dialogs.answerSave(folder + "/Starter");
    press("cmdSaveMix");
    EXPECT_EQ(messageTitles(), (Names{kDataFileSavedTitle}));
    EXPECT_EQ(mixNames(), Names{"Starter"});
    EXPECT_EQ(comboText(), "Starter");
    EXPECT_EQ(feed("Corn silage (M)").MixName, "Starter");
    EXPECT_TRUE(ReadBytes(folder + "/Starter.zmix").starts_with("ZORV Feeds-Mix Data File\r\nStarter\r\n"));
    expectOneRecordPerMixFeed();
}

// A file name that is another mix's name would give two mixes one name:
// refused, nothing renamed or written.
TEST_F(MixCommands, SaveMixRefusesTheNameOfAnotherMix)
{
    startOnMixes("Corn grain", true);
    const std::string folder = path(QStringLiteral("mixes"));
    std::filesystem::create_directories(folder);
    dialogs.answerSave(folder + "/starter.zmix");
    press("cmdSaveMix");
    EXPECT_EQ(messageTitles(), (Names{kMixNameTakenByFileTitle}));
    EXPECT_NE(dialogs.messages()[0].text.find("'starter'"), std::string::npos);
    EXPECT_EQ(mixNames(), (Names{"TMR", "Starter"}));
    EXPECT_FALSE(std::filesystem::exists(folder + "/starter.zmix"));

    // A numeric file name names no mix either.
    dialogs.asked.clear();
    dialogs.answerSave(folder + "/2024.zmix");
    press("cmdSaveMix");
    EXPECT_EQ(messageTitles(), (Names{kInvalidMixNameTitle}));
    EXPECT_FALSE(std::filesystem::exists(folder + "/2024.zmix"));
    EXPECT_EQ(mixNames(), (Names{"TMR", "Starter"}));
}

TEST_F(MixCommands, SaveMixFailuresAndRefusals)
{
    startOnMixes();
    const std::string folder = path(QStringLiteral("mixes"));
    // A folder stands where the file would go: the write fails.
    std::filesystem::create_directories(folder + "/TMR.zmix");
    dialogs.answerSave(folder + "/TMR.zmix");
    dialogs.answerMessage(Answer::Yes); // replace "it"
    press("cmdSaveMix");
    const auto messages = dialogs.messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].title, kErrorSavingTitle);
    EXPECT_EQ(messages[1].icon, MessageIcon::Critical);
    EXPECT_TRUE(messages[1].text.ends_with(kCannotSaveMixLine)) << messages[1].text;
    EXPECT_FALSE(wasShown(kDataFileSavedText));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/TMR.zmix"));

    // A mix that is not valid is not saved.
    typeQty(2, 1, QStringLiteral("0"));
    typeQty(3, 1, QStringLiteral("0"));
    dialogs.asked.clear();
    press("cmdSaveMix");
    EXPECT_EQ(messageTitles(), (Names{kInvalidMixSaveTitle}));
    EXPECT_EQ(dialogs.messages()[0].text, kInvalidMixSaveText);
    EXPECT_EQ(dialogs.asked.size(), 1u);
}

TEST_F(MixCommands, PrintMixQtysPrintsTheGridAfterThePrintDialog)
{
    startOnMixes();
    sim.SimulationFileName = "Herd A.zsim";
    printDialogs.outputFolder = folder.path();
    press("cmdPrintMixQtys"); // the print dialog cancelled
    EXPECT_EQ(printDialogs.printAsked, 1);
    EXPECT_EQ(printDialogs.printsAccepted, 0);
    printDialogs.answerPrint(true);
    press("cmdPrintMixQtys");
    EXPECT_EQ(printDialogs.printAsked, 2);
    QFile pdf(printDialogs.lastOutput());
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_GT(pdf.size(), 1000);
    EXPECT_TRUE(dialogs.asked.empty());
    // The cells are the dialog's face again on screen.
    EXPECT_EQ(quantities().drawnBackColor(2, 1), quantities().style()->standardPalette().color(QPalette::Button));
}

} // namespace
} // namespace zorv::testing
