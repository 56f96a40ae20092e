/*
 * Two adapters let the panels work against narrow interfaces instead of the battle's concrete
 * classes. Calls that the application can answer are forwarded inline to meta_, while those that
 * need the session, the manager or a factory are defined in the .cpp. Both classes hold only
 * references and pointers to services made elsewhere, so those services must outlive the adapters.
 * They cache no answers, and each call sees the current state of its source.
 */
#pragma once
// The battle panels' services in the battle scope: what the running battle, its manager, the marks
// and the card factory know, with the application's part (IBattlePanelMeta) passed through.
#include <memory>

#include "client/battle/hud/MainBattlePanelPorts.h"
#include "client/battle/results/ResultsPorts.h"
#include "client/battle/scene/BattleGameInfo.h"
#include "client/battle/scene/BattlePanelMeta.h"

namespace Halvrek::Client::UI {
// Declared in Halvrek::Client::UI, which is what a plain UI:: finds from inside the Battle
// namespace. That is why GameResultCardUI, from the outer namespace, has to be spelled
// Halvrek::UI:: below.
class ICardsLookup;
}

namespace Halvrek::Client::Battle {

// Forward declarations are enough here, because the header only holds these types by reference or
// pointer; the .cpp needs the full definitions.
class BattleManager;
class BattleMarksDirector;
class BattlePanelEmojis;
class BattleUICardFactory;

// The main panel's side. Questions about one battle are split between sources: the frame for the
// setup, the manager for speed and end state, the application for tokens and auto battle.
class BattleMainPanelServices final : public Hud::IMainBattlePanelServices {
public:
    // All but the emoji service are required. Leaving emojis out is a supported setup, not an
    // error.
    BattleMainPanelServices(IBattleSession& session, IBattleGameInfo& game, BattleManager& manager, BattleMarksDirector& marks,
                            IBattlePanelMeta& meta, BattlePanelEmojis* emojis = nullptr)
        : session_(session), game_(game), manager_(manager), marks_(marks), meta_(meta), emojis_(emojis) {}
    [[nodiscard]] std::optional<Hud::PanelBattleSetup> RunningBattle() const override;
    [[nodiscard]] bool IsPlayerVersusPlayer() const override;
    [[nodiscard]] bool IsFirstTutorialBattle() const override { return meta_.IsFirstTutorialBattle(); }
    // Both players' plates come from the room info through Plate, so a change to Plate shows on
    // both sides.
    [[nodiscard]] Hud::BattlePlayerInfo LocalPlayerInfo() const override { return Plate(game_.GetLocalPlayerRoomInfo()); }
    [[nodiscard]] Hud::BattlePlayerInfo EnemyPlayerInfo() const override { return Plate(game_.EnemyPlayerInfo()); }
    [[nodiscard]] int32_t BattlesCount() const override { return meta_.BattlesCount(); }
    // False when no session is running, as with SendEmoji; a caller should not take the press as
    // sent without checking.
    bool SendConcede() override;
    bool SendEmoji(const std::string& code) override;
    [[nodiscard]] int32_t CurrentBattleSpeed() const override;
    [[nodiscard]] bool IsBattleEnded() const override;
    void OnManaBoostActivated() override;
    void On10SecondsLeft() override;
    // The application's answer for the battle variant. RunningBattle's AutoBattleAvailable is a
    // different value, read from the frame's runtime config, so the two need not agree.
    [[nodiscard]] bool AutoBattleAvailableForActiveBattleVariant() const override { return meta_.AutoBattleAvailableForActiveBattleVariant(); }
    [[nodiscard]] bool CanActivateAutoBattle() const override { return meta_.CanActivateAutoBattle(); }
    [[nodiscard]] bool CanBuyToken() const override { return meta_.CanBuyToken(); }
    [[nodiscard]] int32_t Tokens() const override { return meta_.Tokens(); }
    void ClickActivateArmyBotControl() override { meta_.ClickActivateArmyBotControl(); }
    // Only passes the wish on. CurrentBattleSpeed reads the manager, so it shows the new speed
    // once the manager has it and not because of this call.
    void ClickSpeed(int32_t speed) override { meta_.ClickSpeed(speed); }
    void BuyAtoBattleInBattle() override { meta_.BuyAtoBattleInBattle(); }
    void PlayUIManaFullSound() override { meta_.PlayUIManaFullSound(); }
    void PlayUIDoubleManaSound() override { meta_.PlayUIDoubleManaSound(); }
    void ShowNotificationPopup(const std::string& text) override;
    // Without the application's emoji director and views there are no emojis in battle.
    [[nodiscard]] std::vector<std::string> EmojiDeckCodes() const override;
    bool TryCreateBattleHandEmojiUI(const std::string& code, Engine::Transform& parent, std::function<void()> onPointerUp) override;
    std::shared_ptr<Hud::IBattleEmojiView> TryCreateBattleEmojiUI(const std::string& code, Engine::Transform& parent) override;

