/*
 * Turns a player profile into JSON text and back for a caller to store. ToJson writes the fields
 * in a fixed order, with nested objects for landing info, statistics, device figures and war pass.
 * FromJson starts from a default profile and lays over it whatever the text holds, so a record
 * with fields missing still loads, except that both dates must be present. Malformed text or a
 * value of an unsuitable type throws inside and comes out as no profile at all. The key strings
 * are the stored format and have to match in both functions.
 */
#include <nlohmann/json.hpp>

#include "client/integrations/analytics/UserInfo.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Integrations::Analytics {

namespace {
using nlohmann::ordered_json;

// A missing string is written as an explicit null, which the overload below turns back into no
// value, so a missing string and an empty one stay distinct in the record.
ordered_json Text(const std::optional<std::string>& t) { return t ? ordered_json(*t) : ordered_json(nullptr); }
std::optional<std::string> Text(const ordered_json& j) {
    if (j.is_null()) return std::nullopt;
    // A number or an object here makes get throw, which FromJson turns into a rejected record.
    return j.get<std::string>();
}
// SpecifyKind relabels the date as UTC without shifting its clock time, so the profile's dates
// must already be universal time when they get here.
std::string Date(Wire::DateTime d) { return Wire::DateTime::SpecifyKind(d, Wire::DateTimeKind::Utc).ToString(); }
Wire::DateTime Date(const ordered_json& j) {
    const auto parsed = Wire::DateTime::TryParse(j.get<std::string>());
    // There is no default for a date: the exception leaves through FromJson's handler and the
    // entire record is refused.
    if (!parsed) throw std::runtime_error("bad date");
    return parsed->ToUniversalTime();
}
// Copies a value only if the key is there and not null; otherwise the target keeps what it had,
// which in FromJson is the default. A value that cannot convert, such as text for a number, throws
// instead of being skipped.
template <class T>
void Read(const ordered_json& j, const char* key, T& into) {
    if (j.contains(key) && !j.at(key).is_null()) into = j.at(key).get<T>();
}
}  // namespace

// ordered_json keeps insertion order, so the sequence of assignments is the sequence of keys in
// the text. Adding a field takes a line here and a matching one in FromJson; a key spelled
// differently there is silently read as absent.
std::string ToJson(const UserInfo& i) {
    const auto& s = i.Statistics;
    const auto& d = i.DeviceInfo;
    const auto& w = i.Warpass;
    const auto& l = i.landingInfo;
    ordered_json j;
    j["Id"] = i.Id;
    j["Nickname"] = i.Nickname;
    j["CreationDate"] = Date(i.CreationDate);
    j["LastSeenDate"] = Date(i.LastSeenDate);
    j["DaysInGame"] = i.DaysInGame;
    j["SessionsCount"] = i.SessionsCount;
    j["Version"] = i.Version;
    j["FirstSessionLength"] = i.FirstSessionLength;
    j["IsRetained"] = i.IsRetained;
    j["IsGoogleAuth"] = i.IsGoogleAuth;
    j["GraphicQualityAutoChanged"] = i.GraphicQualityAutoChanged;
    // A brace list becomes a JSON object only while each entry is a pair that starts with a
    // string; one entry of another shape would turn the result into an array.
    j["LandingInfo"] = ordered_json{{"TrafficSource", Text(l.TrafficSource)}, {"Campaign", Text(l.Campaign)},
                                    {"CampaignId", Text(l.CampaignId)},       {"AdGroupId", Text(l.AdGroupId)},
                                    {"AdSetId", Text(l.AdSetId)}};
    ordered_json st;
    st["TutorialComplete"] = s.TutorialComplete;
    st["WarpassBought"] = s.WarpassBought;
    st["Level"] = s.Level;
    st["Trophies"] = s.Trophies;
    st["CurrentArena"] = s.CurrentArena;
    st["BattleCount"] = s.BattleCount;
    st["BattleWinCount"] = s.BattleWinCount;
    st["BattleWinStrikeCount"] = s.BattleWinStrikeCount;
    st["BattleLoseCount"] = s.BattleLoseCount;
    st["BattleDrawCount"] = s.BattleDrawCount;
    st["CardTotalUnlocked"] = s.CardTotalUnlocked;
    st["CardTotalAcquired"] = s.CardTotalAcquired;
    st["WarTokensFromQuests"] = s.WarTokensFromQuests;
    st["GoldBalance"] = s.GoldBalance;
    st["GemsBalance"] = s.GemsBalance;
    st["TokenDoublersBalance"] = s.TokenDoublersBalance;
    st["GoldTotalSpent"] = s.GoldTotalSpent;
    st["GemsTotalSpent"] = s.GemsTotalSpent;
    st["TokenDoublersSpent"] = s.TokenDoublersSpent;
    st["GoldTotalAcquired"] = s.GoldTotalAcquired;
    st["GemsTotalAcquired"] = s.GemsTotalAcquired;
    st["TokenDoublersAcquired"] = s.TokenDoublersAcquired;
    st["TotalExperience"] = s.TotalExperience;
    st["CardsFoundList"] = s.CardsFoundList;
    st["IsPayingGems"] = s.IsPayingGems;
    // Written as an array even if it was read from the older string form, so such a record changes
    // over the next time it is written.
    st["PurchasedProducts"] = s.PurchasedProducts;
    // Three states are written (true, false, null for not yet known), but reading gives back two
    // of them: an unset value returns as false after a round trip through a record.
    st["WinFirstBattle"] = s.WinFirstBattle ? ordered_json(*s.WinFirstBattle) : ordered_json(nullptr);
    // The assignment copies st, so it has to follow the last statistics field; anything put into
    // st later would not reach the output.
    j["Statistics"] = st;
    // Should a figure be a non-finite floating-point number, the library dumps it as null, and
    // Read then leaves the default in place on loading.
    j["DeviceInfo"] = ordered_json{{"DeviceRAM", d.DeviceRAM},         {"AverageFPS", d.AverageFPS},
                                   {"AverageLowFPS", d.AverageLowFPS}, {"AverageHighFPS", d.AverageHighFPS},
                                   {"MinFPS", d.MinFPS},               {"GraphicQuality", d.GraphicQuality},
                                   {"Percentile20FPS", d.Percentile20FPS}};
    j["Warpass"] = ordered_json{{"Season", w.Season},
                                {"Level", w.Level},
                                {"WarTokensTotal", w.WarTokensTotal},
                                {"WarTokensFromBattles", w.WarTokensFromBattles},
                                {"WarTokensFromQuest", w.WarTokensFromQuest},
                                {"LevelSkipCount", w.LevelSkipCount},
                                {"BonusChestCount", w.BonusChestCount},
                                {"BoughtTimes", w.BoughtTimes},
                                {"Bought", w.Bought}};
    j["AdsWatchCount"] = i.AdsWatchCount;
    // The strings must be valid UTF-8, since dump throws on other bytes, and unlike FromJson this
    // function passes the exception on to its caller.
    return j.dump();
}

