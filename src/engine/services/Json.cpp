#include "engine/services/Json.h"

namespace engine {

Json ParseJson(std::string_view text, std::string_view fileName) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own text already says "at line L, column C".
        throw DataError(std::string(fileName) + ": " + error.what());
    }
}

namespace json_fields {

void RequireObject(const Json& json) {
    if (!json.is_object()) {
        throw FieldError("", std::string("expected an object, found ") + json.type_name());
    }
}

}  // namespace json_fields
}  // namespace engine
