/*
 * Reads and writes the simulation data file and runs the program's load and save procedures around
 * it. WriteSimulationFile lays the file out in order: the version and header, the name and
 * switches, the comments block, the feeds and mixes sections, the group count, each group's
 * section followed by its ration pairs, and then the trailer. ReadSimulationFile checks the first
 * two lines, and ReadAfterHeader builds a SimulationFileContents apart, recording any failure by
 * kind in SimulationFileRead. InstallSimulation moves the contents into the Simulation only after
 * a complete read. LoadSimulationDataFile loops over reads, and Fallback shows a message and picks
 * the default file or a new simulation. SaveSimulationDataFile pulls the screens' inputs before
 * writing, while SaveAsItStands and SaveDefaultSimulation do not.
 */
#include "core/simulation_file.h"

#include "core/animal_group_file.h"
#include "core/data_file_limits.h"
#include "core/data_file_messages.h"
#include "core/data_file_names.h"
#include "core/default_simulation.h"
#include "core/feed_record.h"
#include "core/feeds_collection_file.h"
#include "core/mix_files.h"
#include "core/program_version.h"
#include "core/section_marks.h"
#include "core/unique_names.h"
#include "core/unreadable_copies.h"

#include <algorithm>
#include <unordered_map>

namespace zorv {
namespace {

// Joins comment lines in memory and in messages; ReadComments trims exactly these two characters
// from the end of the block.
constexpr const char* kCrLf = "\r\n";
// Together with two ration lines per feed, gives the per-group line count that ReadAfterHeader
// asks the reader for before reading any group.
constexpr int kGroupSectionLines = 94;

using Failure = SimulationFileRead::Failure;

// --- Writing -------------------------------------------------------------

// The comment lines as written: split at CR LF (or a lone CR), without the
// empty lines at the start, which would read back as "no comments", and with
// a blank after a line that would otherwise end the block early.
std::vector<std::string> CommentLines(const std::string& comments)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // An empty string takes one pass: its single empty line is dropped, so no lines come back and
    // WriteComments writes the lone empty line.
    while (start <= comments.size()) {
        std::size_t end = comments.find('\r', start);
        if (end == std::string::npos)
            end = comments.size();
        std::string line = comments.substr(start, end - start);
        // For example, "A\r\n\r\nB\r\n" gives "A", "", "B", "", with the last line added for the
        // trailing break; written with the end line and read back by ReadComments, this is
        // "A\r\n\r\nB\r\n" again.
        if (!(lines.empty() && line.empty()))
            lines.push_back(line == kEndOfCommentsLine ? line + " " : line);
        if (end == comments.size())
            break;
        start = end + 1;
        // CR LF counts as one break, and a CR not followed by LF is a break on its own.
        if (start < comments.size() && comments[start] == '\n')
            ++start;
        // A text that ends in a break gets a final empty line so the break survives; without it,
        // "A\r\n" would read back as "A".
        if (start == comments.size()) {
            // With no line kept yet, the text was only line breaks, and it is written as no
            // comments.
            if (!lines.empty())
                lines.emplace_back();
            break;
        }
    }
    return lines;
}

} // namespace

bool CommentLinesFit(const std::string& comments)
{
    if (FitsDataFileLineLength(comments))
        return true; // no line is longer than the whole
    // Splits the text as the save would, so a line that equals the end mark is checked with its
    // added blank.
    const std::vector<std::string> lines = CommentLines(comments);
    return std::all_of(lines.begin(), lines.end(), [](const std::string& line) { return FitsDataFileLineLength(line); });
}

