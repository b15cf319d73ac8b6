// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzTarget.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// Replays every file of the corpus folders named on the command line through the fuzz target,
// so the committed corpora run as ordinary tests in a build without libFuzzer. A folder that is
// missing or empty fails, so that a mistyped path cannot pass unnoticed.

namespace {

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::uint8_t> contentsOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_FOLDER...\n", argv[0]);
        return 2;
    }
    for (int argument = 1; argument < argc; ++argument) {
        const std::vector<std::filesystem::path> files = filesIn(argv[argument]);
        if (files.empty()) {
            std::fprintf(stderr, "%s: no corpus files\n", argv[argument]);
            return 1;
        }
        for (const std::filesystem::path& file : files) {
            // Named first, so that a broken invariant's message follows the input that broke it.
            std::fprintf(stderr, "%s\n", file.string().c_str());
            const std::vector<std::uint8_t> input = contentsOf(file);
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
        std::printf("%s: %zu inputs replayed\n", argv[argument], files.size());
    }
    return 0;
}
