/*
 * Draws the war pass screen and moves its row of cells, leaving decisions to whoever subscribes to
 * the forwarded button actions. Start hooks up the buttons and the scroll area, after which drags,
 * jumps and tween steps all end in UpdateDynamicProgress, which realigns the background and the
 * strip before the first cell. GoToPosition is the one place that moves the row, and it keeps at
 * most one scroll tween in scrollTween_. Inject has to come before an animated scroll, since
 * without a tween manager the row jumps instead. Most widget references may be null, and the
 * matching update is then skipped.
 */
#include "client/quests/ui/WarPassLobbyPanelViewUI.h"

#include <algorithm>

#include "client/quests/ui/WarPassItemUI.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::WarPass {

namespace {
using Extensions::StringExtensions::Localize;

std::string Part(int32_t value, std::string_view unitKey) { return std::to_string(value) + Localize(unitKey); }
}  // namespace

void WarPassButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<::Halvrek::UI::Button>();
    // _action is read at the click, not here, so changing it later changes what the button raises.
    if (_button) _button->onClick.AddListener([this] { OnWarPassPanelActions.Invoke(_action); });
}

void WarPassLobbyPanelViewUI::Start() {
    if (started_) return;
    started_ = true;
    for (auto* button : _buttons)
        if (button) button->OnWarPassPanelActions.Subscribe([this](WarPassPanelAction a) { OnClickWarPassPanelActions.Invoke(a); });
    if (_scrollRect) _scrollRect->onValueChanged.AddListener([this](Engine::Vector2) { UpdateDynamicProgress(); });
}

void WarPassLobbyPanelViewUI::OnDestroy() {
    // The tween's setter captures this view and the content, so it must not run on after the view
    // is destroyed.
    if (scrollTween_) scrollTween_->Kill();
    scrollTween_.reset();
}

void WarPassLobbyPanelViewUI::UpdateSeasonInfo(int32_t seasonIndex, const std::string& firstPartOfSeasonName,
                                               const std::string& secondPartOfSeasonName) {
    if (_seasonHeader.SeasonNumber) _seasonHeader.SeasonNumber->text = Localize("Season") + " " + std::to_string(seasonIndex);
    if (_seasonHeader.SeasonNamePart_1) _seasonHeader.SeasonNamePart_1->text = firstPartOfSeasonName;
    if (_seasonHeader.SeasonNamePart_2) _seasonHeader.SeasonNamePart_2->text = secondPartOfSeasonName;
}

std::string WarPassLobbyPanelViewUI::FormatTimeLeft(Wire::TimeSpan t) { return FormatSpan(Localize("EndsIn"), t); }

void WarPassLobbyPanelViewUI::SetNextSeasonStart(std::optional<Wire::TimeSpan> startsIn) {
    if (!_seasonTimeLeftText) return;
    _seasonTimeLeftText->text = startsIn ? FormatSpan(Localize("WarPass/StartsIn"), *startsIn) : Localize("WarPass/NoSeason");
}

// Picks the two largest useful units: 26 hours gives 1 day and 2 hours, 3 hours 20 minutes gives
// hours and minutes, and 59 minutes 5 seconds gives minutes and seconds.
std::string WarPassLobbyPanelViewUI::FormatSpan(const std::string& lead, Wire::TimeSpan t) {
    if (t.Ticks() < 0) t = {};
    const std::string endsIn = lead + " ";
    if (t.Days() >= 1) return endsIn + Part(t.Days(), "D") + " " + Part(t.Hours(), "H");
    if (t.TotalHours() < 24 && t.Hours() > 0) return endsIn + Part(t.Hours(), "H") + " " + Part(t.Minutes(), "M");
    return endsIn + Part(t.Minutes(), "M") + " " + Part(t.Seconds(), "S");
}

void WarPassLobbyPanelViewUI::SetSeasonTimeLeft(Wire::TimeSpan timeLeft) {
    if (_seasonTimeLeftText) _seasonTimeLeftText->text = FormatTimeLeft(timeLeft);
}

void WarPassLobbyPanelViewUI::UpdateCompletedQuestRewardCount(int32_t rewardCount) {
    if (_newRewardBadge) _newRewardBadge->SetActive(rewardCount > 0);
    if (_newRewardCountText) _newRewardCountText->text = std::to_string(rewardCount);
}

void WarPassLobbyPanelViewUI::GoToDefaultPosition(int32_t itemDataIndex, std::function<void()> completeAction) {
    if (!_scroller) return;
    GoToPosition(_scroller->GetScrollPositionForDataIndex(itemDataIndex, true) - 632, true, false, std::move(completeAction));
}

