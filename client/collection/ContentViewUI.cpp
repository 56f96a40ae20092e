/*
 * Sizes the two card sections, moves the scroll view and keeps the sort label. Scroll positions
 * are normalized: 1 is the top and 0 the bottom. PreferredHeight gives a section its height, and
 * ScrollCollectionToCard combines those heights with TargetOffset to turn a card's index into a
 * position, so the sections need their sizes before a scroll is asked for. normalizedPosition
 * carries the position from SaveScrollPosition to SetScrollPosition. The tween manager is
 * optional, and without it the scroll jumps instead of gliding.
 */
#include "client/collection/ContentViewUI.h"

#include <algorithm>
#include <cmath>

#include "client/collection/CollectionText.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Collection {

using Extensions::StringExtensions::Localize;

float GridLayoutGroup::PreferredHeight() const {
    int32_t count = 0;
    for (Engine::Transform* child : transform().children())
        if (child->gameObject().activeSelf()) ++count;
    // At least one column, so the rounded-up division below can't divide by zero.
    const int32_t columns = std::max(1, constraintCount);
    const int32_t rows = (count + columns - 1) / columns;
    // Gaps lie only between rows: 9 active cards in 4 columns make 3 rows, 3 * 280 + 2 * 24 = 888
    // with the default sizes. An empty grid gives 0, not a negative gap.
    return rows == 0 ? 0.0f : static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
}

// The copied widget pointers still name the source's widgets until Awake rebinds them. The running
// scroll tween is left out, otherwise destroying the clone would kill the source's animation.
ContentViewUI::ContentViewUI(const ContentViewUI& other)
    : Behaviour(other), _sortText(other._sortText), _spacerGO(other._spacerGO), _scrollRect(other._scrollRect),
      _foundGridGroup(other._foundGridGroup), _notFoundGridGroup(other._notFoundGridGroup),
      _contentFoundSizeFitter(other._contentFoundSizeFitter), _contentNotFoundSizeFitter(other._contentNotFoundSizeFitter),
      _contentFoundCards(other._contentFoundCards), _contentNotFoundCards(other._contentNotFoundCards),
      _verticalLayoutGroup(other._verticalLayoutGroup), _amountFoundCardsText(other._amountFoundCardsText),
      tweens_(other.tweens_) {}

void ContentViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "_sortText", _sortText);
    Lobby::RebindObject(r, "_spacerGO", _spacerGO);
    Lobby::RebindChild(r, "_scrollRect", _scrollRect);
    Lobby::RebindChild(r, "_verticalLayoutGroup", _verticalLayoutGroup);
    Lobby::RebindChild(r, "_amountFoundCardsText", _amountFoundCardsText);
    // Looks on the section's own object first and then for separately named children. The order
    // matters: a named child, when there is one, replaces the grid or fitter found on the section.
    auto section = [&r](const char* name, Engine::RectTransform*& block, GridLayoutGroup*& grid, ContentSizeFitter*& fitter,
                        const char* gridName, const char* fitterName) {
        if (Engine::GameObject* object = Lobby::FindDescendant(r, name)) {
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&object->transform())) block = rect;
            if (auto* own = object->GetComponent<GridLayoutGroup>()) grid = own;
            if (auto* own = object->GetComponent<ContentSizeFitter>()) fitter = own;
        }
        Lobby::RebindChild(r, gridName, grid);
        Lobby::RebindChild(r, fitterName, fitter);
    };
    section("_contentFoundCards", _contentFoundCards, _foundGridGroup, _contentFoundSizeFitter, "_foundGridGroup",
            "_contentFoundSizeFitter");
    section("_contentNotFoundCards", _contentNotFoundCards, _notFoundGridGroup, _contentNotFoundSizeFitter, "_notFoundGridGroup",
            "_contentNotFoundSizeFitter");
}

void ContentViewUI::SetAmountFoundCards(int32_t found, int32_t all) {
    if (_amountFoundCardsText) _amountFoundCardsText->text = Format("{0}/{1}", {std::to_string(found), std::to_string(all)});
}

// The position in this list is the sort id that SortCollection understands, so the order can't
// change without changing the sorts too.
std::vector<std::string> ContentViewUI::SortTypes() {
    return {Localize("SortByLevel", std::string("LEVEL")), Localize("SortByCost", std::string("COST")),
            Localize("SortByRarity", std::string("RARITY")), Localize("SortByType", std::string("TYPE")),
            Localize("SortByNation", std::string("Nation"))};
}

