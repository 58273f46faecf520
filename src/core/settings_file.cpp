/*
 * Reads, writes and merges the default settings file, a fixed sequence of lines: a version header,
 * where the simulation is, display and report settings, a counted feed-library list of three lines
 * a library, model options, eight empty lines, the window's placement and a trailer.
 * ReadSettingsInto must read lines in the same order that WriteSettingsBeforeLibraries,
 * WriteSettings and WriteSettingsAfterLibraries write them. LineCountOf measures the parts before
 * and after the list by writing them, and PartsOf uses those counts to split any file's lines into
 * three parts. SettingsToWrite merges three such splits (as last known, as now, as on disk), and
 * both SaveDefaultDataFile and WriteChangedSettings write what it returns.
 */
#include "core/settings_file.h"

#include "core/atomic_file.h"
#include "core/data_file_names.h"
#include "core/number_text.h"
#include "core/program_error.h"
#include "core/program_version.h"
#include "core/unreadable_copies.h"
#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace zorv {
namespace {

// The reader skips exactly this many lines and the writer writes this many empty ones, so the two
// stay in step; if only one side changed it, the placement lines would be read from the wrong
// place.
constexpr int kEmptyLinesBeforePlacement = 8;

// The version on the first line, from its 38th character (the first 37,
// as many as the prefix has, are not compared): three whole numbers
// separated by points. They are checked, not used.
void CheckVersionLine(const std::string& line, const RegionalSettings& regional)
{
    const std::size_t prefix = std::string_view(kSettingsHeaderPrefix).size();
    const std::string version(SkipCharacters(line, prefix));
    // Example: "2.1.7" gives first 1 and second 3, so the parts are "2", "1" and "7"; a version
    // with fewer than two points throws below.
    const auto first = version.find('.');
    const auto second = first == std::string::npos ? std::string::npos : version.find('.', first + 1);
    if (second == std::string::npos)
        throw ProgramError(ErrorNumber::TypeMismatch, "The first line holds no version");
    // The results are dropped: these calls are made only for their check that each part reads as a
    // whole number.
    TextToInteger(version.substr(0, first), regional);
    TextToInteger(version.substr(first + 1, second - first - 1), regional);
    TextToInteger(version.substr(second + 1), regional);
}

// A setting's text that the file cannot hold (a folder, printer or font name
// beyond Windows-1252, as many desktops name the documents folder, or longer
// than a line) leaves its line empty instead of the whole file unwritten:
// that setting alone starts empty next time, and the folders of the built-in
// libraries are set again at every start.
void SettingText(LineWriter& out, const std::string& text)
{
    // A line is kept only where the text both fits the file's encoding and is short enough for a
    // line; failing either writes one empty line, so the line count never changes.
    if (FitsDataFileLine(text) && FitsDataFileLineLength(text))
        out.text(text);
    else
        out.emptyLine();
}

// The first screen flag that is set wins, in this order; with none set the start screen is
// Parameters. This is the name written to the file and read back into CurrentScreenName.
std::string StartScreenName(const Simulation& sim)
{
    if (sim.OnParametersScreen)
        return "Parameters";
    if (sim.OnFeedsScreen)
        return "Feeds";
    if (sim.OnGroupsScreen)
        return "Groups";
    return "Parameters";
}

// Each read must match one written line in WriteSettings' order; an extra or missing read shifts
// every later value.
void ReadSettingsInto(LineReader& in, Simulation& sim)
{
    CheckVersionLine(in.readLine(), in.regional());
    sim.SimulationFolder = in.readLine();
    sim.SimulationFileName = in.readLine();
    // The simulation's shown name starts as its file name.
    sim.SimulationName = sim.SimulationFileName;
    sim.AutoSaveOnExit = in.readBoolean();
    sim.ShowTree = in.readBoolean();
    sim.CurrentScreenName = in.readLine();
    sim.GroupInputTab = in.readInteger();
    // These are the two zero lines that WriteSettingsBeforeLibraries writes after the tab.
    in.skipLines(2);
    sim.PrinterDeviceName = in.readLine();
    sim.SpareSettingText1 = in.readLine();
    // One line for each item sim already holds, so the count of lines comes from the list's size,
    // not from the file.
    for (std::string& item : sim.SummaryResultItems)
        item = in.readLine();
    sim.DefaultSummaryResults = in.readBoolean();
    sim.GroupReportComponents = in.readLong();
    sim.HerdReportComponents = in.readLong();
    sim.HeaderFont = in.readLine();
    sim.HeaderFontSize = in.readSingle();
    sim.BodyFont = in.readLine();
    sim.BodyFontSize = in.readSingle();
    // Only indices 1 to 3 are read and written; index 0 takes no line.
    for (int k = 1; k <= 3; ++k)
        sim.HeaderItems[k] = in.readLine();
    for (int k = 1; k <= 3; ++k)
        sim.FooterItems[k] = in.readLine();
    sim.DefaultZoom = in.readInteger();
    sim.DefaultZoomMode = in.readInteger();
    sim.ShowReportOptions = in.readBoolean();
    const std::int16_t libraries = in.readInteger();
    if (libraries < 0)
        throw ProgramError(ErrorNumber::InvalidProcedureCall, "The file counts fewer than no feed libraries");
    if (libraries > 0) {
        // The count is widened to 64 bits before being multiplied by the three lines each library
        // takes.
        in.requireLines(std::int64_t{libraries} * 3);
        sim.FeedLibraries.assign(static_cast<std::size_t>(libraries), FeedLibraryEntry{});
        for (FeedLibraryEntry& entry : sim.FeedLibraries) {
            entry.LibraryName = in.readLine();
            entry.FileName = in.readLine();
            entry.FilePath = in.readLine();
        }
    }
    sim.DefaultLibraryName = in.readLine();
    sim.DefaultLibraryFileName = in.readLine();
    sim.DefaultLibraryFilePath = in.readLine();
    sim.ShowToolbarText = in.readBoolean();
    sim.RunCompOnChange = in.readBoolean();
    sim.ShowIterativeOptimizer = in.readBoolean();
    // Any nonzero number is stored as 1.
    sim.EuropeSettings = in.readInteger() != 0 ? 1 : 0;
    sim.ShowAdvancedOptions = in.readBoolean();
    sim.NegRumBalAdj = in.readBoolean();
    sim.PrtB3Adjust = in.readBoolean();
    sim.AdjustPeptideDeg = in.readBoolean();
    sim.IonoForAll = in.readBoolean();
    sim.CopyLPMatrix = in.readBoolean();
    sim.UseBeefNRC = in.readBoolean();
    sim.UseTraxler = in.readBoolean();
    sim.YG_FC = in.readSingle();
    sim.YG_NFC = in.readSingle();
    sim.AdvancedUrinaryN = in.readBoolean();
    sim.MicrobialAsh = in.readBoolean();
    sim.UseCB2ForPB3 = in.readBoolean();
    sim.SpareSettingText2 = in.readLine();
    in.skipLines(kEmptyLinesBeforePlacement);
    sim.MainWindowState = in.readLong();
    sim.MainWindowLeft = in.readLong();
    sim.MainWindowTop = in.readLong();
    sim.MainWindowWidth = in.readLong();
    sim.MainWindowHeight = in.readLong();
    // The trailer line is consumed so the reader ends at the file's end.
    in.readLine(); // the last line, read but not compared
}

} // namespace

