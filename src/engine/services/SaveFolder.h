// The folder where the player's progress, the analytics file and the log are written: chosen
// once at start-up, created when missing, checked to be writable and held by this one game for
// as long as the object lives, before anything is saved.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/services/Environment.h"

namespace engine {

class SaveFolder {
public:
    // An explicit folder (the --save-dir option) wins; otherwise $XDG_DATA_HOME/torchdeep, or
    // ~/.local/share/torchdeep when that is unset. Throws StorageError naming the folder and the
    // reason when it cannot be created or written, and FolderInUseError when another game
    // already holds it: two games on one folder would overwrite each other's progress.
    explicit SaveFolder(const std::optional<std::filesystem::path>& explicitFolder,
                        const Environment& environment = ProcessEnvironment);
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path File(const std::filesystem::path& name) const { return path / name; }

    // The file in the folder whose lock says a game is using it.
    static constexpr const char* kLockFileName = "torchdeep.lock";

    // Only the resolution step, for callers that want to show the folder without creating it.
    static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& explicitFolder,
                                         const Environment& environment);

private:
    std::filesystem::path path;
    int lockFd = -1;
};

}  // namespace engine