void ContentViewUI::SetSortButtonViewByIndex(int32_t i) {
    const std::vector<std::string> types = SortTypes();
    // An index outside the list, such as an outdated stored one, falls back to 0, the level sort.
    idSort = i >= 0 && i < static_cast<int32_t>(types.size()) ? i : 0;
    if (_sortText) _sortText->text = types[static_cast<size_t>(idSort)];
}

int32_t ContentViewUI::OnClickSortButton() {
    const std::vector<std::string> types = SortTypes();
    // Wraps after the last type, so 4 goes back to 0. Nothing is sorted here: the caller gets the
    // new id and has to apply it.
    idSort = (idSort + 1) % static_cast<int32_t>(types.size());
    if (_sortText) _sortText->text = types[static_cast<size_t>(idSort)];
    return idSort;
}

bool ContentViewUI::IsScrolling() const {
    if (!_scrollRect) return false;
    const Engine::Vector2 v = _scrollRect->velocity;
    // Compares the speed in both axes, strictly: a velocity of (18, 24) is exactly 30 and doesn't
    // count as scrolling.
    return std::sqrt(v.x * v.x + v.y * v.y) > ScrollingVelocity;
}

void ContentViewUI::SaveScrollPosition() {
    if (_scrollRect) normalizedPosition = _scrollRect->verticalNormalizedPosition();
}
void ContentViewUI::ResetScrollPosition() {
    // Overwrites the saved position as well, so a later SetScrollPosition also lands at the top.
    normalizedPosition = 1;
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}
void ContentViewUI::SetScrollPosition() {
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(normalizedPosition);
}

