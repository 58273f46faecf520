/*
 * Checks the name, path and version helpers by their results. It covers unique names for animal
 * groups and mixes, file names and folders cut from paths, wildcard file lookups in a scratch
 * folder, splitting text on a separator, and reading a version list for a newer program version
 * and an archive digest. Groups builds a small keyed collection for the name tests. NativePath
 * builds expected paths from the platform's separator, so the path expectations do not depend on a
 * fixed slash. The version tests rewrite one file at the same path for every case, so no case sees
 * another case's lines.
 */
#include "core/paths.h"
#include "core/unique_names.h"
#include "core/version_check.h"

#include "data_file_test_support.h"

#include <gtest/gtest.h>

namespace zorv {
namespace {

// Each name becomes both the collection key and the group's Name, so the names checked for
// uniqueness are exactly the keys given here.
AnimalGroupCollection Groups(std::initializer_list<const char*> names)
{
    AnimalGroupCollection groups;
    for (const char* name : names) {
        auto g = std::make_shared<AnimalGroupClass>();
        g->Name = name;
        groups.add(name, g);
    }
    return groups;
}

TEST(UniqueNames, Groups)
{
    // Heifers and Heifers #2 are both taken, so counting goes on to #3.
    EXPECT_EQ(CreateUniqueAnimalGroupName(Groups({"Heifers", "Heifers #2"}), "Heifers", "Heifers"),
              "Heifers #3");
    // With #3 taken but #2 free, the gap #2 is returned rather than #4.
    EXPECT_EQ(CreateUniqueAnimalGroupName(Groups({"Heifers", "Heifers #3"}), "Heifers", "Heifers"),
              "Heifers #2");
    // A base that is not in the collection comes back unchanged, with no number added.
    EXPECT_EQ(CreateUniqueAnimalGroupName(Groups({"Cows"}), "Heifers", "Heifers"), "Heifers");
    // The collection ignores letter case, and so does the check.
    EXPECT_EQ(CreateUniqueAnimalGroupName(Groups({"heifers"}), "Heifers", "Heifers"), "Heifers #2");
    // Taken names in mixed case still block #2 and #3, so the first free number is 4.
    EXPECT_EQ(
        CreateUniqueAnimalGroupName(Groups({"Heifers", "HEIFERS #2", "Heifers #3"}), "Heifers", "Heifers"),
        "Heifers #4");
}

// The first free number wins, gaps first; a candidate that already carries a
// number goes on from the number after it; letter case is ignored.
TEST(UniqueNames, FirstFreeNumberWithGaps)
{
    // Counting letter case as equal, the numbers taken are 2, 4, 5 and 7, which leaves 3, 6 and
    // everything from 8 on free for the cases below.
    const auto herd = Groups({"Herd", "Herd #2", "HERD #4", "herd #5", "Herd #7", "Herd #03", "Herd #x"});
    struct Case {
        const char* base;
        const char* candidate;
        const char* expected;
    };
    const Case cases[] = {
        {"Herd", "Herd", "Herd #3"},      // 2 taken, 3 free
        {"Herd", "Herd #4", "Herd #6"},   // 4 taken: on from 5, taken in other letters
        {"Herd", "Herd #7", "Herd #8"},
        {"Herd", "Herd #9", "Herd #9"},   // free as it stands
        {"Herd", "Herd #x", "Herd #3"},   // taken, not a number: as if from 1; "#03" is not "#3"
        {"Herd #2", "Herd #2", "Herd #2 #2"},
        {"Cows", "Cows", "Cows"},
    };
    // SCOPED_TRACE tags each failure with its base and candidate, so a failing row can be told
    // apart inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " / " + c.candidate);
        EXPECT_EQ(CreateUniqueAnimalGroupName(herd, c.base, c.candidate), c.expected);
    }
}

// Names given one after another, each added before the next is asked for,
// fill the gaps and then count on.
TEST(UniqueNames, SuccessiveNamesFillTheGaps)
{
    auto herd = Groups({"Herd", "Herd #3", "Herd #6"});
    std::vector<std::string> given;
    for (int k = 0; k < 5; ++k) {
        const std::string name = CreateUniqueAnimalGroupName(herd, "Herd", "Herd");
        given.push_back(name);
        // Adding each result before the next call is what lets that call see it; without the add,
        // every call would return Herd #2.
        herd.add(name, std::make_shared<AnimalGroupClass>());
    }
    // Starting from Herd, #3 and #6, the free numbers in order are 2, 4 and 5, then 7 and 8 past
    // the last one taken.
    EXPECT_EQ(given, (std::vector<std::string>{"Herd #2", "Herd #4", "Herd #5", "Herd #7", "Herd #8"}));
}

TEST(UniqueNames, Mixes)
{
    MixCollection mixes;
    mixes.add("TMR", std::make_shared<MixClass>());
    // The taken key is TMR and the candidate is tmr, so case is ignored here too, and the result
    // keeps the candidate's lowercase spelling.
    EXPECT_EQ(CreateUniqueMixName(mixes, "tmr", "tmr"), "tmr #2");
    EXPECT_EQ(CreateUniqueMixName(mixes, "Dry", "Dry"), "Dry");
}

// Uses FolderSeparator rather than a fixed character, so the expected paths match the platform the
// tests run on.
std::string NativePath(std::initializer_list<const char*> parts)
{
    std::string out;
    for (const char* part : parts) {
        if (!out.empty() || part[0] == '\0')
            out += FolderSeparator();
        out += part;
    }
    return out;
}

TEST(Paths, FileNameAndFolder)
{
    const std::string herd = NativePath({"", "Data", "Herd.zsim"}); // "/Data/Herd.zsim" or "\Data\Herd.zsim"
    EXPECT_EQ(GetFileNameFromPath(herd), "Herd.zsim");
    EXPECT_EQ(GetFolderFromPath(herd), NativePath({"", "Data", ""}));
    EXPECT_EQ(GetFileNameFromPath(""), "");
    // A bare name with no separator gives an empty file name, while its folder is the whole name
    // with a separator appended.
    EXPECT_EQ(GetFileNameFromPath("Herd.zsim"), "");
    EXPECT_EQ(GetFileNameFromPath(NativePath({"", "Data", ""})), "");
    EXPECT_EQ(GetFolderFromPath("Herd.zsim"), std::string("Herd.zsim") + FolderSeparator());
    // An empty path gives a folder made of a single separator.
    EXPECT_EQ(GetFolderFromPath(""), std::string(1, FolderSeparator()));
}

TEST(Paths, FileExists)
{
    testing::ScratchFolder folder;
    testing::WriteBytes(folder / "Herd.zsim", "x");
    std::filesystem::create_directories(folder / "Sub.zsim");
    std::string error;
    EXPECT_TRUE(FileExists((folder / "Herd.zsim").string(), error));
    // The name may carry the wildcards * and ?, and here they match the one file written.
    EXPECT_TRUE(FileExists((folder / "*.zsim").string(), error));
    EXPECT_TRUE(FileExists((folder / "H?rd.*").string(), error));
    EXPECT_FALSE(FileExists((folder / "Sub.zsim").string(), error)); // a folder does not count
    EXPECT_FALSE(FileExists((folder / "*.zmix").string(), error));
    EXPECT_FALSE(FileExists((folder / "none.zsim").string(), error));
    EXPECT_FALSE(FileExists("", error));
    // After the misses and the empty path the error text is still empty, so absence shows up as a
    // false result and not as an error.
    EXPECT_EQ(error, "");
}

TEST(Paths, SplitText)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(SplitText("1.0.19", "."), (V{"1", "0", "19"}));
    EXPECT_EQ(SplitText("abc", ","), (V{"abc"}));
    // A one-character text yields no parts, while the longer abc yields itself, so the length of
    // the text decides here and not only the separator.
    EXPECT_EQ(SplitText("a", ","), V{});
    // Lengths are counted in characters: one é is as short as one a.
    EXPECT_EQ(SplitText("é", ","), V{});
    EXPECT_EQ(SplitText("é", "¦"), V{});
    EXPECT_EQ(SplitText("a¦b", "¦"), (V{"a", "b"}));
    EXPECT_EQ(SplitText("a,,b", ","), (V{"a", "", "b"}));
    EXPECT_EQ(SplitText("a,b,", ","), (V{"a", "b", ""}));
    EXPECT_EQ(SplitText(",a", ","), (V{"", "a"}));
    // Empty text also yields no parts.
    EXPECT_EQ(SplitText("", ","), V{});
}

