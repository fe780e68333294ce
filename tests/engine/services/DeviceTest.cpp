// The desktop device: language from the locale variables, the calendar day, and links opened
// without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <thread>

#include "NeedsProcesses.h"
#include "TempFolder.h"
#include "engine/services/DesktopDevice.h"
#include "engine/services/TestServices.h"

namespace engine {
namespace {

// The returned function owns the map, so it may outlive the caller's values. A variable that is
// not in the map gives nullopt, while one set to nothing gives an empty string, and the precedence
// cases need that difference.
Environment FakeEnvironment(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
        const auto found = values.find(name);
        if (found == values.end()) {
            return std::nullopt;
        }
        return found->second;
    };
}

TEST(DesktopDevice, LanguageOfLocaleNames) {
    // The code is the part before the first "_", "-", "." or "@". "C" and "POSIX" count as
    // English, and a name that does not start with a language code gives an empty result.
    const std::map<std::string, std::string> cases = {
        {"ru_RU.UTF-8", "ru"}, {"uk_UA", "uk"}, {"be_BY@latin", "be"}, {"en_US.UTF-8", "en"},
        {"fr", "fr"},          {"de-DE", "de"}, {"C", "en"},           {"C.UTF-8", "en"},
        {"POSIX", "en"},       {"", ""},        {"12_34", ""},
    };
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(DesktopDevice::LanguageOfLocale(locale), code) << "'" << locale << "'";
    }
}

TEST(DesktopDevice, SystemLanguageFollowsLocalePrecedenceAndOverride) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> environment;
        std::optional<std::string> override;
        const char* expected;
    };
    // The first variable with a value wins, in the order LC_ALL, LC_MESSAGES, LANG. English is the
    // fallback both when nothing is set and when the value cannot be read as a locale, and an
    // override with text beats them all.
    const Case cases[] = {
        {"LC_ALL first",
         {{"LC_ALL", "uk_UA.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LANG", "ru_RU"}},
         std::nullopt,
         "uk"},
        {"empty LC_ALL is skipped",
         {{"LC_ALL", ""}, {"LC_MESSAGES", "be_BY"}, {"LANG", "en_US"}},
         std::nullopt,
         "be"},
        {"LANG last", {{"LANG", "ru_RU.UTF-8"}}, std::nullopt, "ru"},
        {"nothing set", {}, std::nullopt, "en"},
        {"unreadable value", {{"LANG", "???"}}, std::nullopt, "en"},
        {"override wins", {{"LANG", "en_US"}}, "ru_RU", "ru"},
        {"empty override ignored", {{"LANG", "fr_FR"}}, "", "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The variables come from the fake lookup, so the locale of the machine that runs the test
        // plays no part.
        const DesktopDevice device("1.0", c.override, FakeEnvironment(c.environment));
        EXPECT_EQ(device.SystemLanguage(), c.expected);
    }
}

// Puts the whole process on UTC for one test, since LocalDay works in local time and the expected
// days would otherwise shift with the machine's zone.
class UtcZone : public ::testing::Test {
protected:
    UtcZone() {
        if (const char* zone = std::getenv("TZ")) {
            // Copied into a string, because setenv may invalidate the pointer that getenv
            // returned.
            previous = zone;
        }
        setenv("TZ", "UTC", 1);
        // The C library keeps its own copy of the zone and has to be told to read TZ again.
        tzset();
    }
    ~UtcZone() override {
        if (previous) {
            setenv("TZ", previous->c_str(), 1);
        } else {
            // A TZ that was not set before is removed again, since an empty TZ does not mean the
            // same as none.
            unsetenv("TZ");
        }
        tzset();
    }
    std::optional<std::string> previous;
};

std::time_t Utc(int year, int month, int day, int hour) {
    std::tm moment{};
    // tm counts years from 1900 and months from 0, so 29 February 2024 is stored as 124, 1, 29.
    // timegm then reads the fields as UTC whatever TZ says.
    moment.tm_year = year - 1900;
    moment.tm_mon = month - 1;
    moment.tm_mday = day;
    moment.tm_hour = hour;
    return timegm(&moment);
}

TEST_F(UtcZone, CalendarDayCountsFromOneAndReaches366) {
    struct Case {
        std::time_t moment;
        int day;
        int year;
    };
    // 29 February is day 31 + 29 = 60, and the last day is 366 in the leap year 2024 but 365 in
    // 2023. The moments at 23:00 check that a late hour still belongs to its own day.
    const Case cases[] = {
        {Utc(2024, 1, 1, 0), 1, 2024},      {Utc(2024, 2, 29, 23), 60, 2024},
        {Utc(2024, 12, 31, 12), 366, 2024}, {Utc(2023, 12, 31, 23), 365, 2023},
        {Utc(2025, 1, 1, 0), 1, 2025},
    };
    for (const Case& c : cases) {
        const auto day = DesktopDevice::LocalDay(c.moment);
        EXPECT_EQ(day.dayOfYear, c.day) << c.moment;
        EXPECT_EQ(day.year, c.year) << c.moment;
    }
}

// Puts a stand-in xdg-open first on PATH that writes its arguments, one per line, to a file.
class FakeOpener : public ::testing::Test {
protected:
    FakeOpener() {
        // The script writes the argument count before the arguments. It fills a .tmp file and
        // renames it, so a waiting test never sees a half-written result.
        const auto script =
            folder.Write("bin/xdg-open",
                         "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$TORCHDEEP_OPENED\".tmp\n"
                         "mv \"$TORCHDEEP_OPENED\".tmp \"$TORCHDEEP_OPENED\"\n");
        // Without the execute bit the script would not be run from PATH.
        chmod(script.c_str(), 0755);
        previousPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The old PATH stays behind the new folder because the script itself needs mv from it.
        setenv("PATH", ((folder / "bin").string() + ":" + previousPath).c_str(), 1);
        setenv("TORCHDEEP_OPENED", output.c_str(), 1);
    }
    ~FakeOpener() override {
        setenv("PATH", previousPath.c_str(), 1);
        unsetenv("TORCHDEEP_OPENED");
    }