void ReadSettings(LineReader& in, Simulation& sim)
{
    // A first reading into a scratch simulation meets any damaged line
    // before a value of the file is stored.
    LineReader trial = in;
    Simulation scratch;
    // If any line fails, the exception leaves here, before the second reading stores anything into
    // sim.
    ReadSettingsInto(trial, scratch);
    ReadSettingsInto(in, sim);
}

bool LoadDefaultDataFile(Simulation& sim, Dialogs& dialogs, MainWindowServices& window)
{
    const std::filesystem::path path = SettingsFilePath(sim.AppDataFolder);
    try {
        LineReader in = LineReader::open(path, sim.Regional);
        ReadSettings(in, sim);
    } catch (const ProgramError& e) {
        // A missing file is the normal first start: no message and no kept copy. Any other failure
        // keeps the unreadable file aside and tells the user.
        if (e.number() != ErrorNumber::FileNotFound) {
            // The new file written at exit takes its place.
            const auto kept = KeepUnreadableFile(path);
            dialogs.inform(WithKeptFileLine(kCannotLoadSettingsText, kept), kCannotLoadSettingsTitle,
                           MessageIcon::Critical);
        }
        // Both failures fall back to the standard settings.
        SetStandardSettings(sim);
        return false;
    }
    // After a successful read the program always starts on the Parameters screen, whatever screen
    // name the file held.
    sim.CurrentScreenName = "Parameters";
    window.SetAutoSaveChecked(sim.AutoSaveOnExit);
    sim.OnParametersScreen = true;
    return true;
}