namespace {

void WriteComments(LineWriter& out, const std::string& comments)
{
    const std::vector<std::string> lines = CommentLines(comments);
    // No lines gives one empty line and no end line; ReadComments takes that empty first line as
    // the whole block.
    if (lines.empty()) {
        out.emptyLine();
        return;
    }
    for (const std::string& line : lines)
        out.text(line);
    out.text(kEndOfCommentsLine);
}

// --- Reading -------------------------------------------------------------

// A failure of the file's own lines, raised as ProgramError inside the
// reader and sorted out by its number.
SimulationFileRead FailedAt(Failure failure, const ProgramError& e)
{
    SimulationFileRead read;
    read.failure = failure;
    read.errorNumber = e.number();
    read.description = e.description();
    return read;
}

// An empty first line is the whole block; otherwise the first line is a
// comment whatever it says, and the block ends at the next end line.
std::string ReadComments(LineReader& in)
{
    std::string line = in.readLine();
    if (line.empty())
        return {};
    std::string comments;
    do {
        // Each line is followed by CR LF, the last one included; the loop runs at least once, so
        // the resize always has those two characters to remove.
        comments += line + kCrLf;
        line = in.readLine();
    } while (line != kEndOfCommentsLine);
    comments.resize(comments.size() - 2);
    return comments;
}

// The ration pairs: one name and quantity per feed. The names must be the
// feeds' own, each once; the ration is kept in the feeds' order.
void ReadRation(LineReader& in, const FeedCollection& feeds, AnimalGroupClass& group)
{
    QuantityCollection read;
    for (int k = 0; k < feeds.size(); ++k) {
        std::string name = in.readLine();
        const float quantity = in.readSingle();
        // A name that is not in the feeds collection throws a ProgramError, which ReadAfterHeader
        // turns into an OwnLine failure.
        if (!feeds.contains(name))
            throw ProgramError(ErrorNumber::InvalidProcedureCall,
                               "The ration of '" + group.Name + "' names a feed that is not in the feeds collection");
        read.add(std::move(name), quantity);
    }
    // QtyFed is rebuilt in the feeds-collection order, taking each quantity by name, so the pairs
    // may stand in the file in any order.
    group.QtyFed.clear();
    for (const auto& entry : feeds.entries())
        group.QtyFed.add(entry.key, read.at(entry.key));
}

// A mix feed stands in the mix and in the feeds collection as one record:
// the feeds collection's, which holds every line of the feed record.
void ShareMixFeedRecords(const FeedCollection& feeds, MixCollection& mixes)
{
    for (MixPtr& mix : mixes) {
        FeedCollection shared;
        // Mix feeds read by the mixes section are records of their own; each one whose key the
        // feeds collection holds is replaced by that record, and the others keep theirs.
        for (const auto& entry : mix->MixFeeds.entries()) {
            const FeedPtr* inFeeds = feeds.find(entry.key);
            shared.add(entry.key, inFeeds ? *inFeeds : entry.value);
        }
        mix->MixFeeds = std::move(shared);
    }
}

// Gives each group read a name that no group read before it bears. The
// groups only grow while a file is read, so once "Herd #k" has been given,
// "Herd #2" to "Herd #k" stay taken: the next "Herd" is sought from k + 1
// (the name the unique-name helper gives, found without probing those
// again), and a file of n groups of one name takes n look-ups, not n²/2.
class LoadedGroupNames {
public:
    std::string unique(const AnimalGroupCollection& groups, const std::string& name)
    {
        // A free name is returned unchanged and leaves no entry behind, so only names that repeat
        // are tracked.
        if (!groups.contains(name))
            return name;
        // The first repeat of a name seeds the entry with the name itself; through the reference,
        // the next line stores the name just given, and the following repeat starts from it.
        std::string& lastGiven = lastGiven_.try_emplace(name, name).first->second;
        lastGiven = CreateUniqueAnimalGroupName(groups, name, lastGiven);
        return lastGiven;
    }

private:
    std::unordered_map<std::string, std::string> lastGiven_;
};

SimulationFileRead SectionFailed(SimulationFileSection section, const ReadError& error)
{
    // A section failure also carries its number and description, so Fallback and message() can
    // read them as they do for other failures.
    SimulationFileRead read;
    read.failure = Failure::Section;
    read.section = section;
    read.sectionError = error;
    read.errorNumber = error.number;
    read.description = error.description;
    return read;
}

SimulationFileRead ReadAfterHeader(LineReader& in)
{
    SimulationFileRead read;
    SimulationFileContents& c = read.contents;
    try {
        // The name line is read only to be kept in the contents; InstallSimulation names the
        // simulation after its file.
        c.Name = in.readLine();
        c.Metric = in.readBoolean();
        c.DryMatterBasis = in.readBoolean();
        c.CalorieUnits = in.readBoolean();
        c.LevelOne = in.readBoolean();
        c.Comments = ReadComments(in);
    } catch (const ProgramError& e) {
        return FailedAt(Failure::OwnLine, e);
    }

    // The sections report failure as a result rather than by throwing; the failing section is
    // named so that Fallback can show its own message.
    auto feeds = ReadFeedsCollectionSection(in);
    if (!feeds)
        return SectionFailed(SimulationFileSection::FeedsCollection, feeds.error());
    c.Feeds = std::move(feeds.value());

    auto mixes = ReadMixesCollectionSection(in);
    if (!mixes)
        return SectionFailed(SimulationFileSection::MixesCollection, mixes.error());
    c.Mixes = std::move(mixes.value());
    // Mix feeds can be matched to the feeds collection's records only after both sections have
    // been read.
    ShareMixFeedRecords(c.Feeds, c.Mixes);

    try {
        const std::int16_t groupCount = in.readInteger();
        // At least one group is needed, because InstallSimulation makes the first group current.
        if (groupCount < 1)
            throw ProgramError(ErrorNumber::InvalidProcedureCall, "The file holds no animal group");
        // For example, 2 groups and 3 feeds give 2 × (94 + 6) + 1 = 201 lines, the 1 being the
        // trailer; the 64-bit product keeps the count from overflowing.
        in.requireLines(std::int64_t{groupCount} * (kGroupSectionLines + 2 * c.Feeds.size()) + 1);
        LoadedGroupNames names;
        for (int n = 0; n < groupCount; ++n) {
            auto group = ReadAnimalGroupSection(in, c.Feeds);
            if (!group) {
                SimulationFileRead failed = SectionFailed(SimulationFileSection::AnimalGroup, group.error());
                // Renames made before the failure go with it, so their notices are still shown.
                failed.renamedGroups = std::move(read.renamedGroups);
                return failed;
            }
            AnimalGroupPtr g = std::move(group.value());
            // Names are made unique only against the groups added so far; a renamed group's name
            // as it stood in the file is recorded for the notice.
            const std::string unique = names.unique(c.Groups, g->Name);
            if (unique != g->Name) {
                read.renamedGroups.push_back(g->Name);
                g->Name = unique;
            }
            c.Groups.add(g->Name, g);
            // Each group's ration pairs follow its section and are read against the feeds
            // collection once the group is stored.
            ReadRation(in, c.Feeds, *g);
        }
        // A wrong trailer leaves the contents complete but the read not ok, so nothing is
        // installed and Fallback takes the general load-error path.
        if (!IsEitherGeneration(in.readLine(), kSimulationTrailer)) {
            read.failure = Failure::WrongLastLine;
            read.description = "Wrong last line";
        }
    } catch (const ProgramError& e) {
        // ProgramErrors raised here become OwnLine failures and keep the renames made so far.
        SimulationFileRead failed = FailedAt(Failure::OwnLine, e);
        failed.renamedGroups = std::move(read.renamedGroups);
        return failed;
    }
    return read;
}

// --- Loading with the program's fallbacks ------------------------------------

constexpr const char* kNotASimulationFileText =
    "This is not a ZORV Animal Simulation Data File.  Load process aborted.\r\nThe Default Simulation Data File "
    "will be loaded, instead.";
constexpr const char* kLoadErrorText = "This Simulation Data File is either incompatible or has been corrupted."
                                       "\r\n\r\nLoading Default Simulation instead.";
constexpr const char* kLoadErrorTitle = "Simulation Load Error";
constexpr const char* kNoDefaultFileText =
    "No default simulation data file has been found.\r\n\r\nTherefore, a default simulation has been created.";
constexpr const char* kNoDefaultFileTitle = "Default Simulation Data File Not Found";
constexpr const char* kPreviousFileNotFoundText =
    "Your previous simulation data file cannot be found.\r\n\r\nTherefore, the default simulation file will be "
    "loaded.";
constexpr const char* kPreviousFileNotFoundTitle = "Simulation Data File Not Found";
constexpr const char* kCorruptedText =
    "The simulation data file has been corrupted.\r\n\r\nTherefore, a default simulation has been created.";
constexpr const char* kCorruptedTitle = "Corrupted File";
constexpr const char* kPathNotFoundText =
    "Cannot find the drive path you last used.\r\nLoading Default Simulation Data File instead.";
constexpr const char* kDefaultPathNotFoundText =
    "Cannot find the drive path Default Simulation Data File was saved to.\r\nCreating a new Default Simulation "
    "Data File instead.";
constexpr const char* kPathNotFoundTitle = "Path Not Found";
constexpr const char* kCannotLoadDefaultText = "Cannot Load Default Data File.  Creating a new simulation instead.";
constexpr const char* kCannotLoadText = "Cannot Load Data File.  Loading Default Data instead.";
constexpr const char* kErrorTitle = "Error";
// The default simulation file itself cannot be read: loading it again would
// fail again, so a new simulation takes its place.
constexpr const char* kDefaultFileDamagedText =
    "The Default Simulation Data File is either incompatible or has been corrupted.\r\n\r\nTherefore, a default "
    "simulation has been created.";

// Gives two lines, the error number and its description, joined by CR LF; Fallback puts them above
// the text about what happens next.
std::string ErrorLines(const SimulationFileRead& read)
{
    return std::string("Error Number :  ") + " " + std::to_string(read.errorNumber) + kCrLf +
           "Error Description :  " + read.description;
}

// CreateNew makes a new simulation; LoadDefault and TryDefaultFile both lead the loop to the
// default file, and TryDefaultFile also moves the folder to the program-data folder.
enum class Next { CreateNew, LoadDefault, TryDefaultFile };

void UseDefaultFileName(Simulation& sim)
{
    // Taking the default name makes failingIsDefault true on the next attempt, so a second failure
    // ends in a new simulation and not another reload.
    sim.SimulationFileName = kDefaultSimulationFileName;
    sim.SimulationName = sim.SimulationFileName;
}

// The default simulation file that cannot be read, when it is the one of the
// application-data folder, is kept aside: the new simulation that takes its
// place is saved there.
std::optional<std::filesystem::path> KeepDefaultFile(const Simulation& sim, const std::filesystem::path& path)
{
    std::error_code ec;
    // With an error code, equivalent returns false when either path cannot be examined, as with a
    // missing file, so only an existing default file in the application-data folder is kept aside.
    if (!std::filesystem::equivalent(path, DefaultSimulationFilePath(sim.AppDataFolder), ec))
        return std::nullopt;
    return KeepUnreadableFile(path);
}

// Shows the message of a failed read of the file at path and says what comes
// next.
Next Fallback(Simulation& sim, const std::filesystem::path& path, const SimulationFileRead& read,
              Dialogs& dialogs)
{
    // The default file is recognised by its file name alone, whatever folder it is in.
    const bool failingIsDefault = sim.SimulationFileName == kDefaultSimulationFileName;
    const std::optional<std::filesystem::path> kept =
        failingIsDefault ? KeepDefaultFile(sim, path) : std::nullopt;
    // The fallbacks that would load the default simulation file again.
    auto loadDefault = [&](const char* text, const char* title, MessageIcon icon) {
        // Reloading the default file that has just failed would fail again, so a new simulation is
        // made.
        if (failingIsDefault) {
            dialogs.inform(WithKeptFileLine(kDefaultFileDamagedText, kept), kLoadErrorTitle,
                           MessageIcon::Information);
            return Next::CreateNew;
        }
        UseDefaultFileName(sim);
        dialogs.inform(text, title, icon);
        return Next::LoadDefault;
    };
    switch (read.failure) {
    case Failure::CannotOpen:
        // A missing file or an unready disk sends a user's file on to the program-data default
        // file; a missing default file is replaced by a new simulation.
        if (read.errorNumber == ErrorNumber::FileNotFound || read.errorNumber == ErrorNumber::DiskNotReady) {
            if (failingIsDefault) {
                dialogs.inform(kNoDefaultFileText, kNoDefaultFileTitle, MessageIcon::Information);
                return Next::CreateNew;
            }
            dialogs.inform(kPreviousFileNotFoundText, kPreviousFileNotFoundTitle, MessageIcon::Information);
            return Next::TryDefaultFile;
        }
        if (read.errorNumber == ErrorNumber::PathNotFound) {
            if (failingIsDefault) {
                dialogs.inform(kDefaultPathNotFoundText, kPathNotFoundTitle, MessageIcon::Critical);
                return Next::CreateNew;
            }
            // Once named as the default, the loop rebuilds the path as DefaultSimulationFilePath
            // and leaves SimulationFolder as it was.
            UseDefaultFileName(sim);
            dialogs.inform(kPathNotFoundText, kPathNotFoundTitle, MessageIcon::Critical);
            return Next::LoadDefault;
        }
        // The other open errors share the before-header message and always make a new simulation,
        // without trying the default file.
        [[fallthrough]];
    case Failure::BeforeHeader:
        dialogs.inform(WithKeptFileLine(ErrorLines(read) + kCrLf + kCrLf + kCannotLoadDefaultText, kept),
                       kErrorTitle, MessageIcon::Critical);
        return Next::CreateNew;
    case Failure::NotASimulationFile:
        return loadDefault(kNotASimulationFileText, kIncorrectFileFormatTitle, MessageIcon::Critical);
    case Failure::OwnLine:
        // A type mismatch in the file's own lines is taken as corruption and makes a new
        // simulation at once, even for a user's file.
        if (read.errorNumber == ErrorNumber::TypeMismatch) {
            dialogs.inform(WithKeptFileLine(kCorruptedText, kept), kCorruptedTitle, MessageIcon::Information);
            return Next::CreateNew;
        }
        // The built message lives until the end of this full expression, so its c_str stays valid
        // for the whole loadDefault call.
        return loadDefault((ErrorLines(read) + kCrLf + kCrLf + kCannotLoadText).c_str(), kErrorTitle,
                           MessageIcon::Critical);
    case Failure::Section:
        // The section's own message is shown first, followed by the general load-error notice.
        if (read.section == SimulationFileSection::FeedsCollection)
            ShowFeedsCollectionReadError(dialogs, read.sectionError);
        else if (read.section == SimulationFileSection::MixesCollection)
            ShowMixReadError(dialogs, read.sectionError);
        else
            ShowAnimalGroupReadError(dialogs, read.sectionError);
        return loadDefault(kLoadErrorText, kLoadErrorTitle, MessageIcon::Information);
    case Failure::WrongLastLine:
    // WrongLastLine and any other kind take the general load-error path.
    default:
        return loadDefault(kLoadErrorText, kLoadErrorTitle, MessageIcon::Information);
    }
}

void RefreshScreens(const Simulation& sim, MainWindowServices& window)
{
    // While starting up, only the tree is set up, and only when it is shown.
    if (!sim.StartingUp)
        window.SetUpParameters();
    if (sim.ShowTree)
        window.SetUpTree();
    if (!sim.StartingUp)
        window.SetStatusBar("", "");
}

} // namespace

