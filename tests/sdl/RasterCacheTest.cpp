/*
 * The tests drive a disk cache of drawn pictures through Store and Find, working on real files in
 * a temporary folder. A copy is asked for by picture name, content and size, and a null result
 * from Find means that no usable copy is there. The fixture gives each test an empty root, and the
 * cache works in a folder beneath it. Several tests go behind the cache's back and list, cut short
 * or age its files, so they depend on one file standing for one kept picture.
 */
#include "sdl/RasterCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class RasterCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() /
               ("torchdeep-raster-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Copies left by a run that ended before TearDown would be found again and would upset the
        // entry counts. A path that does not exist is no error here.
        fs::remove_all(root);
        fs::create_directories(root);
        source = "Sprites/Backgrounds/back.svg";
    }
    void TearDown() override { fs::remove_all(root); }

    static sdl::SurfacePtr Picture(int w, int h, Uint32 colour) {
        // The format has 32 bits a pixel, so a colour such as 0xFF203040 is stored and compared as
        // one Uint32 without conversion.
        sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(s.get(), nullptr, colour);
        static_cast<Uint32*>(s->pixels)[0] = 0x12345678;  // one pixel that differs
        return s;
    }
    static Uint32 PixelAt(const SDL_Surface& s, int x, int y) {
        // The pitch is in bytes and may include padding, so the row step is pitch / 4 rather than
        // the width. Unpadded at 540 wide, (539, 959) is index 959 * 540 + 539 = 518399, the last
        // pixel.
        return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x];
    }

    fs::path root;
    std::string source;
    // Tests may change this freely, since each one runs on a fixture object of its own.
    std::string content = "<svg/>";
};

TEST_F(RasterCacheTest, KeptPixelsComeBackExactlyForTheSamePictureAndSize) {
    const sdl::RasterCache cache(root / "cache");
    const auto drawn = Picture(540, 960, 0xFF203040);
    cache.Store(source, content, *drawn);
    const sdl::SurfacePtr kept = cache.Find(source, content, 540, 960);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(PixelAt(*kept, 0, 0), 0x12345678u);
    EXPECT_EQ(PixelAt(*kept, 539, 959), 0xFF203040u);
    EXPECT_EQ(cache.Find(source, content, 541, 960), nullptr);  // another size was never kept
}

TEST_F(RasterCacheTest, AChangedOrDamagedCopyIsNeverRead) {
    const sdl::RasterCache cache(root / "cache");
    cache.Store(source, content, *Picture(400, 400, 0xFF000000));
    // The picture is edited: its new content is another picture, whatever its name.
    content = "<svg width='2'/>";
    EXPECT_EQ(cache.Find(source, content, 400, 400), nullptr);

    cache.Store(source, content, *Picture(400, 400, 0xFFFFFFFF));
    // Finding the copy while it is whole ties the later miss to the cut file.
    ASSERT_NE(cache.Find(source, content, 400, 400), nullptr);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(root / "cache")) {
        ++entries;
        fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);  // cut short
    }
    EXPECT_EQ(entries, 1);  // the older copy was replaced, not kept beside it
    EXPECT_EQ(cache.Find(source, content, 400, 400), nullptr);
}

TEST_F(RasterCacheTest, SmallPicturesAreNotKept) {
    const sdl::RasterCache cache(root / "cache");
    cache.Store(source, content, *Picture(64, 64, 0xFF000000));
    EXPECT_EQ(cache.Find(source, content, 64, 64), nullptr);
    // A missing folder passes as well as an empty one; exists comes first because is_empty throws
    // on a missing path.
    EXPECT_FALSE(fs::exists(root / "cache") && !fs::is_empty(root / "cache"));
}

// A resized window replaces its pictures' copies rather than adding to them.
TEST_F(RasterCacheTest, ACopyAtANewSizeReplacesTheOldOne) {
    const sdl::RasterCache cache(root / "cache");
    for (int size : {400, 500, 600}) {
        cache.Store(source, content, *Picture(size, size, 0xFF000000));
    }
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root / "cache")) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_NE(cache.Find(source, content, 600, 600), nullptr);
    EXPECT_EQ(cache.Find(source, content, 400, 400), nullptr);
}

// The folder stays within its budget: the copy read or written longest ago goes first.
TEST_F(RasterCacheTest, TheFolderKeepsToItsBudgetLeastRecentlyUsedFirst) {
    // One picture counts as 640016 bytes, so the budget is 1600040: two copies (1280032) fit and a
    // third (1920048) does not.
    const std::uintmax_t onePicture = 400 * 400 * 4 + 16;
    const sdl::RasterCache cache(root / "cache", onePicture * 5 / 2);
    const std::string one = "Sprites/one.svg", two = "Sprites/two.svg", three = "Sprites/three.svg";
    cache.Store(one, content, *Picture(400, 400, 0xFF000000));
    cache.Store(two, content, *Picture(400, 400, 0xFF000000));
    for (const auto& entry : fs::directory_iterator(root / "cache")) {
        // Equal old times leave the Find below to decide which copy is the fresher, even where
        // file times are coarse.
        fs::last_write_time(entry.path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ASSERT_NE(cache.Find(one, content, 400, 400), nullptr);  // used now
    cache.Store(three, content, *Picture(400, 400, 0xFF000000));

    EXPECT_NE(cache.Find(one, content, 400, 400), nullptr);
    EXPECT_EQ(cache.Find(two, content, 400, 400), nullptr) << "the least recently used went";
    EXPECT_NE(cache.Find(three, content, 400, 400), nullptr);
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(root / "cache")) {
        total += entry.file_size();
    }
    EXPECT_LE(total, onePicture * 5 / 2);
}

// A moved or second install of the same data finds the copies the first one kept: pictures are
// known by name and content, not by the folder they were read from.
TEST_F(RasterCacheTest, AMovedInstallFindsItsCopies) {
    {
        const sdl::RasterCache first(root / "cache");
        first.Store("Sprites/back.svg", content, *Picture(400, 400, 0xFF000000));
    }
    // The first cache is gone by now, so what this one finds can only come from the folder.
    const sdl::RasterCache moved(root / "cache");
    EXPECT_NE(moved.Find("Sprites/back.svg", content, 400, 400), nullptr);
    moved.Store("Sprites/back.svg", content, *Picture(400, 400, 0xFF000000));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(root / "cache")) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

}  // namespace
