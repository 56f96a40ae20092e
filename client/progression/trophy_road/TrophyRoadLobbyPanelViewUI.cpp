/*
 * Moves the trophy road's content, keeps the trophy markers on their progress bars and decides
 * which side informer shows. Each scroll event runs UpdateDynamicProgress, which places the
 * markers from the two stored targets and then tests the current marker and the first claimable
 * reward against the visible area. SetProviders has to come first, because its width factor
 * converts between rect sizes and world positions throughout. Start wires the buttons listed at
 * that moment, so the list must be filled before it. Clicks leave through handler lists for the
 * panel's mediator to act on.
 */
#include "client/progression/trophy_road/TrophyRoadLobbyPanelViewUI.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"
#include "platform/ui/ScreenRect.h"

namespace Halvrek::Client::Progression {

// --- side informer ---

bool TrophyRoadRewardInformerUI::TrySetupInformer(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                  IInformerRewardFactory& factory, const std::string& prefix,
                                                  RewardForInformerItemUI*& item) {
    // Clearing first keeps at most one item per informer. When the factory has nothing for this
    // reward, the informer ends up empty instead of showing the previous reward, and the caller's
    // item is null unless the factory set it.
    ClearInformer();
    item = nullptr;
    if (!factory.TryGetUIItemForTrophyRoadInformer(reward, _rootReward, prefix, item) || !item) return false;
    // The parent is set before scale and position, since both are local values and must be
    // relative to the new parent.
    item->transform().SetParent(_rootReward);
    item->transform().SetLocalScale({1, 1, 1});
    item->transform().SetLocalPosition({0, 0, 0});
    informerItem = &item->gameObject();
    return true;
}

void TrophyRoadRewardInformerUI::ClearInformer() {
    if (auto* item = informerItem.Get()) world().Destroy(*item);
    // The reference is reset after the destroy, so a repeated call finds nothing to destroy a
    // second time.
    informerItem = nullptr;
}

// --- view ---

TrophyRoadLobbyPanelViewUI::TrophyRoadLobbyPanelViewUI(const TrophyRoadLobbyPanelViewUI& other)
    : Cloneable(other),
      _currentProgressGO(other._currentProgressGO), _currentProgressText(other._currentProgressText),
      _arenaReward(other._arenaReward), _bgProgress(other._bgProgress), _messageDisplayUi(other._messageDisplayUi),
      _currencyDisplayUi(other._currencyDisplayUi), _scrollRect(other._scrollRect), _trophyRoadScroller(other._trophyRoadScroller),
      _arenaUnclokAnimation(other._arenaUnclokAnimation), _viewportRectTransform(other._viewportRectTransform),
      _centreRectTransform(other._centreRectTransform), _leftInformer(other._leftInformer), _rightInformer(other._rightInformer),
      tokenDoublersAnimationUI(other.tokenDoublersAnimationUI), _loaderGO(other._loaderGO),
      _bottomCanvasGroup(other._bottomCanvasGroup), _highestRankRoot(other._highestRankRoot),
      _highestRankTrophy(other._highestRankTrophy), _highestRankDate(other._highestRankDate),
      _arenasPoolRoot(other._arenasPoolRoot), _animationOffset(other._animationOffset),
      navigationButtons(other.navigationButtons), tweens_(other.tweens_) {}

// Keeps the addresses of both providers, so they must outlive the view. The factor is used as a
// divisor in the marker and overlap calculations and must not be zero; until this call it is 1,
// and ShowArenaInfo does nothing.
void TrophyRoadLobbyPanelViewUI::SetProviders(ILobbySettingsProvider& settings, ILobbySpritesProvider& sprites, float factor) {
    lobbySettingsProvider = &settings;
    lobbySpritesProvider = &sprites;
    widthFactor = factor;
}

void TrophyRoadLobbyPanelViewUI::Start() {
    // A second run would subscribe everything again and raise each click twice. The copy
    // constructor leaves this flag out, so a copied view starts with it false and wires its own
    // buttons.
    if (started_) return;
    started_ = true;
    for (auto* button : navigationButtons)
        if (button) button->NavigationActions.Subscribe([this](UINavigationAction a) { OnClickNavigationButton.Invoke(a); });
    if (_scrollRect) _scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { UpdateDynamicProgress(); });
    for (InformerData* side : {&_leftInformer, &_rightInformer}) {
        if (side->_rewardInformer) side->_rewardInformer->OnInformerClicked.Subscribe([this] { OnClickRewardInformer.Invoke(); });
        // A press takes two steps: the button raises the informer's own event, and the
        // subscription above passes that on as the view's OnClickRewardInformer.
        if (side->_rewardInformer && side->_rewardInformer->_informerButton)
            side->_rewardInformer->_informerButton->onClick.AddListener(
                [informer = side->_rewardInformer] { informer->OnInformerClicked.Invoke(); });
        if (side->_trophyButton) side->_trophyButton->onClick.AddListener([this] { OnClickTrophyInformer.Invoke(); });
    }
}