    // Static because it uses nothing but its argument.
    [[nodiscard]] static Hud::BattlePlayerInfo Plate(const PlayerRoomInfo& info);

private:
    // Gives the session running at the moment of the call, or null; the session pointer itself is
    // not kept between calls.
    IBattleSession& session_;
    IBattleGameInfo& game_;
    BattleManager& manager_;
    BattleMarksDirector& marks_;
    IBattlePanelMeta& meta_;
    // May be null, so the three methods that use it check first. SendEmoji does not need it, since
    // it goes through the session.
    BattlePanelEmojis* emojis_;
};

// The results panel's services: result cards from the battle's card factory, the rest from the application.
class BattleResultsPanelServices final : public IResultsPanelServices {
public:
    // The lookup and the card factory work as a pair: the lookup turns a card's code into the
    // prototype that the factory builds from.
    BattleResultsPanelServices(BattleUICardFactory& cards, UI::ICardsLookup& lookup, IBattlePanelMeta& meta)
        : cards_(cards), lookup_(lookup), meta_(meta) {}
    [[nodiscard]] bool DisableAdditionalUIEffects() const override { return meta_.DisableAdditionalUIEffects(); }
    // Hands over the whole room info from the application, whereas the main panel gets the reduced
    // plate made from the battle's game info.
    [[nodiscard]] PlayerRoomInfo LocalPlayerPlate() const override { return meta_.LocalPlayerPlate(); }
    [[nodiscard]] std::optional<SharedLogic::GameSettingsModels::BattleReward> LastReward() const override { return meta_.LastReward(); }
    [[nodiscard]] SharedLogic::GameSettingsModels::BattleVariantRewardType VariantRewardType(Systems::BattleMode mode) const override {
        return meta_.VariantRewardType(mode);
    }
    [[nodiscard]] std::string GetBattleVariantSprite(const std::string& battleModeName) const override {
        return meta_.GetBattleVariantSprite(battleModeName);
    }
    // Returns null when the code is unknown or the factory makes no card, so the result must be
    // checked before use.
    Halvrek::UI::GameResultCardUI* TryCreateBattleResultCardUI(const std::string& code, Engine::Transform* parent, int32_t copies,
                                                               int32_t level, bool isBestSquad, bool isSmallDeck, bool isLocal,
                                                               int32_t experience) override;
    [[nodiscard]] std::vector<std::string> GetProceededQuests() const override { return meta_.GetProceededQuests(); }
    bool TryGetQuestBattleUIInfo(const std::string& code, Progression::QuestItemBattleUIInfo& info) override {
        return meta_.TryGetQuestBattleUIInfo(code, info);
    }
    // Returns the application's task as it is, with no coroutine of its own. SendFriendInvite is a
    // coroutine because it has to convert its result.
    Tasks::Task<std::optional<std::vector<std::string>>> GetFriendIds() override { return meta_.GetFriendIds(); }
    Tasks::Task<InviteResult> SendFriendInvite(std::string userId) override;

private:
    BattleUICardFactory& cards_;
    UI::ICardsLookup& lookup_;
    IBattlePanelMeta& meta_;
};

}  // namespace Halvrek::Client::Battle
