/*
 * The constructor saves the installed set before replacing it and the destructor reinstalls it, so
 * nested instances must end in reverse order.
 */
#include "engine/services/TestServices.h"

#include <utility>

namespace engine {

TestServices::TestServices(std::optional<std::filesystem::path> dataFolder, std::uint64_t seed)
    : random(seed), presentation(seed), previous(Services::Installed()) {
    if (dataFolder) {
        assets.emplace(std::move(*dataFolder));
    }
    // Apart from inherited assets, these point into this object's own members.
    Services::Install({&prefs, &random, &audio, &device, &analytics,
                       assets ? &*assets : previous.assets, &log, &presentation});
}

TestServices::~TestServices() {
    // Runs before the members are destroyed, while their addresses are still valid.
    Services::Install(previous);
}

}  // namespace engine