std::string SimulationFileRead::message() const
{
    switch (failure) {
    case Failure::None: return {};
    case Failure::CannotOpen: return "The file cannot be opened: " + description + ".";
    case Failure::NotASimulationFile: return "This is not a ZORV Animal Simulation Data File.";
    // Every kind after NotASimulationFile shares the damaged-file sentence and adds its
    // description.
    default:
        return "This Simulation Data File is either incompatible or has been corrupted (" + description + ").";
    }
}

void WriteSimulationFile(LineWriter& out, const Simulation& sim, const std::string& nameLine)
{
    const LineWriter::Item item(out, kSimulationItemName);
    out.text("Version " + ProgramVersionText());
    out.text(kSimulationHeader);
    out.lossyText(nameLine); // the file's name after a load: any text the system allows
    out.booleanText(sim.Metric);
    out.booleanText(sim.DryMatterBasis);
    out.booleanText(sim.CalorieUnits);
    out.booleanText(sim.LevelOne);
    WriteComments(out, sim.SimulationComments);
    WriteFeedsCollectionSection(out, sim.FeedsCollection);
    WriteMixesCollectionSection(out, sim.MixesCollection);
    // The count goes before the groups; the reader reads it as a 16-bit integer and needs at least
    // 1.
    out.printedInteger(sim.AnimalGroupsCollection.size());
    for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection) {
        const LineWriter::Item groupItem(out, group->Name);
        WriteAnimalGroupSection(out, *group);
        // Writes one name-and-quantity pair per feed in the feeds-collection order, which is what
        // ReadRation expects: as many pairs as there are feeds, each naming a feed.
        for (const auto& feed : sim.FeedsCollection.entries()) {
            // A quantity missing from the ration is written as 0, so the
            // file still reads.
            const float* quantity = group->QtyFed.find(feed.key);
            out.text(feed.key);
            out.printedSingle(quantity ? *quantity : 0.0f);
        }
    }
    out.text(kSimulationTrailer);
}

