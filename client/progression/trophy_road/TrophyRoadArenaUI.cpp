/*
 * Fills one arena card from either of two entry points, UpdateArena and UpdateNetworkArena, which
 * both hand the picture to SetupArena. That method picks themed art if the data provider has some
 * for the level, and the map sprite otherwise. CustomInject has to come before a fill, because
 * without the provider themed art is never found and without the tween manager the header never
 * bounces. Animated art is borrowed from a pool during UpdateArena and goes back to it in DeInit.
 * Taps reach subscribers with the arena id stored by the last UpdateArena.
 */
#include "client/progression/trophy_road/TrophyRoadArenaUI.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Progression {

// Copies the text out of the table, or gives an empty string for a missing key, so callers can
// join the result without a check.
std::string TableText(std::string_view key) { return LocalizationTable::Current().Text(key).value_or(std::string()); }

// Lists its members by hand, so a new field keeps its default in copies until it is added here.
// Subscribers, the arena id, the borrowed art with its pool root and the bounce are left out on
// purpose of ownership: two cards must not return the same art. The widget pointers still aim at
// the source's objects until RemapReferences runs.
TrophyRoadArenaUI::TrophyRoadArenaUI(const TrophyRoadArenaUI& other)
    : Cloneable(other),
      _root(other._root),
      _rootLayoutGroup(other._rootLayoutGroup),
      _arenaElement(other._arenaElement),
      _themedArenaEffect(other._themedArenaEffect),
      _themedArenaImage(other._themedArenaImage),
      _themedRootArenaName(other._themedRootArenaName),
      _rootArenaName(other._rootArenaName),
      _unlockedArenaGO(other._unlockedArenaGO),
      _lockImageCanvasGroup(other._lockImageCanvasGroup),
      _lockedArenaGO(other._lockedArenaGO),
      _rootArenaNameGO(other._rootArenaNameGO),
      _arenaImages(other._arenaImages),
      _arenaIdText(other._arenaIdText),
      _arenaNameText(other._arenaNameText),
      _arenaUnlockAnimation(other._arenaUnlockAnimation),
      _arenaRewardNotificationGO(other._arenaRewardNotificationGO),
      _animationArenaRoot(other._animationArenaRoot),
      _headerBgImage(other._headerBgImage),
      _activeHeaderBGSprite(other._activeHeaderBGSprite),
      _inactiveHeaderBGSprite(other._inactiveHeaderBGSprite),
      _activeHeaderColor(other._activeHeaderColor),
      _inactiveHeaderColor(other._inactiveHeaderColor),
      _button(other._button),
      trophyRoadSystem(other.trophyRoadSystem),
      uiDataProvider(other.uiDataProvider),
      tweens_(other.tweens_) {}

void TrophyRoadArenaUI::CustomInject(Services::TrophyRoadSystem& system, IUIDataProvider& provider,
                                     Engine::TweenManager& tweens) {
    trophyRoadSystem = &system;
    uiDataProvider = &provider;
    tweens_ = &tweens;
}

// Ids start at 1 and only go up, so an id is not handed out again after its handler is removed.
int TrophyRoadArenaUI::SubscribeOnClickArena(std::function<void(int32_t)> handler) {
    const int id = nextId_++;
    onClickArena_.emplace(id, std::move(handler));
    return id;
}

