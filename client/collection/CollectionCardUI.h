#pragma once
// The large pooled card tile of the collection grid (also the card picture of shop tiles, the purchase
// confirmation, card rewards and the drag ghost): picture, name, level or arena lock, mana, ability
// icons, copies bar, new-card glow, quest and perk markers, the Use button with the copies in the deck
// and the Details or Upgrade button of a selected card. Raises its gestures to its owner.
#include "client/ui/common/SoftTipViewUI.h"
#include <cstdint>
#include <string>
#include <vector>

#include "client/collection/CardCopiesBars.h"
#include "client/collection/CollectionPorts.h"
#include "client/collection/CollectionSignals.h"
#include "client/collection/PointerEvents.h"
#include "client/shell/assets/SceneObjectsPool.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "meta/model/Event.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {
class PlayerDecks;  // the tiles read the decks by pointer: PlayerDecks.h stays out of their many includers
}  // namespace Halvrek::Client

namespace Halvrek::Client::Collection {

// A button of a card view that reports its action.
class CardButton final : public Engine::Behaviour<CardButton> {
public:
    Halvrek::UI::Button* _button = nullptr;
    CardAction _action = CardAction::OnClickDetails;
    SharedLogic::Event<CardAction> OnCardActions;

    CardButton() = default;
    CardButton(const CardButton& other) : Behaviour(other), _button(other._button), _action(other._action) {}
    // Listens to its button (its own object's when none is set).
    void Awake() override;
    void OnDestroy() override;
    // A copy listens to its own copy of the button, not to its template's.
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(_button); }

private:
    int listener_ = 0;
};

class CollectionCardUI final : public Engine::Behaviour<CollectionCardUI>, public IPoolableGO, public IInjectable {
public:
    enum class State : int32_t { Base = 0, IsLastGrade = 1, Lock = 2, LockNextArena = 3 };
    struct NewCardBackground {
        Cards::Rarity _backgroundRarity = Cards::Rarity::Common;
        Engine::GameObject* _backEffectGO = nullptr;
        Engine::GameObject* _fontEffectGO = nullptr;
    };
    struct StateView {
        State _state = State::Base;
        bool _nameTextEnabled = true;
        bool _levelEnabled = true;
        std::string _iconImageMaterial;
        bool _arenaEnabled = false;
        bool _notFoundEnabled = false;
    };

    std::string poolKey = "UI/Cards/CollectionCardUI";
    Halvrek::UI::Text* _nameText = nullptr;
    Engine::GameObject* _armyLimitGO = nullptr;
    Halvrek::UI::Text* _armyLimitText = nullptr;
    Halvrek::UI::Text* _arenaText = nullptr;
    Halvrek::UI::Text* _notFoundText = nullptr;
    std::vector<NewCardBackground> _cardBackgrounds;
    Halvrek::UI::Text* _newCardText = nullptr;
    Halvrek::UI::Text* _levelText = nullptr;
    Halvrek::UI::Image* _levelBGImage = nullptr;
    Halvrek::UI::Image* _iconImage = nullptr;
    Halvrek::UI::Image* _borderImage = nullptr;
    Halvrek::UI::Text* _manaPointsText = nullptr;
    Halvrek::UI::Image* _mainAbilityBGImage = nullptr;
    Halvrek::UI::Image* _mainAbilityImage = nullptr;
    Halvrek::UI::Image* _secondAbilityBGImage = nullptr;
    Halvrek::UI::Image* _secondAbilityImage = nullptr;
    Engine::GameObject* _secondAbilityGO = nullptr;
    ProgressBarStateHandlerUI* _progressBarStateHandlerUI = nullptr;
    Engine::GameObject* _useAndDetailsGO = nullptr;
    Engine::GameObject* _upgradeBattonGO = nullptr;
    Engine::GameObject* _detailsBattonGO = nullptr;
    Engine::GameObject* _useButtonGO = nullptr;
    Halvrek::UI::Image* _useButtonImage = nullptr;
    Halvrek::UI::Text* _useButtonText = nullptr;
    Engine::GameObject* _cardProgressGO = nullptr;
    Halvrek::UI::Text* _costUpgradeText = nullptr;
    Halvrek::UI::CanvasGroup* _cardCanvasGroup = nullptr;
    Engine::GameObject* _availableQuestGO = nullptr;
    Engine::GameObject* _availablePerkLevelUpGO = nullptr;
    float _timeSwitchDownScale = 0.1f;
    float _timeSwitchUpScale = 0.2f;
    std::string _activeSprite, _inactiveSprite;
    Mathf::Color _activeColor{1, 1, 1, 1}, _inactiveColor{0.5f, 0.5f, 0.5f, 1};
    Mathf::Color _activeTextColor{1, 1, 1, 1}, _inactiveTextColor{0.5f, 0.5f, 0.5f, 1};
    Mathf::Color _activeCostColor{1, 1, 1, 1}, _inactiveCostColor{1, 0, 0, 1};
    std::vector<StateView> _stateViews;
    std::vector<CardButton*> cardButtons;

