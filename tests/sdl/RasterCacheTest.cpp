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
        fs::remove_all(root);
        fs::create_directories(root);
        source = root / "back.svg";
        std::ofstream(source) << "<svg/>";
    }
    void TearDown() override { fs::remove_all(root); }

    static sdl::SurfacePtr Picture(int w, int h, Uint32 colour) {
        sdl::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        SDL_FillRect(s.get(), nullptr, colour);
        static_cast<Uint32*>(s->pixels)[0] = 0x12345678;  // one pixel that differs
        return s;
    }
    static Uint32 PixelAt(const SDL_Surface& s, int x, int y) {
        return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x];
    }

    fs::path root;
    fs::path source;
};

TEST_F(RasterCacheTest, KeptPixelsComeBackExactlyForTheSameFileAndSize) {
    const sdl::RasterCache cache(root / "cache");
    const auto drawn = Picture(540, 960, 0xFF203040);
    cache.Store(source, *drawn);
    const sdl::SurfacePtr kept = cache.Find(source, 540, 960);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(PixelAt(*kept, 0, 0), 0x12345678u);
    EXPECT_EQ(PixelAt(*kept, 539, 959), 0xFF203040u);
    EXPECT_EQ(cache.Find(source, 541, 960), nullptr);  // another size was never kept
}

TEST_F(RasterCacheTest, AChangedOrDamagedCopyIsNeverRead) {
    const sdl::RasterCache cache(root / "cache");
    cache.Store(source, *Picture(400, 400, 0xFF000000));
    // The picture is edited: a new write time and size give it a new identity.
    std::ofstream(source) << "<svg width='2'/>";
    fs::last_write_time(source, fs::last_write_time(source) + std::chrono::seconds(5));
    EXPECT_EQ(cache.Find(source, 400, 400), nullptr);

    cache.Store(source, *Picture(400, 400, 0xFFFFFFFF));
    ASSERT_NE(cache.Find(source, 400, 400), nullptr);
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(root / "cache")) {
        ++entries;
        fs::resize_file(entry.path(), fs::file_size(entry.path()) / 2);  // cut short
    }
    EXPECT_EQ(entries, 1);  // the older copy was replaced, not kept beside it
    EXPECT_EQ(cache.Find(source, 400, 400), nullptr);
}

TEST_F(RasterCacheTest, SmallPicturesAreNotKept) {
    const sdl::RasterCache cache(root / "cache");
    cache.Store(source, *Picture(64, 64, 0xFF000000));
    EXPECT_EQ(cache.Find(source, 64, 64), nullptr);
    EXPECT_FALSE(fs::exists(root / "cache") && !fs::is_empty(root / "cache"));
}

}  // namespace
