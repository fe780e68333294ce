// Errors raised at start-up by the services: main catches them and prints the message, which
// always names the file or folder involved and the reason.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// The save folder or the preference store cannot be used (missing permission, a file in the way,
// a full disk).
class StorageError : public std::runtime_error {
public:
    explicit StorageError(const std::string& message) : std::runtime_error(message) {}
};

// Another game is running with the same save folder.
class FolderInUseError : public StorageError {
public:
    explicit FolderInUseError(const std::string& message) : StorageError(message) {}
};

// A packaged data file cannot be read, or the requested path is not inside the data folder.
class AssetError : public std::runtime_error {
public:
    explicit AssetError(const std::string& message) : std::runtime_error(message) {}
};

// A data file was read but its content is not what the game expects (bad JSON, wrong field type).
class DataError : public std::runtime_error {
public:
    explicit DataError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
