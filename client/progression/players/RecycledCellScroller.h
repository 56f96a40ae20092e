#pragma once
// The UI kit's recycled-cell list on a scroll view: the cells lie end to end along the view's direction
// (vertical: from the top, horizontal: from the left), with the source's lengths, the spacing between them
// and the padding before the first. Only the cells that overlap the viewport exist as views; a cell that
// scrolls out goes back to its template's free list and is handed out again for another data index.
#include <cstdint>
#include <map>
#include <vector>

#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Tweens.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class RecycledCellScroller final : public Engine::Cloneable<RecycledCellScroller>, public LeaderboardScroller {
public:
    // Authored: the scroll view (none: the one on the same object); its content holds the cells.
    ::Halvrek::UI::ScrollRect* scrollRect = nullptr;
    float spacing = 0;
    float padding = 0;
    // The tweens of the jumps; none jumps at once.
    Engine::TweenManager* tweens = nullptr;

    RecycledCellScroller() = default;
    // A copy starts with no source and no cells of its own.
    RecycledCellScroller(const RecycledCellScroller& other)
        : Cloneable(other), scrollRect(other.scrollRect), spacing(other.spacing), padding(other.padding), tweens(other.tweens) {}

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::CloneMap& map) override;

    void SetSource(IRecycledCellSource* source) override { source_ = source; }
    void ReloadData(float scrollPositionFactor) override;
    void RefreshActiveCellViews() override;
    RecycledCellView* GetCellView(const RecycledCellView& cellTemplate) override;
    [[nodiscard]] float GetScrollPositionForDataIndex(int32_t dataIndex, bool before) const override;
    [[nodiscard]] int32_t StartDataIndex() const override;
    [[nodiscard]] int32_t EndDataIndex() const override;
    [[nodiscard]] ::Halvrek::UI::ScrollRect* ScrollRect() const override { return scrollRect; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    [[nodiscard]] std::vector<RecycledCellView*> ActiveCells() const override;

    void ClearAll() override;
    [[nodiscard]] float NormalizedScrollPosition() const override;
    void JumpToDataIndex(int32_t dataIndex, float scrollerOffset, float cellOffset, bool useSpacing, float tweenTime) override;

    // The distance scrolled from the start, and a move to one (clamped to the scrollable range).
    [[nodiscard]] float ScrollPosition() const;
    void SetScrollPosition(float position);
    // The view of a data index while it is shown; none otherwise.
    [[nodiscard]] RecycledCellView* GetCellViewAtDataIndex(int32_t dataIndex) const;
    [[nodiscard]] int32_t NumberOfCells() const { return static_cast<int32_t>(lengths_.size()); }
    // The cells made from templates so far (shown and free).
    [[nodiscard]] size_t CreatedCells() const { return created_; }

private:
    struct Shown {
        int32_t dataIndex = 0;
        RecycledCellView* view = nullptr;
        Engine::Ref<Engine::GameObject> object;
    };
    struct Free {
        RecycledCellView* view = nullptr;
        Engine::Ref<Engine::GameObject> object;
    };
    [[nodiscard]] bool Vertical() const { return !scrollRect || !scrollRect->horizontal; }
    [[nodiscard]] Engine::RectTransform* Content() const { return scrollRect ? scrollRect->content : nullptr; }
    [[nodiscard]] float ViewportLength() const;
    [[nodiscard]] float ScrollRange() const;
    [[nodiscard]] float CellStart(int32_t dataIndex) const;
    void Layout();
    void Place(const Shown& cell) const;
    void Recycle(const Shown& cell);

    IRecycledCellSource* source_ = nullptr;
    std::vector<float> lengths_;
    std::vector<float> starts_;
    std::vector<Shown> shown_;
    // Free cells by the template they were made from.
    std::map<const Engine::GameObject*, std::vector<Free>> free_;
    std::map<const Engine::GameObject*, const Engine::GameObject*> templateOf_;
    Engine::TweenHandle jump_;
    float dragFrom_ = 0;
    int listener_ = 0;
    size_t created_ = 0;
    bool laying_ = false;
};

}  // namespace Halvrek::Client::Progression
