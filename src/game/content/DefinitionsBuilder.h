// Internal to the definitions loader: registers the assets read from the files into the
// catalogue, resolves references by asset name, and remembers which file each asset came from
// so that later checks can name it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "game/content/ContentError.h"
#include "game/content/Definitions.h"
#include "game/content/FieldReader.h"

namespace game {

class DefinitionsBuilder {
public:
    explicit DefinitionsBuilder(Definitions& definitions)
        : defs(definitions),
          holder(definitions.holder),
          coins(definitions.coins),
          drinkables(definitions.drinkables),
          items(definitions.items),
          spells(definitions.spells),
          characters(definitions.characters),
          quests(definitions.quests),
          levels(definitions.levels),
          dailyRewards(definitions.dailyRewards),
          tuning(definitions.tuning) {}

    // Takes ownership of a new asset; refuses a name already used by another asset.
    template <class T>
    T* Add(std::unique_ptr<T> asset, const std::string& file) {
        T* raw = asset.get();
        const auto [it, added] = defs.byName.emplace(raw->AssetName(), raw);
        if (!added) {
            throw ContentError(file, raw->AssetName(), "asset",
                               "duplicate asset name (also in " + FileOf(it->second) + ")");
        }
        origin[raw] = file;
        defs.owned.push_back(std::move(asset));
        return raw;
    }

    // The definition a field names, of type T; `kind` names T in the message.
    template <class T>
    const T* Ref(FieldReader& reader, const std::string& field, const char* kind, bool required) {
        const std::optional<std::string> name = reader.Name(field, required);
        if (!name) {
            return nullptr;
        }
        return Resolve<T>(reader, field, *name, kind);
    }

    template <class T>
    const T* Resolve(const FieldReader& reader, const std::string& field, const std::string& name,
                     const char* kind) const {
        const DataAsset* found = defs.Find(name);
        if (found == nullptr) {
            reader.Fail(field, "unknown asset \"" + name + "\"");
        }
        const auto* typed = dynamic_cast<const T*>(found);
        if (typed == nullptr) {
            reader.Fail(field, "asset \"" + name + "\" is not " + kind);
        }
        return typed;
    }

    const std::string& FileOf(const DataAsset* asset) const { return origin.at(asset); }
    // The shown path of a definitions file by its name, for faults of missing assets.
    std::string FileNamed(const std::string& name) const { return folder + "/" + name; }
    const std::vector<std::unique_ptr<DataAsset>>& Owned() const { return defs.owned; }
    [[noreturn]] void Fail(const DataAsset& asset, const std::string& field,
                           const std::string& what) const {
        throw ContentError(FileOf(&asset), asset.AssetName(), field, what);
    }

    Definitions& defs;
    std::string folder;
    // The catalogue's lists, filled while the files are read.
    TileModelsHolder& holder;
    std::vector<const CoinData*>& coins;
    std::vector<const DrinkableObjectData*>& drinkables;
    std::vector<const InventoryItemData*>& items;
    std::vector<const SpellData*>& spells;
    std::vector<const Character*>& characters;
    std::vector<const QuestData*>& quests;
    std::vector<const Level*>& levels;
    std::vector<DailyRewardItem>& dailyRewards;
    GameTuning& tuning;

private:
    std::unordered_map<const DataAsset*, std::string> origin;
};

}  // namespace game
