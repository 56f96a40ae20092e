/*
 * Shows a long list through a small set of reused cell views. ReloadData asks the source for the
 * count and lengths, turns them into the parallel arrays starts_ and lengths_, and sizes the
 * content. Every move made here, whether by drag, jump or reload, goes through SetScrollPosition,
 * which clamps it and runs Layout; moves by the scroll view itself reach Layout through the
 * listener set in Awake. Layout recycles the cells that left the viewport and asks the source for
 * those that entered, and GetCellView serves such requests from the free lists or by copying the
 * template. A source must be set before ReloadData, since setting it loads nothing.
 */
#include "client/progression/players/RecycledCellScroller.h"

#include <algorithm>
#include <typeinfo>

#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

void RecycledCellScroller::Awake() {
    if (!scrollRect) scrollRect = gameObject().GetComponent<::Halvrek::UI::ScrollRect>();
    if (scrollRect) listener_ = scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { Layout(); });
}

void RecycledCellScroller::OnDestroy() {
    // The tween's callbacks capture this, so it has to end with the component.
    if (jump_) jump_->Kill();
    if (scrollRect && listener_ != 0) scrollRect->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
    source_ = nullptr;
}

// A copied component starts with the scroll view pointer of its template; the map replaces it with
// the copy's counterpart.
void RecycledCellScroller::RemapReferences(const Engine::CloneMap& map) { map.Remap(scrollRect); }

float RecycledCellScroller::ViewportLength() const {
    const auto* view = scrollRect ? dynamic_cast<const Engine::RectTransform*>(&scrollRect->transform()) : nullptr;
    if (!view) return 0;
    return Vertical() ? view->sizeDelta.y : view->sizeDelta.x;
}

// Zero when the content fits in the viewport: 330 of content in a view of 130 gives 200, and 100
// of content gives 0 rather than -30.
float RecycledCellScroller::ScrollRange() const {
    const auto* content = Content();
    if (!content) return 0;
    return std::max(0.0f, (Vertical() ? content->sizeDelta.y : content->sizeDelta.x) - ViewportLength());
}

// Positions count from the content's start (its top or left edge on the viewport's).
float RecycledCellScroller::ScrollPosition() const {
    const auto* content = Content();
    if (!content) return 0;
    // Scrolling on moves vertical content up but horizontal content left, hence the opposite
    // signs: y going from 0 to 120 and x going from 0 to -120 both give 120.
    const Engine::Vector2 at = content->anchoredPosition(), start = scrollRect->StartPosition();
    return Vertical() ? at.y - start.y : start.x - at.x;
}

void RecycledCellScroller::SetScrollPosition(float position) {
    auto* content = Content();
    if (!content) return;
    const float p = std::clamp(position, 0.0f, ScrollRange());
    const Engine::Vector2 start = scrollRect->StartPosition();
    Engine::Vector2 at = content->anchoredPosition();
    (Vertical() ? at.y : at.x) = Vertical() ? start.y + p : start.x - p;
    content->SetAnchoredPosition(at);
    // Cells are brought up to date before the event is raised, so listeners see those of the new
    // position. The event reaches Layout again through the own listener, which then finds the same
    // range.
    Layout();
    scrollRect->onValueChanged.Invoke(scrollRect->normalizedPosition());
}

float RecycledCellScroller::NormalizedScrollPosition() const {
    const float range = ScrollRange();
    // A list that fits entirely has no range, and 0 avoids the division by zero.
    return range > 0 ? ScrollPosition() / range : 0;
}

float RecycledCellScroller::CellStart(int32_t dataIndex) const {
    if (starts_.empty()) return 0;
    return starts_[static_cast<size_t>(std::clamp<int32_t>(dataIndex, 0, NumberOfCells() - 1))];
}

float RecycledCellScroller::GetScrollPositionForDataIndex(int32_t dataIndex, bool before) const {
    // The check comes first because clamping to an upper bound of -1 would be undefined. The
    // result may lie beyond the scrollable range; SetScrollPosition clamps it.
    if (lengths_.empty()) return 0;
    const auto i = static_cast<size_t>(std::clamp<int32_t>(dataIndex, 0, NumberOfCells() - 1));
    return before ? starts_[i] : starts_[i] + lengths_[i];
}

