// The folder where the player's progress, the analytics file and the log are written: chosen
// once at start-up, created when missing and checked to be writable before anything is saved.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/Environment.h"

namespace engine {

class SaveFolder {
public:
    // An explicit folder (the --save-dir option) wins; otherwise $XDG_DATA_HOME/torchdeep, or
    // ~/.local/share/torchdeep when that is unset. Throws StorageError naming the folder and the
    // reason when it cannot be created or written.
    explicit SaveFolder(const std::optional<std::filesystem::path>& explicitFolder,
                        const Environment& environment = ProcessEnvironment);

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path File(const std::filesystem::path& name) const { return path / name; }

    // Only the resolution step, for callers that want to show the folder without creating it.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& explicitFolder,
                                         const Environment& environment);

private:
    std::filesystem::path path;
};

}  // namespace engine
