/*
 * Composes the message of a content error once, at construction, and keeps its three parts beside
 * it.
 */
#include "game/content/ContentError.h"

namespace game {

namespace {

// Empty parts are left out: with no asset, field hp of a.json reads a.json: field "hp": and then
// the fault.
std::string Compose(const std::string& file, const std::string& asset, const std::string& field,
                    const std::string& what) {
    std::string message = file;
    if (!asset.empty()) {
        message += ": asset \"" + asset + "\"";
    }
    if (!field.empty()) {
        message += asset.empty() ? ": field \"" : ", field \"";
        message += field + "\"";
    }
    return message + ": " + what;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

// The base is initialised before the members, so the message is composed before the strings are
// moved away.
ContentError::ContentError(std::string file, std::string asset, std::string field,
                           const std::string& what)
    : std::runtime_error(Compose(file, asset, field, what)),
      file(std::move(file)),
      asset(std::move(asset)),
      field(std::move(field)) {}

}  // namespace game
