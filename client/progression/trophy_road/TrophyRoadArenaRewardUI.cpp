/*
 * Fills and drives the arena info panel, its chest items and the popup for one chest. SetupArena
 * stores the arena and the lobby providers, fills the texts and art, then the map slots, chest
 * items and unlock reward, and ends on the arena tab. A tap on a chest item sends its index to the
 * panel, which uses it to find the chest in chestRewardsList and to place the popup. SetupChests
 * appends to the lists that OnClickCloseButton empties, so the panel has to be closed before
 * SetupArena is called again.
 */
#include "client/progression/trophy_road/TrophyRoadArenaRewardUI.h"

#include <algorithm>
#include <cctype>

#include "client/progression/trophy_road/TrophyRoadArenaUI.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;

// toupper is undefined for negative values, so each char goes in as unsigned char. The work is
// done byte by byte, so letters that take several bytes in UTF-8 are not converted as whole
// letters.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
void Show(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

// --- chest item and popup ---

void TrophyRoadArenaRewardChestItemUI::SetupRewardItem(const std::string& rewardSprite, int32_t countCards, int32_t index) {
    _rewardImage = OwnReference(_rewardImage, gameObject());
    _countCardsText = OwnReference(_countCardsText, gameObject());
    indexReward = index;
    if (_rewardImage) _rewardImage->sprite = rewardSprite;
    if (_countCardsText) _countCardsText->text = "<size=40>x</size>" + std::to_string(countCards);
}

// 10 to 20 prints as "10-20". A single number is printed when both ends match or when Min is 0.
std::string GoldRangeText(Services::MinMax gold) {
    if (gold.Min != 0 && gold.Min != gold.Max) return std::to_string(gold.Min) + "-" + std::to_string(gold.Max);
    return std::to_string(gold.Min);
}

void TrophyRoadChestRewardPopupUI::SetPopupPosition(int32_t indexReward) {
    // The index counts through rows of two: index 3 gives row 3 / 2 = 1 and, being odd, the second
    // column position. Only the matching row object stays active, and an index past the last row
    // hides them all.
    for (size_t i = 0; i < _rowsGO.size(); ++i)
        if (_rowsGO[i]) _rowsGO[i]->SetActive(static_cast<int32_t>(i) == indexReward / 2);
    if (_popupRectTransform) {
        const auto p = _popupRectTransform->localPosition();
        _popupRectTransform->SetLocalPosition({_columnPositions[indexReward % 2 == 0 ? 0 : 1], p.y, p.z});
    }
}

void TrophyRoadChestRewardPopupUI::Setup(const ChestRewardItem& chest, int32_t indexReward) {
    SetPopupPosition(indexReward);
    if (_chestNameText) _chestNameText->text = LocalizationTable::Current().Text(chest._chestCode).value_or("ChestName");
    if (_goldInChestText) _goldInChestText->text = GoldRangeText(chest._amountGold);
    if (_amountCardsInChestText) _amountCardsInChestText->text = std::to_string(chest._countCards);
    if (_chanceToGetLegendariesText) _chanceToGetLegendariesText->text = Localize("ChanceToGetLegendaries");
    // Each row looks up the data of its own rarity, so a rarity without a row is left out and a
    // row without data is hidden. A range of 0 to 2 reads "0-2", 3 to 3 reads "3", and a Max of 0
    // hides the row.
    for (auto& row : _chestCardByRarityPreview) {
        const auto it = std::find_if(chest._cardRarityDatas.begin(), chest._cardRarityDatas.end(),
                                     [&](const auto& d) { return d.Rarity == row._cardRarity; });
        if (it == chest._cardRarityDatas.end()) {
            Show(row._rootGO, false);
            continue;
        }
        const auto range = it->MinMax;
        if (row._amountCardsByRarity)
            row._amountCardsByRarity->text = range.Min == range.Max ? std::to_string(range.Min)
                                                                    : std::to_string(range.Min) + "-" + std::to_string(range.Max);
        Show(row._rootGO, range.Max > 0);
    }
}

// --- arena info ---

TrophyRoadArenaRewardUI::TrophyRoadArenaRewardUI(const TrophyRoadArenaRewardUI& other)
    : Behaviour(other),
      _arenaIDText(other._arenaIDText), _arenaNameText(other._arenaNameText), _arenaDescriptionText(other._arenaDescriptionText),
      _descriptionScrollRect(other._descriptionScrollRect), _scrollRectFaderUI(other._scrollRectFaderUI),
      _goldRewardText(other._goldRewardText), _goldForVictoryTransform(other._goldForVictoryTransform),
      _chestItemUI(other._chestItemUI), _arenaRewardsTransform(other._arenaRewardsTransform),
      _themedArenaImage(other._themedArenaImage), _themedArenaEffect(other._themedArenaEffect), _arenaImages(other._arenaImages),
      _unlockedImage(other._unlockedImage), _lockImage(other._lockImage), _arenaRewardImage(other._arenaRewardImage),
      _arenaRewardButtonBG(other._arenaRewardButtonBG), _arenaRewardText(other._arenaRewardText),
      _arenaRewardGO(other._arenaRewardGO), _activeRewardColor(other._activeRewardColor),
      _inactiveRewardColor(other._inactiveRewardColor), _arenaGO(other._arenaGO), _arenaTabImage(other._arenaTabImage),
      _rewardsGO(other._rewardsGO), _rewardsTabImage(other._rewardsTabImage), _arenaTabText(other._arenaTabText),
      _rewardTabText(other._rewardTabText), _activeTabColor(other._activeTabColor), _inactiveTabColor(other._inactiveTabColor),
      _activeTabTextSize(other._activeTabTextSize), _inactiveTabTextSize(other._inactiveTabTextSize),
      _activeTabOffset(other._activeTabOffset), _inactiveTabOffset(other._inactiveTabOffset),
      _availableMaps(other._availableMaps), _chestInfoPopup(other._chestInfoPopup), _arenaTabButton(other._arenaTabButton),
      _rewardsTabButton(other._rewardsTabButton), _claimButton(other._claimButton), _closeButton(other._closeButton),
      battleLocations(other.battleLocations), chestDataProvider(other.chestDataProvider),
      trophyRoadSystem(other.trophyRoadSystem), uiDataProvider(other.uiDataProvider), tweens_(other.tweens_) {}

// Null buttons are skipped. Listeners are added and not removed here, so a second run would make
// each tap act twice.
void TrophyRoadArenaRewardUI::Start() {
    const auto bind = [](UI::Button* button, std::function<void()> handler) {
        if (button) button->onClick.AddListener(std::move(handler));
    };
    bind(_arenaTabButton, [this] { OnClickArena(); });
    bind(_rewardsTabButton, [this] { OnClickRewards(); });
    bind(_claimButton, [this] { OnClickClime(); });
    bind(_closeButton, [this] { OnClickCloseButton(); });
}

// The services are kept as plain pointers and must outlive the panel. A copy takes them over from
// the original, but the two lobby providers reach it only through SetupArena.
void TrophyRoadArenaRewardUI::Inject(IBattleLocationViews& locations, Services::ChestDataProvider& chests,
                                     Services::TrophyRoadSystem& system, IUIDataProvider& provider,
                                     Engine::TweenManager& tweens) {
    battleLocations = &locations;
    chestDataProvider = &chests;
    trophyRoadSystem = &system;
    uiDataProvider = &provider;
    tweens_ = &tweens;
}

void TrophyRoadArenaRewardUI::SetupArena(const Services::ArenaModelAndSettings& arenaToShow, int32_t rating,
                                         ILobbySettingsProvider& lobbySettings, ILobbySpritesProvider& sprites) {
    // The helpers called below read these members, so they are set first. The arena is kept
    // because a later tap on the claim button still needs it. Its Settings must not be null.
    lobbySettingsProvider = &lobbySettings;
    spritesProvider = &sprites;
    arena = arenaToShow;
    const auto& settings = *arena.Settings;
    // Level counts from 0: level 0 is shown as arena 1 and reads the text
    // "Arena/arena1/Description".
    const std::string number = std::to_string(settings.Level + 1);
    if (_arenaIDText) _arenaIDText->text = Upper(Localize("Arena")) + " " + number;
    if (_arenaDescriptionText) _arenaDescriptionText->text = Localize("Arena/arena" + number + "/Description");
    if (_arenaNameText) _arenaNameText->text = arena.ArenaName().value_or(std::string());
    if (_goldRewardText)
        _goldRewardText->text = "<sprite=1> " + std::to_string(settings.GoldRewardMin) + "-" + std::to_string(settings.GoldRewardMax);

    // A rating equal to the threshold already unlocks: with MinTrophies at 400, 399 is locked and
    // 400 is not.
    const bool locked = rating < settings.MinTrophies;
    std::string themed;
    // Themed art replaces both the lock and the unlocked objects, so the lock state goes into the
    // effect's strength instead, 1 for locked and 0 for unlocked. Each branch also hides what the
    // other one shows, since the previous arena may have used the other kind of art.
    if (uiDataProvider && uiDataProvider->TryGetArena(settings.Level, themed)) {
        Show(_lockImage, false);
        Show(_unlockedImage, false);
        if (_themedArenaImage) {
            _themedArenaImage->gameObject().SetActive(true);
            _themedArenaImage->sprite = themed;
        }
        if (_themedArenaEffect) _themedArenaEffect->effectFactor = locked ? 1.0f : 0.0f;
    } else {
        if (_themedArenaImage) _themedArenaImage->gameObject().SetActive(false);
        Show(_lockImage, locked);
        Show(_unlockedImage, !locked);
        const std::string sprite = spritesProvider->GetTrophyRoadArenaSprite(arena.ArenaSpriteCode().value_or(std::string()));
        for (auto* image : _arenaImages)
            if (image) image->sprite = sprite;
    }
    SetupLocations();
    SetupChests();
    SetupArenaRewardButton();
    OnClickTab(TabType::Arena);
}

void TrophyRoadArenaRewardUI::SetupLocations() {
    const auto& locations = arena.Settings->Locations;
    // Returning here when there are no slots also keeps the front() call at the end valid.
    if (_availableMaps.empty() || !locations) {
        for (auto& slot : _availableMaps) Show(slot._availableMapRootGO, false);
        return;
    }
    // Slots and locations are matched by index and gaps are kept: with three slots and an unknown
    // second location, the first and third slots are shown. Spare slots are hidden, and locations
    // beyond the last slot are ignored.
    for (size_t i = 0; i < _availableMaps.size(); ++i) {
        auto& slot = _availableMaps[i];
        if (i >= locations->size()) {
            Show(slot._availableMapRootGO, false);
            continue;
        }
        BattleLocationView view;
        // A location the client has no view of is not shown (its slot would keep the last arena's map).
        if (!battleLocations || !battleLocations->TryGetLocationView((*locations)[i].value_or(std::string()), view)) {
            Show(slot._availableMapRootGO, false);
            continue;
        }
        Show(slot._availableMapRootGO, true);
        if (slot._availableMapNameText) {
            slot._availableMapNameText->text = TableText("MainMap/" + view.code);
            slot._availableMapNameText->color = view.mapNameColor;
        }
        if (slot._availableMapImage) slot._availableMapImage->sprite = spritesProvider->GetTrophyRoadMapRewardSprite(view.code);
        if (slot._availableMapBgImage && uiDataProvider)
            if (const auto map = uiDataProvider->GetMapData(view.code)) slot._availableMapBgImage->sprite = map->obtainedMapBackground;
    }
    // The row of slots is laid out again, so an arena with one battlefield shows it in the middle of the box.
    if (Engine::GameObject* first = _availableMaps.front()._availableMapRootGO)
        if (Engine::Transform* row = first->transform().parent())
            if (auto* group = row->gameObject().GetComponent<::Halvrek::UI::LayoutGroup>()) group->Rebuild();
}

// The data of all listed chests is collected first and one item is then created for each, so an
// item's index is also the index of its chest in chestRewardsList. The amounts depend on the
// arena's level.
void TrophyRoadArenaRewardUI::SetupChests() {
    const int32_t level = arena.Settings->Level;
    for (const auto& chest : lobbySettingsProvider->GetChests()) {
        if (chest.type != ChestType::Random || chest.code == "freeChest") continue;
        ChestRewardItem item;
        item._chestCode = chest.code;
        item._rewardSprite = chest.icon;
        if (chestDataProvider) {
            item._amountGold = chestDataProvider->GetAmountGold(chest.code, level).value_or(Services::MinMax{});
            item._countCards = chestDataProvider->GetAmountCards(chest.code, level);
            item._cardRarityDatas = chestDataProvider->GetAmountCardsByRarity(chest.code, level).value_or(
                std::vector<Services::RarityMinMaxData>{});
        }
        chestRewardsList.push_back(std::move(item));
    }
    if (!_chestItemUI || !_arenaRewardsTransform) return;
    for (size_t i = 0; i < chestRewardsList.size(); ++i) {
        auto& object = world().Instantiate(*_chestItemUI, _arenaRewardsTransform);
        object.SetActive(true);
        chestsGOList.push_back(&object);
        if (auto* item = object.GetComponent<TrophyRoadArenaRewardChestItemUI>()) {
            item->SetupRewardItem(chestRewardsList[i]._rewardSprite, chestRewardsList[i]._countCards, static_cast<int32_t>(i));
            item->OnClickRewardItem = [this](int32_t index) { OnClickRewardItem(index); };
        }
    }
}

void TrophyRoadArenaRewardUI::SetupArenaRewardButton() {
    using RewardState = Services::TrophyRoadSystem::RewardState;
    const RewardState state = trophyRoadSystem->GetRewardForArenaUnlockState(arena);
    // Hidden first, so an arena whose unlock reward is missing, is not a chest, or is a chest the
    // lobby settings don't know ends up without the button.
    Show(_arenaRewardGO, false);
    const auto& reward = arena.Settings->RewardForArenaUnlock;
    ChestViewSO chest;
    if (!reward || reward->RewardType != SharedLogic::Source::RewardData::RewardType::Chest ||
        !lobbySettingsProvider->TryGetChest(reward->Code.value_or(std::string()), chest))
        return;
    if (_arenaRewardImage) _arenaRewardImage->sprite = chest.icon;
    Engine::Transform* target = _arenaRewardGO ? &_arenaRewardGO->transform() : nullptr;
    // Available shows the claim text and bounces, Locked shows the chest's name without the button
    // background, and Obtained keeps everything hidden. The last two also stop a bounce left from
    // an earlier state, which brings the scale back to 1.
    switch (state) {
        case RewardState::Available:
            if (_arenaRewardText) {
                _arenaRewardText->text = Localize("Claim");
                _arenaRewardText->color = _activeRewardColor;
            }
            Show(_arenaRewardButtonBG, true);
            Show(_arenaRewardGO, true);
            if (target && tweens_) sequence.Start(*tweens_, *target);
            break;
        case RewardState::Locked:
            if (_arenaRewardText) {
                _arenaRewardText->text = Localize(chest.code);
                _arenaRewardText->color = _inactiveRewardColor;
            }
            Show(_arenaRewardButtonBG, false);
            Show(_arenaRewardGO, true);
            if (target && tweens_) sequence.Stop(*tweens_, *target);
            break;
        case RewardState::Obtained:
            Show(_arenaRewardGO, false);
            if (target && tweens_) sequence.Stop(*tweens_, *target);
            break;
    }
}

void TrophyRoadArenaRewardUI::OnClickClime() {
    // The button is set up again only after a successful claim, so that it follows the new state.
    // A refused claim leaves it as it is.
    if (trophyRoadSystem && trophyRoadSystem->TryIssueRewardForArenaUnlock(arena)) SetupArenaRewardButton();
}

void TrophyRoadArenaRewardUI::OnClickTab(TabType tabType) {
    // Done before the early return, so a tap on the tab that is already open still resets the
    // scroll position.
    if (_descriptionScrollRect) _descriptionScrollRect->SetVerticalNormalizedPosition(1);
    if (_scrollRectFaderUI) _scrollRectFaderUI(1);
    Engine::GameObject* page = tabType == TabType::Rewards ? _rewardsGO : _arenaGO;
    // activeInHierarchy also takes the parents into account, so a page under an inactive panel
    // does not count as open and the tabs are styled in full. SetupArena can therefore switch back
    // to the arena tab before the panel is shown.
    if (page && page->activeInHierarchy()) return;
    const bool arenaTab = tabType == TabType::Arena;
    Show(_arenaGO, arenaTab);
    Show(_rewardsGO, !arenaTab);
    if (_arenaTabImage) _arenaTabImage->color = arenaTab ? _activeTabColor : _inactiveTabColor;
    if (_rewardsTabImage) _rewardsTabImage->color = arenaTab ? _inactiveTabColor : _activeTabColor;
    const auto label = [this](UI::Text* text, bool active) {
        if (!text) return;
        text->color.a = active ? 1.0f : 0.5f;
        text->fontSize = active ? _activeTabTextSize : _inactiveTabTextSize;
        const auto p = text->transform().localPosition();
        text->transform().SetLocalPosition({p.x, active ? _activeTabOffset : _inactiveTabOffset, 0});
    };
    label(_arenaTabText, arenaTab);
    label(_rewardTabText, !arenaTab);
    if (!arenaTab && _goldForVictoryTransform) UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*_goldForVictoryTransform);
}

