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
// an error that names the field ("rows.value").
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/services/Errors.h"

namespace engine {

using Json = nlohmann::json;

// The way from a document's top to one value: array indexes and object keys, in order.
using JsonPath = std::vector<std::variant<std::size_t, std::string>>;

// "[3].datas[0].type": the path written from step `from` on.
std::string JsonPathText(const JsonPath& path, std::size_t from = 0);

// Throws DataError naming the file and the place of the first fault. A key written twice in one
// object is a fault too: the reader would silently keep only the last of the two.
Json ParseJson(std::string_view text, std::string_view fileName);

// As above, but a key written twice is not thrown: the document is parsed whole (the last value
// kept) and the path of the first repeated key is returned through `duplicate`, so that the
// caller can name the record around it.
Json ParseJson(std::string_view text, std::string_view fileName,
               std::optional<JsonPath>& duplicate);

namespace json_fields {

// A field that could not be read, with the path of field names that leads to it.
class FieldError : public std::runtime_error {
public:
    FieldError(std::string fieldPath, const std::string& reason)
        : std::runtime_error(reason), path(std::move(fieldPath)) {}
    const std::string& Path() const { return path; }

private:
    std::string path;
};

void RequireObject(const Json& json);

// A whole-number field holds a whole number that fits it: the library would otherwise truncate
// 1.5 to 1 and wrap 2^64 - 1 to -1 without a word.
template <typename T>
void CheckWholeNumber(const Json& value) {
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <=
                                static_cast<std::uint64_t>(std::numeric_limits<T>::max())
                          : value.is_number_integer() &&
                                value.get<std::int64_t>() >=
                                    static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                                value.get<std::int64_t>() <=
                                    static_cast<std::int64_t>(std::numeric_limits<T>::max());
    if (!fits) {
        throw FieldError("", "expected a whole number from " +
                                 std::to_string(std::numeric_limits<T>::min()) + " to " +
                                 std::to_string(std::numeric_limits<T>::max()) + ", found " +
                                 value.dump());
    }
}

template <typename T>
void Read(const Json& json, const char* name, T& field) {
    const auto found = json.find(name);
    if (found == json.end()) {
        return;
    }
    try {
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            CheckWholeNumber<T>(*found);
        }
        found->get_to(field);
    } catch (const FieldError& inner) {
        throw FieldError(inner.Path().empty() ? name : std::string(name) + "." + inner.Path(),
                         inner.what());
    } catch (const nlohmann::json::exception& error) {
        throw FieldError(name, error.what());
    }
}

}  // namespace json_fields

// Parses the text and fills a record of type T from it; errors name the file.
template <typename T>
T ReadRecord(std::string_view text, std::string_view fileName) {
    const Json document = ParseJson(text, fileName);
    try {
        return document.get<T>();
    } catch (const json_fields::FieldError& error) {
        const std::string where =
            error.Path().empty() ? std::string() : "field '" + error.Path() + "': ";
        throw DataError(std::string(fileName) + ": " + where + error.what());
    } catch (const nlohmann::json::exception& error) {
        throw DataError(std::string(fileName) + ": " + error.what());
    }
}

}  // namespace engine

#define TORCHDEEP_JSON_READ_FIELD(field) \
    ::engine::json_fields::Read(torchdeep_json, #field, torchdeep_record.field);
#define TORCHDEEP_JSON_WRITE_FIELD(field) torchdeep_json[#field] = torchdeep_record.field;

// Declares the fields of a record for reading (and writing) by name; see above.
#define TORCHDEEP_JSON_FIELDS(Type, ...)                                                   \
    inline void to_json(::engine::Json& torchdeep_json, const Type& torchdeep_record) {    \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TORCHDEEP_JSON_WRITE_FIELD, __VA_ARGS__)) \
    }                                                                                      \
    inline void from_json(const ::engine::Json& torchdeep_json, Type& torchdeep_record) {  \
        ::engine::json_fields::RequireObject(torchdeep_json);                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(TORCHDEEP_JSON_READ_FIELD, __VA_ARGS__))  \
    }
