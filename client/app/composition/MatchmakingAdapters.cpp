/*
 * Implements the matchmaking screen's game, player and services ports by translating calls and
 * events to the application's directors, and binds them in the container. Director values are
 * turned into the lobby's own types, with missing texts and arenas reduced to empty strings or
 * zero. Event methods register a handler, keep its id and return a handle whose release removes
 * it. The screen therefore has to hold each handle for as long as it wants the events.
 */
#include "client/app/composition/MatchmakingAdapters.h"

#include "client/connection/HubsDirector.h"
#include "client/quests/TutorialDirector.h"
#include "client/room/GameDirector.h"
#include "client/room/RoomDirector.h"
#include "client/services/BattleVariantsDirector.h"
#include "client/app/composition/LobbyScreenGroups.h"
#include "client/social/friends/FriendsDirector.h"
#include "client/social/friends/ProfileAvatarTimerUI.h"
#include "client/ui/lobby/LobbySpritesProvider.h"
#include "client/ui/top/TopUIConductor.h"
#include "meta/rules/settings/progression/ExperienceSettings.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
// Runs the release when the last holder drops it.
std::shared_ptr<void> Subscription(std::function<void()> release) {
    // The allocated int only gives the handle a non-null pointer; the work is in the deleter.
    // Copies of the handle share one deleter, so the release runs once, after the last copy is
    // gone.
    return std::shared_ptr<void>(new int(0), [release = std::move(release)](void* token) {
        delete static_cast<int*>(token);
        release();
    });
}
} // namespace

Lobby::LobbyGameType MatchmakingGame::CurrentGameType() const {
    // The two enumerations share their values.
    return static_cast<Lobby::LobbyGameType>(static_cast<int32_t>(game_->CurrentGameType));
}
int32_t MatchmakingGame::CurrentBattleMode() const { return static_cast<int32_t>(game_->CurrentBattleMode); }
bool MatchmakingGame::IsSearchMatch() const { return game_->IsSearchMatch(); }
bool MatchmakingGame::CanCancelMatchSearch() const { return game_->CanCancelMatchSearch(); }
void MatchmakingGame::CancelMatchSearch() { game_->CancelMatchSearch(); }

std::shared_ptr<void> MatchmakingGame::SubscribeEnemyInfo(std::function<void(const Lobby::OpponentInfo&)> handler) {
    // The room's optional texts become empty strings, so the screen gets a complete OpponentInfo:
    // a player without a nickname arrives with NickName "" and the avatar, rating and level
    // unchanged.
    const int id = game_->OnEnemyPlayerInfoUpdated.Add([handler = std::move(handler)](const PlayerRoomInfo& info) {
        handler(Lobby::OpponentInfo{info.UserId.value_or(std::string()), info.NickName.value_or(std::string()),
                                    info.RankKey.value_or(std::string()), info.AvatarId, info.Rating, info.Level});
    });
    // Captures the director and the id instead of this, so the handle can still unregister after
    // the adapter itself is gone.
    return Subscription([game = game_, id] { game->OnEnemyPlayerInfoUpdated.Remove(id); });
}

std::shared_ptr<void> MatchmakingGame::SubscribeCancellability(std::function<void(bool)> handler) {
    const int id = game_->OnMatchCancellabilityChange.Add(std::move(handler));
    return Subscription([game = game_, id] { game->OnMatchCancellabilityChange.Remove(id); });
}

std::shared_ptr<void> MatchmakingGame::SubscribeJoinRoomFailed(std::function<void()> handler) {
    // Failed joins come from the room director, not the game director, so this handle keeps and
    // releases through room_.
    const int id = room_->OnJoinRoomFailedEvent().Add(std::move(handler));
    return Subscription([room = room_, id] { room->OnJoinRoomFailedEvent().Remove(id); });
}

int32_t MatchmakingPlayer::Trophies() const { return s_.road->Trophies(); }

// Looks up the player's experience points in the level table and returns that level's rank. A
// missing settings source, table, level or rank each gives an empty string.
std::string MatchmakingPlayer::RankKey() const {
    const auto* table = s_.levels ? s_.levels->Experience() : nullptr;
    const auto* level = table != nullptr ? table->GetLevel(s_.player->ExperiencePoints()) : nullptr;
    return level != nullptr && level->LevelRank ? *level->LevelRank : std::string();
}

// An arena without Settings stands for no current arena and reads as level 0; Level() is asked
// only once Settings is known to be there.
int32_t MatchmakingPlayer::CurrentArenaLevel() const {
    const auto arena = s_.road->GetCurrentArena();
    return arena.Settings ? arena.Level() : 0;
}

// The result is empty both without a current arena and for an arena that has no sprite code. In
// either case the sprite provider is not asked.
std::string MatchmakingPlayer::CurrentArenaSprite() const {
    const auto arena = s_.road->GetCurrentArena();
    const auto code = arena.Settings ? arena.ArenaSpriteCode() : std::nullopt;
    return code ? s_.sprites->GetTrophyRoadArenaSprite(*code) : std::string();
}

