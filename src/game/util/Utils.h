// Small helpers shared across the game.
#pragma once

#include <memory>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace game {

// A type that can be written to JSON and read back.
template <class T>
concept Serializable = std::is_default_constructible_v<T> &&
    requires(const nlohmann::json& j, const T& value) {
    nlohmann::json(value);
    j.get<T>();
};

struct Utils {
    // A deep copy made by writing the value out and reading it back; none for none.
    template <class T>
    static std::unique_ptr<T> Clone(const T* source) {
        static_assert(Serializable<T>, "The type must be serializable.");
        if (!source) {
            return nullptr;
        }
        const nlohmann::json written = *source;
        return std::make_unique<T>(written.get<T>());
    }
};

}  // namespace game