// With padding 10, spacing 5 and three cells of 100, the starts are 10, 115 and 220, and the
// content is 320 + 10 = 330 long. No spacing follows the last cell, and padding is added at both
// ends. An empty list keeps the two paddings.
void RecycledCellScroller::ReloadData(float scrollPositionFactor) {
    // All shown cells are given back, even those that stay in view, so that Layout asks the source
    // for each again and picks up changed data.
    for (const Shown& cell : shown_) Recycle(cell);
    shown_.clear();
    lengths_.clear();
    starts_.clear();
    const int32_t count = source_ ? std::max(0, source_->GetNumberOfCells(*this)) : 0;
    float at = padding;
    for (int32_t i = 0; i < count; ++i) {
        const float length = std::max(0.0f, source_->GetCellViewSize(*this, i));
        starts_.push_back(at);
        lengths_.push_back(length);
        at += length + (i + 1 < count ? spacing : 0);
    }
    // The size must be set before the scroll position, whose range is computed from it.
    if (auto* content = Content()) content->SetSizeWithCurrentAnchors(!Vertical(), at + padding);
    SetScrollPosition(std::clamp(scrollPositionFactor, 0.0f, 1.0f) * ScrollRange());
}

void RecycledCellScroller::Layout() {
    // The flag stops a nested pass when the source scrolls the list while it is being asked for a
    // cell; shown_ is being rebuilt at that point.
    if (laying_ || !Content()) return;
    laying_ = true;
    const float from = ScrollPosition(), to = from + ViewportLength();
    // The initial pair means an empty range: with no overlap, every shown cell is recycled and
    // none is requested.
    int32_t first = 0, last = -1;
    for (int32_t i = 0; i < NumberOfCells(); ++i) {
        const auto k = static_cast<size_t>(i);
        // Cells that merely touch an edge do not count. With starts 10, 115 and 220, lengths of
        // 100 and a viewport from 110 to 240, cell 0 ends exactly at 110 and is left out, so the
        // range is 1 to 2.
        if (starts_[k] + lengths_[k] <= from || starts_[k] >= to) continue;
        if (last < first) first = i;
        last = i;
    }
    std::vector<Shown> kept;
    // Recycling comes before the requests below, so a cell that just scrolled out can serve an
    // index that scrolls in during the same pass.
    for (const Shown& cell : shown_) {
        if (cell.object.IsDestroyed()) continue;
        if (cell.dataIndex >= first && cell.dataIndex <= last)
            kept.push_back(cell);
        else
            Recycle(cell);
    }
    shown_ = std::move(kept);
    for (int32_t i = first; i <= last && source_; ++i) {
        if (std::any_of(shown_.begin(), shown_.end(), [i](const Shown& c) { return c.dataIndex == i; })) continue;
        RecycledCellView* view = source_->GetCellView(*this, i, i);
        auto* component = dynamic_cast<Engine::Component*>(view);
        // An index for which the source gives no usable view stays empty and is asked for again on
        // the next pass.
        if (!component) continue;
        Shown cell{i, view, &component->gameObject()};
        Place(cell);
        shown_.push_back(cell);
    }
    // New cells are appended after the kept ones, so scrolling back can leave 3, 4, 2.
    // StartDataIndex and EndDataIndex read the first and last entry and need the order restored.
    std::sort(shown_.begin(), shown_.end(), [](const Shown& a, const Shown& b) { return a.dataIndex < b.dataIndex; });
    laying_ = false;
}