void TrophyRoadArenaUI::UpdateArena(int32_t rating, const Services::ArenaModelAndSettings& arena,
                                    TrophyRoadThemedArena* animationArena, Engine::Transform* animationArenaPoolRoot,
                                    RewardState rewardState, const std::string& sprite, bool isLocked,
                                    Services::GameType gameType) {
    // Settings is dereferenced without a test, so the caller must pass an arena that has them.
    const auto& settings = *arena.Settings;
    // The reward pointer is tested before its type is read, and a reward of type None counts as no
    // reward.
    const bool rewardWaits = rewardState == RewardState::Available && !isLocked && settings.RewardForArenaUnlock &&
                             settings.RewardForArenaUnlock->RewardType != SharedLogic::Source::RewardData::RewardType::None;
    // The Stop branch matters when a card is filled again: a bounce started for an earlier arena
    // would otherwise carry on under the new one.
    if (_rootArenaNameGO && tweens_) {
        if (rewardWaits)
            sequence.Start(*tweens_, _rootArenaNameGO->transform());
        else
            sequence.Stop(*tweens_, _rootArenaNameGO->transform());
    }
    if (_arenaRewardNotificationGO) _arenaRewardNotificationGO->SetActive(rewardWaits);

    // Both must be set before the SetupArena call below, which reads them to choose between the
    // still picture and the borrowed art.
    activeAnimationArena = animationArena;
    arenaPoolRoot = animationArenaPoolRoot;
    // The threshold itself unlocks: with MinTrophies at 300, a rating of 299 is locked and 300 is
    // open, unless isLocked forces the lock.
    const bool locked = rating < settings.MinTrophies || isLocked;
    SetupArena(settings.Level, locked, sprite);

    if (_lockImageCanvasGroup) _lockImageCanvasGroup->alpha = locked ? 1.0f : 0.0f;
    if (_headerBgImage) _headerBgImage->sprite = locked ? _inactiveHeaderBGSprite : _activeHeaderBGSprite;
    const Mathf::Color color = locked ? _inactiveHeaderColor : _activeHeaderColor;
    if (_arenaIdText) {
        // Level counts from 0 and the label from 1, so level 2 reads as number 3.
        _arenaIdText->text = TableText("Arena") + " " + std::to_string(settings.Level + 1);
        // Switched back on at each fill, because an earlier tutorial or training fill may have
        // hidden it.
        _arenaIdText->gameObject().SetActive(true);
        _arenaIdText->color = color;
    }
    if (_arenaNameText) {
        _arenaNameText->text = arena.ArenaName().value_or(std::string());
        _arenaNameText->color = color;
    }
    // Comes after the arena name is written, since it replaces that name for tutorial and training
    // and leaves it alone for other game types.
    SetGameTypeName(gameType);
    if ((gameType == Services::GameType::Tutorial || gameType == Services::GameType::Training) && _arenaIdText)
        _arenaIdText->gameObject().SetActive(false);
    arenaID = settings.Level;
}

void TrophyRoadArenaUI::SetGameTypeName(Services::GameType gameType) {
    if (!_arenaNameText) return;
    if (gameType == Services::GameType::Tutorial) _arenaNameText->text = TableText("MenuTutorial");
    if (gameType == Services::GameType::Training) _arenaNameText->text = TableText("MenuTraining");
}

// Leaves the stored arena id, the header look and the lock group's alpha as they were; only the
// name, the picture and the number change.
void TrophyRoadArenaUI::UpdateNetworkArena(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite,
                                           Services::GameType gameType) {
    if (_arenaNameText) _arenaNameText->text = gameMode;
    SetGameTypeName(gameType);
    // Turns the 1-based number into the 0-based level that the provider is asked for: arena 3 is
    // looked up as level 2, while the label below still shows 3.
    SetupArena(currentArena - 1, false, mapSprite);
    // The battle's arena by its number, as the trophy road names it; a tutorial or training battle has none.
    if (_arenaIdText) {
        _arenaIdText->text = TableText("Arena") + " " + std::to_string(currentArena);
        _arenaIdText->gameObject().SetActive(gameType != Services::GameType::Tutorial && gameType != Services::GameType::Training);
    }
}