    // The stand-in runs in its own process; wait for its file (a missing file fails the test).
    std::string WaitForOutput() const {
        // Waits for at most 500 * 10 ms = 5 s.
        for (int i = 0; i < 500 && !std::filesystem::exists(output); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return testing::ReadBytes(output);
    }

    testing::TempFolder folder;
    // Initialised from `folder`, so it has to stay declared after it.
    std::filesystem::path output = folder / "opened.txt";
    std::string previousPath;
    TestServices services;
};

TEST_F(FakeOpener, AddressReachesXdgOpenAsOneLiteralArgument) {
    TORCHDEEP_NEEDS_PROCESSES();
    DesktopDevice device("1.0", std::nullopt);
    const std::string marker = (folder / "shell-ran").string();
    // A shell given this text would run the touch command and create the marker file. ${IFS} takes
    // the place of a space, because an address with a real space is refused before anything is
    // started.
    const std::string address = "https://example.org/a?b=1&c='2';$(touch${IFS}" + marker + ")`id`";
    ASSERT_TRUE(device.OpenUrl(address));
    EXPECT_EQ(WaitForOutput(), "1\n" + address + "\n");
    // Checked only after the opener's output has arrived; before that a missing marker would prove
    // nothing.
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(FakeOpener, OnlyWebAddressesAreOpened) {
    TORCHDEEP_NEEDS_PROCESSES();
    DesktopDevice device("1.0", std::nullopt);
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://",
                                "https://a b", "https://a\nb", ""}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(device.OpenUrl(address));
    }
    EXPECT_TRUE(services.log.Contains(LogLevel::Warning, "file:///etc/passwd"));
    // A good address after the refused ones is the only one that ran.
    ASSERT_TRUE(device.OpenUrl("http://example.org/"));
    EXPECT_EQ(WaitForOutput(), "1\nhttp://example.org/\n");
}

// Presses while the opener starts open nothing more; once it has finished, a press opens again.
// Without the opener the press fails, so the game can say the page could not be opened.
TEST_F(FakeOpener, OnePagePerPressAndNoneWithoutAnOpener) {
    TORCHDEEP_NEEDS_PROCESSES();
    // Appends instead of overwriting, so each run leaves one line in the output when it starts and
    // one in the .done file after its 0.3 s sleep. The line counts tell how many openers started
    // and how many finished.
    const auto slow = folder.Write("slow/xdg-open",
                                   "#!/bin/sh\necho \"$1\" >> \"$TORCHDEEP_OPENED\"\nsleep 0.3\n"
                                   "echo x >> \"$TORCHDEEP_OPENED.done\"\n");
    chmod(slow.c_str(), 0755);
    setenv("PATH", ((folder / "slow").string() + ":" + previousPath).c_str(), 1);
    const std::filesystem::path done = output.string() + ".done";
    const auto lines = [](const std::filesystem::path& file) {
        // A file that does not exist yet counts as having no lines, which lets the polling start
        // before the opener has written anything.
        const std::string text = std::filesystem::exists(file) ? testing::ReadBytes(file) : "";
        return std::count(text.begin(), text.end(), '\n');
    };
    // Polls `ready` every 20 ms (running `press` each time) for up to 10 s.
    const auto until = [](auto ready, auto press) {
        for (int i = 0; i < 500 && !ready(); ++i) {
            press();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return ready();
    };
    DesktopDevice device("1.0", std::nullopt);
    for (int press = 0; press < 5; ++press) {
        // A press that opens nothing because an opener is still starting reports success all the
        // same.
        EXPECT_TRUE(device.OpenUrl("https://example.org/"));
    }
    ASSERT_TRUE(until([&] { return lines(done) == 1; }, [] {}));
    EXPECT_EQ(testing::ReadBytes(output), "https://example.org/\n");
    // Pressed again and again: the second page as soon as the first opener is gone (well
    // before a still-running opener would stop counting as starting), and only once.
    const auto firstDone = std::chrono::steady_clock::now();
    // The first opener writes its .done line just before it exits, so a press may still come too
    // early and be absorbed. That is why the press is repeated until a second page starts.
    ASSERT_TRUE(until([&] { return lines(output) >= 2; },
                      [&] { EXPECT_TRUE(device.OpenUrl("https://example.org/b")); }));
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - firstDone).count(),
              DesktopDevice::kStartingSeconds * 0.6);
    // Pressing goes on while the second opener sleeps, and none of these presses may add a third
    // line.
    ASSERT_TRUE(until([&] { return lines(done) == 2; },
                      [&] { EXPECT_TRUE(device.OpenUrl("https://example.org/b")); }));
    EXPECT_EQ(testing::ReadBytes(output), "https://example.org/\nhttps://example.org/b\n");

    setenv("PATH", (folder / "empty").string().c_str(), 1);
    // A new device is used, so no opener started earlier can make this press count as a success.
    EXPECT_FALSE(DesktopDevice("1.0", std::nullopt).OpenUrl("https://example.org/"));
}

TEST(DesktopDevice, QuitSetsTheFlagTheLoopReads) {
    DesktopDevice device("2.3.4", std::nullopt);
    EXPECT_EQ(device.VersionText(), "2.3.4");
    EXPECT_FALSE(device.QuitRequested());
    // Quit returns and the process goes on; the request can only be seen through QuitRequested.
    device.Quit();
    EXPECT_TRUE(device.QuitRequested());
}

}  // namespace
}  // namespace engine
