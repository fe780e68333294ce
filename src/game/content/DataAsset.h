// Base of every authored definition: the asset name under which it was authored, which is its
// identity in references between definitions, in lookups and in saved keys.
#pragma once

#include <string>

namespace game {

class DataAsset {
public:
    DataAsset() = default;
    explicit DataAsset(std::string name) : assetName(std::move(name)) {}
    virtual ~DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;

    const std::string& AssetName() const { return assetName; }

    std::string assetName;
};

}  // namespace game
