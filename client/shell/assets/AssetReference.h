#pragma once
// Authored references to downloadable content.
#include <string>

namespace Halvrek::Client {

// Its runtime key is the catalog key.
struct AssetReference {
    std::string RuntimeKey;
};
// One sprite inside an atlas asset: the atlas's key and the sprite's name.
struct AssetReferenceAtlasedSprite : AssetReference {
    std::string SubObjectName;
};

} // namespace Halvrek::Client
