/*
 * Writes and reads one animal group as a section of text lines: a header, 54 input lines, 22
 * optimizer bounds, a counted list of batch rows, 15 batch settings and a trailer. The input lines
 * come from one table of member pointers, and WriteLine and ReadLine both walk it, so writing and
 * reading keep the same order. Reading runs inside ReadGuarded and reports a wrong header or
 * trailer as a ReadError, which ShowAnimalGroupReadError turns into dialogs. Loading adds the
 * group under a unique name and makes it current; saving looks a group up by name.
 */
#include "core/animal_group_file.h"

#include "core/data_file_messages.h"
#include "core/section_marks.h"
#include "core/unique_names.h"

#include <array>

namespace zorv {
namespace {

using G = AnimalGroupClass;

// Lines 56 to 77: the optimizer bounds, NDF before calcium.
constexpr std::array<float G::*, 22> kBoundLines = {
    &G::Low_ME,  &G::Up_ME,  &G::Low_MP,  &G::Up_MP,  &G::Low_eNDF, &G::Up_eNDF, &G::Low_NDF, &G::Up_NDF,
    &G::Low_Ca,  &G::Up_Ca,  &G::Low_P,   &G::Up_P,   &G::Low_RNR,  &G::Up_RNR,  &G::Low_RPR, &G::Up_RPR,
    &G::Low_DMI, &G::Up_DMI, &G::Low_MET, &G::Up_MET, &G::Low_LYS,  &G::Up_LYS,
};

// One table of the lines 2 to 55, written and read alike.
enum class Kind { Text, PrintedInteger, Integer, Single, PrintedSingle, PrintedBoolean, Boolean };

// Only the member pointer that matches kind is set; the others stay null.
struct Line {
    Kind kind;
    std::string G::*text = nullptr;
    std::int16_t G::*integer = nullptr;
    float G::*single = nullptr;
    bool G::*boolean = nullptr;
};

// Each helper fills the aggregate by position: S(&G::Age), for one, gives kind Single with single
// pointing at Age.
constexpr Line T(std::string G::*m) { return {Kind::Text, m}; }
constexpr Line I(std::int16_t G::*m) { return {Kind::Integer, nullptr, m}; }
constexpr Line PI(std::int16_t G::*m) { return {Kind::PrintedInteger, nullptr, m}; }
constexpr Line S(float G::*m) { return {Kind::Single, nullptr, nullptr, m}; }
constexpr Line PS(float G::*m) { return {Kind::PrintedSingle, nullptr, nullptr, m}; }
constexpr Line B(bool G::*m) { return {Kind::Boolean, nullptr, nullptr, nullptr, m}; }
constexpr Line PB(bool G::*m) { return {Kind::PrintedBoolean, nullptr, nullptr, nullptr, m}; }

const std::array<Line, 54> kInputLines = {
    T(&G::Name), PI(&G::NumberInGroup), PI(&G::DaysToFeed), T(&G::AnimalType), S(&G::Age), S(&G::FBW), S(&G::SBW),
    T(&G::Sex), T(&G::BreedType), T(&G::Breed), T(&G::BreedingSystem), I(&G::DaysPregnant),
    I(&G::DaysSinceCalving), S(&G::LactationNumber), S(&G::CalvingInterval), S(&G::CBW), S(&G::AgeAtFirstCalving),
    T(&G::Grade), S(&G::MW), S(&G::RelativeMilkProduction), S(&G::MilkProduction), S(&G::MilkFat),
    S(&G::MilkProtein), S(&G::MilkPrice), S(&G::RollingHerdAverage), S(&G::CS9), S(&G::CS5), T(&G::DamBreed),
    T(&G::SireBreed), T(&G::GranddamBreed), T(&G::GrandsireBreed), T(&G::Additive), PB(&G::AddedFat),
    S(&G::HairDepth), T(&G::Hide), T(&G::HairCoat), S(&G::MudDepth), T(&G::HeatStress), S(&G::MinNightTemp),
    T(&G::NightCooling),
    // Written as a printed number with its fraction, and read back as a
    // Single so that the fraction the screens accept survives a save.
    PS(&G::HoursOfSunlight),
    B(&G::StormExposure), S(&G::WindSpeed), S(&G::PrevTemp), S(&G::PrevRH), S(&G::Temp), S(&G::RH),
    T(&G::Activity), S(&G::TimeStanding), I(&G::BodyPositionChanges), S(&G::FlatDistanceWalked),
    S(&G::SlopedDistanceWalked), PS(&G::TotalDMFed), PS(&G::IntakeScalar),
};

// The plain and Printed kinds differ only in the LineWriter call that writes them.
void WriteLine(LineWriter& out, const G& g, const Line& line)
{
    switch (line.kind) {
    case Kind::Text: out.text(g.*line.text); break;
    case Kind::PrintedInteger: out.printedInteger(g.*line.integer); break;
    case Kind::Integer: out.integerText(g.*line.integer); break;
    case Kind::Single: out.singleText(g.*line.single); break;
    case Kind::PrintedSingle: out.printedSingle(g.*line.single); break;
    case Kind::PrintedBoolean: out.printedBoolean(g.*line.boolean); break;
    case Kind::Boolean: out.booleanText(g.*line.boolean); break;
    }
}

// Each Printed kind is read with the same reader call as its plain kind, so only the writing tells
// them apart.
void ReadLine(LineReader& in, G& g, const Line& line)
{
    switch (line.kind) {
    case Kind::Text: g.*line.text = in.readLine(); break;
    case Kind::PrintedInteger:
    case Kind::Integer: g.*line.integer = in.readInteger(); break;
    case Kind::Single:
    case Kind::PrintedSingle: g.*line.single = in.readSingle(); break;
    case Kind::PrintedBoolean:
    case Kind::Boolean: g.*line.boolean = in.readBoolean(); break;
    }
}

// Lines 79 + 2N to 93 + 2N.
void WriteBatchSettings(LineWriter& out, const G& g)
{
    out.integerText(g.Bat_Forages);
    out.integerText(g.Bat_Conc);
    out.integerText(g.Bat_Minerals);
    out.booleanText(g.Bat_Base_Size);
    out.integerText(g.Bat_NumInGroup);
    out.integerText(g.Bat_StepSize);
    out.integerText(g.Bat_BatchSize);
    out.integerText(g.Bat_BatchStep);
    out.singleText(g.Bat_Feeding1);
    out.singleText(g.Bat_Feeding2);
    out.singleText(g.Bat_Feeding3);
    out.singleText(g.Bat_Feeding4);
    out.booleanText(g.Bat_ShowZeros);
    out.booleanText(g.Bat_ShowBatches);
    out.booleanText(g.Bat_ShowRunning);
}

// Reads the fifteen lines in the order WriteBatchSettings writes them; Bat_NumInGroup and
// Bat_BatchSize are 32-bit and are read with readLong.
void ReadBatchSettings(LineReader& in, G& g)
{
    g.Bat_Forages = in.readInteger();
    g.Bat_Conc = in.readInteger();
    g.Bat_Minerals = in.readInteger();
    g.Bat_Base_Size = in.readBoolean();
    g.Bat_NumInGroup = in.readLong();
    g.Bat_StepSize = in.readInteger();
    g.Bat_BatchSize = in.readLong();
    g.Bat_BatchStep = in.readInteger();
    g.Bat_Feeding1 = in.readSingle();
    g.Bat_Feeding2 = in.readSingle();
    g.Bat_Feeding3 = in.readSingle();
    g.Bat_Feeding4 = in.readSingle();
    g.Bat_ShowZeros = in.readBoolean();
    g.Bat_ShowBatches = in.readBoolean();
    g.Bat_ShowRunning = in.readBoolean();
}

constexpr int kBatchSettingLines = 15;

} // namespace

void WriteAnimalGroupSection(LineWriter& out, const AnimalGroupClass& g)
{
    out.text(kAnimalGroupHeader);
    const LineWriter::Item item(out, g.Name);
    for (const Line& line : kInputLines)
        WriteLine(out, g, line);
    for (float G::*bound : kBoundLines)
        out.singleText(g.*bound);
    // The count written is the number of rows the table holds.
    out.integerText(static_cast<std::int64_t>(g.Bat_FeedsList_x.size()));
    for (const auto& row : g.Bat_FeedsList_x) {
        out.text(row[0]);
        out.text(row[1]);
    }
    WriteBatchSettings(out, g);
    out.text(kAnimalGroupTrailer);
}

ReadResult<AnimalGroupPtr> ReadAnimalGroupSection(LineReader& in, const FeedCollection& feeds)
{
    return ReadGuarded<AnimalGroupPtr>([&]() -> ReadResult<AnimalGroupPtr> {
        // A first line other than the header ends reading with WrongFirstLine before any group is
        // made.
        if (!IsEitherGeneration(in.readLine(), kAnimalGroupHeader))
            return ReadError::wrongFirstLine();
        auto g = std::make_shared<AnimalGroupClass>();
        for (const Line& line : kInputLines)
            ReadLine(in, *g, line);
        for (float G::*bound : kBoundLines)
            (*g).*bound = in.readSingle();
        g->Bat_NumFeeds = in.readInteger();
        // A negative count is refused by throwing before any row is read.
        if (g->Bat_NumFeeds < 0)
            throw ProgramError(ErrorNumber::InvalidProcedureCall, "The file counts fewer than no batch rows");
        const int rows = g->Bat_NumFeeds;
        // Asks for every remaining line at once, counted in 64 bits: with 3 rows, 3 × 2 + 15 + 1 =
        // 22 lines (the rows, the batch settings and the trailer).
        in.requireLines(std::int64_t{rows} * 2 + kBatchSettingLines + 1);
        for (int k = 0; k < rows; ++k) {
            std::string feedName = in.readLine();
            // The second text of a row is read as a Boolean and stored as BooleanText gives it,
            // not as the file spells it.
            g->Bat_FeedsList_x.push_back({std::move(feedName), BooleanText(in.readBoolean())});
        }
        ReadBatchSettings(in, *g);
        // Quantities are not in the section: QtyFed gets a zero for every feed, in the order of
        // the feeds collection.
        for (const auto& entry : feeds.entries())
            g->QtyFed.add(entry.key, 0.0f);
        // The trailer is checked only after every field has been read; a mismatch gives
        // WrongLastLine.
        if (!IsEitherGeneration(in.readLine(), kAnimalGroupTrailer))
            return ReadError::wrongLastLine();
        return g;
    });
}

// Returns false only for a Damaged error. A wrong first line shows the not-an-animal-group
// message, a wrong last line shows the corrupted-file message, and any other kind shows nothing
// here.
bool ShowAnimalGroupReadError(Dialogs& dialogs, const ReadError& error)
{
    if (error.kind == ReadError::Kind::WrongFirstLine)
        dialogs.inform(kNotAnAnimalGroupFileText, kIncorrectFileFormatTitle);
    else if (error.kind == ReadError::Kind::WrongLastLine)
        ShowCorruptedDataFile(dialogs);
    return error.kind != ReadError::Kind::Damaged;
}

void MakeLoadedGroupNameUnique(AnimalGroupClass& group, const AnimalGroupCollection& groups, Dialogs& dialogs)
{
    // The group's own name is passed as both the wanted name and the starting name; the group is
    // renamed, and the user told, only when the result differs.
    const std::string unique = CreateUniqueAnimalGroupName(groups, group.Name, group.Name);
    if (unique != group.Name) {
        group.Name = unique;
        dialogs.inform(kDuplicateGroupNameText, kDuplicateGroupNameTitle, MessageIcon::Information);
    }
}

bool LoadAnimalGroupFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs)
{
    return LoadFileOnItsOwn(
        path, sim.Regional, dialogs, [&](LineReader& in) { return ReadAnimalGroupSection(in, sim.FeedsCollection); },
        [&](const ReadError& error) { return ShowAnimalGroupReadError(dialogs, error); },
        [&](AnimalGroupPtr group) {
            // The name is made unique before add, so the new group does not meet an existing key.
            MakeLoadedGroupNameUnique(*group, sim.AnimalGroupsCollection, dialogs);
            sim.AnimalGroupsCollection.add(group->Name, group);
            sim.CurrentGroupName = group->Name;
            return true;
        });
}

SaveResult SaveAnimalGroupFile(const Simulation& sim, const std::string& groupName,
                               const std::filesystem::path& path, Dialogs& dialogs, SaveFailureNotice notice)
{
    // Looks the group up with at(groupName), and SaveDataFile is told not to offer a retry.
    return SaveDataFile(
        path,
        [&](LineWriter& out) { WriteAnimalGroupSection(out, *sim.AnimalGroupsCollection.at(groupName)); },
        sim.Regional, dialogs, SaveRetry::DoNotOffer, notice);
}

} // namespace zorv
