#pragma once
// The settings' JSON forms as the settings headers need them, without the JSON library: the asset
// id reader and the row reader's declaration (the asset references' form is declared beside them). SettingsJson.h defines the reader; each adapter
// type it reads from a header is instantiated once in a .cpp (the reader and nlohmann's parser are
// too heavy for headers that most of the simulation includes).
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/simkit/JsonTraits.h"
#include "sim/schema/assets/AssetRef.h"

namespace Halvrek::Systems::SettingsJson {

// An asset id as a plain integer or {"Id": n}.
bool ReadAssetId(const nlohmann::json& j, int64_t& id, std::string& error);

// Parses text and fills the adapter; see SettingsJson.h.
template <class Adapter>
bool ReadRow(std::string_view text, Adapter& adapter, std::string& error);

}  // namespace Halvrek::Systems::SettingsJson

// The row reader for one adapter type, in the .cpp that owns it.
#define HALVREK_INSTANTIATE_ROW_READER(Adapter) \
    template bool Halvrek::Systems::SettingsJson::ReadRow<Adapter>(std::string_view, Adapter&, std::string&);
