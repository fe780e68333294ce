// Reads the fields of one asset object of a definitions file, with the file, asset and field
// path at hand for the error message. Every field read is remembered, so that a field the game
// does not know (a misspelt name) is refused rather than silently ignored.
#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/board/EnumNames.h"

namespace game {

// The range an authored number must lie in. Every number read has one: a field that names none
// keeps to kAuthored, far beyond any price, count or stat of the game and far from where sums of
// them could overflow.
struct Bounds {
    double min;
    double max;
};
inline constexpr Bounds kAuthored{-1'000'000, 1'000'000};
inline constexpr Bounds kCount{0, kAuthored.max};
inline constexpr Bounds kPercent{0, 100};

class FieldReader {
public:
    FieldReader(const std::string& file, const std::string& asset, const nlohmann::json& object,
                std::string prefix = "");

    const std::string& File() const { return *file; }
    const std::string& Asset() const { return *asset; }
    // The displayed path of a field of this object.
    std::string Path(const std::string& field) const { return prefix + field; }

    bool Has(const std::string& field) const;
    // A fallback, taken when the field is absent, is the code's own and not checked.
    int Int(const std::string& field, std::optional<int> fallback = std::nullopt,
            Bounds bounds = kAuthored);
    float Float(const std::string& field, std::optional<float> fallback = std::nullopt,
                Bounds bounds = kAuthored);
    bool Bool(const std::string& field, std::optional<bool> fallback = std::nullopt);
    std::string String(const std::string& field,
                       std::optional<std::string> fallback = std::nullopt);
    std::vector<int> IntArray(const std::string& field, bool required = true,
                              Bounds bounds = kAuthored);
    std::vector<float> FloatArray(const std::string& field, bool required = true,
                                  Bounds bounds = kAuthored);
    std::vector<std::string> StringArray(const std::string& field, bool required = true);
    // Exactly two integers, [min, max] with min <= max.
    std::array<int, 2> IntPair(const std::string& field);
    // The name of a referenced asset; nullopt when the field is absent or null and allowed so.
    std::optional<std::string> Name(const std::string& field, bool required);

    template <class E>
    E Enum(const std::string& field, std::optional<E> fallback = std::nullopt) {
        const std::optional<std::string> fallbackName =
            fallback ? std::optional<std::string>(std::string(EnumName(*fallback))) : std::nullopt;
        const std::string name = String(field, fallbackName);
        const std::optional<E> value = ParseEnum<E>(name);
        if (!value) {
            Fail(field, "\"" + name + "\" is not one of " + EnumNameList<E>());
        }
        return *value;
    }

    // A nested object, and the objects of an array of objects (with paths "field[i].").
    FieldReader Object(const std::string& field);
    std::vector<FieldReader> Objects(const std::string& field, bool required = true);

    // Refuses the fields of this object that were never read.
    void Finish() const;

    [[noreturn]] void Fail(const std::string& field, const std::string& what) const;

private:
    const nlohmann::json* Get(const std::string& field, bool required);
    void Check(const std::string& path, double value, Bounds bounds) const;

    const std::string* file;
    const std::string* asset;
    const nlohmann::json* object;
    std::string prefix;
    std::set<std::string> read;
};

}  // namespace game
