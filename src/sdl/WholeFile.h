// Writing a file whole or not at all: a screenshot that cannot be written leaves no truncated
// picture behind and is reported, never taken for done.
#pragma once

#include <filesystem>
#include <string_view>

namespace sdl {

// Writes `bytes` to a temporary file beside `file`, checks every write and the close, then
// renames it over `file`. A target that is not a regular file (a device, a pipe) is written in
// place, checked the same way; a link is written through to where it points. Throws
// std::runtime_error with the reason; on failure a temporary file is removed and an existing `file`
// is left as it was.
void WriteWholeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace sdl
