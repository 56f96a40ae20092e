/*
 * Carries one card's perk facts down into the widgets and sends clicks back up as events with a
 * number. CardEffectsDetails is the hub of the details panel: it points to the perk display, the
 * level track and the rune widgets, and keeps the selected perk's index and the rune counts.
 * Widgets are looked up in Awake and facts arrive through the setup methods, so Awake has to come
 * first. Cards, kinds and the tween manager are raw pointers that start null, and whoever passes
 * them in must keep them alive while the widgets use them.
 */
#pragma once
// A squad card's perks on the card details screen: the perk row on the main panel, and the perk details
// with the perk selector, the track of the selected perk's levels, the rune widgets and the level-up
// button with its experience cost.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "client/collection/CardKinds.h"
#include "client/collection/RuneWidgets.h"
#include "client/collection/UIEffects.h"
#include "client/ui/common/UIDataAssets.h"
#include "meta/model/Event.h"
#include "platform/engine/Animation.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/Tweens.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

// One perk's tile. It is set up with plain facts and keeps no card pointer, so a new grade or card
// level shows after another Setup.
class CardEffectItemUI final : public Engine::Behaviour<CardEffectItemUI> {
public:
    static constexpr float UnlockAnimationSeconds = 3.5f;

    std::vector<Halvrek::UI::Image*> _iconImages;  // entry 1 is the locked look
    Halvrek::UI::Image* _bgImage = nullptr;
    Engine::GameObject* _currentLevelGO = nullptr;
    Halvrek::UI::Text* _currentLevelText = nullptr;
    Engine::GameObject* _unlockedAtlevelGO = nullptr;
    Halvrek::UI::Text* _unlockedAtLevelText = nullptr;
    Engine::GameObject* _upgradableGO = nullptr;
    Engine::GameObject* _lockGO = nullptr;
    Halvrek::UI::Button* _button = nullptr;
    std::vector<Engine::Component*> _availablePerkUpgradeEffect;
    Engine::Animator* _perkUnlockAnimator = nullptr;
    Halvrek::UI::CanvasGroup* _fadeGroup = nullptr;  // dimmed by the perk selector
    SharedLogic::Event<int32_t> OnClickEffect;
    int32_t index = 0;

    CardEffectItemUI() = default;
    // Written by hand, so its definition decides member by member what a clone takes over; a new
    // field has to be considered there too. No move constructor is generated beside it, so moving
    // an item also ends up here.
    CardEffectItemUI(const CardEffectItemUI& other);

    // perkGrade is the perk's own level, while unlockedAtCardLevel is a level of the card. Both
    // are int32_t, so swapping them would still compile.
    void Setup(const EffectInfo& info, int32_t slot, const Sprite& bgSprite, const Sprite& maxLevelBgSprite,
               bool canBuyPerkGrade, int32_t perkGrade, bool isLastPerkGrade, int32_t unlockedAtCardLevel,
               bool isUnlocked);
    void PlayUnlockPerkAnimation();
    // A clone finds its own widgets: the item's image and button, "Icon" and "LockedIcon", and the objects
    // named like the fields.
    void Awake() override;
    // Valid() is asked first, so that a handle with no routine behind it is never asked whether it
    // completed.
    [[nodiscard]] bool IsUnlockAnimationRunning() const { return unlock_.Valid() && !unlock_.IsCompleted(); }
    void Start() override { ListenToButton(); }
    void ListenToButton();
    // UnlockRoutine is a member function that works on this item, so its handle is not kept past
    // the item's destruction.
    void OnDestroy() override { unlock_.Reset(); }

private:
    Tasks::Task<void> UnlockRoutine();
    Tasks::Task<void> unlock_;
    bool listening_ = false;
};

// Sets up item i with the card's facts of perk slot i.
void SetupEffectItem(CardEffectItemUI& item, const EffectInfo& info, int32_t slot, const Cards::Card& card,
                     const Sprite& bgSprite, const Sprite& maxLevelBgSprite);

class LobbyCardEffectsUI final : public Engine::Behaviour<LobbyCardEffectsUI> {
public:
    std::vector<CardEffectItemUI*> _effectItemsUI;
    SharedLogic::Event<int32_t> OnClickEffect;