    State currentState = State::Base;
    float normalCardScale = 1.0f;
    float enlargedCardScale = 1.13f;
    bool useAndDetailsIsActive = false;
    float targetTValue = 1.0f;
    // The material the state view gave the picture and the ability images (empty: none).
    std::string iconMaterial;

    SharedLogic::Event<CardAction> OnCardButton;
    SharedLogic::Event<CollectionCardUI*> OnPointerUp;
    SharedLogic::Event<const PointerEventData&, CollectionCardUI*> OnPointerDown;
    SharedLogic::Event<const PointerEventData&, CollectionCardUI*> OnBeginDrag;
    SharedLogic::Event<const PointerEventData&, CollectionCardUI*> OnDrag;
    SharedLogic::Event<const PointerEventData&, CollectionCardUI*> OnEndDrag;

    CollectionCardUI() = default;
    CollectionCardUI(const CollectionCardUI& other);

    void InjectDependencies(DI::DiContainer& container) override;
    void SetServices(IUIDataProvider& data, Engine::TweenManager& tweens, PlayerDecks* decks,
                     IQuestCardLookups* quests) {
        uiDataProvider = &data;
        tweens_ = &tweens;
        playerDecks = decks;
        questDirector = quests;
    }

    [[nodiscard]] Cards::Card* Card() const { return card_; }
    [[nodiscard]] std::string Code() const { return card_ ? card_->Code() : std::string(); }
    [[nodiscard]] bool ArmyStatus() const { return armyStatus_; }

    void Setup(Cards::Card* card, int32_t currentProgressLevel, int32_t cardsBGCount);
    void UpdateSetup(int32_t currentProgressLevel, int32_t cardsBGCount);
    void SetAbilityCard(const Sprite& circle, const Sprite& main, const Sprite& second);
    void UpdateIsNew(bool status);
    void UpdateState(State state);
    void ShowAvailableQuest();
    void SetupShopView();
    void UpdateMaxCopyStatus(int32_t amountCards);
    void Obscure(bool status, bool isCurrentItem);
    void ShowUseAndDetail(bool status);
    [[nodiscard]] Engine::GameObject* GetCardInfoButton() const;

    void OnCardPressed();
    void OnCardScaleUp();
    void OnCardScaleDown();
    void OnNormalCardChanged();
    void OnEnlargedCardChanged();
    void KillAnimations();

    // Gestures, as the input back end delivers them.
    void OnPointerDownHandler(const PointerEventData& e) { OnPointerDown.Invoke(e, this); }
    void OnPointerUpHandler() { OnPointerUp.Invoke(this); }
    void OnBeginDragHandler(const PointerEventData& e) { OnBeginDrag.Invoke(e, this); }
    void OnDragHandler(const PointerEventData& e) { OnDrag.Invoke(e, this); }
    void OnEndDragHandler(const PointerEventData& e) { OnEndDrag.Invoke(e, this); }