// The mode comes from the variants director, whereas MatchmakingGame::CurrentBattleMode reads the
// game director's; the two are separate sources.
int32_t MatchmakingPlayer::CurrentSimulationBattleMode() const { return static_cast<int32_t>(s_.variants->CurrentSimulationBattleMode()); }
bool MatchmakingPlayer::CanFastStartBattle() const { return s_.tutorial->CanFastStartBattle(); }

// A ring the friends service cannot drive (not the friends' own avatar timer) is left alone.
void MatchmakingServices::AddProfileTimerObserver(Lobby::IProfileAvatarTimer& ring, const std::string& userId) {
    // The pointer form of dynamic_cast yields null for another kind of ring, where the reference
    // form would throw.
    if (auto* timer = dynamic_cast<Social::ProfileAvatarTimerUI*>(&ring)) s_.friends->AddProfileTimerObserver(*timer, userId);
}
void MatchmakingServices::RemoveProfileTimerObserver(Lobby::IProfileAvatarTimer& ring, const std::string& userId) {
    if (auto* timer = dynamic_cast<Social::ProfileAvatarTimerUI*>(&ring)) s_.friends->RemoveProfileTimerObserver(timer, userId);
}

void MatchmakingServices::PlayNetworkPanelMusic() { s_.background->PlayCustomBackgroundSound(CustomBackgroundSoundType::NetworkPanel); }
void MatchmakingServices::PlayBackgroundSound() { s_.background->PlayBackgroundSound(); }
void MatchmakingServices::StopBackgroundSound() { s_.background->StopBackgroundSound(); }
void MatchmakingServices::PlayNetworkOpponentFound() { s_.sounds->PlayNetworkOpponentFound(); }

Tasks::Task<bool> MatchmakingServices::CheckServerAvailability() {
    // The local copy lives in the coroutine's frame and keeps the backend alive across the wait.
    // Nothing after the co_await touches this, so the adapter may be destroyed meanwhile.
    auto backend = s_.backend;
    const auto response = co_await backend->CheckServerAvailability();
    // No response at all counts as unavailable, the same as a response that reports failure.
    co_return response && response->IsSuccess();
}

void MatchmakingServices::OpenInfoModal(const std::string& header, const std::string& information, const std::string& button) {
    // The dialog's task is let go, so the caller continues without waiting for it and learns
    // nothing of its outcome.
    s_.top->OpenInfoModal(header, information, button).Forget();
}

// Sends only the revocation to the hub. The countdown for the same user is handled by the separate
// StopTimerByUserId call.
void MatchmakingServices::RevokeFriendlyBattle(const std::string& userId) { s_.hubs->RevokeFriendlyBattle(userId); }
void MatchmakingServices::StartNewTimerByUserId(const std::string& userId) { s_.friends->StartNewTimerByUserId(userId); }
void MatchmakingServices::StopTimerByUserId(const std::string& userId, bool forget) { s_.friends->StopTimerByUserId(userId, forget); }

std::shared_ptr<void> MatchmakingServices::SubscribeFriendlyBattleCancelled(
    std::function<void(SharedLogic::Messages::CancelFriendlyBattleReason)> handler) {
    const int id = s_.friends->OnFriendlyBattleCancelled.Subscribe(std::move(handler));
    // Holds the friends director by shared pointer, so it is still there to unsubscribe from when
    // the handle is dropped.
    return Subscription([friends = s_.friends, id] { friends->OnFriendlyBattleCancelled.Unsubscribe(id); });
}

// Registers one shared instance of each adapter behind its port, built by a method that resolves
// the directors from the container. Those directors, the main lobby's player port and the battle
// settings source must therefore be resolvable when an adapter is built.
void BindMatchmakingPorts(DI::DiContainer& container) {
    container.BindInterfacesTo<MatchmakingGame, Lobby::IMatchmakingGame>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MatchmakingGame>(c.Resolve<GameDirector>(), c.Resolve<RoomDirector>());
    });
    container.BindInterfacesTo<MatchmakingPlayer, Lobby::IMatchmakingPlayer>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // Sources is filled by position, so these calls must follow the order of the struct's
        // fields: player, road, variants, sprites, tutorial, levels.
        return std::make_shared<MatchmakingPlayer>(MatchmakingPlayer::Sources{
            c.Resolve<Lobby::IMainLobbyPlayer>(), c.Resolve<Services::TrophyRoadSystem>(), c.Resolve<Services::BattleVariantsDirector>(),
            c.Resolve<Lobby::LobbySpritesProvider>(), c.Resolve<Tutorial::TutorialDirector>(), c.Resolve<IBattleSettingsSource>()});
    });
    container.BindInterfacesTo<MatchmakingServices, Lobby::IMatchmakingServices>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<MatchmakingServices>(MatchmakingServices::Sources{
            c.Resolve<BackgroundAudioController>(), c.Resolve<UIAudioController>(), c.Resolve<Network::BackendDirector>(),
            c.Resolve<::Halvrek::UI::Common::TopUIConductor>(), c.Resolve<Network::HubsDirector>(), c.Resolve<Social::FriendsDirector>()});
    });
    // The dialog ports are bound along with the matchmaking ones, so whoever calls this function
    // gets both sets.
    BindDialogPorts(container);
}

} // namespace Halvrek::Client
