// The simulation data file (".zsim", older ".vsm"): a whole simulation.
//
//   "Version 1.0.18"                       the writing program's version
//   "ZORV Simulation Data File"
//   SimulationName                         not read back
//   Metric, DryMatterBasis, CalorieUnits, LevelOne   (Boolean text)
//   comments: one empty line, or the comment lines and "** End of Comments **"
//   the feeds-collection section
//   the mixes-collection section
//   G, the number of groups (printed)
//   per group: its animal-group section, then one pair of lines per feed of
//     the feeds collection: the feed's name and the quantity fed (printed)
//   "End of ZORV Simulation Data File"
//
// Reading never touches the simulation: ReadSimulationFile builds the
// contents apart, and they are installed only when the whole file was read.
#pragma once

#include "core/animal_group.h"
#include "core/data_file_save.h"
#include "core/dialogs.h"
#include "core/feed.h"
#include "core/line_reader.h"
#include "core/line_writer.h"
#include "core/main_window_services.h"
#include "core/mix.h"
#include "core/read_result.h"
#include "core/simulation.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zorv {

inline constexpr const char* kEndOfCommentsLine = "** End of Comments **";

struct SimulationFileContents {
    std::string Name; // the name line; a load does not use it
    bool Metric = false;
    bool DryMatterBasis = false;
    bool CalorieUnits = false;
    bool LevelOne = false;
    std::string Comments; // lines joined with CR LF
    FeedCollection Feeds;
    MixCollection Mixes;    // each mix feed shares its record with Feeds
    AnimalGroupCollection Groups;
};

enum class SimulationFileSection { None, FeedsCollection, MixesCollection, AnimalGroup };

struct SimulationFileRead {
    enum class Failure {
        None,
        CannotOpen,         // errorNumber 53, 76, 71, 70, ...
        BeforeHeader,       // the file ends or fails before its second line
        NotASimulationFile, // the second line is not the kind's own
        OwnLine,            // a line of the file's own (switches, comments, group count, rations) is damaged
        Section,            // a section failed: see section and sectionError
        WrongLastLine,
    };
    Failure failure = Failure::None;
    int errorNumber = 0;
    std::string description;
    SimulationFileSection section = SimulationFileSection::None;
    ReadError sectionError;
    // Names of groups that were given a unique name because a group read
    // before them already bore theirs.
    std::vector<std::string> renamedGroups;
    SimulationFileContents contents; // complete only when ok()

    bool ok() const { return failure == Failure::None; }
    // Why the file could not be read, in a sentence for a tool's output.
    std::string message() const;
};

// True when each line of the comments (CR LF, or a lone CR, between lines)
// fits a line of the file, so that they can be saved.
bool CommentLinesFit(const std::string& comments);

void WriteSimulationFile(LineWriter& out, const Simulation& sim, const std::string& nameLine);
// The bytes a save of the simulation writes (under its SimulationName), or
// none when the simulation holds a text that no save can write.
std::optional<std::string> SimulationFileBytes(const Simulation& sim);
SimulationFileRead ReadSimulationFile(LineReader& in);
SimulationFileRead ReadSimulationFile(const std::filesystem::path& path, const RegionalSettings& regional);

// Puts what a file held into the simulation: the switches, comments and the
// three collections; the first feed and group become current, no mix is
// current, and the simulation is named after its file.
void InstallSimulation(Simulation& sim, SimulationFileContents contents);

// --- For tools: no window, no questions ---------------------------------
struct SimulationLoadResult {
    bool loaded = false;
    std::string message; // why not
};
// Reads path; on success installs it with SimulationFolder and
// SimulationFileName taken from path. On failure the simulation is unchanged.
SimulationLoadResult LoadSimulationFile(Simulation& sim, const std::filesystem::path& path);
// Writes the simulation to path (through a temporary file); owner says
// whose file it is (atomic_file.h).
SaveResult SaveSimulationFile(const Simulation& sim, const std::filesystem::path& path,
                              FileOwner owner = FileOwner::User);

// --- The program's file procedures ---------------------------------------
enum class SimulationLoadOutcome {
    Loaded,        // the file asked for
    LoadedInstead, // another file: the default simulation or the last run's
    CreatedNew,    // a new simulation
};

// Replaces the simulation by the file's, or falls back as the program always
// has: to the default simulation file, or to a new simulation, each with its
// message. Callers set SimulationFolder and SimulationFileName to the file's
// first; a fallback to another file writes its path into path. A caller that
// has read the file at path already hands that read in as firstRead, so the
// file is not read a second time.
SimulationLoadOutcome LoadSimulationDataFile(Simulation& sim, std::filesystem::path& path, Dialogs& dialogs,
                                             MainWindowServices& window,
                                             std::optional<SimulationFileRead> firstRead = std::nullopt);

// Loads the last run's simulation: SimulationFolder and SimulationFileName,
// or the default simulation file when the file name is the default one.
SimulationLoadOutcome LoadDefaultSimulation(Simulation& sim, Dialogs& dialogs, MainWindowServices& window);

// Writes the simulation to path, pulling the current screen's edits first
// (unless the program is starting up), under its own name or the one given
// (the file's third line).
SaveResult SaveSimulationDataFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                                  MainWindowServices& window);
SaveResult SaveSimulationDataFile(Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                                  MainWindowServices& window, const std::string& name,
                                  const SaveGuard& guard = {});

// Writes the simulation as it stands to path under the name given: the
// screens' inputs are not taken again (the system's end has taken them, and
// then put back what a command only had in hand, which a screen may still
// show).
// guard stands around each write (SaveGuard).
SaveResult SaveAsItStands(const Simulation& sim, const std::filesystem::path& path, Dialogs& dialogs,
                          MainWindowServices& window, const std::string& name, const SaveGuard& guard = {});

// Writes the simulation as it stands to the default simulation file, under
// the name "ZORV Default Simulation Data": the exit, which calls it, has
// taken the screens' inputs already (a session save has taken what is typed
// without the screens showing it stored, and must not take it again).
SaveResult SaveDefaultSimulation(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                                 const SaveGuard& guard = {});

} // namespace zorv
