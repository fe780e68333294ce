/*
 * Turns the fields of one JSON object into typed, range-checked values, and raises a ContentError
 * carrying the file, asset and field path as soon as a value does not fit. The typed readers go
 * through Get, which looks the field up and records its name, then test the JSON type and, for
 * numbers, the bounds. Object and Objects hand out further readers for nested data, each with a
 * longer path prefix and its own record of names. Finish compares the record with the keys
 * present, so it belongs after the last read of that object.
 */
#include "game/content/FieldReader.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>

#include "game/content/ContentError.h"

namespace game {

using nlohmann::json;

namespace {
// A whole number that fits an int. The parser keeps numbers from 2^63 up as unsigned, which a
// signed read would wrap to a negative value.
std::optional<int> AsInt(const json& value) {
    // Must come before the signed branch, because is_number_integer is also true for unsigned
    // values. 3000000000 arrives here and gives nullopt instead of a wrapped int.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(number);
    }
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(number);
}
}  // namespace

// Keeps pointers to the file, the asset and the JSON object, not copies, so all three must outlive
// the reader. The parameter `prefix` has been moved from by the time the body runs, hence
// `this->prefix` there. The error path drops the trailing dot: prefix "drops[2]." is reported as
// "drops[2]".
FieldReader::FieldReader(const std::string& file, const std::string& asset, const json& object,
                         std::string prefix)
    : file(&file), asset(&asset), object(&object), prefix(std::move(prefix)) {
    if (!object.is_object()) {
        throw ContentError(
            file, asset,
            this->prefix.empty() ? "" : this->prefix.substr(0, this->prefix.size() - 1),
            "expected an object");
    }
}

// Adds the prefix itself, so callers pass a path relative to this object; a full path would show
// the prefix twice.
void FieldReader::Fail(const std::string& field, const std::string& what) const {
    throw ContentError(*file, *asset, Path(field), what);
}

// Does not count as a read: a field that is only tested here is still refused by Finish.
bool FieldReader::Has(const std::string& field) const {
    const auto found = object->find(field);
    return found != object->end() && !found->is_null();
}

// Treats an explicit null like an absent field. With `required` set it never returns nullptr,
// since Fail throws. The pointer leads into the JSON object itself.
const json* FieldReader::Get(const std::string& field, bool required) {
    // Recorded before the lookup, so an optional field authored as null still counts as known to
    // Finish.
    read.insert(field);
    const auto found = object->find(field);
    if (found == object->end() || found->is_null()) {
        if (required) {
            Fail(field, "missing");
        }
        return nullptr;
    }
    return &*found;
}

// Both ends of the range are allowed. NaN would pass these comparisons, so the floating-point
// readers rule it out first.
void FieldReader::Check(const std::string& path, double value, Bounds bounds) const {
    if (value < bounds.min || value > bounds.max) {
        const auto shown = [](double number) {
            std::ostringstream text;
            // The default precision of 6 would show 1000000 as 1e+06.
            text << std::setprecision(15) << number;
            return text.str();
        };
        Fail(path,
             shown(value) + " is out of range " + shown(bounds.min) + ".." + shown(bounds.max));
    }
}

// No fallback means the field is required, so a null from Get implies that there is a fallback to
// dereference. The other scalar readers rely on the same link.
int FieldReader::Int(const std::string& field, std::optional<int> fallback, Bounds bounds) {
    const json* value = Get(field, !fallback);
    if (value == nullptr) {
        return *fallback;
    }
    // A number written with a fraction, even 3.0, is stored as floating point and refused here.
    if (!value->is_number_integer()) {
        Fail(field, "expected a whole number");
    }
    const std::optional<int> number = AsInt(*value);
    if (!number) {
        Fail(field, "number out of range");
    }
    Check(field, *number, bounds);
    return *number;
}

float FieldReader::Float(const std::string& field, std::optional<float> fallback, Bounds bounds) {
    const json* value = Get(field, !fallback);
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->is_number()) {
        Fail(field, "expected a number");
    }
    // Read as double so that the limits are tested on the authored value, before narrowing to
    // float could turn a huge one into infinity.
    const auto number = value->get<double>();
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        Fail(field, "number out of range");
    }
    Check(field, number, bounds);
    return static_cast<float>(number);
}

bool FieldReader::Bool(const std::string& field, std::optional<bool> fallback) {
    const json* value = Get(field, !fallback);
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->is_boolean()) {
        Fail(field, "expected true or false");
    }
    return value->get<bool>();
}