// Both tweens write to widgets through captured pointers, so they are stopped here rather than
// left moving the content or changing the alpha of a disabled panel.
void TrophyRoadLobbyPanelViewUI::OnDisable() {
    if (anchorPosTween) anchorPosTween->Kill();
    if (bottomSequence) bottomSequence->Kill();
}

Engine::RectTransform* TrophyRoadLobbyPanelViewUI::ContentRect() const {
    return _scrollRect ? _scrollRect->content : nullptr;
}

// True hides the bottom part at once; false fades it in to full alpha over half a second, or sets
// full alpha directly when no tween manager was injected.
void TrophyRoadLobbyPanelViewUI::FadeBottom(bool state) {
    if (!_bottomCanvasGroup) return;
    if (state) {
        _bottomCanvasGroup->alpha = 0;
        return;
    }
    if (bottomSequence) bottomSequence->Kill();
    if (!tweens_) {
        _bottomCanvasGroup->alpha = 1;
        return;
    }
    bottomSequence = tweens_->Sequence();
    auto* group = _bottomCanvasGroup;
    bottomSequence->Append(tweens_->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.5f));
}

void TrophyRoadLobbyPanelViewUI::HideLoader() {
    if (_loaderGO) _loaderGO->SetActive(false);
}

// Each block runs once per view, as nothing sets its flag back to true. It gives the markers and
// the reward record a starting state for the time before real targets and data arrive.
void TrophyRoadLobbyPanelViewUI::UpdateDataPositions() {
    if (needUpdateBg) {
        needUpdateBg = false;
        if (_bgProgress) {
            if (auto* content = ContentRect()) _bgProgress->sizeDelta.x = content->sizeDelta.x;
            const auto p = _bgProgress->localPosition();
            _bgProgress->SetLocalPosition({2.0f * static_cast<float>(world().screen.width), p.y, p.z});
            // The world x is read after the local move, so the marker and the highest-rank box
            // line up with the background whatever their own parents are.
            const float x = _bgProgress->position().x;
            for (Engine::Transform* t : {_currentProgressGO ? &_currentProgressGO->transform() : nullptr,
                                         static_cast<Engine::Transform*>(_highestRankRoot)}) {
                if (!t) continue;
                const auto w = t->position();
                t->SetPosition({x, w.y, w.z});
            }
        }
    }
    if (needUpdateReward) {
        needUpdateReward = false;
        // The largest index with no rect lies past the last visible cell, so RewardTest points to
        // the right until a real record replaces this one.
        unreceivedRewardData = RewardCellData(std::numeric_limits<int32_t>::max(), nullptr);
    }
}

void TrophyRoadLobbyPanelViewUI::UpdateTextProgress(const Services::TrophyRoadSystem& system) {
    const std::string text = std::to_string(system.Trophies());
    if (_currentProgressText) _currentProgressText->text = text;
    for (InformerData* side : {&_leftInformer, &_rightInformer})
        if (side->_trophyText) side->_trophyText->text = text;
}

// The box is hidden while the current trophies equal the maximum. The date is written day first
// with padded numbers, so day 5 of month 3 starts with 05.03.
void TrophyRoadLobbyPanelViewUI::UpdateHighestRankData(int32_t current, int32_t max, Wire::DateTime date) {
    if (_highestRankRoot) _highestRankRoot->gameObject().SetActive(current != max);
    if (_highestRankTrophy) _highestRankTrophy->text = std::to_string(max);
    if (_highestRankDate) {
        const int32_t y = date.Year(), m = date.Month(), d = date.Day();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d, m, y);
        _highestRankDate->text = buf;
    }
}

