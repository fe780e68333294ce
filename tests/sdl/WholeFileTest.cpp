/*
 * Runs sdl::WriteWholeFile against real files in a scratch folder, covering replacement, symlinks
 * and failed writes, then counts what is left. The steps share that folder, so adding a file to
 * one of them changes the expected count.
 */
#include "sdl/WholeFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Written whole in one step: an old file is replaced, a link is written through and stays a
// link, and nothing temporary is left beside them.
TEST(WholeFileTest, ReplacesWholeWritesThroughLinksAndLeavesNothingBehind) {
    // The process id keeps parallel runs apart; leftovers under a reused id are removed first, as
    // they would upset the count.
    const fs::path folder =
        fs::temp_directory_path() / ("torchdeep-whole-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "real");
    const fs::path shot = folder / "shot.png";
    // The temporary stream closes at the semicolon, so the old bytes are written before the
    // replacement starts.
    std::ofstream(shot) << "an older and longer picture";
    sdl::WriteWholeFile(shot, "new");
    EXPECT_EQ(Read(shot), "new");

    // The target doesn't exist yet, so writing through the link must create it.
    fs::create_symlink(folder / "real" / "target.png", folder / "link.png");
    sdl::WriteWholeFile(folder / "link.png", "through");
    EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    EXPECT_EQ(Read(folder / "real" / "target.png"), "through");

    EXPECT_THROW(sdl::WriteWholeFile("/dev/full", "x"), std::runtime_error);
    EXPECT_THROW(sdl::WriteWholeFile(folder / "missing" / "shot.png", "x"), std::runtime_error);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 4) << "shot.png, link.png, real/, real/target.png";
    fs::remove_all(folder);
}

}  // namespace