    void Setup(std::vector<EffectInfo> effectsInfo, Sprite effectBgSprite, Sprite effectMaxLevelBgSprite,
               Cards::Card* card);
    // Takes no arguments: it relies on the infos, sprites and card pointer kept from Setup, so
    // Setup has to come first.
    void UpdateView();
    void PlayPerkUnlockAnimation(int32_t index);
    // The row's items are the perk items below it, in file order.
    void Awake() override;

private:
    std::vector<EffectInfo> effectsInfo_;
    // Borrowed and null until Setup. The infos and sprites beside it are held by value, but the
    // card itself has to outlive its use here.
    Cards::Card* card_ = nullptr;
    Sprite effectBgSprite_, effectMaxLevelBgSprite_;
    // A set of addresses: an item counts once however often the row is set up, while a clone at
    // another address counts as a new item.
    std::set<const CardEffectItemUI*> connected_;
};

class EffectsDisplayUI final : public Engine::Behaviour<EffectsDisplayUI> {
public:
    std::vector<Engine::RectTransform*> _effectItemsTransforms;
    std::vector<Engine::GameObject*> _perkSelectorsGO;
    std::vector<ParticleForceField*> _killMagnetRune;
    std::vector<Engine::GameObject*> _spacers;
    std::vector<CardEffectItemUI*> _effectItemsUI;
    Halvrek::UI::Text* _selectedEffectNameText = nullptr;
    Halvrek::UI::Text* _selectedEffectDescriptionText = nullptr;
    Mathf::Vector2 _effectBaseSize{100, 100};
    float _effectBaseScale = 0.8f;
    SharedLogic::Event<int32_t> OnClickEffectItem;

    // Stores the addresses of both services, so they must outlive this widget.
    void SetServices(const ICardKinds& kinds, Engine::TweenManager& tweens) {
        kinds_ = &kinds;
        tweens_ = &tweens;
    }
    // Replaces the kinds alone. If SetServices was never called, the tween manager is still null
    // after this.
    void SetKinds(const ICardKinds& kinds) { kinds_ = &kinds; }
    void SetupEffects(std::vector<EffectInfo> effectsInfo, Sprite effectBgSprite, Sprite effectMaxLevelBgSprite,
                      Cards::Card* card);
    void UpdateView();
    void SubscribeOnClickPerk();
    void UnsubscribeOnClickPerk();
    // The grade is an argument of its own beside the perk index, so the caller can ask for the
    // text of a grade the card does not have yet.
    void SetupSelectedEffect(int32_t index, int32_t perkGrade, bool showUpgrade);
    void PlayBounceAnimation(int32_t index);
    [[nodiscard]] ParticleForceField* GetPerkPSForceField(int32_t index) const;
    // The perk items below it (each with its "_perkSelector" frame) and the texts named like the fields.
    void Awake() override;
    void OnDestroy() override;

private:
    const ICardKinds* kinds_ = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    std::vector<EffectInfo> effectsInfo_;
    Cards::Card* card_ = nullptr;
    Sprite effectBgSprite_, effectMaxLevelBgSprite_;
    Engine::TweenHandle bounceSequence_;
    // Each token is kept with the item whose event issued it, because a token means something to
    // that event alone. The pairs also keep unsubscribing independent of later changes to
    // _effectItemsUI.
    std::vector<std::pair<CardEffectItemUI*, SharedLogic::Event<int32_t>::Token>> clickTokens_;
};

// The track of levels for a single perk. It holds no card and no perk index, just a level number,
// so its owner has to tell it about each change of perk or grade.
class EffectUpgradeDisplayUI final : public Engine::Behaviour<EffectUpgradeDisplayUI>, public IInjectable {
public:
    struct ProgressPart {
        Sprite _currentLevelSprite, _anotherLevelSprite;
    };
    struct EffectUpgradeLevel {
        Engine::Transform* _levelRootTransform = nullptr;
        Halvrek::UI::Image* _backgroundImage = nullptr;
        Halvrek::UI::Image* _bgImage = nullptr;
        Halvrek::UI::Image* _fgImage = nullptr;
        Engine::GameObject* _upgradeArrowGO = nullptr;
        Halvrek::UI::Text* _levelText = nullptr;
        Halvrek::UI::Button* _levelButton = nullptr;
        int32_t _levelIndex = 0;
        // Tells whether the mark uses _middleProgressPart or _leftProgressPart: with four marks
        // the first stays false and the other three are true.
        bool isMiddleProgressPart = false;
    };
    Engine::RectTransform* _progressTransform = nullptr;
    std::vector<EffectUpgradeLevel> _effectUpgradeLevels;
    float _segmentLength = 60, _spacerLength = 10;
    Sprite _lockedLevelSprite, _unlockedLevelSprite;
    ProgressPart _leftProgressPart, _middleProgressPart;
    float animationTime = 1;
    // The number is a level, unlike that of OnClickLevelUpButton, which is a perk index. Both are
    // int32_t, so the compiler will not notice a handler attached to the wrong one.
    SharedLogic::Event<int32_t> OnClickPerkLevel;