Tasks::Task<void> TrophyRoadLobbyPanelViewUI::SetTargetAtEndOfFrame(Engine::Ref<Engine::RectTransform>* slot,
                                                                   Engine::RectTransform* rect) {
    // Until the frame ends the slot keeps its old target, so scroll events in between still place
    // the marker on the previous bar.
    co_await world().loop().WaitForEndOfFrame();
    *slot = rect;
    // The marker and the highest-rank box move to their new bar at once, not at the next scroll.
    UpdateDynamicProgress();
}

void TrophyRoadLobbyPanelViewUI::SetDynamicProgressTarget(Engine::RectTransform* rect) {
    // Finished waits are dropped before the new one is added, which keeps the list from growing
    // with every call. The list owns the running tasks. A null rect clears the target, and the
    // marker then stays where it is.
    std::erase_if(pendingTargets_, [](const auto& t) { return t.IsCompleted(); });
    pendingTargets_.push_back(SetTargetAtEndOfFrame(&dynamicProgressTarget, rect));
}
void TrophyRoadLobbyPanelViewUI::SetMaxTrophyProgressTarget(Engine::RectTransform* rect) {
    std::erase_if(pendingTargets_, [](const auto& t) { return t.IsCompleted(); });
    pendingTargets_.push_back(SetTargetAtEndOfFrame(&maxProgressTarget, rect));
}

void TrophyRoadLobbyPanelViewUI::UpdateDynamicProgress() {
    if (auto* target = dynamicProgressTarget.Get()) {
        // Dividing by the width factor turns the bar's width into world units. A bar at x 300 with
        // width 200 and factor 2 gives 300 + 100 = 400, and the marker below goes to 374.
        const float x = target->position().x + target->sizeDelta.x / widthFactor;
        if (_bgProgress) {
            const auto p = _bgProgress->position();
            _bgProgress->SetPosition({x, p.y, p.z});
        }
        if (_currentProgressGO) {
            const auto p = _currentProgressGO->transform().position();
            _currentProgressGO->transform().SetPosition({x - 26, p.y, p.z});
        }
    }
    if (auto* target = maxProgressTarget.Get(); target && _highestRankRoot) {
        const auto p = _highestRankRoot->position();
        _highestRankRoot->SetPosition({target->position().x + target->sizeDelta.x / widthFactor, p.y, p.z});
    }
    // This comes last because the overlap test reads the marker's position, which has just
    // changed.
    UpdateInformers();
}

void TrophyRoadLobbyPanelViewUI::UpdateInformers() {
    if (_currentProgressGO)
        if (auto* marker = dynamic_cast<Engine::RectTransform*>(&_currentProgressGO->transform()))
            OverlapTest(*marker, _leftInformer._trophyRoot, _rightInformer._trophyRoot);
    // While the flag is false the reward informers keep their last state, but the trophy informers
    // are still updated.
    if (AccessToUpdateRewardInformer) RewardTest(unreceivedRewardData, _leftInformer._rewardRoot, _rightInformer._rewardRoot);
}

// Both informers are switched off first, then at most one is switched on, so the two sides never
// show together for the same target.
void TrophyRoadLobbyPanelViewUI::OverlapTest(Engine::RectTransform& target, Engine::GameObject* left, Engine::GameObject* right) {
    if (left) left->SetActive(false);
    if (right) right->SetActive(false);
    const auto pos = target.position();
    const float w = target.sizeDelta.x, h = target.sizeDelta.y;
    // These are the top left and bottom right corners in world units. With width 100 and factor 2,
    // they lie 25 to each side of the centre.
    const Engine::Vector2 p1{pos.x - w * 0.5f / widthFactor, pos.y + h * 0.5f / widthFactor};
    const Engine::Vector2 p2{pos.x + w * 0.5f / widthFactor, pos.y - h * 0.5f / widthFactor};
    bool visible = false;
    if (_viewportRectTransform) {
        const Engine::Rect r = ::Halvrek::UI::ScreenRectOf(*_viewportRectTransform, nullptr);
        const auto inside = [&r](Engine::Vector2 p) { return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.y + r.height; };
        // One corner inside is enough to count as visible, so a half-scrolled target shows no
        // informer. Without a viewport the target counts as not visible.
        visible = inside(p1) || inside(p2);
    }
    // The side is chosen by comparing the target with the centre object; without one, the right
    // side is used.
    const bool targetOnTheLeft = _centreRectTransform && _centreRectTransform->position().x > pos.x;
    Engine::GameObject* side = targetOnTheLeft ? left : right;
    if (side) side->SetActive(!visible);
}

