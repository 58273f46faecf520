// Every test program runs with a home, configuration, data, cache, runtime
// and temporary folder of its own, made fresh in the system's temporary
// folder and removed at the end: nothing a test or Qt writes (settings, the
// file dialog's history, scratch files) reaches the user's own folders or
// outlives the run.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace zorv::testing {

class IsolatedUserFolders {
  public:
    IsolatedUserFolders()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern =
            std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zorv-test-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr)
            return; // the tests then run with the folders they were given
        root_ = pattern;
        const struct {
            const char* variable;
            const char* folder;
        } folders[] = {
            {"HOME", "home"},
            {"XDG_CONFIG_HOME", "config"},
            {"XDG_DATA_HOME", "data"},
            {"XDG_CACHE_HOME", "cache"},
            {"XDG_STATE_HOME", "state"},
            {"XDG_RUNTIME_DIR", "runtime"},
            {"TMPDIR", "tmp"},
        };
        for (const auto& f : folders) {
            const std::filesystem::path path = root_ / f.folder;
            ::mkdir(path.c_str(), 0700); // the runtime folder must be private
            ::setenv(f.variable, path.c_str(), 1);
        }
    }
    ~IsolatedUserFolders()
    {
        std::error_code ignored;
        if (!root_.empty())
            std::filesystem::remove_all(root_, ignored);
    }
    IsolatedUserFolders(const IsolatedUserFolders&) = delete;
    IsolatedUserFolders& operator=(const IsolatedUserFolders&) = delete;

  private:
    std::filesystem::path root_;
};

} // namespace zorv::testing