void RecycledCellScroller::Place(const Shown& cell) const {
    auto* content = Content();
    Engine::GameObject* object = cell.object.Get();
    auto* rect = object ? dynamic_cast<Engine::RectTransform*>(&object->transform()) : nullptr;
    if (!content || !rect) return;
    const auto k = static_cast<size_t>(cell.dataIndex);
    const float start = starts_[k], length = lengths_[k];
    if (rect->parent() != content) rect->SetParent(content);
    // A cell set up at another length (its template's, or its last use's) lays its parts out again at this
    // one: else they keep the old span and reach into the neighbouring cell.
    const float was = Vertical() ? rect->sizeDelta.y : rect->sizeDelta.x;
    rect->SetSizeWithCurrentAnchors(!Vertical(), length);
    if (was != length) ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // Both rectangles are read after the resize and rebuild, so the position is worked out from
    // the cell's final size.
    const Engine::Rect area = content->rect();
    // Along the list from its start; across it, centred on the content (whatever the content's pivot).
    const Engine::Rect own = rect->rect();
    // The pivot term turns the cell's leading edge into its pivot position. For a vertical list
    // with yMax 0, start 115, length 100 and pivot 0.5, y is 0 - 115 - 50 = -165, which puts the
    // cell between -115 and -215.
    Engine::Vector2 at;
    if (Vertical())
        at = {area.x + area.width / 2 - (own.x + own.width / 2), area.yMax() - start - (1 - rect->pivot.y) * length};
    else
        at = {area.x + start + rect->pivot.x * length, area.y + area.height / 2 - (own.y + own.height / 2)};
    rect->SetAnchoredPosition(at);
}

// Hides the cell and files it under its template; taking it out of shown_ is left to the caller.
// An object that GetCellView did not make has no entry in templateOf_ and is only hidden.
void RecycledCellScroller::Recycle(const Shown& cell) {
    Engine::GameObject* object = cell.object.Get();
    if (!object) return;
    object->SetActive(false);
    const auto it = templateOf_.find(object);
    if (it != templateOf_.end()) free_[it->second].push_back({cell.view, cell.object});
}

// Meant to be called by the source while Layout asks it for a cell. Nothing here resets a reused
// view, so the source has to fill it again.
RecycledCellView* RecycledCellScroller::GetCellView(const RecycledCellView& cellTemplate) {
    const auto* model = dynamic_cast<const Engine::Component*>(&cellTemplate);
    auto* content = Content();
    if (!model || !content) return nullptr;
    const Engine::GameObject* key = &model->gameObject();
    auto& pool = free_[key];
    // Takes the most recently freed cell first and drops entries whose object has been destroyed
    // meanwhile.
    while (!pool.empty()) {
        Free cell = pool.back();
        pool.pop_back();
        if (Engine::GameObject* object = cell.object.Get()) {
            object->SetActive(true);
            return cell.view;
        }
    }
    Engine::GameObject& copy = world().Instantiate(*key, content);
    copy.SetActive(true);
    RecycledCellView* view = nullptr;
    const std::type_info& modelType = typeid(*model);
    for (const auto& component : copy.components()) {
        const Engine::Component& candidate = *component;
        // The exact type is compared because an object can carry several components; this finds
        // the copy's counterpart of the component passed in. With two of the same type, the first
        // one is returned.
        if (typeid(candidate) == modelType) {
            view = dynamic_cast<RecycledCellView*>(component.get());
            break;
        }
    }
    templateOf_[&copy] = key;
    // Counts copies only: reuse does not raise it, and ClearAll does not reset it.
    ++created_;
    return view;
}

void RecycledCellScroller::RefreshActiveCellViews() {
    // Iterates over a copy, since a cell's refresh may reload or scroll the list and so change
    // shown_.
    for (const Shown& cell : std::vector<Shown>(shown_))
        if (!cell.object.IsDestroyed()) cell.view->RefreshCellView();
}

int32_t RecycledCellScroller::StartDataIndex() const { return shown_.empty() ? 0 : shown_.front().dataIndex; }
// With no cell shown both ends are 0, as the screens that reload an empty list expect.
int32_t RecycledCellScroller::EndDataIndex() const { return shown_.empty() ? 0 : shown_.back().dataIndex; }

