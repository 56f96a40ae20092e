/*
 * Turns room properties, player properties and game types into text, and turns a trophy count into
 * the range of trophies accepted for an opponent. The functions keep no state and depend only on
 * their arguments.
 */
#include "client/room/RoomServices.h"

#include <algorithm>
#include <cmath>

namespace Halvrek::Client {

// These strings serve as property keys, so clients sharing a room must agree on them: changing one
// hides that property from a client using the old text. A value outside the enum falls through to
// an empty string.
const char* ToName(RoomProperty p) {
    switch (p) {
        case RoomProperty::GameStarted: return "GameStarted";
        case RoomProperty::BattleStarted: return "BattleStarted";
        case RoomProperty::SceneCode: return "SceneCode";
        case RoomProperty::BattleWithBot: return "BattleWithBot";
        case RoomProperty::RandomSeed: return "RandomSeed";
        case RoomProperty::ReadyPlayersCount: return "ReadyPlayersCount";
    }
    return "";
}

const char* ToName(PlayerProperty p) {
    switch (p) {
        case PlayerProperty::IsConnected: return "IsConnected";
        case PlayerProperty::SceneLoaded: return "SceneLoaded";
        case PlayerProperty::IsReconnected: return "IsReconnected";
        case PlayerProperty::UserId: return "UserId";
        case PlayerProperty::AvatarId: return "AvatarId";
        case PlayerProperty::NickName: return "NickName";
        case PlayerProperty::Rating: return "Rating";
        case PlayerProperty::ArmyLevel: return "ArmyLevel";
        case PlayerProperty::ArmyCost: return "ArmyCost";
        case PlayerProperty::ArmyCostAvg: return "ArmyCostAvg";
        case PlayerProperty::SquadsCount: return "SquadsCount";
        case PlayerProperty::Experience: return "Experience";
        case PlayerProperty::Level: return "Level";
        case PlayerProperty::PlayerId: return "PlayerId";
        case PlayerProperty::RankKey: return "RankKey";
    }
    return "";
}

const char* ToName(GameType t) {
    switch (t) {
        case GameType::None: return "None";
        case GameType::Multiplayer: return "Multiplayer";
        case GameType::Training: return "Training";
        case GameType::Tutorial: return "Tutorial";
        case GameType::FakeMultiplayer: return "FakeMultiplayer";
        case GameType::Friendly: return "Friendly";
    }
    return "";
}

// SpreadPercent is a fraction, not a number out of 100. With 0.25, a minimum of 50 and a maximum
// of 200, 1000 trophies give 250, cut to 200, so 800 to 1200; 30 trophies give 7, raised to 50, so
// 0 to 80.
std::pair<int32_t, int32_t> TrophyWindow(int32_t t, const MatchmakingSettings& m) {
    const double raw = std::floor(static_cast<double>(m.SpreadPercent) * t);
    int64_t s = static_cast<int64_t>(raw);
    // std::clamp needs ordered bounds. If MaxSpread is below MinSpread, the inner max makes
    // MinSpread win.
    s = std::clamp<int64_t>(s, m.MinSpread, std::max(m.MinSpread, m.MaxSpread));
    const int64_t lo = std::max<int64_t>(t - s, 0);
    // Added in 64 bits, since a count near INT32_MAX plus the spread would overflow 32 bits before
    // the cap applied.
    const int64_t hi = std::min<int64_t>(static_cast<int64_t>(t) + s, INT32_MAX);
    return {static_cast<int32_t>(lo), static_cast<int32_t>(hi)};
}

}  // namespace Halvrek::Client