void ContentViewUI::FixScroll() {
    if (!_scrollRect) return;
    _scrollRect->SetVerticalNormalizedPosition(1);
    if (Engine::RectTransform* content = _scrollRect->content) {
        Engine::Vector3 p = content->localPosition();
        p.y = 0;
        content->SetLocalPosition(p);
        Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

void ContentViewUI::DeactivateFitterCards(Engine::RectTransform& block, ContentSizeFitter* fitter) {
    if (_scrollRect) {
        _scrollRect->SetEnabled(false);
        _scrollRect->SetVerticalNormalizedPosition(1);
    }
    // The fitter goes off before the block takes the scroll view's size, since an enabled fitter
    // would size the block to its layout again.
    if (fitter) fitter->SetEnabled(false);
    if (_scrollRect) {
        auto* viewport = dynamic_cast<Engine::RectTransform*>(&_scrollRect->transform());
        if (viewport) {
            block.SetAnchoredPosition(viewport->anchoredPosition());
            block.sizeDelta = viewport->sizeDelta;
        }
    }
}

void ContentViewUI::ActivateFitterCards(Engine::RectTransform& block, GridLayoutGroup& grid, ContentSizeFitter* fitter) {
    if (_scrollRect) _scrollRect->SetEnabled(true);
    if (fitter) {
        fitter->SetEnabled(true);
        // Written here at once because the position below is computed from this height. Without a
        // fitter the block keeps the height it has.
        block.sizeDelta.y = grid.PreferredHeight();
    }
    Engine::Vector3 p = block.localPosition();
    // Half the height plus one row step: a block 888 high with 280 cells and a gap of 24 goes to
    // -(444 + 304) = -748.
    p.y = -(block.sizeDelta.y * 0.5f + grid.cellSize.y + grid.spacing.y);
    block.SetLocalPosition(p);
    if (_scrollRect) _scrollRect->SetVerticalNormalizedPosition(1);
}

void ContentViewUI::SetGridSpacing() {
    for (auto [grid, block] : {std::pair{_foundGridGroup, _contentFoundCards}, std::pair{_notFoundGridGroup, _contentNotFoundCards}}) {
        if (!grid || !block) continue;
        const int32_t n = grid->constraintCount;
        // One column has no gap to spread, and n - 1 would be zero.
        if (n < 2) continue;
        // The width left over by the cells, shared among the gaps. A width of 875 with four 200
        // cells gives 25, and the vertical gap grows in proportion to 24 * 25 / 20 = 30. Both are
        // clamped, so a section too narrow for its cells gets the base spacing.
        const float s = (block->sizeDelta.x - grid->cellSize.x * static_cast<float>(n)) / static_cast<float>(n - 1);
        grid->spacing.x = std::clamp(s, gridSpacing.x, gridSpacing.x * 1.5f);
        grid->spacing.y = std::clamp(gridSpacing.y * s / gridSpacing.x, gridSpacing.y, gridSpacing.y * 1.4f);
    }
}

float ContentViewUI::TargetOffset(int32_t foundIndex, int32_t notFoundIndex) const {
    const float r = _foundGridGroup ? _foundGridGroup->cellSize.y + _foundGridGroup->spacing.y : 0.0f;
    // The found index wins when both are given. Whole rows count, so index 9 in 4 columns is row
    // 2, at 2 * 304 = 608.
    if (foundIndex >= 0)
        return r * static_cast<float>(foundIndex / std::max(1, _foundGridGroup ? _foundGridGroup->constraintCount : 1));
    const float foundHeight = _contentFoundCards ? _contentFoundCards->sizeDelta.y : 0.0f;
    const int32_t columns = std::max(1, _notFoundGridGroup ? _notFoundGridGroup->constraintCount : 1);
    // With neither index this is the start of the not-found section, which is where an unknown
    // code scrolls. The 64 also enters the total in ScrollCollectionToCard, so both must change
    // together.
    return foundHeight + 64 + (notFoundIndex < 0 ? 0.0f : r * static_cast<float>(notFoundIndex / columns));
}

void ContentViewUI::ScrollCollectionToCard(const std::string& code, const std::vector<CollectionCardUI*>& found,
                                           const std::vector<CollectionCardUI*>& notFound) {
    if (!_scrollRect) return;
    // Layout has to be brought up to date first, because the offsets and the total below read the
    // blocks' sizes.
    for (Engine::RectTransform* block : {_contentFoundCards, _contentNotFoundCards})
        if (block) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*block);
    auto* scrollRect = dynamic_cast<Engine::RectTransform*>(&_scrollRect->transform());
    if (scrollRect) Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollRect);
    const float h = scrollRect ? scrollRect->sizeDelta.y : 0.0f;
    auto indexOf = [&code](const std::vector<CollectionCardUI*>& views) {
        for (size_t i = 0; i < views.size(); ++i)
            if (views[i] && views[i]->Code() == code) return static_cast<int32_t>(i);
        return -1;
    };
    const float y = TargetOffset(indexOf(found), indexOf(notFound));
    const float top = _verticalLayoutGroup ? _verticalLayoutGroup->padding.top : 0.0f;
    const float bottom = _verticalLayoutGroup ? _verticalLayoutGroup->padding.bottom : 0.0f;
    const float m = (_contentFoundCards ? _contentFoundCards->sizeDelta.y : 0.0f) + top +
                    (_contentNotFoundCards ? _contentNotFoundCards->sizeDelta.y : 0.0f) + 64 + bottom - h;
    // m is the distance the content can travel. With y = 608 and m = 1900, p is 0.32 and the
    // target position 0.68. Content that fits the view has no travel and stays at the top, which
    // also avoids dividing by zero.
    const float p = m > 0 ? std::round(std::clamp(y, 0.0f, m) / m * 1000.0f) / 1000.0f : 0.0f;
    if (!tweens_) {
        _scrollRect->SetVerticalNormalizedPosition(1 - p);
        return;
    }
    // Two tweens must not drive the same position, so a new request replaces the one under way.
    if (verticalNormalizedTween) verticalNormalizedTween->Kill();
    // The tween can outlast the scroll view, so its callbacks hold a Ref and test it on each call.
    Engine::Ref<Halvrek::UI::ScrollRect> scroll(_scrollRect);
    verticalNormalizedTween = tweens_->To([scroll] { return scroll ? scroll->verticalNormalizedPosition() : 0.0f; },
                                          [scroll](float v) {
                                              if (scroll) scroll->SetVerticalNormalizedPosition(v);
                                          },
                                          1 - p, 0.5f);
    verticalNormalizedTween->ease = Engine::Ease::InOutCubic;
}

// With the grids off, the cards stay where they are while one of them is moved or reordered.
void ContentViewUI::LockContentGrid(bool status) {
    gridLocked_ = status;
    for (GridLayoutGroup* grid : {_foundGridGroup, _notFoundGridGroup})
        if (grid) grid->SetEnabled(!status);
}

void ContentViewUI::OnScrollBeginDrag(const PointerEventData&) { scrollDragging_ = true; }

void ContentViewUI::OnScrollDrag(const PointerEventData& e) {
    if (!_scrollRect || !_scrollRect->content) return;
    Engine::Vector3 p = _scrollRect->content->localPosition();
    // Moves the content by the pointer's vertical travel alone; sideways movement is ignored.
    p.y += e.delta.y;
    _scrollRect->content->SetLocalPosition(p);
}

void ContentViewUI::OnScrollEndDrag(const PointerEventData&) { scrollDragging_ = false; }

void ContentViewUI::InjectDependencies(DI::DiContainer& container) {
    // Kept as a plain pointer, so the manager must outlive the view.
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

}  // namespace Halvrek::Client::Collection
