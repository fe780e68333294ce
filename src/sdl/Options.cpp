/*
 * Turns the argument strings into an Options value, or throws an OptionsError saying what was
 * wrong. ParseOptions walks the arguments once: three flags are matched directly, and other names
 * are looked up in a table of setters that check the value, mostly through the Parse helpers, and
 * write it into the shared Options. Checks on options that exclude one another wait until the walk
 * ends, so the order on the command line does not matter to them. Usage builds the help text on
 * its own and reads nothing from the parser, so a new option has to be added in both places.
 */
#include "sdl/Options.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "engine/core/ParseFloat.h"

namespace sdl {

namespace {

// Bounds each side on its own; two sides at the limit multiply to 268435456, which still fits a
// 32-bit int.
constexpr int kMaxSide = 16384;

// Reading into an unsigned type makes from_chars refuse "-1", and a number past 64 bits comes back
// as an error rather than wrapping. The end check refuses trailing text: "12x" parses as 12 but
// stops one character early.
std::uint64_t ParseSeed(const std::string& text) {
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        throw OptionsError("--seed needs a whole number from 0 to 18446744073709551615, not '" +
                           text + "'");
    }
    return seed;
}

float ParseSeconds(const std::string& text) {
    const std::optional<float> parsed = engine::ParseFloat(text);
    // The -1 only stands in for text that did not parse. NaN needs the isfinite test below, since
    // it compares false against both limits and would pass them.
    const float seconds = parsed.value_or(-1);
    // A day of game time is far more than any screenshot needs and keeps the frame count sane.
    if (!parsed || !std::isfinite(seconds) || seconds < 0 || seconds > 86400) {
        throw OptionsError("--after needs a number of seconds from 0 to 86400, not '" + text + "'");
    }
    return seconds;
}

// `text` is the one side being read, while `whole` is the full value as typed, kept so that the
// message can quote it.
int ParseSide(std::string_view text, const std::string& whole) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || side < 1 ||
        side > kMaxSide) {
        throw OptionsError("--size needs WIDTHxHEIGHT in pixels, each 1 to " +
                           std::to_string(kMaxSide) + ", not '" + whole + "'");
    }
    return side;
}

// Zero is refused because Options::frames uses 0 for "play on"; leaving the option out is how to
// ask for that.
int ParseFrames(const std::string& text) {
    int frames = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || frames < 1) {
        throw OptionsError("--frames needs a whole number of frames from 1, not '" + text + "'");
    }
    return frames;
}

// An empty value does reach the setters, from "--data=" or from a quoted empty argument, so it is
// refused here. Whether the folder exists is not checked.
std::filesystem::path ParseFolder(const std::string& name, const std::string& text) {
    if (text.empty()) {
        throw OptionsError(name + " needs a folder");
    }
    return text;
}

// Shared by --autoplay and --monkey, hence the name for the message. An empty value needs no test
// of its own, as from_chars reports an error for it. Zero is refused because Options::autoplay
// uses 0 for playing by hand.
int ParseFloors(const std::string& name, const std::string& v) {
    int floors = 0;
    const auto [end, error] = std::from_chars(v.data(), v.data() + v.size(), floors);
    if (error != std::errc() || end != v.data() + v.size() || floors < 1) {
        throw OptionsError(name + " needs a number of floors from 1, not '" + v + "'");
    }
    return floors;
}

std::filesystem::path ParseFile(const std::string& name, const std::string& text) {
    if (text.empty()) {
        throw OptionsError(name + " needs a file name");
    }
    return text;
}

