#pragma once
// The collection grid's view: a vertical scroll view holding the found and the not-found sections,
// each a grid of a fixed column count, a spacer between them, the sort button's label and the counter
// of owned and visible cards.
#include <cstdint>
#include <string>
#include <vector>

#include "client/collection/CollectionCardUI.h"
#include "client/collection/PointerEvents.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Collection {

// A grid layout of fixed column count; switched off, it leaves its children where they are.
class GridLayoutGroup final : public Engine::Cloneable<GridLayoutGroup> {
public:
    Engine::Vector2 cellSize{200, 280};
    Engine::Vector2 spacing{20, 24};
    int32_t constraintCount = 4;
    // The height the active children need.
    [[nodiscard]] float PreferredHeight() const;
};

// Sizes its rectangle to what its layout needs while enabled.
class ContentSizeFitter final : public Engine::Cloneable<ContentSizeFitter> {};

class ContentViewUI final : public Engine::Behaviour<ContentViewUI>, public IInjectable {
public:
    static constexpr float ScrollingVelocity = 30;

    Halvrek::UI::Text* _sortText = nullptr;
    Engine::GameObject* _spacerGO = nullptr;
    Halvrek::UI::ScrollRect* _scrollRect = nullptr;
    GridLayoutGroup* _foundGridGroup = nullptr;
    GridLayoutGroup* _notFoundGridGroup = nullptr;
    ContentSizeFitter* _contentFoundSizeFitter = nullptr;
    ContentSizeFitter* _contentNotFoundSizeFitter = nullptr;
    Engine::RectTransform* _contentFoundCards = nullptr;
    Engine::RectTransform* _contentNotFoundCards = nullptr;
    Halvrek::UI::LayoutGroup* _verticalLayoutGroup = nullptr;
    Halvrek::UI::Text* _amountFoundCardsText = nullptr;
    float normalizedPosition = 1;
    int32_t idSort = 0;
    Engine::Vector2 gridSpacing{20, 24};

    ContentViewUI() = default;
    ContentViewUI(const ContentViewUI& other);
    void SetTweenManager(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    void InjectDependencies(DI::DiContainer& container) override;

    void SetAmountFoundCards(int32_t found, int32_t all);
    [[nodiscard]] static std::vector<std::string> SortTypes();
    void SetSortButtonViewByIndex(int32_t i);
    int32_t OnClickSortButton();
    [[nodiscard]] bool IsScrolling() const;
    void SaveScrollPosition();
    void ResetScrollPosition();
    void SetScrollPosition();
    void FixScroll();
    void ActivateFitterCards(Engine::RectTransform& block, GridLayoutGroup& grid, ContentSizeFitter* fitter);
    void DeactivateFitterCards(Engine::RectTransform& block, ContentSizeFitter* fitter);
    void ActivateFoundFitter() { ActivateFitterCards(*_contentFoundCards, *_foundGridGroup, _contentFoundSizeFitter); }
    void DeactivateFoundFitter() { DeactivateFitterCards(*_contentFoundCards, _contentFoundSizeFitter); }
    void ActivateNotFoundFitter() { ActivateFitterCards(*_contentNotFoundCards, *_notFoundGridGroup, _contentNotFoundSizeFitter); }
    void DeactivateNotFoundFitter() { DeactivateFitterCards(*_contentNotFoundCards, _contentNotFoundSizeFitter); }
    void SetSpacerStatus(bool shown) {
        if (_spacerGO) _spacerGO->SetActive(shown);
    }
    void SetGridSpacing();
    // The vertical offset of a card in the sections, before clamping.
    [[nodiscard]] float TargetOffset(int32_t foundIndex, int32_t notFoundIndex) const;
    void ScrollCollectionToCard(const std::string& code, const std::vector<CollectionCardUI*>& found,
                                const std::vector<CollectionCardUI*>& notFound);
    void LockContentGrid(bool status);
    [[nodiscard]] bool GridLocked() const { return gridLocked_; }

    void OnScrollPointerDown() {
        if (_scrollRect) _scrollRect->StopMovement();
    }
    void OnScrollBeginDrag(const PointerEventData& e);
    void OnScrollDrag(const PointerEventData& e);
    void OnScrollEndDrag(const PointerEventData& e);
    [[nodiscard]] bool IsDraggingScroll() const { return scrollDragging_; }

    [[nodiscard]] Engine::RectTransform* ContentFoundCards() const { return _contentFoundCards; }
    [[nodiscard]] Engine::RectTransform* ContentNotFoundCards() const { return _contentNotFoundCards; }
    // A clone finds its own widgets: each field is the object below the view named like it, when there
    // is one; a section's grid and fitter may also sit on the section's own object.
    void Awake() override;
    void OnDestroy() override {
        if (verticalNormalizedTween) verticalNormalizedTween->Kill();
    }

private:
    Engine::TweenManager* tweens_ = nullptr;
    Engine::TweenHandle verticalNormalizedTween;
    bool gridLocked_ = false;
    bool scrollDragging_ = false;
};

}  // namespace Halvrek::Client::Collection
