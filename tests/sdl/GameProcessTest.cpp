// The game started as a player starts it, for what only a whole process shows: its exit status,
// its messages and what it leaves on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

struct Outcome {
    int status = -1;     // the exit status, or -1 when it did not exit
    std::string output;  // stdout and stderr together
};

class GameProcessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // folders, as in "torchdeep-process-4711-" followed by the test name.
        folder = std::filesystem::temp_directory_path() /
                 ("torchdeep-process-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused, so a folder left by an interrupted run may already stand here.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "saves");
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Runs the game with `arguments` and the environment without the variables in `unset`,
    // with files it may grow to at most `fileSizeLimit` bytes when one is given.
    Outcome Run(std::vector<std::string> arguments, const std::vector<std::string>& unset = {},
                rlim_t fileSizeLimit = RLIM_INFINITY) {
        arguments.insert(arguments.begin(), {TORCHDEEP_GAME, "--data", TORCHDEEP_DATA_DIR,
                                             "--save-dir", (folder / "saves").string()});
        std::vector<char*> argv;
        for (std::string& a : arguments) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> kept;
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            bool drop = false;
            for (const std::string& name : unset) {
                drop = drop || entry.rfind(name + "=", 0) == 0;
            }
            if (!drop) {
                kept.push_back(entry);
            }
        }
        std::vector<char*> envp;
        for (std::string& e : kept) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);

        const std::string output = (folder / "output.txt").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        pid_t pid = 0;
        Outcome outcome;
        // The child takes the limit with it; the test's own files never grow meanwhile.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limited{fileSizeLimit, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
        const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        setrlimit(RLIMIT_FSIZE, &before);
        if (spawned == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(output);
        outcome.output.assign(std::istreambuf_iterator<char>(in), {});
        return outcome;
    }

    // A file that does not exist reads as an empty string.
    std::string SaveFile(const char* name) const {
        std::ifstream in(folder / "saves" / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path folder;
};

TEST_F(GameProcessTest, WithoutADisplayAWindowedStartSaysSoAndTouchesNoSave) {
    // A few frames, so that a start that wrongly goes on without a display ends.
    const Outcome outcome = Run(
        {"--frames", "5"}, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_RUNTIME_DIR"});
    EXPECT_NE(outcome.status, 0);
    // The game's own message comes first and alone: SDL's video never started to complain.
    EXPECT_EQ(outcome.output.rfind("torchdeep: No display", 0), 0u) << outcome.output;
    EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "saves" / "prefs.sqlite"));
}

TEST_F(GameProcessTest, AScreenshotNeedsNoDisplayAndTriesNoSound) {
    const std::filesystem::path picture = folder / "shot.png";
    const Outcome outcome = Run({"--screenshot", picture.string(), "--after", "3"},
                                {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    SDL_Surface* png = IMG_Load(picture.c_str());
    ASSERT_NE(png, nullptr) << "a whole picture";
    EXPECT_EQ(png->w, 540);
    SDL_FreeSurface(png);
    EXPECT_EQ(SaveFile("torchdeep.log").find("sound"), std::string::npos)
        << SaveFile("torchdeep.log");
    // The iterator does not descend, so this looks at the folder that holds the picture and not
    // inside "saves".
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().filename().string().find("partial"), std::string::npos)
            << "no temporary file left: " << entry.path();
    }
}

// Under a file size limit (ulimit -f) that the store, its log or its index would pass, the game
// is not ended by the signal: the write fails, the player is told, and play goes on from memory.
TEST_F(GameProcessTest, AFileSizeLimitIsAWriteThatFailsNotAnEnd) {
    ASSERT_EQ(Run({"--autoplay", "1", "--seed", "3"}).status, 0);
    const std::string store = SaveFile("prefs.sqlite");
    for (const rlim_t limit : {rlim_t{12} << 10, rlim_t{24} << 10}) {
        SCOPED_TRACE(limit);
        const Outcome outcome = Run({"--autoplay", "3", "--seed", "3"}, {}, limit);
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        EXPECT_NE(outcome.output.find("cannot be written"), std::string::npos) << outcome.output;
        EXPECT_NE(outcome.output.find("\"result\""), std::string::npos) << outcome.output;
    }
}

// A screenshot that cannot be written is a failure, with a message, and leaves no partial file.
TEST_F(GameProcessTest, AScreenshotThatCannotBeWrittenFails) {
    std::filesystem::create_directories(folder / "shots");
    struct Case {
        std::string target;
        std::string why;
    };
    // Three ways to fail: a device that opens but has no room for data, a parent folder that does
    // not exist, and a target that is itself a folder. The second strings are parts of the
    // system's own error texts.
    const Case cases[] = {
        {"/dev/full", "No space left"},
        {(folder / "missing" / "shot.png").string(), "No such file"},
        {(folder / "shots").string(), "directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const Outcome outcome = Run({"--screenshot", c.target, "--after", "0"});
        EXPECT_NE(outcome.status, 0);
        EXPECT_NE(outcome.output.find("screenshot was not saved"), std::string::npos)
            << outcome.output;
        EXPECT_NE(outcome.output.find(c.why), std::string::npos) << outcome.output;
    }
    // The third target is this folder, so a temporary file placed inside it would show here.
    EXPECT_TRUE(std::filesystem::is_empty(folder / "shots"));
}

}  // namespace