std::optional<std::string> SimulationFileBytes(const Simulation& sim)
{
    // Writes with the simulation's regional settings, as the saves do.
    LineWriter out(sim.Regional);
    try {
        WriteSimulationFile(out, sim, sim.SimulationName);
    } catch (const std::runtime_error&) {
        return std::nullopt; // what the save would refuse, and tell
    }
    return out.bytes();
}

SimulationFileRead ReadSimulationFile(LineReader& in)
{
    std::string header;
    try {
        // The version line is read but not checked, so any version is accepted.
        in.readLine(); // the version line
        header = in.readLine();
    } catch (const ProgramError& e) {
        // A failure before the header leads Fallback to make a new simulation.
        return FailedAt(Failure::BeforeHeader, e);
    }
    if (!IsEitherGeneration(header, kSimulationHeader)) {
        SimulationFileRead read;
        read.failure = Failure::NotASimulationFile;
        read.description = "Wrong second line";
        return read;
    }
    return ReadAfterHeader(in);
}

SimulationFileRead ReadSimulationFile(const std::filesystem::path& path, const RegionalSettings& regional)
{
    try {
        LineReader in = LineReader::open(path, regional);
        return ReadSimulationFile(in);
    } catch (const ProgramError& e) {
        // A file beyond the bounds of a data file opens, but is damaged.
        return FailedAt(e.number() == ErrorNumber::Overflow ? Failure::OwnLine : Failure::CannotOpen, e);
    }
}