// A reward whose cell exists is tested by its real rect; otherwise its cell index is compared with
// the visible range, because a recycled list has no rect for a cell it has not built.
void TrophyRoadLobbyPanelViewUI::RewardTest(const RewardCellData& data, Engine::GameObject* left, Engine::GameObject* right) {
    const auto show = [&](bool l, bool r) {
        if (left) left->SetActive(l);
        if (right) right->SetActive(r);
    };
    if (!data.existReward) return show(false, false);
    if (data.root) return OverlapTest(*data.root, left, right);
    if (!_trophyRoadScroller) return;
    // With cells 2 to 4 visible, index 6 shows the right informer and index 1 the left. Index 3
    // without a rect changes nothing.
    if (data.dataIndex > _trophyRoadScroller->EndDataIndex()) return show(false, true);
    if (data.dataIndex < _trophyRoadScroller->StartDataIndex()) return show(true, false);
}

// Both sides get their own item, since scrolling can move the reward from one side to the other.
// The prefix tells the factory which side it builds for. Which side is shown is left to
// RewardTest.
void TrophyRoadLobbyPanelViewUI::SetUnreceivedRewardInformerView(const SharedLogic::Source::RewardData::BaseReward& reward,
                                                                 IInformerRewardFactory& factory) {
    RewardForInformerItemUI* item = nullptr;
    if (_leftInformer._rewardInformer) (void)_leftInformer._rewardInformer->TrySetupInformer(reward, factory, "/Left", item);
    if (_rightInformer._rewardInformer) (void)_rightInformer._rewardInformer->TrySetupInformer(reward, factory, "/Right", item);
}

void TrophyRoadLobbyPanelViewUI::ClearInformers() {
    for (InformerData* side : {&_leftInformer, &_rightInformer}) {
        if (side->_rewardRoot) side->_rewardRoot->SetActive(false);
        if (side->_rewardInformer) side->_rewardInformer->ClearInformer();
    }
}

// Scrolls so that a distance along the content lands at the screen's centre or left edge. Content
// moves left as the position grows, hence the negated value.
void TrophyRoadLobbyPanelViewUI::GoToPosition(float p, bool withAnimation, bool inCenter) {
    auto* content = ContentRect();
    if (!content) return;
    const float w = static_cast<float>(world().screen.width);
    if (inCenter) p += widthFactor * (w * -0.5f);
    const float low = widthFactor * w - content->sizeDelta.x;
    // The clamp stops at the content's ends. With screen width 1000, factor 2 and content width
    // 5000, position 3000 centres to 2000 and gives x = -2000. Position 4800 would give -3800 and
    // is held at -3000, while position 200 would give 800 and is held at 1.
    const float x = std::max(low, std::min(-p, 1.0f));
    // A running scroll is stopped before either branch, otherwise it would go on overwriting the
    // new position.
    if (anchorPosTween) anchorPosTween->Kill();
    if (withAnimation && tweens_) {
        anchorPosTween = tweens_->To([content] { return content->anchoredPosition().x; },
                                     [content](float v) { content->SetAnchoredPosition({v, content->anchoredPosition().y}); }, x, 0.5f);
        anchorPosTween->ease = Engine::Ease::Linear;
        anchorPosTween->target = content;
    } else {
        content->SetAnchoredPosition({x, 0});
    }
}

// Adds the reward's distance inside its cell to the start of that cell: a cell starting at 1200
// with offset 300 centres on 1500. It relies on unreceivedRewardData holding a real cell index.
void TrophyRoadLobbyPanelViewUI::GoToRewardPosition() {
    if (!_trophyRoadScroller) return;
    GoToPosition(_trophyRoadScroller->GetScrollPositionForDataIndex(unreceivedRewardData.dataIndex, true) +
                     unreceivedRewardData.scrollPositionOffset,
                 true, true);
}

void TrophyRoadLobbyPanelViewUI::GoToArenaPosition(int32_t i, float offset, bool isArenaUnlock) {
    if (!_trophyRoadScroller) return;
    const float o = offset + 70;
    // For an unlock the road first jumps to the previous arena, so the animated scroll travels
    // from there to the new one: for arena 3 it starts at cell 2. Arena 0 has no predecessor and
    // starts at its own cell. The jump must precede the scroll, as each GoToPosition call cancels
    // the running tween.
    if (isArenaUnlock) GoToPosition(o + _trophyRoadScroller->GetScrollPositionForDataIndex(std::max(i - 1, 0), true), false, true);
    GoToPosition(o + _trophyRoadScroller->GetScrollPositionForDataIndex(i, true), true, true);
}