    // A direct way to supply the tween manager, beside InjectDependencies, which gets a container.
    // The pointer is null until one is supplied.
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void InjectDependencies(DI::DiContainer& container) override;
    void SetupEffectUpgradeDisplay(int32_t currentEffectLevel, bool canUpgradeEffect, Sprite effectLevelBgSprite);
    void SetupSelectedLevel(int32_t levelIndex);
    // The level is not passed in; the display's own record is currentEffectLevel_, so
    // SetupEffectUpgradeDisplay has to come first.
    void PlayUpgradeAnimation(bool canUpgradeEffect);
    [[nodiscard]] int32_t CurrentEffectLevel() const { return currentEffectLevel_; }
    void Start() override { ListenToLevels(); }
    void ListenToLevels();
    // The level marks are the children of "_levels" in order (each with "Selected", "Mark", "Arrow" and
    // "Text"); the filled bar is "_progressTransform". The second and later marks use the middle part.
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::TweenManager* tweens_ = nullptr;
    Sprite effectLevelBgSprite_;
    int32_t currentEffectLevel_ = 0;
    Engine::TweenHandle upgradeSequence_;
    bool listening_ = false;
};

using LevelUpButtonData = Client::UI::Common::LevelUpButtonData;

// Ties the parts together for the selected perk. It reports a level-up click through an event and
// leaves the purchase to the listener, which can then pass the counts before and after to
// StartLevelUp.
class CardEffectsDetails final : public Engine::Behaviour<CardEffectsDetails> {
public:
    EffectsDisplayUI* _effectsDisplayUI = nullptr;
    RunesDisplayUI* _runesDisplayUI = nullptr;
    EffectUpgradeDisplayUI* _effectUpgradeDisplayUI = nullptr;
    RuneCounterDisplayUI* _runeCounterDisplayUI = nullptr;
    Engine::GameObject* _levelUpButtonGO = nullptr;
    Halvrek::UI::Image* _levelUpButtonImage = nullptr;
    Halvrek::UI::Text* _costLevelUpText = nullptr;
    Halvrek::UI::Text* _levelUpText = nullptr;
    Halvrek::UI::Button* _levelUpButton = nullptr;
    SharedLogic::Event<int32_t> OnClickLevelUpButton;

    void SetKinds(const ICardKinds& kinds) { kinds_ = &kinds; }
    // The parts below it and the level-up button "_levelUpButtonGO" with its "_costLevelUpText" and "_levelUpText".
    void Awake() override;
    void SetupEffectsDetails(Cards::Card* card, bool isActive, int32_t effectIndex, Sprite effectLevelBgSprite,
                             Sprite effectBgSprite, Sprite effectMaxLevelBgSprite, int32_t rarityRunes,
                             int32_t nationRunes, int32_t universalRunes, LevelUpButtonData buttonData);
    // The three old counts come first, then the three new ones, both in the order rarity, nation,
    // universal. Rarity runes falling from 30 to 10 are the first and fourth arguments, a
    // difference of 20. All seven parameters are int32_t, so a wrong order compiles.
    void StartLevelUp(int32_t prevRarity, int32_t prevNation, int32_t prevUniversal, int32_t newRarity,
                      int32_t newNation, int32_t newUniversal, int32_t perkIndex);
    void UpdateEffectsView(int32_t index);
    [[nodiscard]] int32_t SelectedEffectIndex() const { return selectedEffectIndex_; }

private:
    void SetupLevelUpButtonView(bool enoughRunes, bool enoughExp, int32_t price);
    void SetRuneDisplayAndLevelUpButtonState();
    void OnClickPerkLevel(int32_t level);
    // Reads the selected index at the moment of the click, so the event names the perk selected
    // then, not the one selected when the listener was attached.
    void OnClickLevelUp() { OnClickLevelUpButton.Invoke(selectedEffectIndex_); }
    void StopListening();

    const ICardKinds* kinds_ = nullptr;
    Cards::Card* card_ = nullptr;
    Sprite effectLevelBgSprite_;
    // Copies of the counts handed over at setup, not a live view of the player's resources.
    int32_t rarityRunes_ = 0, nationRunes_ = 0, universalRunes_ = 0;
    LevelUpButtonData levelUpButtonData_;
    int32_t selectedEffectIndex_ = 0;
    int levelUpListener_ = 0;
    // Both tokens have the same type but belong to different events, so each must go back to the
    // event that issued it.
    SharedLogic::Event<int32_t>::Token levelToken_ = 0, itemToken_ = 0;
    SharedLogic::Event<>::Token runesEndToken_ = 0;
};

}  // namespace Halvrek::Client::Collection
