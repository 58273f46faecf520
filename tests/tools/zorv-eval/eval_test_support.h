// What the zorv-eval tests share: its output read back as values, and a
// fixture that runs it with a scratch folder of its own.
#pragma once

#include "zorv_eval.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace zorv::testing {

namespace fs = std::filesystem;

// The herds the tests read.
inline const fs::path kData = ZORV_TEST_DATA_DIR;

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// "<group>\t<field>" to value, from zorv-eval's output.
inline std::map<std::string, std::string> Values(const std::string& output)
{
    std::map<std::string, std::string> values;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.rfind('\t');
        values[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return values;
}

inline float Number(const std::map<std::string, std::string>& values, const std::string& key)
{
    return std::stof(values.at(key));
}

class ZorvEvalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(test.begin(), test.end(), '/', '-'); // a parameterised test's name
        folder_ = fs::temp_directory_path() / ("zorv-eval-" + std::to_string(::getpid()) + "-" + test);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    int Eval(const std::vector<std::string>& args)
    {
        out_.str("");
        err_.str("");
        return ZorvEvalMain(args, out_, err_);
    }

    fs::path folder_;
    std::ostringstream out_, err_;
};

} // namespace zorv::testing
