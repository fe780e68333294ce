/*
 * Turns names relative to the root folder into full paths and reads files whole. StaysInside
 * judges each path before the disk is touched; on a refusal FullPath and ReadText throw, while
 * Exists answers false.
 */
#include "engine/services/Assets.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/services/Errors.h"

namespace engine {

Assets::Assets(std::filesystem::path rootFolder) : root(std::move(rootFolder)) {}

// Judged by the path's parts alone: "a/../b" is refused although it ends inside, while "a..b"
// passes because only a whole ".." part counts.
bool Assets::StaysInside(const std::filesystem::path& relative) {
    // Joining an absolute path with / would discard root altogether.
    if (relative.empty() || relative.has_root_name() || relative.has_root_directory()) {
        return false;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::filesystem::path Assets::FullPath(const std::filesystem::path& relative) const {
    if (!StaysInside(relative)) {
        throw AssetError("refusing data path '" + relative.string() +
                         "': it must be relative and stay inside the data folder");
    }
    return root / relative;
}

std::string Assets::ReadText(const std::filesystem::path& relative) const {
    const std::filesystem::path full = FullPath(relative);
    std::error_code error;
    // Opening a folder as a stream can succeed on Linux, so it is caught here. A missing file
    // gives false and fails at the open below.
    if (std::filesystem::is_directory(full, error)) {
        throw AssetError("cannot read data file '" + relative.string() + "' (" + full.string() +
                         "): it is a folder");
    }
    std::ifstream stream(full, std::ios::binary);
    if (!stream) {
        throw AssetError("cannot read data file '" + relative.string() + "' (" + full.string() +
                         "): " + std::strerror(errno));
    }
    std::ostringstream text;
    text << stream.rdbuf();
    if (stream.bad()) {
        throw AssetError("error while reading data file '" + relative.string() + "' (" +
                         full.string() + ")");
    }
    // An empty file sets the fail bit on text, not on stream, and is returned as an empty string.
    return std::move(text).str();
}

bool Assets::Exists(const std::filesystem::path& relative) const {
    if (!StaysInside(relative)) {
        return false;
    }
    std::error_code error;
    return std::filesystem::is_regular_file(root / relative, error);
}

}  // namespace engine
