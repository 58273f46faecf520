// zorv-eval's refusal to write a file over one it reads or writes already:
// an output (--save, --report, --rtf, --lp-record) that is the same file as
// a file read (the simulation, --settings) or as another output is refused
// before anything is written. --save may name the simulation it reads: that
// saves the simulation back in place, as the program's Save does.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zorv {

// A file the command line names: its option and its path as given.
struct OptionFile {
    std::string option;
    std::string path;
};

struct CommandLineFiles {
    std::string simulation;
    std::vector<OptionFile> read;    // besides the simulation
    std::vector<OptionFile> written; // --save, --lp-record, --report, --rtf
};

// Whether two paths name the same file: the same device and file number
// when both exist, otherwise the same absolute path (with the symbolic links
// among its folders followed).
bool SameFile(const std::string& a, const std::string& b);

// The refusal of the first output that is the same file as a file read or
// an earlier output, naming both; none when every output is a file of its
// own.
std::optional<std::string> SameFileRefusal(const CommandLineFiles& files);

} // namespace zorv