RecycledCellView* RecycledCellScroller::GetCellViewAtDataIndex(int32_t dataIndex) const {
    for (const Shown& cell : shown_)
        if (cell.dataIndex == dataIndex && !cell.object.IsDestroyed()) return cell.view;
    return nullptr;
}

std::vector<RecycledCellView*> RecycledCellScroller::ActiveCells() const {
    std::vector<RecycledCellView*> out;
    for (const Shown& cell : shown_)
        if (!cell.object.IsDestroyed()) out.push_back(cell.view);
    return out;
}

void RecycledCellScroller::OnBeginDrag(const PointerEventData& e) {
    // A running jump would go on setting the position against the drag.
    if (jump_) jump_->Kill();
    if (scrollRect) scrollRect->StopMovement();
    dragFrom_ = Vertical() ? e.position.y : e.position.x;
}

void RecycledCellScroller::OnDrag(const PointerEventData& e) {
    const float at = Vertical() ? e.position.y : e.position.x;
    const float delta = at - dragFrom_;
    // The reference follows the pointer even when the list is stopped at an end, so turning back
    // takes effect at once: at 190 of 200, a drag of 30 gives 200, and 5 back gives 195.
    dragFrom_ = at;
    // Dragging up or left brings later cells in.
    SetScrollPosition(ScrollPosition() + (Vertical() ? delta : -delta));
}

// Applies whatever distance the pointer covered since the last drag event.
void RecycledCellScroller::OnEndDrag(const PointerEventData& e) { OnDrag(e); }

// Destroys shown and free cells alike but keeps the source, so ReloadData can fill the list again.
void RecycledCellScroller::ClearAll() {
    if (jump_) jump_->Kill();
    std::vector<Engine::Ref<Engine::GameObject>> doomed;
    for (const Shown& cell : shown_) doomed.push_back(cell.object);
    for (const auto& [key, pool] : free_)
        for (const Free& cell : pool) doomed.push_back(cell.object);
    shown_.clear();
    free_.clear();
    templateOf_.clear();
    lengths_.clear();
    starts_.clear();
    // Destruction comes after the lists are emptied, so code that runs during it finds no entries
    // for dying cells.
    for (const auto& object : doomed)
        if (Engine::GameObject* o = object.Get()) world().Destroy(*o);
    if (auto* content = Content()) {
        content->SetSizeWithCurrentAnchors(!Vertical(), 0);
        const Engine::Vector2 start = scrollRect->StartPosition();
        Engine::Vector2 at = content->anchoredPosition();
        (Vertical() ? at.y : at.x) = Vertical() ? start.y : start.x;
        // Set directly instead of through SetScrollPosition, so no value-changed event is raised
        // from here.
        content->SetAnchoredPosition(at);
    }
}

// The offsets are fractions: cellOffset picks a point in the cell, scrollerOffset the point of the
// viewport it should meet. For a cell at 115 of length 100 in a viewport of 130, 0.5 for both
// gives 115 + 50 - 65 = 100, which centres it. With a spacing of 5 included it is 110 + 52.5 - 65
// = 97.5.
void RecycledCellScroller::JumpToDataIndex(int32_t dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                           float tweenTime) {
    if (lengths_.empty()) return;
    const auto k = static_cast<size_t>(std::clamp<int32_t>(dataIndex, 0, NumberOfCells() - 1));
    // With the spacing, the gap before the cell counts as part of it.
    const float gap = useSpacing && k > 0 ? spacing : 0;
    const float target = starts_[k] - gap + cellOffset * (lengths_[k] + gap) - scrollerOffset * ViewportLength();
    // At most one jump runs at a time; a new one replaces the old even when it moves at once.
    if (jump_) jump_->Kill();
    if (tweens && tweenTime > 0) {
        // The end value is clamped here too, since otherwise the list would reach its limit early
        // and stand still for the rest of the tween.
        jump_ = tweens->To([this] { return ScrollPosition(); }, [this](float p) { SetScrollPosition(p); },
                           std::clamp(target, 0.0f, ScrollRange()), tweenTime);
    } else {
        SetScrollPosition(target);
    }
}

}  // namespace Halvrek::Client::Progression