void InstallSimulation(Simulation& sim, SimulationFileContents c)
{
    sim.Metric = c.Metric;
    sim.DryMatterBasis = c.DryMatterBasis;
    sim.CalorieUnits = c.CalorieUnits;
    sim.LevelOne = c.LevelOne;
    sim.SimulationComments = std::move(c.Comments);
    // The first feed's key is taken before c.Feeds is moved out, and the first group's name
    // likewise, which exists because a read needs at least one group.
    sim.CurrentFeedName = c.Feeds.keyAt(1);
    sim.FeedsCollection = std::move(c.Feeds);
    sim.MixesCollection = std::move(c.Mixes);
    sim.CurrentMixName.clear();
    sim.CurrentGroupName = c.Groups.at(1)->Name;
    sim.AnimalGroupsCollection = std::move(c.Groups);
    // The name line read from the file is not used; the simulation takes its file's name.
    sim.SimulationName = sim.SimulationFileName;
}

SimulationLoadResult LoadSimulationFile(Simulation& sim, const std::filesystem::path& path)
{
    SimulationFileRead read = ReadSimulationFile(path, sim.Regional);
    if (!read.ok())
        return {false, read.message()};
    // The folder and file name are set only after a good read, and before InstallSimulation, which
    // names the simulation from SimulationFileName.
    sim.SimulationFolder = path.parent_path().string();
    sim.SimulationFileName = path.filename().string();
    InstallSimulation(sim, std::move(read.contents));
    return {true, {}};
}