    // Pool.
    [[nodiscard]] std::string Key() const override { return poolKey; }
    [[nodiscard]] bool IsUIElement() const override { return true; }
    void Setup() override {}
    void Dispose() override;
    // The tile's soft tips (its controller made on first use from the factory, over the tip views below
    // the tile); true when one of them started.
    bool UpdateSoftTips(UI::Common::ISoftTipsFactory& factory);
    void StopSoftTips();
    void DisposeSoftTips();
    ReturnToPoolEvent& ReturnToPool() override { return returnToPool_; }
    void ChangeParent(Engine::Transform* parent) override;
    void SetActive(bool active) override { gameObject().SetActive(active); }
    Engine::GameObject& GetSceneObject() override { return gameObject(); }

    void Start() override;
    void OnDestroy() override { KillAnimations(); }
    // A copy of a tile points at its own widgets, not at its template's.
    void RemapReferences(const Engine::CloneMap& map) override;
    std::unique_ptr<UI::Common::ISoftTips> softTipsController_;

private:
    void ScaleTo(float first, float firstDuration, Engine::Ease firstEase, float second, float secondDuration,
                 Engine::Ease secondEase);
    static void SetShown(Engine::GameObject* object, bool shown) {
        if (object) object->SetActive(shown);
    }
    template <class W>
    static void SetShown(W* widget, bool shown) {
        if (widget) widget->gameObject().SetActive(shown);
    }

    IUIDataProvider* uiDataProvider = nullptr;
    Engine::TweenManager* tweens_ = nullptr;
    PlayerDecks* playerDecks = nullptr;
    IQuestCardLookups* questDirector = nullptr;
    Cards::Card* card_ = nullptr;
    bool armyStatus_ = true;
    Engine::TweenHandle fadeTween;
    Engine::TweenHandle scaleSequence;
    ReturnToPoolEvent returnToPool_;
    std::vector<std::pair<CardButton*, SharedLogic::Event<CardAction>::Token>> buttonTokens_;
};

// A grid of slot backgrounds behind the collection's deck that can glow.
class CollectionDeckUI final : public Engine::Behaviour<CollectionDeckUI> {
public:
    struct Slot {
        int32_t index = 0;
        Engine::GameObject* gameObject = nullptr;
        Halvrek::UI::Image* image = nullptr;
    };
    Engine::Transform* _grid = nullptr;
    Engine::GameObject* _gridItemBackground = nullptr;
    std::array<Mathf::Color, 2> _gridColors{Mathf::Color{1, 1, 1, 1}, Mathf::Color{1, 1, 0, 1}};
    std::vector<Slot> slots;
    float targetGridTValue = 0;
    float currentGridTValue = 0;

    CollectionDeckUI() = default;
    CollectionDeckUI(const CollectionDeckUI& other)
        : Behaviour(other), _grid(other._grid), _gridItemBackground(other._gridItemBackground),
          _gridColors(other._gridColors) {}

    void Setup(int32_t amountSlots);
    void UpdateSlots(PlayerDecks& decks);
    void HighlightGrid(bool status) { targetGridTValue = status ? 1.0f : 0.0f; }
    void Update() override;
};

// A grid item of the collection (its gestures are handled by the tile itself).
class CollectionContentItemUI final : public Engine::Behaviour<CollectionContentItemUI> {
public:
    CollectionCardUI* cardUI = nullptr;
    bool isDrag = false;
    bool isDragItem = false;
    bool tutorialLockDrag = false;
    bool tutorialOnlyDragToCollection = false;
    void SetOnlyTap(bool status) { tutorialLockDrag = status; }
    void SetOnlyDragToCollection(bool status) { tutorialOnlyDragToCollection = status; }
};

}  // namespace Halvrek::Client::Collection
