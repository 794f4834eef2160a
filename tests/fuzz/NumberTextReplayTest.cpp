// Replays the fuzz target's seed corpus and every finding kept from its runs through the same
// check, so that the normal test suite holds each fixed fault fixed without libFuzzer.
#include "tests/fuzz/NumberTextCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every input file of a corpus folder; names starting with a dot (such as .gitkeep) are not
// inputs.
std::vector<fs::path> Inputs(const fs::path &folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry &entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ExpectAllAgree(const std::vector<fs::path> &files) {
    for (const fs::path &file : files)
        EXPECT_EQ(CheckNumberText(Contents(file)), "") << file.filename();
}

TEST(NumberTextReplay, SeedCorpusAgrees) {
    const std::vector<fs::path> files = Inputs(SEED_CORPUS_DIR);
    ASSERT_GE(files.size(), 50u) << "the seed corpus is missing";
    ExpectAllAgree(files);
}

TEST(NumberTextReplay, KeptFindingsAgree) {
    ExpectAllAgree(Inputs(REGRESSIONS_DIR));
}

} // namespace