SaveResult SaveSimulationFile(const Simulation& sim, const std::filesystem::path& path, FileOwner owner)
{
    // No screen is involved: it only writes through WriteDataFile with the given owner.
    return WriteDataFile(
        path, [&](LineWriter& out) { WriteSimulationFile(out, sim, sim.SimulationName); }, sim.Regional, owner);
}

SimulationLoadOutcome LoadSimulationDataFile(Simulation& sim, std::filesystem::path& path, Dialogs& dialogs,
                                             MainWindowServices& window, std::optional<SimulationFileRead> firstRead)
{
    // The Parameters screen is shown before the simulation is replaced; during start-up no screen
    // is moved.
    if (!sim.StartingUp) {
        window.MoveTo("Parameters");
        window.ProcessPendingEvents();
        window.SetUpParameters();
    }
    window.ProcessPendingEvents();
    // Each fallback moves on to the default simulation file or to a new
    // simulation, so this ends after at most three files.
    for (int attempt = 0;; ++attempt) {
        // A handed-in read stands only for the first attempt; each fallback reads its file afresh.
        SimulationFileRead read =
            attempt == 0 && firstRead ? std::move(*firstRead) : ReadSimulationFile(path, sim.Regional);
        // The status tells of the load once the second line has been read,
        // whether or not it names a simulation file.
        const bool secondLineRead = read.failure != Failure::CannotOpen && read.failure != Failure::BeforeHeader;
        if (secondLineRead && !sim.StartingUp)
            window.SetStatusBar("", "Loading Simulation Data File...");
        // Shows one notice per renamed group, even when the read then fails.
        for (std::size_t k = 0; k < read.renamedGroups.size(); ++k)
            dialogs.inform(kDuplicateGroupNameText, kDuplicateGroupNameTitle, MessageIcon::Information);
        if (read.ok()) {
            // The tree's nodes are removed by group name while the old groups are still in place,
            // because after InstallSimulation those names are gone.
            if (sim.ProgramStarted && sim.ShowTree) {
                for (const AnimalGroupPtr& group : sim.AnimalGroupsCollection)
                    window.RemoveGroupNode(group->Name);
            }
            InstallSimulation(sim, std::move(read.contents));
            RefreshScreens(sim, window);
            // Loaded is returned only for the file first asked for; a successful fallback gives
            // LoadedInstead.
            return attempt == 0 ? SimulationLoadOutcome::Loaded : SimulationLoadOutcome::LoadedInstead;
        }
        // For example, a missing user file gives TryDefaultFile, and if the default file then
        // fails, failingIsDefault makes Fallback return CreateNew on the second attempt.
        Next next = attempt < 3 ? Fallback(sim, path, read, dialogs) : Next::CreateNew;
        if (next == Next::CreateNew) {
            CreateDefaultSimulation(sim, window);
            RefreshScreens(sim, window);
            return SimulationLoadOutcome::CreatedNew;
        }
        if (next == Next::TryDefaultFile) {
            sim.SimulationFolder = ProgramDataFolder(sim.AppDataFolder);
            UseDefaultFileName(sim);
            path = std::filesystem::path(sim.SimulationFolder) / sim.SimulationFileName;
        } else {
            // After a LoadDefault fallback the name is the default one, so this gives
            // DefaultSimulationFilePath.
            path = sim.SimulationFileName != kDefaultSimulationFileName
                       ? std::filesystem::path(sim.SimulationFolder) / sim.SimulationFileName
                       : DefaultSimulationFilePath(sim.AppDataFolder);
        }
    }
}

