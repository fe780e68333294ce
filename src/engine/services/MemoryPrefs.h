// A preference store that lives only in memory: what tests and throwaway runs use.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/services/Prefs.h"

namespace engine {

class MemoryPrefs final : public Prefs {
public:
    using Prefs::GetInt;
    using Prefs::GetString;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;

private:
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> values;
};

}  // namespace engine
