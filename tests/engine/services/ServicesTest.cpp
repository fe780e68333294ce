// Where the save folder is, and how services are installed and put back.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "NeedsProcesses.h"
#include "TempFolder.h"
#include "engine/services/Errors.h"
#include "engine/services/SaveFolder.h"
#include "engine/services/Services.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

TEST(SaveFolder, ResolutionOrder) {
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> explicitFolder;
        // A name missing here is an unset variable, which is different from one set to an empty
        // string.
        std::map<std::string, std::string> environment;
        // An explicit folder is used exactly as given; "torchdeep" is added only to a folder taken
        // from the environment.
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"explicit folder wins",
         "/saves/here",
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}},
         "/saves/here"},
        {"XDG_DATA_HOME",
         std::nullopt,
         {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/a"}},
         "/xdg/torchdeep"},
        {"relative XDG_DATA_HOME is ignored",
         std::nullopt,
         {{"XDG_DATA_HOME", "rel/data"}, {"HOME", "/home/a"}},
         "/home/a/.local/share/torchdeep"},
        {"empty XDG_DATA_HOME",
         std::nullopt,
         {{"XDG_DATA_HOME", ""}, {"HOME", "/home/a"}},
         "/home/a/.local/share/torchdeep"},
        {"empty explicit folder",
         std::filesystem::path(),
         {{"HOME", "/home/a"}},
         "/home/a/.local/share/torchdeep"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stands in for the process environment, so the cases neither depend on the real variables
        // nor change them.
        const auto environment = [&](const std::string& name) -> std::optional<std::string> {
            const auto found = c.environment.find(name);
            return found == c.environment.end() ? std::nullopt
                                                : std::optional<std::string>(found->second);
        };
        EXPECT_EQ(SaveFolder::Resolve(c.explicitFolder, environment), c.expected);
    }
    // With no explicit folder and no variable set there is nothing to fall back on, so an error
    // must come instead of a guessed folder.
    const auto nothing = [](const std::string&) -> std::optional<std::string> { return {}; };
    EXPECT_THROW(SaveFolder::Resolve(std::nullopt, nothing), StorageError);
}

TEST(SaveFolder, CreatesMissingFolders) {
    testing::TempFolder folder;
    // Only HOME is set, so the folder resolves to .local/share/torchdeep inside the temporary one,
    // and nothing is written to the real home.
    const auto home = [&](const std::string& name) -> std::optional<std::string> {
        if (name == "HOME") {
            return folder.Path().string();
        }
        return std::nullopt;
    };
    const SaveFolder saves(std::nullopt, home);
    EXPECT_TRUE(std::filesystem::is_directory(folder / ".local/share/torchdeep"));
    EXPECT_EQ(saves.File("prefs.sqlite"), folder / ".local/share/torchdeep/prefs.sqlite");
}

// Two games on one folder would lose each other's writes: the second is refused while the first
// runs, and the folder is free again the moment the first process is gone.
TEST(SaveFolder, OneProcessAtATimeHoldsAFolder) {
    TORCHDEEP_NEEDS_PROCESSES();
    testing::TempFolder folder;
    // The child uses this pipe to say it holds the folder; the other keeps it waiting until the
    // parent lets go.
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    const pid_t first = fork();
    if (first == 0) {
        close(ready[0]);
        // The child must drop its own copy of this write end, or its read below would never see
        // the end of the pipe.
        close(release[1]);
        const SaveFolder held(folder.Path());
        char byte = 1;
        // Sent only once the folder is held, so the parent cannot try it too early.
        const bool told = write(ready[1], &byte, 1) == 1;
        // No byte is ever sent: the parent closes its end and read returns 0, which counts as
        // released.
        const bool released = read(release[0], &byte, 1) >= 0;
        // _exit runs no destructors, so the folder must come free through the end of the process
        // alone, and the child never goes on into the rest of the test.
        _exit(told && released ? 0 : 1);
    }
    // With the parent's copy closed, a child that dies early makes the read below return 0 and
    // fail the test instead of hanging it.
    close(ready[1]);
    close(release[0]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    try {
        const SaveFolder second(folder.Path());
        ADD_FAILURE() << "a second game got the folder";
    } catch (const FolderInUseError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("already running"), std::string::npos) << message;
        EXPECT_NE(message.find(folder.Path().string()), std::string::npos) << message;
    }
    // Closes the last write end, which wakes the child.
    close(release[1]);
    int status = 0;
    // The folder may be tried again only after the child has really ended.
    waitpid(first, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_NO_THROW(SaveFolder{folder.Path()});
    close(ready[0]);
}

TEST(Services, TestServicesInstallAndRestoreInNestedOrder) {
    const Services::Set before = Services::Installed();
    // Needs a start with no preferences installed; the log is the exception and works even then.
    EXPECT_THROW(Services::Prefs(), std::logic_error);
    Services::Log().Info("the fallback log works with nothing installed");
    {
        TestServices outer;
        outer.prefs.SetInt("Coins Amount", 1);
        {
            // The newest set is the one in use until it is destroyed, so these objects must end in
            // the reverse order of their creation.
            TestServices inner;
            EXPECT_EQ(&Services::Prefs(), &inner.prefs);
            // The inner store is separate: the outer 1 is not seen, and the missing key reads as
            // 0.
            EXPECT_EQ(Services::Prefs().GetInt("Coins Amount"), 0);
            Services::Log().Warning("inner");
            EXPECT_TRUE(inner.log.Contains(LogLevel::Warning, "inner"));
            // A queued number is handed out by the next draw, which makes the result of Range
            // certain.
            inner.random.QueueInt(3);
            EXPECT_EQ(Services::Random().Range(0, 10), 3);
        }
        // Leaving the inner scope must bring back the outer objects themselves, with the values
        // they held.
        EXPECT_EQ(Services::Prefs().GetInt("Coins Amount"), 1);
        EXPECT_EQ(&Services::Analytics(), &outer.analytics);
        EXPECT_EQ(&Services::Device(), &outer.device);
        EXPECT_EQ(&Services::Audio(), &outer.audio);
        EXPECT_FALSE(outer.log.Contains(LogLevel::Warning, "inner"));
    }
    EXPECT_EQ(Services::Installed().prefs, before.prefs);
    EXPECT_THROW(Services::Device(), std::logic_error);
}

TEST(Services, TestServicesCanServeADataFolder) {
    testing::TempFolder data;
    data.Write("Definitions/a.json", "{}");
    // Given a folder, the installed assets read from it, with paths relative to it.
    const TestServices services(data.Path());
    EXPECT_EQ(Services::Assets().ReadText("Definitions/a.json"), "{}");
}

}  // namespace
}  // namespace engine
