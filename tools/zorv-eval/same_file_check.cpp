/*
 * Decides whether a command line's outputs collide with the simulation, the files it reads or one
 * another. SameFile compares file identity when both paths exist and normalized absolute paths
 * otherwise; SameFileRefusal applies it in command-line order.
 */
#include "same_file_check.h"

#include <filesystem>
#include <system_error>

namespace zorv {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSaveOption = "--save";

fs::path AbsolutePath(const std::string& path)
{
    std::error_code ec;
    // When resolving fails, the lexically normalized absolute path is compared instead of the
    // resolved one.
    const fs::path absolute = fs::absolute(path, ec).lexically_normal();
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return ec ? absolute : resolved;
}

std::string Named(const OptionFile& file)
{
    return file.option + " " + file.path;
}

} // namespace

bool SameFile(const std::string& a, const std::string& b)
{
    std::error_code ec;
    // Identity is asked only when both exist, so an existing path and a missing one fall to the
    // path comparison.
    if (fs::exists(a, ec) && fs::exists(b, ec))
        return fs::equivalent(a, b, ec);
    return AbsolutePath(a) == AbsolutePath(b);
}

std::optional<std::string> SameFileRefusal(const CommandLineFiles& files)
{
    const OptionFile simulation{"the simulation file", files.simulation};
    std::vector<const OptionFile*> taken{&simulation};
    for (const OptionFile& file : files.read)
        taken.push_back(&file);
    for (const OptionFile& output : files.written) {
        for (const OptionFile* other : taken) {
            // Each output joins taken only after its own check, so it meets files read and earlier
            // outputs, never itself; --save naming the simulation passes.
            const bool savedInPlace = output.option == kSaveOption && other == &simulation;
            if (!savedInPlace && SameFile(output.path, other->path))
                return Named(output) + " is the same file as " + Named(*other) + "; nothing has been written";
        }
        taken.push_back(&output);
    }
    return std::nullopt;
}

} // namespace zorv