std::string FieldReader::String(const std::string& field, std::optional<std::string> fallback) {
    const json* value = Get(field, !fallback);
    if (value == nullptr) {
        return *fallback;
    }
    if (!value->is_string()) {
        Fail(field, "expected a text");
    }
    return value->get<std::string>();
}

// An optional field that is absent gives the same empty list as an authored []. Faults name the
// element, as in "field[2]".
std::vector<int> FieldReader::IntArray(const std::string& field, bool required, Bounds bounds) {
    const json* value = Get(field, required);
    std::vector<int> numbers;
    if (value == nullptr) {
        return numbers;
    }
    if (!value->is_array()) {
        Fail(field, "expected a list of whole numbers");
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& element = (*value)[i];
        if (!element.is_number_integer()) {
            Fail(field + "[" + std::to_string(i) + "]", "expected a whole number");
        }
        const std::optional<int> number = AsInt(element);
        if (!number) {
            Fail(field + "[" + std::to_string(i) + "]", "number out of range");
        }
        Check(field + "[" + std::to_string(i) + "]", *number, bounds);
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<float> FieldReader::FloatArray(const std::string& field, bool required, Bounds bounds) {
    const json* value = Get(field, required);
    std::vector<float> numbers;
    if (value == nullptr) {
        return numbers;
    }
    if (!value->is_array()) {
        Fail(field, "expected a list of numbers");
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const json& element = (*value)[i];
        if (!element.is_number() || !std::isfinite(element.get<double>())) {
            Fail(field + "[" + std::to_string(i) + "]", "expected a number");
        }
        Check(field + "[" + std::to_string(i) + "]", element.get<double>(), bounds);
        numbers.push_back(element.get<float>());
    }
    return numbers;
}

std::vector<std::string> FieldReader::StringArray(const std::string& field, bool required) {
    const json* value = Get(field, required);
    std::vector<std::string> texts;
    if (value == nullptr) {
        return texts;
    }
    if (!value->is_array()) {
        Fail(field, "expected a list of texts");
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        if (!(*value)[i].is_string()) {
            Fail(field + "[" + std::to_string(i) + "]", "expected a text");
        }
        texts.push_back((*value)[i].get<std::string>());
    }
    return texts;
}

// Equal ends such as [5, 5] pass; [7, 3] is refused. The field is required, and both numbers keep
// to the default bounds.
std::array<int, 2> FieldReader::IntPair(const std::string& field) {
    const std::vector<int> numbers = IntArray(field);
    if (numbers.size() != 2) {
        Fail(field, "expected two numbers [min, max], found " + std::to_string(numbers.size()));
    }
    if (numbers[0] > numbers[1]) {
        Fail(field,
             "min " + std::to_string(numbers[0]) + " is above max " + std::to_string(numbers[1]));
    }
    return {numbers[0], numbers[1]};
}

// An empty text is refused rather than treated as no reference, so nullopt always means absent or
// null.
std::optional<std::string> FieldReader::Name(const std::string& field, bool required) {
    const json* value = Get(field, required);
    if (value == nullptr) {
        return std::nullopt;
    }
    if (!value->is_string() || value->get<std::string>().empty()) {
        Fail(field, "expected an asset name");
    }
    return value->get<std::string>();
}

// The nested reader records its own reads, so this object's Finish does not look inside it; it
// needs a Finish call of its own. With prefix "a." and field "b", its paths start with "a.b.".
FieldReader FieldReader::Object(const std::string& field) {
    const json* value = Get(field, true);
    if (!value->is_object()) {
        Fail(field, "expected an object");
    }
    return FieldReader(*file, *asset, *value, Path(field) + ".");
}

std::vector<FieldReader> FieldReader::Objects(const std::string& field, bool required) {
    const json* value = Get(field, required);
    std::vector<FieldReader> readers;
    if (value == nullptr) {
        return readers;
    }
    if (!value->is_array()) {
        Fail(field, "expected a list");
    }
    for (std::size_t i = 0; i < value->size(); ++i) {
        const std::string element = field + "[" + std::to_string(i) + "]";
        if (!(*value)[i].is_object()) {
            Fail(element, "expected an object");
        }
        // The new prefix needs the full path, whereas Fail above takes the relative one and
        // completes it.
        readers.emplace_back(*file, *asset, (*value)[i], Path(element) + ".");
    }
    return readers;
}

// Checks this object's own keys and stops at the first one never asked for, even if its value is
// null.
void FieldReader::Finish() const {
    for (const auto& [key, value] : object->items()) {
        if (read.count(key) == 0) {
            Fail(key, "unknown field");
        }
    }
}

}  // namespace game
