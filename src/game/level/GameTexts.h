// The game scene's lookups of catalogue texts, with the key itself when no catalogue is loaded
// (a text is never blank on screen).
#pragma once

#include <string>
#include <string_view>

#include "game/localization/LanguageHelper.h"

namespace game::texts {

inline std::string Label(std::string_view key) {
    if (auto* lang = LanguageHelper::Instance()) {
        if (const std::string* s = lang->labels.FindField(key); s && !s->empty()) {
            return *s;
        }
    }
    return std::string(key);
}

inline std::string Button(std::string_view key) {
    if (auto* lang = LanguageHelper::Instance()) {
        if (const std::string* s = lang->btns.FindField(key); s && !s->empty()) {
            return *s;
        }
    }
    return std::string(key);
}

// `prefix` then `value`, built by appending (a literal plus a string trips a false warning of
// the compiler in optimised builds).
inline std::string Join(std::string_view prefix, const std::string& value) {
    std::string s(prefix);
    s += value;
    return s;
}

// A count as this language writes it beside a picture or a name ("x12", "×12").
inline std::string Count(int count) {
    std::string pattern = "x{0}";
    if (auto* lang = LanguageHelper::Instance(); lang && !lang->labels.count.empty()) {
        pattern = lang->labels.count;
    }
    if (auto at = pattern.find("{0}"); at != std::string::npos) {
        pattern.replace(at, 3, std::to_string(count));
    }
    return pattern;
}

// `pattern` with its "{0}" replaced by `value`.
inline std::string Fill(std::string pattern, const std::string& value) {
    if (auto at = pattern.find("{0}"); at != std::string::npos) {
        pattern.replace(at, 3, value);
    }
    return pattern;
}

}  // namespace game::texts
