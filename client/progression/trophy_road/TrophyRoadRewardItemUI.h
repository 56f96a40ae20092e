/*
 * Shows one reward step in a cell and claims it on a tap. Inject supplies the services and comes
 * before Init, which stores the arena and the reward and then calls the virtual UpdateIcon and
 * SetState, where the kinds add their own widgets. RewardOnClick passes the claim to the system
 * and feeds the state it reports back into SetState, so a claim and a first set-up share the same
 * drawing code.
 */
#pragma once
// The trophy road's reward cells: a base with the locked, available and obtained looks and the claim
// on tap, and three kinds (card copies, a chest, a currency amount). No screen of the trophy road
// creates them yet; they are ready for a cell template that carries them.
#include <cstdint>
#include <optional>
#include <vector>

#include "client/progression/trophy_road/CardStripServices.h"
#include "client/services/TrophyRoadSystem.h"
#include "meta/model/rewards/BaseReward.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class TrophyRoadRewardItemUI : public Engine::Component {
public:
    using RewardState = Services::TrophyRoadSystem::RewardState;
    using BaseReward = SharedLogic::Source::RewardData::BaseReward;

    Mathf::Color _normalColor{1, 1, 1, 1};
    Engine::GameObject* _obtainedImage = nullptr;
    Mathf::Color _lockedColor{0.5f, 0.5f, 0.5f, 1};
    Engine::GameObject* _lockedImage = nullptr;
    // Tinted with _lockedColor in the Locked state and with _normalColor in the other states; null
    // entries are passed over.
    std::vector<::Halvrek::UI::Image*> _coloredImages;

    void Inject(INotificationPopUpUI& notificationPopUp, Services::TrophyRoadSystem& trophyRoadSystem,
                Cards::CardsDirector& cardsDirector);

    // The arena must have Settings. An index outside its reward list is accepted and leaves the
    // cell without a reward.
    virtual void Init(const Services::ArenaModelAndSettings& arena, int32_t rewardIndex, RewardState progressRewardState);
    virtual void UpdateIcon(const BaseReward&) {}
    // An override has to call this base version, which records the state and switches the shared
    // images; the override then adds only its own widgets.
    virtual void SetState(RewardState state);

    void RewardOnClick();
    void ShowRewardNotification(const BaseReward& reward);
    void ShowGoldNotification(float amount);
    void ShowCardNotification(const Cards::CardPrototype& card, float amount);

    [[nodiscard]] const std::optional<BaseReward>& Reward() const { return reward; }
    [[nodiscard]] RewardState State() const { return progressRewardState; }

protected:
    INotificationPopUpUI* notificationPopUp = nullptr;
    Services::TrophyRoadSystem* trophyRoadSystem = nullptr;
    Cards::CardsDirector* cardsDirector = nullptr;
    // Empty when the index or the step yields no reward. It is the cell's own copy, so the getter
    // stays valid without the arena's list.
    std::optional<BaseReward> reward;
    // Kept from Init because RewardOnClick needs the level for the reward id and the whole arena
    // to read the state back.
    Services::ArenaModelAndSettings arena;
    RewardState progressRewardState = RewardState::Locked;
    int32_t rewardIndex = 0;
};

class TrophyRoadCardRewardItemUI final : public TrophyRoadRewardItemUI {
public:
    CollectionCardUI* _collectionCardUi = nullptr;
    ::Halvrek::UI::Text* _countText = nullptr;
    void UpdateIcon(const BaseReward& reward) override;
    void SetState(RewardState state) override;
};

class TrophyRoadChestRewardItemUI final : public TrophyRoadRewardItemUI {
public:
    ::Halvrek::UI::Text* openText = nullptr;
    ::Halvrek::UI::Image* _chestIcon = nullptr;
    // Has to be called before Init as well as Inject: Init calls UpdateIcon, which cannot look up
    // the chest without the provider and leaves the icon unchanged.
    void InjectSettings(ILobbySettingsProvider& settingsProvider) { this->settingsProvider = &settingsProvider; }
    void UpdateIcon(const BaseReward& reward) override;
    void SetState(RewardState state) override;

private:
    ILobbySettingsProvider* settingsProvider = nullptr;
};

class TrophyRoadCurrencyRewardUI final : public TrophyRoadRewardItemUI {
public:
    ::Halvrek::UI::Text* _countText = nullptr;
    // Overridden in place of UpdateIcon: the amount is written once the base Init has stored the
    // reward.
    void Init(const Services::ArenaModelAndSettings& arena, int32_t rewardIndex, RewardState progressRewardState) override;
    void SetState(RewardState state) override;
};

// A chest's reward view; no screen of the trophy road sets it up yet.
class TrophyRoadChestRewardUI final : public Engine::Component {
public:
    ::Halvrek::UI::Text* _typeChestText = nullptr;
    ::Halvrek::UI::Image* _chestImage = nullptr;
    ::Halvrek::UI::Text* _goldCountText = nullptr;
    ::Halvrek::UI::Text* _rareCopiesText = nullptr;
    ::Halvrek::UI::Text* _epicCopiesText = nullptr;
    ::Halvrek::UI::Text* _legendaryCopiesText = nullptr;
    Engine::RectTransform* _rareRootTransform = nullptr;
    Engine::RectTransform* _epicRootTransform = nullptr;
    Engine::RectTransform* _legendaryRootTransform = nullptr;

    void SetupChestReward(const ChestViewSO& chestView);
    void OnClickCloseButton() { gameObject().SetActive(false); }
};

}  // namespace Halvrek::Client::Progression
