// JSON for the game's data files: the document type, parsing that names the file on error, and
// the way a plain record is filled "by field name".
//
// A record declares its fields once, next to the struct and in the same namespace:
//
//     struct SpellText {
//         std::string name;
//         std::vector<std::string> stats;
//     };
//     TORCHDEEP_JSON_FIELDS(SpellText, name, stats)
//
// Reading then fills each field whose key is present, spelled exactly like the field; a missing
// key leaves the field at the value the struct's default constructor gives it, and keys the
// record does not declare (or spells differently) are ignored. A present key of the wrong type is
// an error.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/services/Errors.h"

// Declares the fields of a record for reading (and writing) by name; see above.
#define TORCHDEEP_JSON_FIELDS(Type, ...) \
    NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)

namespace engine {

using Json = nlohmann::json;

// Throws DataError naming the file and the place of the first fault.
Json ParseJson(std::string_view text, std::string_view fileName);

// Parses the text and fills a record of type T from it; errors name the file.
template <typename T>
T ReadRecord(std::string_view text, std::string_view fileName) {
    const Json document = ParseJson(text, fileName);
    try {
        return document.get<T>();
    } catch (const nlohmann::json::exception& error) {
        throw DataError(std::string(fileName) + ": " + error.what());
    }
}

}  // namespace engine