// Takes one side off the front of `rest` per turn and stops at the first bad one. "1,2,3" fails on
// the third turn, where a comma is still required; "1,2,3,4,5" fails on the fourth, where none may
// be left.
engine::SafeInsets ParseSafeArea(const std::string& text) {
    float sides[4] = {-1, -1, -1, -1};
    std::string_view rest(text);
    bool good = true;
    for (int i = 0; i < 4 && good; ++i) {
        const std::size_t comma = rest.find(',');
        const bool last = i == 3;
        // Three commas exactly: one between each pair of sides, none after the last.
        good = last ? comma == std::string_view::npos : comma != std::string_view::npos;
        const std::optional<float> side = engine::ParseFloat(rest.substr(0, comma));
        // `good` and `side` are tested before the value is read, so a side that did not parse is
        // never dereferenced. NaN fails the >= 0 test.
        good = good && side && *side >= 0 && *side <= 4096;
        sides[i] = side.value_or(-1);
        rest =
            last || comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (!good) {
        throw OptionsError(
            "--safe-area needs LEFT,TOP,RIGHT,BOTTOM in pixels, each 0 to 4096, not '" + text +
            "'");
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

// "1:4" gives {1, 4}. Both numbers start at -1, so a missing colon falls through to the range
// check and its message. The floor has no upper limit here, as the number of floors in a dungeon
// is not known to the parser.
std::pair<int, int> ParseFloor(const std::string& text) {
    const std::size_t colon = text.find(':');
    int dungeon = -1;
    int floor = -1;
    if (colon != std::string::npos) {
        const char* end = text.data() + text.size();
        const auto d = std::from_chars(text.data(), text.data() + colon, dungeon);
        const auto f = std::from_chars(text.data() + colon + 1, end, floor);
        if (d.ec != std::errc() || d.ptr != text.data() + colon || f.ec != std::errc() ||
            f.ptr != end) {
            // In "1:4x" both numbers have already been stored as valid values by the time the
            // leftover "x" is noticed, so the dungeon is set back to -1 to make the check below
            // throw.
            dungeon = -1;
        }
    }
    if (dungeon < 0 || dungeon > 2 || floor < 0) {
        throw OptionsError(
            "--floor needs DUNGEON:FLOOR, a dungeon from 0 to 2 and a floor from 0, not '" + text +
            "'");
    }
    return {dungeon, floor};
}

}  // namespace

Options ParseOptions(std::span<const std::string> arguments) {
    Options options;
    using Setter = std::function<void(const std::string&)>;
    // The setters capture `options` by reference and are used only within this call. Each one
    // assigns its field anew, which is what lets a repeated option keep its last value.
    const std::map<std::string, Setter, std::less<>> withValue{
        {"--data", [&](const std::string& v) { options.dataFolder = ParseFolder("--data", v); }},
        {"--save-dir",
         [&](const std::string& v) { options.saveFolder = ParseFolder("--save-dir", v); }},
        {"--seed", [&](const std::string& v) { options.seed = ParseSeed(v); }},
        {"--lang",
         [&](const std::string& v) {
             if (v != "en" && v != "ru") {
                 throw OptionsError("--lang needs en or ru, not '" + v + "'");
             }
             options.language = v;
         }},
        {"--screenshot",
         [&](const std::string& v) {
             if (v.empty()) {
                 throw OptionsError("--screenshot needs a file name");
             }
             options.screenshot = v;
         }},
        {"--floor", [&](const std::string& v) { options.floor = ParseFloor(v); }},
        {"--autoplay",
         [&](const std::string& v) {
             options.autoplay = ParseFloors("--autoplay", v);
             // Set in both setters so that the later of the two options wins whole: "--monkey 3
             // --autoplay 2" ends as two floors with careless off.
             options.careless = false;
         }},
        {"--monkey",
         [&](const std::string& v) {
             options.autoplay = ParseFloors("--monkey", v);
             options.careless = true;
         }},
        {"--record", [&](const std::string& v) { options.record = ParseFile("--record", v); }},
        {"--replay", [&](const std::string& v) { options.replay = ParseFile("--replay", v); }},
        {"--ads",
         [&](const std::string& v) {
             if (v != "house" && v != "fail") {
                 throw OptionsError("--ads needs house or fail, not '" + v + "'");
             }
             options.ads = v;
         }},
        {"--after", [&](const std::string& v) { options.after = ParseSeconds(v); }},
        {"--safe-area", [&](const std::string& v) { options.safeArea = ParseSafeArea(v); }},
        {"--frames", [&](const std::string& v) { options.frames = ParseFrames(v); }},
        {"--size",
         [&](const std::string& v) {
             const std::size_t x = v.find('x');
             if (x == std::string::npos) {
                 // Called only to throw, since an empty side is invalid. Without it npos + 1 would
                 // wrap to 0, both halves would be the whole text, and "540" would pass as
                 // 540x540.
                 ParseSide("", v);
             }
             // "540x960" splits at index 3 into "540" and "960". A second x stays in the height
             // part and is refused there.
             options.width = ParseSide(std::string_view(v).substr(0, x), v);
             options.height = ParseSide(std::string_view(v).substr(x + 1), v);
         }},
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Flags are compared whole, so "--help=1" goes on to the table and is refused as unknown.
        // Parsing continues after --help, and a later mistake still throws.
        if (argument == "--help" || argument == "-h") {
            options.help = true;
            continue;
        }
        if (argument == "--version") {
            options.version = true;
            continue;
        }
        if (argument == "--until-menu") {
            options.untilMenu = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        // Only the first '=' splits, so a value may contain more of them. Without one, substr(0,
        // npos) yields the whole argument as the name.
        const std::string name = argument.substr(0, equals);
        const auto option = withValue.find(name);
        if (option == withValue.end()) {
            throw OptionsError(argument.starts_with("-")
                                   ? "unknown option '" + name + "'"
                                   : "unexpected argument '" + argument + "'");
        }
        if (equals != std::string::npos) {
            option->second(argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            // Takes the next argument whatever it looks like and skips it in the loop: "--data
            // --help" names a folder called "--help".
            option->second(arguments[++i]);
        } else {
            throw OptionsError(name + " needs a value");
        }
    }
    // --monkey needs no test of its own, because it sets autoplay as well.
    if (options.replay &&
        (options.autoplay > 0 || options.record || options.screenshot || options.floor)) {
        throw OptionsError(
            "--replay plays a recording as it stands: it takes no --autoplay, --monkey, --record, "
            "--screenshot or --floor");
    }
    if (options.record && options.screenshot) {
        throw OptionsError("--record writes down a played run, not a screenshot");
    }
    return options;
}

// The defaults quoted in the text, such as 3 seconds and 540x960, are typed by hand and have to
// follow the initialisers in Options. The raw string starts with a space to part it from the
// program name.
std::string Usage(std::string_view program) {
    std::string text = "Usage: ";
    text += program;
    text += R"( [options]

Torchdeep, a card-flipping dungeon crawler.

Options:
  --help               show this text and exit
  --version            show the version and exit
  --data DIR           the game's data folder (default: the data folder next to the program)
  --floor D:F          start straight on floor F of dungeon D (both from 0, as saved)
  --autoplay N         play N floors headless from the saved progress, one JSON line a floor
  --monkey N           as --autoplay, with careless taps, presses and windows between the moves
  --record FILE        write the seed and every input down in FILE (with --autoplay, --monkey or
                       in the window), to be played again with --replay
  --replay FILE        play a recording back headless; exits 4 where it stops matching
  --save-dir DIR       where progress is saved (default: $XDG_DATA_HOME/torchdeep, or
                       ~/.local/share/torchdeep)
  --seed N             seed the random draws with N, to replay a game (default: the clock)
  --lang en|ru         the language of the game's texts (default: the system language)
  --screenshot FILE    run without a window and write a PNG of the screen to FILE
  --after SECONDS      game time to run before the screenshot (default 3)
  --size WxH           window or screenshot size in pixels (default 540x960)
  --safe-area L,T,R,B  keep the controls clear of that many pixels at each edge, as a
                       phone's notch, rounded corners and home bar need (default 0,0,0,0)
  --frames N           quit after showing N frames in the window (for timing start-up)
  --until-menu         quit once the main menu is shown and takes taps (for timing start-up)
  --ads house|fail     our own adverts, made on the device (default), or adverts that never
                       load, to try what the game does without them
)";
    return text;
}

}  // namespace sdl