void WarPassLobbyPanelViewUI::GoToPosition(float position, bool animated, bool centred, std::function<void()> done) {
    auto* content = ContentRect();
    if (!content) {
        // With no row to move, the callback still runs, so a caller waiting for the scroll can
        // continue.
        if (done) done();
        return;
    }
    const float w = ScreenWidth();
    // Moves the target half a screen back so that the point lands mid-screen: with factor 1 and
    // width 1000, position 3000 becomes 2500.
    if (centred) position += widthFactor * (-0.5f * w);
    // The row stops with its end at the right edge of the screen.
    const float low = std::min(widthFactor * w - content->sizeDelta.x, 1.0f);
    // Scrolling forward means a negative x. With factor 1, width 1000 and a row of 3000, low is
    // -2000, so position 2500 stops at -2000. A row of 600 would give 400, and the cap at 1 keeps
    // low from exceeding the upper bound, which std::clamp requires.
    const float x = std::clamp(-position, low, 1.0f);
    // The earlier tween has to stop even before a plain jump, or it would keep writing its own x
    // over the new one.
    if (scrollTween_) scrollTween_->Kill();
    scrollTween_.reset();
    if (animated && tweens_) {
        scrollTween_ = tweens_->To([content] { return content->anchoredPosition().x; },
                                   [this, content](float v) {
                                       content->SetAnchoredPosition({v, content->anchoredPosition().y});
                                       UpdateDynamicProgress();
                                   },
                                   x, 0.5f);
        scrollTween_->ease = Engine::Ease::InOutCubic;
        scrollTween_->target = content;
        // The callback now belongs to the tween, hence the return before the direct call below.
        scrollTween_->onComplete = std::move(done);
        return;
    }
    content->SetAnchoredPosition({x, 0});
    UpdateDynamicProgress();
    if (done) done();
}

void WarPassLobbyPanelViewUI::SetBackgroundTarget(Engine::Transform* target) {
    backgroundTarget_ = target;
    UpdateDynamicProgress();
}

// Holds only while no background target is set; otherwise the next UpdateDynamicProgress puts x
// back on the target.
void WarPassLobbyPanelViewUI::SetBackgroundPositionX(float posX) {
    if (!_backgroundRoot) return;
    const auto p = _backgroundRoot->position();
    _backgroundRoot->SetPosition({posX, p.y, p.z});
}

void WarPassLobbyPanelViewUI::SetBackgroundWidth(float width) {
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(_backgroundRoot))
        rect->sizeDelta = {width, rect->sizeDelta.y};
}

void WarPassLobbyPanelViewUI::UpdateDynamicProgress() {
    if (auto* target = backgroundTarget_.Get(); target && _backgroundRoot) {
        const auto p = _backgroundRoot->position();
        _backgroundRoot->SetPosition({target->position().x, p.y, p.z});
    }
    auto* content = ContentRect();
    if (!content || !_firstContentProgress) return;
    const float x0 = content->position().x * widthFactor + _scrollerLeftPadding;
    // Once the row's start has scrolled past the left edge the sum is no longer positive, and the
    // strip keeps its last width. With factor 1 and padding 50, x 100 gives 150, while x -200
    // changes nothing.
    if (x0 > 0) _firstContentProgress->sizeDelta.x = x0;
}

void WarPassLobbyPanelViewUI::PlayBattlePassActivationAnimation() {
    if (_backgroundAnimation) _backgroundAnimation->Play();
}

Engine::Transform* WarPassLobbyPanelViewUI::GetRewardTransform(int32_t levelId) const {
    if (!_scroller) return nullptr;
    // Searches only the cells the scroller has active, so a level scrolled out of view can yield
    // null. The match is on the record's index, for both cell kinds.
    for (auto* cell : _scroller->ActiveCells()) {
        if (auto* level = dynamic_cast<WarPassItemUI*>(cell); level && level->Data() && level->Data()->index == levelId)
            return &level->transform();
        if (auto* rep = dynamic_cast<WarPassRepeatableItemUI*>(cell); rep && rep->Data() && rep->Data()->index == levelId)
            return &rep->transform();
    }
    return nullptr;
}

void WarPassButton::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_button);
}

void WarPassLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_seasonHeader.SeasonNumber, _seasonHeader.SeasonNamePart_1, _seasonHeader.SeasonNamePart_2);
    // A new widget reference in the view must be added here too, or a copy would go on pointing at
    // the source's object.
    map.Remap(_seasonTimeLeftText, _progressLevelUI, _seasonsNavigationButton, _currencyDisplayUi,
              _tokenDoublersAnimationUI, _newRewardBadge, _newRewardCountText, _scroller, _scrollRect,
              _messageDisplayUi, _currentSeasonPromo, _previousSeasonPromo, _backgroundAnimation, _backgroundRoot,
              _firstContentProgress, _buttons, backgroundTarget_);
}

}  // namespace Halvrek::Client::WarPass