namespace {

// The lines before the feed-library list's count.
void WriteSettingsBeforeLibraries(LineWriter& out, const Simulation& sim)
{
    // The header is the prefix followed by this program's version; CheckVersionLine later expects
    // three whole numbers separated by points after it.
    out.text(kSettingsHeaderPrefix + ProgramVersionText());
    SettingText(out, sim.SimulationFolder);
    SettingText(out, sim.SimulationFileName);
    out.booleanText(sim.AutoSaveOnExit);
    out.booleanText(sim.ShowTree);
    out.text(StartScreenName(sim));
    out.integerText(sim.GroupInputTab);
    // Two fixed zero lines that ReadSettingsInto skips.
    out.printedInteger(0);
    out.printedInteger(0);
    SettingText(out, sim.PrinterDeviceName);
    SettingText(out, sim.SpareSettingText1);
    for (const std::string& item : sim.SummaryResultItems)
        SettingText(out, item);
    out.booleanText(sim.DefaultSummaryResults);
    out.integerText(sim.GroupReportComponents);
    out.integerText(sim.HerdReportComponents);
    SettingText(out, sim.HeaderFont);
    out.singleText(sim.HeaderFontSize);
    SettingText(out, sim.BodyFont);
    out.singleText(sim.BodyFontSize);
    for (int k = 1; k <= 3; ++k)
        SettingText(out, sim.HeaderItems[k]);
    for (int k = 1; k <= 3; ++k)
        SettingText(out, sim.FooterItems[k]);
    out.printedInteger(sim.DefaultZoom);
    out.printedInteger(sim.DefaultZoomMode);
    out.printedBoolean(sim.ShowReportOptions);
}

// The lines after the feed-library list.
void WriteSettingsAfterLibraries(LineWriter& out, const Simulation& sim, const WindowPlacement& placement)
{
    SettingText(out, sim.DefaultLibraryName);
    SettingText(out, sim.DefaultLibraryFileName);
    SettingText(out, sim.DefaultLibraryFilePath);
    out.booleanText(sim.ShowToolbarText);
    out.booleanText(sim.RunCompOnChange);
    out.booleanText(sim.ShowIterativeOptimizer);
    out.integerText(sim.EuropeSettings);
    out.booleanText(sim.ShowAdvancedOptions);
    out.booleanText(sim.NegRumBalAdj);
    out.booleanText(sim.PrtB3Adjust);
    out.booleanText(sim.AdjustPeptideDeg);
    out.booleanText(sim.IonoForAll);
    out.booleanText(sim.CopyLPMatrix);
    out.booleanText(sim.UseBeefNRC);
    out.booleanText(sim.UseTraxler);
    out.singleText(sim.YG_FC);
    out.singleText(sim.YG_NFC);
    out.booleanText(sim.AdvancedUrinaryN);
    out.booleanText(sim.MicrobialAsh);
    out.booleanText(sim.UseCB2ForPB3);
    SettingText(out, sim.SpareSettingText2);
    for (int k = 0; k < kEmptyLinesBeforePlacement; ++k)
        out.emptyLine();
    out.printedInteger(placement.state);
    out.printedInteger(placement.left);
    out.printedInteger(placement.top);
    out.printedInteger(placement.width);
    out.printedInteger(placement.height);
    out.text(kSettingsTrailer);
}

} // namespace

// The count line sits between the two parts; PartsOf accepts a file only where three lines for
// each counted library follow it.
void WriteSettings(LineWriter& out, const Simulation& sim, const WindowPlacement& placement)
{
    WriteSettingsBeforeLibraries(out, sim);
    out.integerText(sim.NumberOfFeedLibraries());
    for (const FeedLibraryEntry& entry : sim.FeedLibraries) {
        SettingText(out, entry.LibraryName);
        SettingText(out, entry.FileName);
        SettingText(out, entry.FilePath);
    }
    WriteSettingsAfterLibraries(out, sim, placement);
}

SaveResult SaveDefaultDataFile(Simulation& sim, Dialogs& dialogs, MainWindowServices& window,
                               const std::vector<std::string>& lastReadOrWritten)
{
    // The status text is set before the save and cleared after it, whatever the result.
    window.SetStatusBar("", "Saving Program Settings...");
    sim.CurrentScreenName = StartScreenName(sim);
    // The placement is taken once, before the save, and each line computation uses that same
    // placement.
    const WindowPlacement placement = window.Placement();
    const std::filesystem::path file = SettingsFilePath(sim.AppDataFolder);
    SaveResult result = SaveDataFile(
        file,
        [&](LineWriter& out) {
            // Computed inside the writer callback, so the disk is read at the moment of the write
            // and not before.
            const std::vector<std::string> lines = SettingsToWrite(
                lastReadOrWritten, SettingsLines(sim, placement), SettingsOnDisk(file),
                SettingsFrom::ChangedSettingsAndPlace);
            for (const std::string& line : lines)
                out.bytesLine(line);
        },
        sim.Regional, dialogs, SaveRetry::DoNotOffer);
    window.SetStatusBar("", "");
    return result;
}

