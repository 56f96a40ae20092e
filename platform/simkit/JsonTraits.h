#pragma once
// The hook for a type's JSON form in the asset loader (see AssetLoader.h), declared without the JSON
// library so that record headers can name their specialisations cheaply.
//
// A specialisation is declared beside its type (or in AssetLoader.h for a family of types), never in a
// header that only some readers include: a reader instantiated without it would be a second, different
// definition of the same function, and the linker keeps either.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Halvrek::SimKit {

template <class T>
struct JsonTraits;  // specialise: static bool Read(const nlohmann::json&, T&, std::string& error)

// An asset id as a plain integer or {"Id": n}: the form of every asset reference.
bool ReadAssetIdJson(const nlohmann::json& j, int64_t& id, std::string& error);

}  // namespace Halvrek::SimKit
