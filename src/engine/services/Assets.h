// Reads the packaged, read-only data folder (definitions, text catalogues, sounds). Paths are
// always relative to that folder and may not leave it. Every read of packaged data by the game
// goes through here, by name: on a phone the data sits inside the application package, where a
// front end reads it with the platform's asset reader (a subclass) and nothing can be listed.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Assets {
public:
    explicit Assets(std::filesystem::path root);
    virtual ~Assets() = default;
    Assets(const Assets&) = default;
    Assets& operator=(const Assets&) = default;

    // The whole file. Throws AssetError naming the file when it is missing or unreadable, and
    // when the path is absolute or climbs out of the folder with "..".
    virtual std::string ReadText(const std::filesystem::path& relative) const;
    // False for missing files and for paths that would be refused.
    virtual bool Exists(const std::filesystem::path& relative) const;

    // The full path of a file, for front ends that hand paths to a library (audio, pictures).
    // Refuses the same paths as ReadText.
    std::filesystem::path FullPath(const std::filesystem::path& relative) const;

    const std::filesystem::path& Root() const { return root; }

protected:
    static bool StaysInside(const std::filesystem::path& relative);

private:
    std::filesystem::path root;
};

}  // namespace engine