TEST(VersionCheck, VersionLists)
{
    testing::ScratchFolder folder;
    // The running version is 1.0.18, so only entries above it report newer.
    const ProgramVersion running{1, 0, 18};
    struct Case {
        std::vector<std::string> lines;
        bool newer;
        std::string text; // "" when left alone
    };
    // The last character of each line is dropped, so 1.0.19x reads as 1.0.19, and missing parts
    // read as 0, so 1.1 becomes 1.1.0. The program name is matched ignoring case but not as a
    // prefix. The text stays empty when no line matches or when the version does not read.
    const Case cases[] = {
        {{"OTHER,9.9.9x", "ZORV,1.0.19x"}, true, "1.0.19"},
        {{"ZORV,1.0.18x"}, false, "1.0.18"},
        {{"zorv,1.1x"}, true, "1.1.0"},
        {{"ZORV,0.9.99x"}, false, "0.9.99"},
        {{"ZORV,1.10x"}, true, "1.10.0"},
        {{"ZORV,2,setup.exe,x"}, true, "2.0.0"},
        {{"ZORVAN,5.0.0x", "VARNO,3.0.0x"}, false, ""},
        {{"", "ZORV,x"}, false, ""},
        // The last character is dropped whatever it is (here an é on disk).
        {{"ZORV,1.0.19\xE9"}, true, "1.0.19"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const auto path = folder / "versions.txt";
        testing::WriteBytes(path, testing::JoinLines(c.lines));
        std::string text;
        EXPECT_EQ(CheckForNewerVersion(path, "ZORV", text, running), c.newer);
        EXPECT_EQ(text, c.text);
    }
    // 1.10 is newer than 1.9.5: the numbers compare, not the texts.
    const auto path = folder / "versions.txt";
    testing::WriteBytes(path, "ZORV,1.10x\r\n");
    std::string text;
    EXPECT_TRUE(CheckForNewerVersion(path, "ZORV", text, ProgramVersion{1, 9, 5}));
    std::string untouched = "before";
    // A missing file gives false and leaves the text argument as it was.
    EXPECT_FALSE(CheckForNewerVersion(folder / "missing.txt", "ZORV", untouched, running));
    EXPECT_EQ(untouched, "before");
}

} // namespace
// The expected digest is the third comma-separated field of the first line naming the program,
// made of 64 hexadecimal characters in either case. Any other field, an unmatched name or a
// missing file gives empty text.
TEST(VersionCheck, ArchiveDigestIsTheThirdFieldOfTheProgramsLine)
{
    testing::ScratchFolder folder;
    const std::string digest(64, 'a');
    // Mixes upper- and lowercase hex digits to show that both are accepted and returned as
    // written.
    const std::string upper = "0123456789ABCDEF0123456789abcdef0123456789ABCDEF0123456789abcdef";
    struct Case {
        std::vector<std::string> lines;
        std::string expected;
    };
    const Case cases[] = {
        {{"OTHER,1.0.0," + upper + ",", "ZORV,1.0.19," + digest + ","}, digest},
        {{"zorv,2.0," + upper + ","}, upper},
        {{"ZORV,1.0.19," + digest + ",", "ZORV,1.0.20," + upper + ","}, digest}, // the first line counts
        {{"ZORV,1.0.19x"}, ""},                                                  // no digest
        {{"ZORV,1.0.19," + digest}, ""},                      // the dropped last character cut it short
        {{"ZORV,1.0.19," + digest.substr(0, 63) + "g,"}, ""}, // not hexadecimal
        {{"OTHER,1.0.0," + digest + ","}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const auto path = folder / "versions.txt";
        testing::WriteBytes(path, testing::JoinLines(c.lines));
        EXPECT_EQ(ArchiveDigest(path, "ZORV"), c.expected);
    }
    EXPECT_EQ(ArchiveDigest(folder / "missing.txt", "ZORV"), "");
}

} // namespace zorv