void TrophyRoadArenaRewardUI::OnClickRewardItem(int32_t indexReward) {
    // The index comes from the tapped item and selects both the chest's data and the popup's
    // place. The range check also refuses an index once the list has been cleared.
    if (!_chestInfoPopup || indexReward < 0 || indexReward >= static_cast<int32_t>(chestRewardsList.size())) return;
    _chestInfoPopup->gameObject().SetActive(true);
    _chestInfoPopup->Setup(chestRewardsList[static_cast<size_t>(indexReward)], indexReward);
}

void TrophyRoadArenaRewardUI::OnClickCloseButton() {
    // The items are destroyed before chestsGOList is cleared, as it holds the pointers needed to
    // reach them. Emptying both lists together keeps their indices in step for the next arena.
    for (auto* object : chestsGOList) world().Destroy(*object);
    chestsGOList.clear();
    chestRewardsList.clear();
    gameObject().SetActive(false);
}

void TrophyRoadArenaRewardChestItemUI::Start() {
    // OnClickRewardItem is looked up when the tap comes, so the panel may set it before or after
    // this runs.
    if (_button) _button->onClick.AddListener([this] { OnClickButton(); });
}

void TrophyRoadArenaRewardChestItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_rewardImage, _countCardsText, _button);
}

// The copy constructor takes the widget pointers as they are, so they refer to the original's
// objects until this runs. A new widget pointer has to be added both there and here.
void TrophyRoadArenaRewardUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_arenaIDText, _arenaNameText, _arenaDescriptionText, _descriptionScrollRect, _goldRewardText,
              _goldForVictoryTransform, _chestItemUI, _arenaRewardsTransform, _themedArenaImage, _themedArenaEffect,
              _arenaImages, _unlockedImage, _lockImage, _arenaRewardImage, _arenaRewardButtonBG, _arenaRewardText,
              _arenaRewardGO, _arenaGO, _arenaTabImage, _rewardsGO, _rewardsTabImage, _arenaTabText, _rewardTabText,
              _chestInfoPopup, _arenaTabButton, _rewardsTabButton, _claimButton, _closeButton, chestsGOList);
    // The map slots are structs with pointers of their own, so they are remapped one by one.
    for (Map& m : _availableMaps) map.Remap(m._availableMapRootGO, m._availableMapNameText, m._availableMapBgImage, m._availableMapImage);
}

void TrophyRoadChestRewardPopupUI::Start() {
    if (_backgroundButton) _backgroundButton->onClick.AddListener([this] { OnClickBG(); });
}

void TrophyRoadChestRewardPopupUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_popupRectTransform, _chestNameText, _goldInChestText, _amountCardsInChestText,
              _chanceToGetLegendariesText, _rowsGO, _backgroundButton);
    // Without this step a copied popup would write its card amounts into the original's rarity
    // rows.
    for (ChestCardByRarityPreview& p : _chestCardByRarityPreview) map.Remap(p._rootGO, p._amountCardsByRarity);
}

}  // namespace Halvrek::Client::Progression