namespace {

// The placement's five lines and the trailer close the file.
constexpr std::size_t kLinesAfterTheSettings = 6;
// Before the feed-library list: 0 the header (the version), 1 and 2 the
// simulation's folder and file, 5 and 6 the start screen and tab.
constexpr std::size_t kPlaceLinesBefore[] = {0, 1, 2, 5, 6};

// Takes the reader by value and reads raw line bytes until none are left.
std::vector<std::string> LinesOf(LineReader in)
{
    std::vector<std::string> lines;
    while (in.linesLeft() > 0)
        lines.emplace_back(in.nextLineBytes());
    return lines;
}

// How many lines a part of the file has, whatever the settings.
template <typename Write>
std::size_t LineCountOf(Write write)
{
    // Writes a default simulation into a throwaway writer and counts the lines it produced.
    LineWriter out{RegionalSettings{}};
    write(out, Simulation{});
    return static_cast<std::size_t>(out.lineCount());
}

std::size_t LinesBeforeLibraries()
{
    // A function-local static, computed on the first call and reused afterwards.
    static const std::size_t count = LineCountOf(WriteSettingsBeforeLibraries);
    return count;
}

std::size_t LinesAfterLibraries()
{
    static const std::size_t count =
        LineCountOf([](LineWriter& out, const Simulation& sim) { WriteSettingsAfterLibraries(out, sim, {}); });
    return count;
}

using LibraryLines = std::array<std::string, 3>; // name, file, folder

// A settings file's lines in three parts: before the feed-library list,
// the list (its count line left out), after it.
struct SettingsParts {
    std::vector<std::string> before;
    std::vector<LibraryLines> libraries;
    std::vector<std::string> after;
};

// None where the lines are not a settings file's shape: too few, or not as
// many libraries as the count says.
std::optional<SettingsParts> PartsOf(const std::vector<std::string>& lines)
{
    // Every well-formed file has the same head and tail counts, so all three parts from PartsOf
    // share the before and after sizes that SettingsToWrite indexes by.
    const std::size_t head = LinesBeforeLibraries();
    const std::size_t tail = LinesAfterLibraries();
    // Example: with a head of h and a tail of t lines, a file with two libraries must have exactly
    // h + 1 + 6 + t lines; fewer than h + 1 + t is rejected at once.
    if (lines.size() < head + 1 + tail)
        return std::nullopt;
    std::int64_t count = 0;
    try {
        // A count line that does not read as a whole number means the lines are not a settings
        // file.
        count = TextToInteger(lines[head], RegionalSettings{});
    } catch (const ProgramError&) {
        return std::nullopt;
    }
    if (count < 0 || lines.size() != head + 1 + 3 * static_cast<std::size_t>(count) + tail)
        return std::nullopt;
    SettingsParts parts;
    parts.before.assign(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(head));
    // Steps three lines at a time, from the line after the count up to the first line of the tail.
    for (std::size_t at = head + 1; at < lines.size() - tail; at += 3)
        parts.libraries.push_back({lines[at], lines[at + 1], lines[at + 2]});
    parts.after.assign(lines.end() - static_cast<std::ptrdiff_t>(tail), lines.end());
    return parts;
}

std::vector<std::string> LinesOf(const SettingsParts& parts)
{
    std::vector<std::string> lines = parts.before;
    // The count is rewritten from the libraries actually held, so a merged list always matches its
    // count.
    lines.push_back(IntegerText(static_cast<std::int64_t>(parts.libraries.size())));
    for (const LibraryLines& library : parts.libraries)
        lines.insert(lines.end(), library.begin(), library.end());
    lines.insert(lines.end(), parts.after.begin(), parts.after.end());
    return lines;
}

bool IsPlaceBefore(std::size_t line)
{
    return std::ranges::find(kPlaceLinesBefore, line) != std::end(kPlaceLinesBefore);
}

bool IsPlaceAfter(std::size_t line, std::size_t lineCount)
{
    return line + kLinesAfterTheSettings >= lineCount;
}

// Looks up by the first of the three lines; with duplicate names the first one found is returned.
const LibraryLines* Named(const std::vector<LibraryLines>& libraries, const std::string& name)
{
    const auto found = std::ranges::find_if(libraries, [&](const LibraryLines& l) { return l[0] == name; });
    return found == libraries.end() ? nullptr : &*found;
}

// A library this instance added, or changed, since before: as it has it.
bool OwnChange(const std::vector<LibraryLines>& before, const LibraryLines& mine)
{
    // True where the name was unknown before, or where any of its three lines differs from before.
    const LibraryLines* was = Named(before, mine[0]);
    return was == nullptr || *was != mine;
}

// The feed-library lists merged by name (SettingsToWrite).
std::vector<LibraryLines> MergedLibraries(const std::vector<LibraryLines>& before,
                                          const std::vector<LibraryLines>& mine,
                                          const std::vector<LibraryLines>& onDisk)
{
    // Example: before {A, B}, mine {A', C}, disk {B, D, A}. B is skipped as removed here, D is
    // kept, and A becomes A'; then C is appended, giving {D, A', C}. A library that mine holds
    // unchanged but the disk lacks is not added back.
    std::vector<LibraryLines> merged;
    for (const LibraryLines& theirs : onDisk) {
        const LibraryLines* own = Named(mine, theirs[0]);
        if (own == nullptr && Named(before, theirs[0]) != nullptr)
            continue; // removed here
        merged.push_back(own != nullptr && OwnChange(before, *own) ? *own : theirs);
    }
    for (const LibraryLines& own : mine) {
        if (Named(merged, own[0]) == nullptr && OwnChange(before, own))
            merged.push_back(own);
    }
    return merged;
}

} // namespace

