/*
 * Turns a BattleInfo into JSON text and back, and keeps that text under one preferences key, so a
 * new save replaces the one before. The helpers nest: cards within players, players within the
 * result, the result within the record. Readers report bad input by throwing, and FromJson catches
 * it, so a damaged record reads as none and not as a half-filled one. A field added to a writer
 * needs its counterpart in the reader.
 */
#include "client/battle/scene/BattleInfoStore.h"

#include <nlohmann/json.hpp>

#include "client/shell/util/Logger.h"

namespace Halvrek::Client::Battle {

namespace {

using Json = nlohmann::ordered_json;
using SharedLogic::Messages::BattleResultData;
using SharedLogic::Messages::CardBattleInfo;
using SharedLogic::Messages::PlayerBattleData;

// An absent string becomes JSON null and an empty one stays "", so the two remain distinct after a
// round trip.
Json Text(const std::optional<std::string>& s) { return s ? Json(*s) : Json(nullptr); }
std::optional<std::string> Text(const Json& j) {
    if (j.is_null()) return std::nullopt;
    return j.get<std::string>();
}

// The kind is written as the last character: 'Z' UTC, 'L' local, 'U' unspecified, after the ticks, so
// the value reads back unchanged whatever the device's zone.
std::string DateText(Wire::DateTime t) {
    const char kind = t.Kind() == Wire::DateTimeKind::Utc ? 'Z' : t.Kind() == Wire::DateTimeKind::Local ? 'L' : 'U';
    return Wire::DateTime::SpecifyKind(t, Wire::DateTimeKind::Unspecified).ToString() + kind;
}
Wire::DateTime ParseDate(const std::string& text) {
    // back() on an empty string is undefined, so this test has to come before the kind is read.
    if (text.empty()) throw std::invalid_argument("empty date");
    const char kind = text.back();
    const auto value = Wire::DateTime::TryParse(std::string_view(text).substr(0, text.size() - 1));
    if (!value) throw std::invalid_argument("bad date");
    // Any other last character throws, so a date saved without its kind letter is refused instead
    // of being read with a guessed zone.
    const Wire::DateTimeKind k = kind == 'Z' ? Wire::DateTimeKind::Utc
                                 : kind == 'L' ? Wire::DateTimeKind::Local
                                 : kind == 'U' ? Wire::DateTimeKind::Unspecified
                                               : throw std::invalid_argument("bad date kind");
    return Wire::DateTime::SpecifyKind(*value, k);
}

template <class T, class F>
Json Records(const SharedLogic::RecordArray<T>& list, F write) {
    // An absent list is written as null and an empty one as [], and ReadRecords keeps the same
    // distinction.
    if (!list) return Json(nullptr);
    Json a = Json::array();
    for (const auto& item : *list) a.push_back(write(*item));
    return a;
}
template <class T, class F>
SharedLogic::RecordArray<T> ReadRecords(const Json& j, F read) {
    if (j.is_null()) return std::nullopt;
    std::vector<SharedLogic::Box<T>> out;
    for (const Json& item : j) out.emplace_back(read(item));
    return out;
}

Json Write(const CardBattleInfo& c) {
    // ordered_json keeps the order of insertion, so the order of these pairs is the order of the
    // fields in the saved text.
    return Json{{"cardCode", Text(c.cardCode)}, {"cardSlotAmount", c.cardSlotAmount}, {"grade", c.grade}};
}
CardBattleInfo ReadCard(const Json& j) {
    CardBattleInfo c;
    // at() throws when the key is missing, so every field read here is required. Adding one makes
    // records saved without it unreadable, and GetBattleStatus then gives none for them.
    c.cardCode = Text(j.at("cardCode"));
    c.cardSlotAmount = j.at("cardSlotAmount").get<int32_t>();
    c.grade = j.at("grade").get<int32_t>();
    return c;
}
Json Write(const PlayerBattleData& p) {
    return Json{{"teamId", p.teamId},
                {"userId", Text(p.userId)},
                {"nickname", Text(p.nickname)},
                {"avatar", Text(p.avatar)},
                {"experience", p.experience},
                {"trophy", p.trophy},
                {"trophyGained", p.trophyGained},
                {"armyCost", p.armyCost},
                {"armyCostAvg", p.armyCostAvg},
                {"selectedCards", Records(p.selectedCards, [](const CardBattleInfo& c) { return Write(c); })}};
}
PlayerBattleData ReadPlayer(const Json& j) {
    PlayerBattleData p;
    p.teamId = j.at("teamId").get<int32_t>();
    p.userId = Text(j.at("userId"));
    p.nickname = Text(j.at("nickname"));
    p.avatar = Text(j.at("avatar"));
    p.experience = j.at("experience").get<int32_t>();
    p.trophy = j.at("trophy").get<int32_t>();
    p.trophyGained = j.at("trophyGained").get<int32_t>();
    p.armyCost = j.at("armyCost").get<float>();
    p.armyCostAvg = j.at("armyCostAvg").get<float>();
    p.selectedCards = ReadRecords<CardBattleInfo>(j.at("selectedCards"), ReadCard);
    return p;
}
Json Write(const BattleResultData& d) {
    return Json{{"battleId", Text(d.battleId)},
                {"map", Text(d.map)},
                {"battleMode", d.battleMode},
                {"timeStamp", DateText(d.timeStamp)},
                {"battleTimeLength", d.battleTimeLength.ToString()},
                {"winnerId", d.winnerId},
                {"players", Records(d.players, [](const PlayerBattleData& p) { return Write(p); })},
                {"vsBot", d.vsBot},
                {"isFriendlyBattle", d.isFriendlyBattle}};
}
BattleResultData ReadResult(const Json& j) {
    BattleResultData d;
    d.battleId = Text(j.at("battleId"));
    d.map = Text(j.at("map"));
    d.battleMode = j.at("battleMode").get<int32_t>();
    d.timeStamp = ParseDate(j.at("timeStamp").get<std::string>());
    const auto span = Wire::TimeSpan::TryParse(j.at("battleTimeLength").get<std::string>());
    // Thrown as an exception so that FromJson drops the whole record instead of keeping a battle
    // of zero length.
    if (!span) throw std::invalid_argument("bad time span");
    d.battleTimeLength = *span;
    d.winnerId = j.at("winnerId").get<int32_t>();
    d.players = ReadRecords<PlayerBattleData>(j.at("players"), ReadPlayer);
    d.vsBot = j.at("vsBot").get<bool>();
    d.isFriendlyBattle = j.at("isFriendlyBattle").get<bool>();
    return d;
}

}  // namespace

std::string BattleInfoStore::ToJson(const BattleInfo& record) {
    Json j{{"battleStatus", static_cast<int32_t>(record.battleStatus)},
           {"battleMode", static_cast<int32_t>(record.battleMode)},
           {"locationCode", record.locationCode},
           {"battleResultData", record.battleResultData ? Write(*record.battleResultData) : Json(nullptr)}};
    return j.dump();
}

std::optional<BattleInfo> BattleInfoStore::FromJson(std::string_view text) {
    try {
        const Json j = Json::parse(text);
        BattleInfo record;
        const int32_t status = j.at("battleStatus").get<int32_t>();
        // Only 0 and 1 are accepted before the cast to the enum. With 2, for example, the record
        // is refused, and unlike the failures caught below this leaves no line in the log.
        if (status != 0 && status != 1) return std::nullopt;
        record.battleStatus = static_cast<BattleStatus>(status);
        record.battleMode = static_cast<RewardBattleMode>(j.at("battleMode").get<int32_t>());
        record.locationCode = j.at("locationCode").get<std::string>();
        // Null is a valid value here: the completed record that BattleManager::OnBattleEnded saves
        // has no result data, and battleResultData then stays empty.
        if (const Json& data = j.at("battleResultData"); !data.is_null()) record.battleResultData = ReadResult(data);
        return record;
    } catch (const std::exception& e) {
        // Parse errors, missing keys, wrong JSON types and the invalid_argument of the date and
        // time span readers all derive from std::exception and end here.
        Logger::LogError(std::string("BattleInfo does not read: ") + e.what());
        return std::nullopt;
    }
}

void BattleInfoStore::SaveBattleInfo(const BattleInfo& record) {
    prefs_.SetString(BattleInfoKey, ToJson(record));
    prefs_.Save();
}

std::optional<BattleInfo> BattleInfoStore::GetBattleStatus() const {
    const std::string text = prefs_.GetString(BattleInfoKey);
    // Tested before parsing because an empty text is not valid JSON: FromJson would log an error
    // for the ordinary case of no saved battle.
    if (text.empty()) return std::nullopt;
    return FromJson(text);
}

void BattleInfoStore::ResetBattleStatus() {
    prefs_.DeleteKey(BattleInfoKey);
    prefs_.Save();
}

}  // namespace Halvrek::Client::Battle
