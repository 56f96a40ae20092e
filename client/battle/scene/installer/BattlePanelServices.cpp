/*
 * Serves the battle and results panels from several sources: battle facts come from the running
 * session's frame, speed and end state from the battle manager, player plates from the room info.
 * Commands go the other way, into the session. The session is asked for anew in each method that
 * needs it, and its absence turns into an empty optional or false. Emoji views and result cards
 * are delegated to their factories, with null, false or an empty list when nothing can be made.
 */
#include "client/battle/scene/installer/BattlePanelServices.h"

#include "client/battle/assets/BattleUICardFactory.h"
#include "client/battle/scene/BattleManager.h"
#include "client/battle/scene/installer/BattlePanelEmojis.h"
#include "client/battlefield/ui/BattleMarks.h"
#include "client/ui/UIServices.h"
#include "platform/simkit/SimulationSession.h"
#include "sim/rules/battle/commands/ConcedeCommand.h"
#include "sim/rules/battle/commands/SendEmojiCommand.h"
#include "sim/rules/settings/SettingsAccess.h"
#include "sim/rules/settings/TutorialSettings.h"
#include "sim/schema/frame/BattleFrame.h"
#include "sim/schema/frame/FrameGlobals.h"

namespace Halvrek::Client::Battle {

namespace {
// The panel shows the settings' fixed-point values as plain numbers.
float Shown(SimKit::FixedPoint value) { return static_cast<float>(static_cast<double>(value.RawValue) / 65536.0); }
}  // namespace

// Builds a fresh setup on each call and stores nothing here, so a caller holding an older setup
// has to ask again to see changes. An empty optional means that no session is running.
std::optional<Hud::PanelBattleSetup> BattleMainPanelServices::RunningBattle() const {
    SimKit::SimulationSession* session = session_.RunningSession();
    if (session == nullptr) return std::nullopt;
    const SimKit::Frame& frame = session->VerifiedFrame();
    const Systems::RuntimeConfig& config = Systems::GetRuntimeConfig(frame);
    const Systems::BattleSettings& settings = Systems::GetBattleSettings(frame);
    // Taken once by value, because five of the setup's numbers come from it.
    const auto hand = settings.Hand();
    Hud::PanelBattleSetup setup;
    setup.Mode = frame.Global<Systems::FrameGlobals>().BattleMode;
    setup.Time = settings.Main().Time;
    // The target goes through Shown, which divides the raw value by 65536: a raw 655360 reaches
    // the panel as 10.0.
    setup.TargetWinPoints = Shown(settings.Container.WinPoints.TargetWinPoints);
    setup.ManaOnStart = static_cast<float>(hand.ManaOnStart);
    setup.MaxMana = hand.MaxMana;
    setup.LocalTeam = manager_.LocalPlayerIdTeam;
    setup.IsTutorial = config.IsTutorial;
    // IsTutorial comes from the config alone. When the asset is not found, setup.Tutorial keeps
    // its default, so IsTutorial can be true while no tutorial settings were filled in.
    if (const auto* tutorial = frame.FindAsset<Systems::TutorialSettings>(config.Tutorial)) {
        setup.Tutorial = Hud::PanelTutorialSettings{tutorial->HideWinPointsOnStart, tutorial->HidePlayerArmyBotControlOnStart,
                                                    tutorial->ShowPlayerArmyBotControlTips,
                                                    tutorial->DelayShowPlayerArmyBotControlTips, tutorial->ShowAdvices};
    }
    setup.AutoBattleAvailable = config.AutoBattleAvailable;
    // The values are passed by position, so their order must follow HandSettings.
    setup.Hand = HandSettings{hand.NumberDisplayedSlots, hand.GroupCards, hand.ShowNextSlot};
    return setup;
}

// Asks the game info and not the frame, so unlike RunningBattle it does not depend on a running
// session.
bool BattleMainPanelServices::IsPlayerVersusPlayer() const {
    return IsPvPGameType(game_.CurrentGameType());
}

// Shared by the local and the enemy player, so both plates are built alike. A player without a
// rank key gets an empty string.
Hud::BattlePlayerInfo BattleMainPanelServices::Plate(const PlayerRoomInfo& info) {
    return Hud::BattlePlayerInfo{info.NickName, info.AvatarId, info.Rating, info.Level, info.RankKey.value_or("")};
}

// Without a session the && stops before a command is made and the answer is false. Otherwise the
// result is whatever SendCommand reports; the manager's state is not touched here.
bool BattleMainPanelServices::SendConcede() {
    SimKit::SimulationSession* session = session_.RunningSession();
    return session != nullptr && session->SendCommand(std::make_unique<Commands::ConcedeCommand>());
}

bool BattleMainPanelServices::SendEmoji(const std::string& code) {
    SimKit::SimulationSession* session = session_.RunningSession();
    if (session == nullptr) return false;
    // Held in a local because the code has to be set before ownership passes to the session; after
    // the move the pointer is empty.
    auto command = std::make_unique<Commands::SendEmojiCommand>();
    command->Code = code;
    return session->SendCommand(std::move(command));
}

int32_t BattleMainPanelServices::CurrentBattleSpeed() const { return static_cast<int32_t>(manager_.BattleSpeed); }
// Only the Ended state counts; every other state of the manager reads as still going on.
bool BattleMainPanelServices::IsBattleEnded() const { return manager_.BattleState == Systems::BattleState::Ended; }
void BattleMainPanelServices::OnManaBoostActivated() { manager_.OnManaBoostActivated(); }
void BattleMainPanelServices::On10SecondsLeft() { manager_.On10SecondsLeft(); }
void BattleMainPanelServices::ShowNotificationPopup(const std::string& text) { marks_.ShowAutoBattleNotificationsPopup(text); }

// A missing emoji service and an empty emoji deck look the same to the caller.
std::vector<std::string> BattleMainPanelServices::EmojiDeckCodes() const { return emojis_ ? emojis_->DeckCodes() : std::vector<std::string>{}; }

// Without the emoji service the callback is dropped and never called, so the false result is the
// caller's only sign.
bool BattleMainPanelServices::TryCreateBattleHandEmojiUI(const std::string& code, Engine::Transform& parent, std::function<void()> onPointerUp) {
    return emojis_ != nullptr && emojis_->TryCreateHandEmoji(code, parent, std::move(onPointerUp));
}

std::shared_ptr<Hud::IBattleEmojiView> BattleMainPanelServices::TryCreateBattleEmojiUI(const std::string& code, Engine::Transform& parent) {
    return emojis_ ? emojis_->TryCreateBattleEmoji(code, parent) : nullptr;
}

// Works in two steps: the code is resolved to a card prototype, then the factory builds the card
// from it. Null comes back if either step fails, so one unknown card code costs only that card.
Halvrek::UI::GameResultCardUI* BattleResultsPanelServices::TryCreateBattleResultCardUI(const std::string& code, Engine::Transform* parent,
                                                                                      int32_t copies, int32_t level, bool isBestSquad,
                                                                                      bool isSmallDeck, bool isLocal, int32_t experience) {
    const Cards::CardPrototype* prototype = nullptr;
    // The pointer is checked as well as the result, since the prototype is dereferenced in the
    // factory call below.
    if (!lookup_.TryGetCardPrototype(code, prototype) || prototype == nullptr) return nullptr;
    Halvrek::UI::GameResultCardUI* card = nullptr;
    if (!cards_.TryCreateBattleResultCardUI(*prototype, parent, copies, level, isBestSquad, isSmallDeck, isLocal, experience, card)) return nullptr;
    return card;
}

// The user id is taken by value so that the coroutine owns it while suspended; a reference could
// outlive the caller's string.
Tasks::Task<IResultsPanelServices::InviteResult> BattleResultsPanelServices::SendFriendInvite(std::string userId) {
    // Bound before the co_await, so that nothing after the suspension reads through this object.
    IBattlePanelMeta& meta = meta_;
    const IBattlePanelMeta::InviteResult sent = co_await meta.SendFriendInvite(std::move(userId));
    // The application's result and the panel's are separate types, so the fields are carried over
    // one by one.
    co_return InviteResult{sent.success, sent.errorCode};
}

}  // namespace Halvrek::Client::Battle
