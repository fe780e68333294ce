// The one error bad definition data raises: it names the file, the asset and the field, so the
// author can find the fault at once.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string asset, std::string field, const std::string& what);

    const std::string& File() const { return file; }
    const std::string& Asset() const { return asset; }
    const std::string& Field() const { return field; }

private:
    std::string file;
    std::string asset;
    std::string field;
};

// The text in double quotes, as messages show names and values.
std::string Quoted(std::string_view text);

}  // namespace game
