// A writer process is killed with SIGKILL at random moments, again and again on the same file;
// every write it had reported as done must still be there, and the file must never be damaged.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "NeedsProcesses.h"
#include "TempFolder.h"
#include "engine/services/SqlitePrefs.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

std::string IntKey(int step) {
    return "INVENTORY_ITEM_" + std::to_string(step);
}
std::string TextKey(int step) {
    return "Quest_Phase_Quest_" + std::to_string(step);
}
std::string TextValue(int step) {
    return "phase '" + std::to_string(step) + "'; --";
}

// One step is three writes and a delete, alone or as one batch; only after all of them does the
// child report the step.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& file, int firstStep, int reportFd,
                                   bool batched) {
    SqlitePrefs prefs(file);
    for (int step = firstStep;; ++step) {
        std::optional<Prefs::Batch> batch;
        if (batched) {
            batch.emplace(prefs);
        }
        prefs.SetInt(IntKey(step), step);
        prefs.SetString(TextKey(step), TextValue(step));
        prefs.DeleteKey(TextKey(step - 1));
        prefs.SetInt("counter", step);
        batch.reset();
        if (write(reportFd, &step, sizeof step) != sizeof step) {
            _exit(2);
        }
    }
}

// Runs one child from `firstStep`, kills it after `delay` and returns the last reported step, or
// firstStep - 1 when it reported none.
int RunAndKill(const std::filesystem::path& file, int firstStep, std::chrono::microseconds delay,
               bool batched) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        try {
            WriteUntilKilled(file, firstStep, fds[1], batched);
        } catch (...) {
            _exit(3);
        }
    }
    close(fds[1]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer ended by itself, status " << status;
    int last = firstStep - 1;
    int step = 0;
    while (read(fds[0], &step, sizeof step) == sizeof step) {
        last = step;
    }
    close(fds[0]);
    return last;
}

TEST(SqlitePrefsDurability, ReportedWritesSurviveSigkill) {
    TORCHDEEP_NEEDS_PROCESSES();
    // Batched, a step is all there or not at all: the kill can never land between its writes.
    for (const bool batched : {false, true}) {
        SCOPED_TRACE(batched ? "one batch a step" : "one commit a write");
        TestServices services;
        testing::TempFolder folder;
        const auto file = folder / SqlitePrefs::kFileName;
        std::mt19937 moments(20240501);
        std::uniform_int_distribution<int> delayUs(0, 40000);

        int lastReported = -1;
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            lastReported = RunAndKill(file, lastReported + 1,
                                      std::chrono::microseconds(delayUs(moments)), batched);

            const SqlitePrefs prefs(file);
            ASSERT_FALSE(prefs.RecoveryMessage()) << *prefs.RecoveryMessage();
            if (lastReported < 0) {
                continue;
            }
            // The step after the last report may have been saved before the kill, never later.
            const int counter = prefs.GetInt("counter", -1);
            EXPECT_TRUE(counter == lastReported || counter == lastReported + 1) << counter;
            EXPECT_FALSE(prefs.HasKey(IntKey(lastReported + 2)));
            for (int step = 0; step <= lastReported; ++step) {
                ASSERT_EQ(prefs.GetInt(IntKey(step), -1), step) << "step " << step;
            }
            for (int step = 0; step < lastReported; ++step) {
                ASSERT_FALSE(prefs.HasKey(TextKey(step))) << "deleted at step " << step + 1;
            }
            // Until the next step's delete lands, the last reported text is still there.
            if (!prefs.HasKey(TextKey(lastReported + 1))) {
                EXPECT_EQ(prefs.GetString(TextKey(lastReported), ""), TextValue(lastReported));
            }
            if (batched) {
                EXPECT_FALSE(prefs.HasKey(IntKey(counter + 1))) << "half of step " << counter + 1;
                EXPECT_EQ(prefs.GetString(TextKey(counter), ""), TextValue(counter));
                EXPECT_FALSE(prefs.HasKey(TextKey(counter - 1)));
            }
        }
        // Without any reported step the kills all came too early to prove anything.
        EXPECT_GT(lastReported, 25);
        EXPECT_TRUE(services.log.Entries().empty());
    }
}

}  // namespace
}  // namespace engine