// The arena id is used as an index into the list; an id outside it, or a call before SetProviders,
// leaves the box as it is.
void TrophyRoadLobbyPanelViewUI::ShowArenaInfo(int32_t arenaId, const std::vector<Services::ArenaModelAndSettings>& arenas,
                                               int32_t rating) {
    if (!_arenaReward || arenaId < 0 || arenaId >= static_cast<int32_t>(arenas.size()) || !lobbySettingsProvider ||
        !lobbySpritesProvider)
        return;
    _arenaReward->gameObject().SetActive(true);
    _arenaReward->SetupArena(arenas[static_cast<size_t>(arenaId)], rating, *lobbySettingsProvider, *lobbySpritesProvider);
}

void TrophyRoadLobbyPanelViewUI::PlayArenaUnlockAnimation() {
    if (_arenaUnclokAnimation) _arenaUnclokAnimation->Play();
}

// Call it once per strip: each call adds another set of handlers, and a drag would then reach the
// list twice. The handlers hold this view, so it must live as long as the strip can raise events.
void TrophyRoadLobbyPanelViewUI::SetupAvailableCards(TrophyRoadAvailableCardsUI& strip) {
    // The strip's gestures move the road: its drags go to the scroll area, its pointer-down stops it.
    strip.OnScrollPointerDown.Subscribe([this](const PointerEventData&) {
        if (_scrollRect) _scrollRect->StopMovement();
    });
    strip.OnScrollBeginDrag.Subscribe([this](const PointerEventData& e) {
        if (_trophyRoadScroller) _trophyRoadScroller->OnBeginDrag(e);
    });
    strip.OnScrollDrag.Subscribe([this](const PointerEventData& e) {
        if (_trophyRoadScroller) _trophyRoadScroller->OnDrag(e);
    });
    strip.OnScrollEndDrag.Subscribe([this](const PointerEventData& e) {
        if (_trophyRoadScroller) _trophyRoadScroller->OnEndDrag(e);
    });
}

void TrophyRoadLobbyPanelViewUI::Deinit() {
    // Brings the marker back under the view, so it does not stay attached to another parent.
    // Clearing the target then stops later scroll events from moving it.
    if (_currentProgressGO) _currentProgressGO->transform().SetParent(&transform());
    dynamicProgressTarget = nullptr;
}

// Rebuilds the list from the view's own object downwards, using a stack instead of recursion.
// Start subscribes to the buttons found here, so buttons collected after it stay unwired.
void TrophyRoadLobbyPanelViewUI::CollectButtonsOnPanel() {
    navigationButtons.clear();
    std::vector<Engine::Transform*> open{&transform()};
    while (!open.empty()) {
        Engine::Transform* t = open.back();
        open.pop_back();
        if (auto* b = t->gameObject().GetComponent<NavigationButton>()) navigationButtons.push_back(b);
        // Children are pushed in reverse so that the first child is popped first, which keeps the
        // buttons in hierarchy order, depth first.
        for (auto it = t->children().rbegin(); it != t->children().rend(); ++it) open.push_back(*it);
    }
}

void TrophyRoadRewardInformerUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_rootReward, _informerButton, informerItem);
}

// The copy constructor copies pointers to the source view's widgets, and this step redirects them
// to the copy's own. A new widget field must be added in both places: left out there it stays null
// in the copy, left out here it still points into the source view.
void TrophyRoadLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_currentProgressGO, _currentProgressText, _arenaReward, _bgProgress, _messageDisplayUi,
              _currencyDisplayUi, _scrollRect, _trophyRoadScroller, _arenaUnclokAnimation, _viewportRectTransform,
              _centreRectTransform, tokenDoublersAnimationUI, _loaderGO, _bottomCanvasGroup, _highestRankRoot,
              _highestRankTrophy, _highestRankDate, _arenasPoolRoot, navigationButtons, dynamicProgressTarget,
              maxProgressTarget);
    for (InformerData* i : {&_leftInformer, &_rightInformer})
        map.Remap(i->_rootLayotGroup, i->_trophyRoot, i->_trophyText, i->_trophyButton, i->_rewardRoot, i->_rewardInformer);
}

}  // namespace Halvrek::Client::Progression