// Writes the file into memory, then splits those bytes back into lines with the same reader the
// disk uses.
std::vector<std::string> SettingsLines(const Simulation& sim, const WindowPlacement& placement)
{
    LineWriter out(sim.Regional);
    WriteSettings(out, sim, placement);
    return LinesOf(LineReader(out.bytes(), sim.Regional));
}

std::vector<std::string> SettingsToWrite(const std::vector<std::string>& before,
                                         const std::vector<std::string>& now,
                                         const std::vector<std::string>& onDisk, SettingsFrom from)
{
    const std::optional<SettingsParts> was = PartsOf(before);
    const std::optional<SettingsParts> mine = PartsOf(now);
    std::optional<SettingsParts> merged = PartsOf(onDisk);
    // An empty or malformed before, now or disk list falls back to writing now in full.
    if (!was || !mine || !merged)
        return now;
    const bool place = from == SettingsFrom::ChangedSettingsAndPlace;
    for (std::size_t line = 0; line < mine->before.size(); ++line) {
        // Place lines follow from; any other line is taken from now only where it differs from
        // before. Example: a changed ShowTree line is written, while an unchanged folder line
        // keeps the disk's text under ChangedSettings.
        if (IsPlaceBefore(line) ? place : was->before[line] != mine->before[line])
            merged->before[line] = mine->before[line];
    }
    const std::size_t after = mine->after.size();
    for (std::size_t line = 0; line < after; ++line) {
        if (IsPlaceAfter(line, after) ? place : was->after[line] != mine->after[line])
            merged->after[line] = mine->after[line];
    }
    // merged->libraries holds the disk's list at this point.
    merged->libraries = MergedLibraries(was->libraries, mine->libraries, merged->libraries);
    return LinesOf(*merged);
}

std::vector<std::string> SettingsOnDisk(const std::filesystem::path& file)
{
    try {
        // A full trial read checks the file's shape before its lines are returned; any
        // ProgramError returns no lines, which SettingsToWrite treats as an unreadable disk.
        LineReader in = LineReader::open(file, RegionalSettings{});
        LineReader trial = in;
        Simulation scratch;
        ReadSettingsInto(trial, scratch);
        return LinesOf(in);
    } catch (const ProgramError&) {
        return {};
    }
}

bool WriteChangedSettings(const std::filesystem::path& file, const std::vector<std::string>& before,
                          const std::vector<std::string>& now)
{
    // Merged over the file as it was, nothing changed leaves it as it was.
    if (SettingsToWrite(before, now, before, SettingsFrom::ChangedSettings) == before)
        return true;
    std::string bytes;
    // Lines are joined with CR LF, the last line included.
    for (const std::string& line : SettingsToWrite(before, now, SettingsOnDisk(file), SettingsFrom::ChangedSettings))
        bytes += line + "\r\n";
    try {
        AtomicFile out(file);
        out.write(bytes);
        out.commit();
    } catch (const ProgramError&) {
        // Any ProgramError while writing reports failure instead of propagating.
        return false;
    }
    return true;
}

} // namespace zorv
