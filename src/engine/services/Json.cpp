/*
 * Parses JSON text and turns syntax faults and repeated keys into errors that name the data file.
 * A callback passed to the library's parser keeps one frame per open object or array, so when a
 * key repeats it can spell out the path to it. One ParseJson hands that path to its caller; the
 * other calls it and throws on a repeat.
 */
#include "engine/services/Json.h"

#include <set>

namespace engine {

namespace {

// Follows the parser through the document to know where it stands, and notes the first key that
// an object already holds.
class DuplicateFinder {
public:
    explicit DuplicateFinder(std::optional<JsonPath>& found) : found(&found) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        switch (event) {
            case Json::parse_event_t::object_start:
                frames.push_back(Frame{false, 0, {}, {}});
                break;
            case Json::parse_event_t::array_start:
                frames.push_back(Frame{true, 0, {}, {}});
                break;
            case Json::parse_event_t::key: {
                Frame& top = frames.back();
                top.key = parsed.get<std::string>();
                // The insert fails when this object already holds the key. In
                // {"a":[1,{"b":1,"b":2}]} the second "b" gives the path a, 1, b; later repeats
                // leave that first path alone.
                if (!top.keys.insert(top.key).second && !*found) {
                    *found = Here();
                }
                break;
            }
            case Json::parse_event_t::value:
                ElementDone();
                break;
            case Json::parse_event_t::object_end:
            case Json::parse_event_t::array_end:
                // The closed container is itself an element of its parent, so its frame must go
                // before the parent's index moves on.
                frames.pop_back();
                ElementDone();
                break;
        }
        // True keeps the element; false would make the parser drop it from the document.
        return true;
    }

private:
    struct Frame {
        bool array;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };

    // A value inside an array is finished: the next one has the next index.
    void ElementDone() {
        if (!frames.empty() && frames.back().array) {
            ++frames.back().index;
        }
    }

    JsonPath Here() const {
        JsonPath path;
        for (const Frame& frame : frames) {
            if (frame.array) {
                path.emplace_back(frame.index);
            } else {
                path.emplace_back(frame.key);
            }
        }
        return path;
    }

    // A pointer to the caller's optional, so copies the parser makes of this callback still report
    // to the same place.
    std::optional<JsonPath>* found;
    std::vector<Frame> frames;
};

}  // namespace

std::string JsonPathText(const JsonPath& path, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < path.size(); ++i) {
        if (const auto* index = std::get_if<std::size_t>(&path[i])) {
            text += '[';
            text += std::to_string(*index);
            text += ']';
        } else {
            // No dot at the start: a, 1, b gives "a[1].b" from step 0 and "b" from step 2.
            if (!text.empty()) {
                text += ".";
            }
            text += std::get<std::string>(path[i]);
        }
    }
    return text;
}

Json ParseJson(std::string_view text, std::string_view fileName,
               std::optional<JsonPath>& duplicate) {
    // A path left from an earlier call would otherwise be taken for a repeat in this text.
    duplicate.reset();
    try {
        return Json::parse(text.begin(), text.end(), DuplicateFinder(duplicate));
    } catch (const nlohmann::json::parse_error& error) {
        // The library's own text already says "at line L, column C".
        throw DataError(std::string(fileName) + ": " + error.what());
    }
}

Json ParseJson(std::string_view text, std::string_view fileName) {
    std::optional<JsonPath> duplicate;
    Json document = ParseJson(text, fileName, duplicate);
    if (duplicate) {
        throw DataError(std::string(fileName) + ": field '" + JsonPathText(*duplicate) +
                        "' is written twice in one object");
    }
    return document;
}

namespace json_fields {

// The path is empty because the field's name is unknown here; Read puts it in front as the error
// passes through.
void RequireObject(const Json& json) {
    if (!json.is_object()) {
        throw FieldError("", std::string("expected an object, found ") + json.type_name());
    }
}

}  // namespace json_fields
}  // namespace engine
