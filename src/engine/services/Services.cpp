/*
 * Keeps one process-wide set of service pointers that the installers write and the accessors read
 * at every call, so a swap takes effect at the next access. Most accessors go through a check that
 * throws on a null pointer; the log and the presentation generator fall back to an object of their
 * own instead.
 */
#include "engine/services/Services.h"

#include <stdexcept>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/Random.h"

namespace engine {
namespace {

// Built on first use, so it is ready even when another file's static initialiser asks for a
// service.
Services::Set& Current() {
    static Services::Set services;
    return services;
}

template <typename T>
T& Require(T* service, const char* name) {
    if (service == nullptr) {
        throw std::logic_error(std::string("no ") + name + " service is installed");
    }
    return *service;
}

}  // namespace

engine::Prefs& Services::Prefs() {
    return Require(Current().prefs, "preference store");
}
engine::Random& Services::Random() {
    return Require(Current().random, "random");
}
engine::Audio& Services::Audio() {
    return Require(Current().audio, "audio");
}
engine::Device& Services::Device() {
    return Require(Current().device, "device");
}
engine::Analytics& Services::Analytics() {
    return Require(Current().analytics, "analytics");
}
engine::Assets& Services::Assets() {
    return Require(Current().assets, "data folder");
}

engine::Log& Services::Log() {
    if (Current().log != nullptr) {
        return *Current().log;
    }
    static StreamLog fallback;
    return fallback;
}

engine::Random& Services::Presentation() {
    if (Current().presentation != nullptr) {
        return *Current().presentation;
    }
    // Built once and kept, so after a generator is installed and removed its draws go on from
    // where they stopped. The type is qualified because inside the class the plain name means the
    // accessor.
    static engine::Random fallback(0x9E3779B97F4A7C15ULL);
    return fallback;
}

Services::Set Services::Installed() {
    return Current();
}
// Replaces the whole set: a pointer left null in the argument removes that service.
void Services::Install(const Set& services) {
    Current() = services;
}

void Services::InstallPrefs(engine::Prefs* prefs) {
    Current().prefs = prefs;
}
void Services::InstallRandom(engine::Random* random) {
    Current().random = random;
}
void Services::InstallAudio(engine::Audio* audio) {
    Current().audio = audio;
}
void Services::InstallDevice(engine::Device* device) {
    Current().device = device;
}
void Services::InstallAnalytics(engine::Analytics* analytics) {
    Current().analytics = analytics;
}
void Services::InstallAssets(engine::Assets* assets) {
    Current().assets = assets;
}
void Services::InstallLog(engine::Log* log) {
    Current().log = log;
}
void Services::InstallPresentation(engine::Random* random) {
    Current().presentation = random;
}

}  // namespace engine
