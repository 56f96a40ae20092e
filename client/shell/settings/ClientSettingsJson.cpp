/*
 * Turns authored JSON into settings assets and hands them to the engine's resources. The readers
 * for plain values check the JSON kind and throw through Fail with the member's path; the readers
 * for assets chain Members calls that lead down to them. RegisterClientResources finds a registrar
 * for each entry by its class name and runs it twice, first on a throwaway resource set and then
 * on the caller's. ReadClientSettingsDatabase reads one tree and returns it complete or throws.
 */
#include "client/shell/settings/ClientSettingsJson.h"

#include <map>
#include <set>
#include <stdexcept>

#include "client/shell/settings/ClientSettingsJsonRead.h"
#include "platform/engine/JsonText.h"

namespace Halvrek::Client {
namespace SettingsJson {

// Fail("a.b", "a number") throws a ReadError reading "a.b: expected a number".
void Fail(std::string_view member, std::string_view expected) {
    throw ReadError(std::string(member) + ": expected " + std::string(expected));
}
std::string Indexed(std::string_view at, size_t i) { return std::string(at) + "[" + std::to_string(i) + "]"; }

// Changes path_ only on a hit. With at_ "database" and name "chests" it becomes "database.chests";
// with an empty at_, as for a registered asset's root, it is plain "chests" without a leading dot.
// The result points into j_.
const Json* Members::Find(const char* name) {
    auto it = j_.find(name);
    if (it == j_.end()) return nullptr;
    path_ = at_.empty() ? std::string(name) : at_ + "." + name;
    return &*it;
}

void Read(const Json& j, std::string_view at, std::string& out) {
    if (!j.is_string()) Fail(at, "a text");
    out = j.get<std::string>();
}
void Read(const Json& j, std::string_view at, bool& out) {
    if (!j.is_boolean()) Fail(at, "true or false");
    out = j.get<bool>();
}
// Whole numbers pass too: 3 is read as 3.0f.
void Read(const Json& j, std::string_view at, float& out) {
    if (!j.is_number()) Fail(at, "a number");
    out = j.get<float>();
}
// Needs a number written without a fraction: 2.0 parses as a floating value and is refused.
void Read(const Json& j, std::string_view at, int32_t& out) {
    if (!j.is_number_integer()) Fail(at, "an integer");
    // Goes through 64 bits so the range test sees the value before narrowing: 2147483648 is
    // refused and does not wrap to a negative number.
    const int64_t v = j.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Fail(at, "a 32-bit integer");
    out = static_cast<int32_t>(v);
}
// Has no 32-bit range test, so 5000000000 passes here and fails in the int32_t reader.
void Read(const Json& j, std::string_view at, SimKit::SimAssetId& out) {
    if (!j.is_number_integer()) Fail(at, "an asset id");
    out = SimKit::SimAssetId{j.get<int64_t>()};
}
// Needs exactly four numbers; alpha is not filled in when left out. The components land in a local
// array first, so a bad one leaves out unchanged. Their errors carry the array's path without an
// index.
void Read(const Json& j, std::string_view at, Mathf::Color& out) {
    if (!j.is_array() || j.size() != 4) Fail(at, "[r, g, b, a]");
    float c[4];
    for (size_t i = 0; i < 4; ++i) Read(j[i], at, c[i]);
    out = {c[0], c[1], c[2], c[3]};
}

// Writes straight into out, so a bad y leaves x already replaced.
void Read(const Json& j, std::string_view at, Mathf::Vector2& out) {
    if (!j.is_array() || j.size() != 2) Fail(at, "[x, y]");
    Read(j[0], at, out.x);
    Read(j[1], at, out.y);
}
void Read(const Json& j, std::string_view at, Mathf::Vector3& out) {
    if (!j.is_array() || j.size() != 3) Fail(at, "[x, y, z]");
    float c[3];
    for (size_t i = 0; i < 3; ++i) Read(j[i], at, c[i]);
    out = {c[0], c[1], c[2]};
}
// The type of each field picks the Read overload, so changing a type in the asset also changes the
// JSON form it accepts.
void Read(const Json& j, std::string_view at, RoomServiceSettings& s) { Members(j, at)("host", s.host)("port", s.port); }
void Read(const Json& j, std::string_view at, OstrelSettings& s) { Members(j, at)("appId", s.appId); }
void Read(const Json& j, std::string_view at, AnalyticsSettings& s) { Members(j, at)("apiKey", s.apiKey); }
void Read(const Json& j, std::string_view at, SettingsLoadSO& s) { Members(j, at)("urls", s.urls); }
void Read(const Json& j, std::string_view at, ReleaseVersionSO& s) { Members(j, at)("releaseVersion", s.releaseVersion); }
void Read(const Json& j, std::string_view at, ClientSettingsSO::Control& s) {
    Members(j, at)("_radiusFindAllySquad", s._radiusFindAllySquad)("_radiusFindOpponentSquad", s._radiusFindOpponentSquad);
}
void Read(const Json& j, std::string_view at, ClientSettingsSO::Container& s) { Members(j, at)("_control", s._control); }
// Each level passes its path on to the next, so a bad radius is reported as
// "_container._control._radiusFindAllySquad".
void Read(const Json& j, std::string_view at, ClientSettingsSO& s) { Members(j, at)("_container", s._container); }
// The shop catalogue ships empty: the server's list replaces it at start.
void Read(const Json& j, std::string_view at, ShopProductsSO& s) {
    (void)Members(j, at);
    // Sets a list object even though it holds no products. Each call makes its own, so the trial
    // read and the real one share nothing.
    s.SetContainer(std::make_shared<ShopProductList>(std::vector<SharedLogic::Box<SharedLogic::Shop::PurchasableProduct>>{}));
}

} // namespace SettingsJson

namespace {

using namespace SettingsJson;

// A plain function per class: std::function's machinery per class is not needed for a fixed table.
using Registrar = void (*)(Engine::Resources&, const std::string& path, const Json& data);

// Gives every instantiation of RegisterAs the same pointer type, so that different asset classes
// fit one table.
template <class T>
Registrar As() {
    return &RegisterAs<T>;
}

// The keys are the texts accepted as "class". A new asset class needs a Read overload and a row
// here.
const std::map<std::string, Registrar, std::less<>>& Classes() {
    // Built on the first call and kept until the program ends, so pointers to its values stay
    // valid.
    static const std::map<std::string, Registrar, std::less<>> classes{
        {"ShopProductsSO", As<ShopProductsSO>()},
        {"BattleMarksSettings", As<BattleMarksSettings>()},
        {"BattleSceneUISO", As<BattleSceneUISO>()},
        {"LobbyTutorialSettingsSO", As<LobbyTutorialSettingsSO>()},
        {"LobbySoftTipsSettingsSO", As<LobbySoftTipsSettingsSO>()},
        {"LobbyRewardSO", As<LobbyRewardSO>()},
        {"ClientSettingsSO", As<ClientSettingsSO>()},
        {"AmbientSettingsSO", As<AmbientSettingsSO>()},
        {"RoomServiceSettings", As<RoomServiceSettings>()},
        {"RuntimeConfigSO", As<RuntimeConfigSO>()},
        {"SessionSettingsSO", As<SessionSettingsSO>()},
        {"OstrelSettings", As<OstrelSettings>()},
        {"AnalyticsSettings", As<AnalyticsSettings>()},
        {"ReleaseVersionSO", As<ReleaseVersionSO>()},
        {"PlayerNamesSO", As<PlayerNamesSO>()},
        {"BattleVariantsSO", As<BattleVariantsSO>()},
        {"BattleLocationsSO", As<BattleLocationsSO>()},
        {"CardViewSO", As<CardViewSO>()},
        {"EmojiViewSO", As<EmojiViewSO>()},
        {"EmojiSettingsSO", As<EmojiSettingsSO>()},
        {"BattleAnimalsSO", As<BattleAnimalsSO>()},
        {"GroundTypeSettings", As<GroundTypeSettings>()},
        {"AudioSettingsSO", As<AudioSettingsSO>()},
        {"SettingsLoadSO", As<SettingsLoadSO>()},
        {"GraphicsQualitySettingsSO", As<GraphicsQualitySettingsSO>()},
    };
    return classes;
}

} // namespace

bool RegisterClientResources(Engine::Resources& resources, const Systems::ContentFile& file, std::string& error) {
    const Json root = Halvrek::Engine::ParseJsonOrDiscarded(file.Text);
    // The order of the tests matters: root["resources"] on a const object needs the key to exist.
    if (root.is_discarded() || !root.is_object() || !root.contains("resources") || !root["resources"].is_array()) {
        error = file.Path + ": expected an object with a \"resources\" array";
        return false;
    }
    // Read everything first so that a refused file registers nothing.
    Engine::Resources staged;
    // Holds pointers to the registrar in the static table and to the data in root or in empty;
    // these outlive the second pass.
    std::vector<std::pair<const Registrar*, std::pair<std::string, const Json*>>> entries;
    std::set<std::string> paths;
    size_t index = 0;
    for (const Json& entry : root["resources"]) {
        // Counts from zero: the first entry is "resource #0".
        const std::string where = file.Path + ": resource #" + std::to_string(index++);
        if (!entry.is_object() || !entry.contains("path") || !entry["path"].is_string() || !entry.contains("class") ||
            !entry["class"].is_string()) {
            error = where + ": expected \"path\" and \"class\" texts";
            return false;
        }
        const std::string path = entry["path"].get<std::string>();
        const std::string cls = entry["class"].get<std::string>();
        auto it = Classes().find(cls);
        if (it == Classes().end()) {
            error = where + " (" + path + "): unknown class " + cls;
            return false;
        }
        // Compares paths within this file only; what resources already holds is not looked up.
        if (!paths.insert(path).second) {
            error = where + ": path " + path + " used twice";
            return false;
        }
        // Static because its address may be kept in entries after this turn of the loop. An entry
        // without "data" reads as {} and keeps the asset's defaults.
        static const Json empty = Json::object();
        const Json& data = entry.contains("data") ? entry["data"] : empty;
        try {
            // The trial read: its result stays in staged, and a throw becomes the error text.
            it->second(staged, path, data);
        } catch (const std::exception& e) {
            error = where + " (" + cls + " '" + path + "'): " + e.what();
            return false;
        }
        entries.push_back({&it->second, {path, &data}});
    }
    // Reads the same data again into new objects, now for the caller's resources.
    for (const auto& [registrar, item] : entries) (*registrar)(resources, item.first, *item.second);
    return true;
}

std::shared_ptr<const ClientSettingsDatabase> ReadClientSettingsDatabase(std::string_view text) {
    const Json root = Halvrek::Engine::ParseJsonOrDiscarded(text);
    if (root.is_discarded() || !root.is_object() || !root.contains("database"))
        throw std::runtime_error("ClientSettingsDatabase: expected an object with a \"database\" member");
    auto db = std::make_shared<ClientSettingsDatabase>();
    try {
        // The path starts at "database", so messages name members from the top of the file's tree.
        SettingsJson::Read(root["database"], "database", *db);
    } catch (const SettingsJson::ReadError& e) {
        throw std::runtime_error(std::string("ClientSettingsDatabase: ") + e.what());
    }
    return db;
}

} // namespace Halvrek::Client
