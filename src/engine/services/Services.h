// The one place where the running game finds its services. main installs the real ones at start
// and keeps them alive for the run; a test installs fakes with TestServices.
#pragma once

namespace engine {

class Analytics;
class Assets;
class Audio;
class Device;
class Log;
class Prefs;
class Random;

class Services {
public:
    // Access. Each throws std::logic_error naming the service when none is installed, except the
    // log, which writes to stderr until one is installed.
    static engine::Prefs& Prefs();
    static engine::Random& Random();
    static engine::Audio& Audio();
    static engine::Device& Device();
    static engine::Analytics& Analytics();
    static engine::Assets& Assets();
    static engine::Log& Log();
    // Draws for what is only shown (shakes, particles, speech, the wheel's flourish), kept apart
    // from Random() so that the rules' draws depend on the seed and the taps alone, never on how
    // many frames a shake lasted. Without one installed, a fixed-seed generator of its own.
    static engine::Random& Presentation();

    // Everything installed at one moment, so it can be put back later. Pointers are not owned:
    // whoever installs a service keeps it alive while it is installed.
    struct Set {
        engine::Prefs* prefs = nullptr;
        engine::Random* random = nullptr;
        engine::Audio* audio = nullptr;
        engine::Device* device = nullptr;
        engine::Analytics* analytics = nullptr;
        engine::Assets* assets = nullptr;
        engine::Log* log = nullptr;
        engine::Random* presentation = nullptr;
    };
    static Set Installed();
    static void Install(const Set& services);

    // Installing one service; nullptr removes it.
    static void InstallPrefs(engine::Prefs* prefs);
    static void InstallRandom(engine::Random* random);
    static void InstallAudio(engine::Audio* audio);
    static void InstallDevice(engine::Device* device);
    static void InstallAnalytics(engine::Analytics* analytics);
    static void InstallAssets(engine::Assets* assets);
    static void InstallLog(engine::Log* log);
    static void InstallPresentation(engine::Random* random);
};

}  // namespace engine