// Both branches set the picture, the lock's position and the minimum width, so a card can move
// between themed and plain arenas without keeping the other layout.
void TrophyRoadArenaUI::SetupArena(int32_t arenaLevel, bool arenaIsLocked, const std::string& mapSprite) {
    std::string themed;
    Engine::Transform* lockTransform = _lockImageCanvasGroup ? &_lockImageCanvasGroup->transform() : nullptr;
    if (uiDataProvider && uiDataProvider->TryGetArena(arenaLevel, themed)) {
        if (_lockedArenaGO) _lockedArenaGO->SetActive(false);
        if (_unlockedArenaGO) _unlockedArenaGO->SetActive(false);
        const bool lent = activeAnimationArena && arenaPoolRoot;
        if (_themedArenaImage) _themedArenaImage->gameObject().SetActive(!activeAnimationArena);
        if (lent && _animationArenaRoot) {
            auto& art = activeAnimationArena->transform();
            // Position and scale are reset after the new parent is set, because they are local
            // values and count relative to that parent.
            art.SetParent(_animationArenaRoot);
            art.SetLocalPosition({0, 0, 0});
            art.SetLocalScale({1, 1, 1});
            activeAnimationArena->gameObject().SetActive(true);
        }
        // Only x and y are moved to suit the wider themed card; z is read back and kept.
        if (lockTransform) lockTransform->SetLocalPosition({-2, 7, lockTransform->localPosition().z});
        if (_themedArenaImage) _themedArenaImage->sprite = themed;
        // The themed picture has no separate locked object, so the lock shows as an effect factor
        // of 1, and 0 removes it.
        if (_themedArenaEffect) _themedArenaEffect->effectFactor = arenaIsLocked ? 1.0f : 0.0f;
        if (_arenaElement) _arenaElement->minWidth = ThemedArenaWidth;
        if (lent) activeAnimationArena->SetLockState(arenaIsLocked);
        return;
    }
    if (_themedArenaImage) _themedArenaImage->gameObject().SetActive(false);
    if (_lockedArenaGO) _lockedArenaGO->SetActive(arenaIsLocked);
    if (_unlockedArenaGO) _unlockedArenaGO->SetActive(!arenaIsLocked);
    if (lockTransform) lockTransform->SetLocalPosition({-15, 12, lockTransform->localPosition().z});
    if (_arenaElement) _arenaElement->minWidth = ArenaWidth;
    for (auto* image : _arenaImages)
        if (image) image->sprite = mapSprite;
}

// Adds the layout padding to a fixed width and to the root's height. With 10 on the left and
// right, a themed card is 380 wide and a plain one 340. A missing layout group counts as no
// padding and a missing root as height 0.
Engine::Vector2 TrophyRoadArenaUI::GetSize(bool isThemeArena) const {
    const UI::Padding p = _rootLayoutGroup ? _rootLayoutGroup->padding : UI::Padding{};
    const float height = _root ? _root->sizeDelta.y : 0;
    return {p.left + p.right + (isThemeArena ? ThemedArenaWidth : ArenaWidth), height + p.top + p.bottom};
}

// Drops all click subscribers, so a card that is used again needs new subscriptions. The borrowed
// art is hidden and then put back under the pool root.
void TrophyRoadArenaUI::DeInit() {
    onClickArena_.clear();
    if (activeAnimationArena) {
        activeAnimationArena->gameObject().SetActive(false);
        activeAnimationArena->transform().SetParent(arenaPoolRoot);
    }
}

void TrophyRoadArenaUI::PlayArenaUnlockAnimation() {
    if (_arenaUnlockAnimation) _arenaUnlockAnimation->Play();
}

void TrophyRoadArenaUI::Start() {
    if (_button) _button->onClick.AddListener([this] { OnTapArena(); });
}

void TrophyRoadArenaUI::OnTapArena() {
    // Runs over a copy, so a handler may subscribe or unsubscribe during the tap without breaking
    // the loop. A handler removed by an earlier one is still called this once.
    auto handlers = onClickArena_;
    for (auto& [id, h] : handlers) h(arenaID);
}

// Covers the scene objects only. The services and the tween manager are shared between copies, and
// the sprites and colours are plain values.
void TrophyRoadArenaUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_root, _rootLayoutGroup, _arenaElement, _themedArenaEffect, _themedArenaImage, _themedRootArenaName,
              _rootArenaName, _unlockedArenaGO, _lockImageCanvasGroup, _lockedArenaGO, _rootArenaNameGO,
              _arenaImages, _arenaIdText, _arenaNameText, _arenaUnlockAnimation, _arenaRewardNotificationGO,
              _animationArenaRoot, _headerBgImage, _button, activeAnimationArena, arenaPoolRoot);
}

}  // namespace Halvrek::Client::Progression
