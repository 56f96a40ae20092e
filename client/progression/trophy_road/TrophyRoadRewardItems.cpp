/*
 * Carries out the set-up and claim of the reward cells and fills the informer's card and arena
 * items. A cell's Init stores its data, then draws the icon, then applies the state; both last
 * steps are virtual, so a derived cell's code runs inside the base Init and can already read the
 * stored fields. Widgets may be unassigned, and that part of the view is then left out while the
 * rest is still drawn.
 */
#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardItemUI.h"
#include "meta/rules/commands/rewards/RewardUtils.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Progression {

namespace {
using SharedLogic::Source::RewardData::RewardType;
void Show(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void TrophyRoadRewardItemUI::Inject(INotificationPopUpUI& popup, Services::TrophyRoadSystem& system,
                                    Cards::CardsDirector& cards) {
    notificationPopUp = &popup;
    trophyRoadSystem = &system;
    cardsDirector = &cards;
}

void TrophyRoadRewardItemUI::Init(const Services::ArenaModelAndSettings& arenaToShow, int32_t index, RewardState state) {
    arena = arenaToShow;
    rewardIndex = index;
    progressRewardState = state;
    // Without the reset, a cell set up again with a bad index or an empty step would keep the
    // reward of its previous step.
    reward.reset();
    const auto& rewards = arena.Settings->Rewards;
    // The sign is tested before the cast to size_t, which would turn -1 into a huge index. With
    // three rewards, 0 to 2 pass and 3 leaves the reward empty.
    if (rewards && index >= 0 && index < static_cast<int32_t>(rewards->size())) {
        const auto& step = (*rewards)[static_cast<size_t>(index)];
        if (step && step->Reward) reward = *step->Reward;
    }
    // UpdateIcon takes a reference, so a missing reward is replaced by a default one; the
    // overrides test the type before they draw.
    UpdateIcon(reward.value_or(BaseReward()));
    SetState(state);
}

void TrophyRoadRewardItemUI::SetState(RewardState state) {
    progressRewardState = state;
    Show(_obtainedImage, state == RewardState::Obtained);
    Show(_lockedImage, state == RewardState::Locked);
    for (auto* image : _coloredImages)
        if (image) image->color = state == RewardState::Locked ? _lockedColor : _normalColor;
}

void TrophyRoadRewardItemUI::RewardOnClick() {
    // A cell that has not been through Init has no Settings, and arena.Level() and the state query
    // below should not be reached with it.
    if (!trophyRoadSystem || !arena.Settings) return;
    (void)trophyRoadSystem->TryIssueReward({arena.Level(), rewardIndex},
                                           SharedLogic::MetaModels::Commands::RewardUtils::GetVisualRewardId());
    // The result of the claim is dropped and the state is asked for afresh, so the cell turns
    // Obtained only when the system reports it, and a refused claim keeps the look that matches
    // the system.
    SetState(trophyRoadSystem->GetRewardState(arena, rewardIndex));
}

void TrophyRoadRewardItemUI::ShowRewardNotification(const BaseReward& r) {
    // Card and gold rewards have a pop-up; other types pass through silently, as does a card the
    // director does not find.
    if (r.RewardType == RewardType::Card) {
        if (const Cards::Card* card = cardsDirector ? cardsDirector->GetCard(r.Code.value_or(std::string())) : nullptr)
            ShowCardNotification(*card, static_cast<float>(r.Value));
    } else if (r.RewardType == RewardType::Gold) {
        ShowGoldNotification(static_cast<float>(r.Value));
    }
}
void TrophyRoadRewardItemUI::ShowGoldNotification(float amount) {
    if (notificationPopUp) notificationPopUp->ShowGold(amount);
}
void TrophyRoadRewardItemUI::ShowCardNotification(const Cards::CardPrototype& card, float amount) {
    if (notificationPopUp) notificationPopUp->ShowCards(card, amount);
}

void TrophyRoadCardRewardItemUI::UpdateIcon(const BaseReward& r) {
    // Each early return leaves the icon and the count as they were. Past them the two widgets are
    // independent: the count is written even when the card view is missing, so a value of 5 reads
    // "x5".
    if (r.RewardType != RewardType::Card || !cardsDirector) return;
    const Cards::Card* card = cardsDirector->GetCard(r.Code.value_or(std::string()));
    if (!card) return;
    if (_collectionCardUi && trophyRoadSystem) _collectionCardUi->Setup(*card, trophyRoadSystem->GetCurrentArenaLevel(), 1);
    if (_countText) _countText->text = "x" + std::to_string(r.Value);
}
void TrophyRoadCardRewardItemUI::SetState(RewardState state) {
    TrophyRoadRewardItemUI::SetState(state);
    // The count stays visible while Locked or Available, unlike the currency cell, which shows its
    // amount only while Available.
    if (_countText) _countText->gameObject().SetActive(state != RewardState::Obtained);
}

void TrophyRoadChestRewardItemUI::UpdateIcon(const BaseReward& r) {
    ChestViewSO chest;
    // The order matters: the provider is tested before it is called, and chest is filled only if
    // the lookup succeeds, so the icon is never set from an unfilled view.
    if (r.RewardType != RewardType::Chest || !settingsProvider ||
        !settingsProvider->TryGetChest(r.Code.value_or(std::string()), chest))
        return;
    if (_chestIcon) _chestIcon->sprite = chest.icon;
}
void TrophyRoadChestRewardItemUI::SetState(RewardState state) {
    TrophyRoadRewardItemUI::SetState(state);
    if (!openText) return;
    openText->gameObject().SetActive(state == RewardState::Available);
    openText->text = TableText("TrophyRoadChestOpen");
}

void TrophyRoadCurrencyRewardUI::Init(const Services::ArenaModelAndSettings& arenaToShow, int32_t index, RewardState state) {
    TrophyRoadRewardItemUI::Init(arenaToShow, index, state);
    // Must follow the base Init, which sets the reward; before it, the text would show the
    // previous step's amount. No reward gives "0".
    if (_countText) _countText->text = std::to_string(reward ? reward->Value : 0);
}
void TrophyRoadCurrencyRewardUI::SetState(RewardState state) {
    TrophyRoadRewardItemUI::SetState(state);
    if (_countText) _countText->gameObject().SetActive(state == RewardState::Available);
}

void TrophyRoadChestRewardUI::SetupChestReward(const ChestViewSO& chestView) {
    if (_chestImage) _chestImage->sprite = chestView.icon;
    // Rebuilds the three layouts within this call instead of waiting for the next layout pass.
    for (auto* root : {_rareRootTransform, _epicRootTransform, _legendaryRootTransform})
        if (root) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
}

void RewardCardForInformerItemUI::SetupView(int32_t amountCards, Cards::Rarity rarity) {
    if (_amountCardsText) _amountCardsText->text = "<size=10>x</size> " + std::to_string(amountCards);
    if (!_cardsBGImage) return;
    // Cleared first so that a rarity without an entry shows no sprite instead of the one from the
    // previous set-up. If a rarity is listed twice, the first entry wins.
    _cardsBGImage->sprite.clear();
    for (const auto& bg : _bgData)
        if (bg._bgRarity == rarity) {
            _cardsBGImage->sprite = bg._bgSprite;
            break;
        }
}

void ArenaInformerItemUI::SetupView(const std::optional<std::string>& arenaImage, const std::string& defaultMapArenaImage) {
    // The default object shows exactly when no arena image is given. The default sprite further
    // down is set in both cases, so it is in place even while hidden.
    Show(_defaultArena, !arenaImage);
    if (_arenaImage) {
        if (arenaImage) _arenaImage->gameObject().SetActive(true);
        _arenaImage->sprite = arenaImage.value_or(std::string());
    }
    if (_defaultArenaImage) _defaultArenaImage->sprite = defaultMapArenaImage;
}

void RewardBattleVariantForInformerItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_battleVariantImage);
}

// A pointer to a widget has to be listed here, or a copy would go on writing to the template's
// widget. _bgData is not listed: SetupView reads only a rarity and a sprite from it.
void RewardCardForInformerItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_amountCardsText, _cardsBGImage);
}

void RewardChestForInformerItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_chestImage);
}

void RewardRuneForInformerItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_runeImage);
}

void ArenaInformerItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_arenaImage, _defaultArenaImage, _defaultArena);
}

}  // namespace Halvrek::Client::Progression
