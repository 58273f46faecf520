// Builds the built-in feed-library files from the published feed table:
//   zorv-feedlib-generator <feed table .csv> <output folder>
// The libraries are protected with the standard built-in library password.
#include "core/feed_library_entry.h"
#include "feedlib-generator/built_in_libraries.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: zorv-feedlib-generator <feed table .csv> <output folder>\n";
        return 2;
    }
    try {
        const auto table = zorv::feedlibgen::SourceTable::Read(argv[1]);
        const std::filesystem::path folder = argv[2];
        std::filesystem::create_directories(folder);
        for (const auto& library : zorv::feedlibgen::BuiltInLibraryContents(table))
            zorv::feedlibgen::WriteLibraryFile(folder / library.fileName, library.feeds,
                                               zorv::kStandardBuiltInLibraryPassword);
    } catch (const std::exception& error) {
        std::cerr << "zorv-feedlib-generator: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
