/*
 * Defines the base item and the kinds built on it for currency, cards, battle variants, maps,
 * runes and wildcards. An item is filled through UpdateView or the kind's own init method, then
 * given its look by UpdateState; CallReturnToPool ends its use. UpdateState is public and shared,
 * and reaches the kinds through the protected state setters. Each kind derives through
 * Engine::Cloneable with its own type, and a kind that adds widget pointers also overrides
 * RemapReferences.
 */
#pragma once
// The pooled view of one reward on a progress track (trophy-road cell, war-pass level, daily-login
// day): the reward's picture and label, its locked / available / obtained look, the bounce of the
// first claimable reward, and the taps it reports to its owner. The kinds add what a reward needs.
#include <string>
#include <vector>

#include "client/collection/CollectionCardUI.h"
#include "client/progression/trophy_road/ClaimableBounce.h"
#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "client/quests/WarPassSystem.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/ui/common/UIDataAssets.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Shop {

using ProgressRewardState = SharedLogic::GameSettingsModels::ProgressRewardState;
using WarPassRewardId = WarPass::WarPassRewardId;

// Has the same name as its base in Progression, so that base must be written with its namespace.
// The trophy-road id and handlers come from a base class; the war-pass counterparts are added
// here.
class ProgressRewardItemUI : public Progression::ProgressRewardItemUI, public IPoolableGO {
public:
    // What Key answers. It is copied with the item, so a new instance answers with the same key as
    // the one it was made from.
    std::string poolKey;
    Halvrek::UI::Text* _labelText = nullptr;
    // Switched together: all on when the reward is obtained, all off when it is locked or
    // available.
    std::vector<Engine::GameObject*> _obtainedImages;
    Engine::GameObject* _lockedImage = nullptr;
    Engine::GameObject* _readyToObtainImage = nullptr;
    Halvrek::UI::Image* _icon = nullptr;
    // The place for the effect; while it is unset no effect is made, even if a template is given.
    Engine::Transform* _effectTransform = nullptr;
    // The bounce runs on this group's transform, so without a group none starts.
    Halvrek::UI::CanvasGroup* buttonsGroup = nullptr;
    Engine::GameObject* _BlockedImage = nullptr;
    // The tap area (none: the button on the item's own object); a tap is OnClick.
    Halvrek::UI::Button* _button = nullptr;
    // The item's own unlock clip; the number of times it was played.
    int32_t unlockAnimationsPlayed = 0;
    // Not owned. It has to outlive the item, because OnDestroy still kills tweens through it;
    // while it is null no bounce starts.
    Engine::TweenManager* tweens = nullptr;

    WarPassRewardId warPassRewardId;
    // Starts as Locked, but the locked look is applied only once UpdateState runs.
    ProgressRewardState currentState = ProgressRewardState::Locked;
    // Handlers receive the war-pass id and the item's transform when the item is tapped while
    // Available.
    Progression::HandlerList<WarPassRewardId, Engine::Transform&> WarPassReadyToObtainButtonClickAction;

    ProgressRewardItemUI() = default;
    ProgressRewardItemUI(const ProgressRewardItemUI& other);
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    void Awake() override;