// Gives a profile or nothing, never a half-filled one: the fields are collected in a local object
// that is dropped as soon as one step throws.
std::optional<UserInfo> FromJson(const std::string& text) {
    try {
        const auto j = ordered_json::parse(text);
        UserInfo i;
        Read(j, "Id", i.Id);
        Read(j, "Nickname", i.Nickname);
        // at throws on a missing key, which makes the two dates the required fields of a record;
        // the other fields may be absent.
        i.CreationDate = Date(j.at("CreationDate"));
        i.LastSeenDate = Date(j.at("LastSeenDate"));
        Read(j, "DaysInGame", i.DaysInGame);
        Read(j, "SessionsCount", i.SessionsCount);
        Read(j, "Version", i.Version);
        Read(j, "FirstSessionLength", i.FirstSessionLength);
        Read(j, "IsRetained", i.IsRetained);
        Read(j, "IsGoogleAuth", i.IsGoogleAuth);
        Read(j, "GraphicQualityAutoChanged", i.GraphicQualityAutoChanged);
        if (j.contains("LandingInfo")) {
            const auto& l = j.at("LandingInfo");
            // The first pair fixes the element type, so the braced ones after it convert to a key
            // and a pointer to the field to fill. Here a stored null sets the field to no value,
            // whereas Read would leave it alone.
            for (auto [key, field] : {std::pair{"TrafficSource", &i.landingInfo.TrafficSource}, {"Campaign", &i.landingInfo.Campaign},
                                      {"CampaignId", &i.landingInfo.CampaignId}, {"AdGroupId", &i.landingInfo.AdGroupId},
                                      {"AdSetId", &i.landingInfo.AdSetId}})
                if (l.contains(key)) *field = Text(l.at(key));
        }
        // A section that is missing, or that is null, leaves its defaults standing, because
        // contains answers false on anything but an object.
        if (j.contains("Statistics")) {
            const auto& st = j.at("Statistics");
            auto& s = i.Statistics;
            Read(st, "TutorialComplete", s.TutorialComplete);
            Read(st, "WarpassBought", s.WarpassBought);
            Read(st, "Level", s.Level);
            Read(st, "Trophies", s.Trophies);
            Read(st, "CurrentArena", s.CurrentArena);
            Read(st, "BattleCount", s.BattleCount);
            Read(st, "BattleWinCount", s.BattleWinCount);
            Read(st, "BattleWinStrikeCount", s.BattleWinStrikeCount);
            Read(st, "BattleLoseCount", s.BattleLoseCount);
            Read(st, "BattleDrawCount", s.BattleDrawCount);
            Read(st, "CardTotalUnlocked", s.CardTotalUnlocked);
            Read(st, "CardTotalAcquired", s.CardTotalAcquired);
            Read(st, "WarTokensFromQuests", s.WarTokensFromQuests);
            Read(st, "GoldBalance", s.GoldBalance);
            Read(st, "GemsBalance", s.GemsBalance);
            Read(st, "TokenDoublersBalance", s.TokenDoublersBalance);
            Read(st, "GoldTotalSpent", s.GoldTotalSpent);
            Read(st, "GemsTotalSpent", s.GemsTotalSpent);
            Read(st, "TokenDoublersSpent", s.TokenDoublersSpent);
            Read(st, "GoldTotalAcquired", s.GoldTotalAcquired);
            Read(st, "GemsTotalAcquired", s.GemsTotalAcquired);
            Read(st, "TokenDoublersAcquired", s.TokenDoublersAcquired);
            Read(st, "TotalExperience", s.TotalExperience);
            Read(st, "CardsFoundList", s.CardsFoundList);
            Read(st, "IsPayingGems", s.IsPayingGems);
            if (st.contains("PurchasedProducts")) {
                const auto& p = st.at("PurchasedProducts");
                if (p.is_string()) {
                    // The older form: every entry followed by ";".
                    const std::string all = p.get<std::string>();
                    size_t start = 0;
                    // Cuts at each separator: "a;bc;" gives "a" from position 0, then start is 2
                    // and the next cut gives "bc", and the search from 5 finds nothing. Text after
                    // the last ";" is dropped, and two separators in a row give an empty entry.
                    for (size_t semi = all.find(';'); semi != std::string::npos; semi = all.find(';', start)) {
                        s.PurchasedProducts.push_back(all.substr(start, semi - start));
                        start = semi + 1;
                    }
                } else if (p.is_array()) {
                    // An array with an element that is not a string throws and so rejects the
                    // record, while a value that is neither string nor array is passed over and
                    // the list stays at its default.
                    s.PurchasedProducts = p.get<std::vector<std::string>>();
                }
            }
            // A stored null reads as false.
            s.WinFirstBattle = st.contains("WinFirstBattle") && st.at("WinFirstBattle").is_boolean() && st.at("WinFirstBattle").get<bool>();
        }
        if (j.contains("DeviceInfo")) {
            const auto& d = j.at("DeviceInfo");
            auto& v = i.DeviceInfo;
            Read(d, "DeviceRAM", v.DeviceRAM);
            Read(d, "AverageFPS", v.AverageFPS);
            Read(d, "AverageLowFPS", v.AverageLowFPS);
            Read(d, "AverageHighFPS", v.AverageHighFPS);
            Read(d, "MinFPS", v.MinFPS);
            Read(d, "GraphicQuality", v.GraphicQuality);
            Read(d, "Percentile20FPS", v.Percentile20FPS);
        }
        if (j.contains("Warpass")) {
            const auto& w = j.at("Warpass");
            auto& v = i.Warpass;
            Read(w, "Season", v.Season);
            Read(w, "Level", v.Level);
            Read(w, "WarTokensTotal", v.WarTokensTotal);
            Read(w, "WarTokensFromBattles", v.WarTokensFromBattles);
            Read(w, "WarTokensFromQuest", v.WarTokensFromQuest);
            Read(w, "LevelSkipCount", v.LevelSkipCount);
            Read(w, "BonusChestCount", v.BonusChestCount);
            Read(w, "BoughtTimes", v.BoughtTimes);
            Read(w, "Bought", v.Bought);
        }
        Read(j, "AdsWatchCount", i.AdsWatchCount);
        return i;
    } catch (const std::exception& e) {
        // Parse errors, missing dates and unsuitable types all derive from std::exception and end
        // here; the caller sees just the empty result, and the log holds the cause.
        Log::EngineLog::Exception(std::string("user info does not parse: ") + e.what());
        return std::nullopt;
    }
}

}  // namespace Halvrek::Client::Integrations::Analytics