SimulationLoadOutcome LoadDefaultSimulation(Simulation& sim, Dialogs& dialogs, MainWindowServices& window)
{
    // Uses the same path choice as a LoadDefault fallback: the last run's folder and file, or the
    // default path when the name is the default one.
    std::filesystem::path path = sim.SimulationFileName != kDefaultSimulationFileName
                                     ? std::filesystem::path(sim.SimulationFolder) / sim.SimulationFileName
                                     : DefaultSimulationFilePath(sim.AppDataFolder);
    return LoadSimulationDataFile(sim, path, dialogs, window);
}

SaveResult SaveSimulationDataFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                                  MainWindowServices& window)
{
    // Saves under the simulation's own name, with no guard.
    return SaveSimulationDataFile(sim, path, dialogs, window, sim.SimulationName);
}

SaveResult SaveAsItStands(const Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                          MainWindowServices& window, const std::string& name, const SaveGuard& guard)
{
    // The status line is cleared again whatever the result.
    window.SetStatusBar("", "Saving Simulation Data File...");
    SaveResult result = SaveDataFile(
        path, [&](LineWriter& out) { WriteSimulationFile(out, sim, name); }, sim.Regional, dialogs,
        SaveRetry::Offer, SaveFailureNotice::Shown, guard);
    window.SetStatusBar("", "");
    return result;
}

SaveResult SaveSimulationDataFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                                  MainWindowServices& window, const std::string& name, const SaveGuard& guard)
{
    // The status shows "Updating Current Inputs..." even during start-up, when no inputs are
    // pulled.
    window.SetStatusBar("", "Updating Current Inputs...");
    if (!sim.StartingUp)
        window.RetrieveCurrentInputs();
    return SaveAsItStands(sim, path, dialogs, window, name, guard);
}

SaveResult SaveDefaultSimulation(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                                 const SaveGuard& guard)
{
    // The default file always takes the fixed default name, whatever SimulationName holds.
    return SaveAsItStands(sim, DefaultSimulationFilePath(sim.AppDataFolder), dialogs, window,
                          kDefaultSimulationName, guard);
}

} // namespace zorv