    // Pooled object.
    [[nodiscard]] std::string Key() const override { return poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    // Setup and Dispose do nothing; the clean-up between two uses is done by CallReturnToPool.
    void Setup() override {}
    void Dispose() override {}
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override { gameObject().transform().SetParent(parent); }
    void SetActive(bool on) override { gameObject().SetActive(on); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }

    // A null effect template means no effect; the picture and the label are set either way.
    void UpdateView(const std::string& image, const std::string& text, const Engine::GameObject* effectTemplate);
    void UpdateView(const std::string& text);
    void SetTrophyRoadRewardId(Services::TrophyRoadRewardId id) { trophyRoadRewardId = id; }
    void SetWarPassRewardId(WarPassRewardId id) { warPassRewardId = id; }
    void UpdateState(RewardState state) override;
    void SetFirstAvailableState() override;
    void SetBlockedSate(bool blocked);
    void PlayUnlockAnimation();
    void DisableBackgrounds() override;
    void OnClick();
    // Calls the locked handlers whatever currentState is, while OnClick does so only for a locked
    // item.
    void LockedButtonClick() { LockedButtonClickAction.Invoke(); }
    void CallReturnToPool() override;
    [[nodiscard]] bool Bouncing() const { return bounce_.IsRunning(); }
    [[nodiscard]] Engine::GameObject* EffectInstance() const { return effectInstance_.Get(); }
    void OnDestroy() override;

protected:
    // UpdateState calls these before it stores the new state, so an override that reads
    // currentState still sees the old one.
    virtual void SetLockedState();
    virtual void SetAvailableState();
    virtual void SetObtainedState();
    // Hook for kinds with an embedded view. It runs after the effect is destroyed and before the
    // pool event is raised.
    virtual void OnReturnToPool() {}
    void StopBounce();

private:
    Progression::ClaimableBounce bounce_;
    Engine::Ref<Engine::GameObject> effectInstance_;
    ReturnToPoolEvent returnToPool_;
};

// Adds no members: the base's picture, label and state images are enough for a currency.
class CurrencyProgressRewardItemUI final : public Engine::Cloneable<CurrencyProgressRewardItemUI, ProgressRewardItemUI> {};

class ProgressCardRewardITemUI final : public Engine::Cloneable<ProgressCardRewardITemUI, ProgressRewardItemUI> {
public:
    // Where the card belongs. Init does not attach the card to it, so the caller has to set the
    // parent.
    Engine::Transform* _cardRoot = nullptr;
    // A copy points its card root at its own object too.
    void RemapReferences(const Engine::CloneMap& map) override;
    [[nodiscard]] Engine::Transform* CardRoot() const { return _cardRoot; }
    [[nodiscard]] Collection::CollectionCardUI* CardUi() const { return cardUi_.Get(); }
    // canUse: the player owns the card (otherwise the card view shows its new mark).
    void Init(Collection::CollectionCardUI& card, Mathf::Color labelColor, bool canUse);

protected:
    void SetLockedState() override;
    void SetAvailableState() override;
    void SetObtainedState() override;
    void OnReturnToPool() override;

private:
    void Unobscure();
    // Set by Init, then disposed and cleared when the item returns to its pool.
    Engine::Ref<Collection::CollectionCardUI> cardUi_;
};

class ProgressBattleVariantRewardItemUI final : public Engine::Cloneable<ProgressBattleVariantRewardItemUI, ProgressRewardItemUI> {
public:
    Halvrek::UI::Text* _valueText = nullptr;
    // The material name the icon gets while locked; the other two states clear it.
    std::string _disableGrayScaleMaterial;
    // Label colours for each state: half grey while locked, full white for available and obtained
    // by default.
    Mathf::Color _lockedLableColor{0.5f, 0.5f, 0.5f, 1}, _availableLableColor{1, 1, 1, 1}, _obtainedLableColor{1, 1, 1, 1};
    void RemapReferences(const Engine::CloneMap& map) override;
    void InitBattleVariant(const std::string& name, Mathf::Color color, const std::string& picture);

protected:
    void SetLockedState() override;
    void SetAvailableState() override;
    void SetObtainedState() override;
};

class ProgressMapRewardItemUI final : public Engine::Cloneable<ProgressMapRewardItemUI, ProgressRewardItemUI> {
public:
    Mathf::Color _lockedLableColor{0.5f, 0.5f, 0.5f, 1}, _availableLableColor{1, 1, 1, 1};
    Halvrek::UI::Image* _mapBgImage = nullptr;
    Engine::GameObject* _obtainedIconGO = nullptr;
    // Held by value, so the record passed to InitMap need not outlive the call.
    Client::UI::Common::MapUIData mapData;
    void RemapReferences(const Engine::CloneMap& map) override;
    void InitMap(const Client::UI::Common::MapUIData& data);

protected:
    void SetLockedState() override;
    void SetAvailableState() override;
    void SetObtainedState() override;
};

// Keeps the base's state looks unchanged and adds only the rune's texts and picture, which
// SetupRune fills separately from UpdateView.
class ProgressRuneRewardItemUI final : public Engine::Cloneable<ProgressRuneRewardItemUI, ProgressRewardItemUI> {
public:
    Halvrek::UI::Text* _runeTypeText = nullptr;
    Halvrek::UI::Text* _amountRunesText = nullptr;
    Halvrek::UI::Image* _runeImage = nullptr;
    void RemapReferences(const Engine::CloneMap& map) override;
    void SetupRune(int32_t amount, const std::string& typeText, const std::string& icon, Mathf::Color color);
};

// One card of a wildcard reward; TextColor is used for both the count and the rarity text.
struct WildeCardDisplayInfo {
    Mathf::Color TextColor{1, 1, 1, 1};
    std::string CardSprite;
    int32_t count = 0;
    std::string rarity;
};

class WildeCardRewardItemUI final : public Engine::Cloneable<WildeCardRewardItemUI, ProgressRewardItemUI> {
public:
    struct CardDisplay {
        Halvrek::UI::Image* Image = nullptr;
        Halvrek::UI::Text* CountText = nullptr;
        Halvrek::UI::Text* RarotyText = nullptr;
    };
    // A layout for one particular number of cards. Its position in _cardDisplays sets that number:
    // index 0 serves one card, index 1 two.
    struct CardDisplaysContainer {
        Engine::GameObject* Root = nullptr;
        std::vector<CardDisplay> Displays;
    };
    std::vector<CardDisplaysContainer> _cardDisplays;
    void RemapReferences(const Engine::CloneMap& map) override;
    // Hides the base's UpdateView overloads on this type; to reach them, qualify the call or go
    // through a base reference.
    void UpdateView(const std::vector<WildeCardDisplayInfo>& infos);
};

}  // namespace Halvrek::Client::Shop
