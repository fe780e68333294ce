/*
 * Bytes go into a temporary file beside the target, which is then renamed over it, so the target
 * holds either its old content or all of the new. WriteWholeFile first follows links to the real
 * target, then takes that route or, for devices and pipes, writes in place. WriteChecked serves
 * both routes and returns an errno, zero meaning success, which Fail turns into the exception.
 */
#include "sdl/WholeFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sdl {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
    throw std::runtime_error("Cannot write " + file.string() + ": " + std::strerror(error));
}

// Every byte written and the file closed without an error, or the errno of what failed.
int WriteChecked(const std::filesystem::path& file, std::string_view bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) {
        return errno;
    }
    int error = 0;
    // fwrite may only fill the stdio buffer, so a full disk can first show at the flush.
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0) {
        error = errno != 0 ? errno : EIO;
    }
    if (std::fclose(out) != 0 && error == 0) {
        error = errno != 0 ? errno : EIO;
    }
    return error;
}

}  // namespace

void WriteWholeFile(const std::filesystem::path& named, std::string_view bytes) {
    std::error_code status;
    // A link is written through, so the picture lands where it points and the link stays.
    std::filesystem::path file = named;
    // The hop limit ends links that point at each other.
    for (int hops = 0; hops < 8 && std::filesystem::is_symlink(file, status); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(file, status);
        if (status) {
            break;
        }
        // A relative target counts from the link's own directory: /a/shot to b/x gives /a/b/x.
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    const auto type = std::filesystem::status(file, status).type();
    if (type != std::filesystem::file_type::not_found &&
        type != std::filesystem::file_type::regular) {
        errno = 0;
        if (const int error = WriteChecked(file, bytes)) {
            Fail(file, error);
        }
        return;
    }
    std::string name = ".";
    name += file.filename().string();
    name += ".partial-";
    name += std::to_string(::getpid());
    // The same directory means the same filesystem, which rename needs.
    const std::filesystem::path partial = file.parent_path() / name;
    errno = 0;
    if (const int error = WriteChecked(partial, bytes)) {
        std::filesystem::remove(partial, status);
        Fail(file, error);
    }
    std::filesystem::rename(partial, file, status);
    if (status) {
        std::filesystem::remove(partial, status);
        throw std::runtime_error("Cannot write " + file.string() + ": " + status.message());
    }
}

}  // namespace sdl
