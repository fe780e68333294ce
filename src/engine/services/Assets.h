// Reads the packaged, read-only data folder (definitions, text catalogues, sounds). Paths are
// always relative to that folder and may not leave it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Assets {
public:
    explicit Assets(std::filesystem::path root);

    // The whole file. Throws AssetError naming the file when it is missing or unreadable, and
    // when the path is absolute or climbs out of the folder with "..".
    std::string ReadText(const std::filesystem::path& relative) const;
    // False for missing files and for paths that would be refused.
    bool Exists(const std::filesystem::path& relative) const;

    // The full path of a file, for front ends that hand paths to a library (audio, pictures).
    // Refuses the same paths as ReadText.
    std::filesystem::path FullPath(const std::filesystem::path& relative) const;

    const std::filesystem::path& Root() const { return root; }

private:
    static bool StaysInside(const std::filesystem::path& relative);

    std::filesystem::path root;
};

}  // namespace engine
