// Installs in-memory and fake services for the length of a test and puts back whatever was
// installed before, so tests never touch the player's save folder or the real device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/services/Assets.h"
#include "engine/services/FakeDevice.h"
#include "engine/services/Log.h"
#include "engine/services/MemoryPrefs.h"
#include "engine/services/RecordingAnalytics.h"
#include "engine/services/RecordingAudio.h"
#include "engine/services/ScriptedRandom.h"
#include "engine/services/Services.h"

namespace engine {

class TestServices {
public:
    // With a data folder, Assets reads from it; without one, the Assets installed before stay.
    explicit TestServices(std::optional<std::filesystem::path> dataFolder = std::nullopt,
                          std::uint64_t seed = 1);
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    MemoryPrefs prefs;
    ScriptedRandom random;
    // What only shows draws from its own seeded source, so a script of the rules' draws never
    // has to count speech or particle draws.
    Random presentation;
    RecordingAudio audio;
    FakeDevice device;
    RecordingAnalytics analytics;
    CaptureLog log;
    std::optional<engine::Assets> assets;

private:
    Services::Set previous;
};

}  // namespace engine
