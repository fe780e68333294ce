/*
 * Picks the folder, creates it, then takes an exclusive lock on a file inside it. The constructor
 * runs these steps in that order and throws at the first that fails, so an object that exists
 * holds the lock. The open descriptor in lockFd carries the lock, and the destructor gives it up
 * by closing it.
 */
#include "engine/services/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/services/Errors.h"

namespace engine {
namespace {

constexpr const char* kGameFolder = "torchdeep";

[[noreturn]] void Fail(const std::filesystem::path& folder, const std::string& reason) {
    throw StorageError("cannot use the save folder '" + folder.string() + "': " + reason);
}

}  // namespace

std::filesystem::path SaveFolder::Resolve(
    const std::optional<std::filesystem::path>& explicitFolder, const Environment& environment) {
    if (explicitFolder && !explicitFolder->empty()) {
        return *explicitFolder;
    }
    // Relative values of XDG_DATA_HOME are invalid by the base-directory rules and are ignored.
    const auto dataHome = environment("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data the result is /data/torchdeep; with the relative value "data" the
    // code falls through to HOME.
    if (dataHome && !dataHome->empty() && std::filesystem::path(*dataHome).is_absolute()) {
        return std::filesystem::path(*dataHome) / kGameFolder;
    }
    const auto home = environment("HOME");
    if (!home || home->empty()) {
        throw StorageError(
            "cannot find a save folder: neither XDG_DATA_HOME nor HOME is set; pass --save-dir");
    }
    return std::filesystem::path(*home) / ".local" / "share" / kGameFolder;
}

SaveFolder::SaveFolder(const std::optional<std::filesystem::path>& explicitFolder,
                       const Environment& environment)
    : path(Resolve(explicitFolder, environment)) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error) {
        Fail(path, error.message());
    }
    if (!std::filesystem::is_directory(path, error)) {
        Fail(path, "it is not a folder");
    }
    // Adding files to a folder takes both write and search permission on it.
    if (::access(path.c_str(), W_OK | X_OK) != 0) {
        Fail(path, std::strerror(errno));
    }
    // The lock goes with the process: a game that dies, however, frees the folder at once.
    const std::filesystem::path lockFile = path / kLockFileName;
    // O_CLOEXEC keeps the descriptor out of programs the game may start, which could otherwise
    // hold the lock after the game ends.
    lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0) {
        Fail(path, "cannot open '" + lockFile.string() + "': " + std::strerror(errno));
    }
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may change errno. The descriptor is closed by hand since a
        // constructor that throws gets no destructor call.
        const int error = errno;
        ::close(lockFd);
        lockFd = -1;
        if (error == EWOULDBLOCK) {
            throw FolderInUseError("the game is already running with the save folder '" +
                                   path.string() + "'");
        }
        Fail(path, "cannot lock '" + lockFile.string() + "': " + std::strerror(error));
    }
}

// The lock file stays on disk; a lock on it, not its presence, marks the folder as in use.
SaveFolder::~SaveFolder() {
    if (lockFd >= 0) {
        ::close(lockFd);
    }
}

}  // namespace engine
