#pragma once
// The hook for a type's JSON form in the asset loader (see AssetLoader.h), declared without the JSON
// library so that record headers can name their specialisations cheaply.
#include <nlohmann/json_fwd.hpp>

namespace Halvrek::SimKit {

template <class T>
struct JsonTraits;  // specialise: static bool Read(const nlohmann::json&, T&, std::string& error)

}  // namespace Halvrek::SimKit
