/*
 * Shows the quests that a card can advance as a row of entries, with previous and next buttons to
 * page through them. UpdateQuestView collects the quests for the card's code and type, reuses,
 * removes or creates entries, and switches scrolling on only when there are several. Page moves
 * the row by one entry, and SetButtonsStatus dims the button at the end that has been reached.
 * Inject must run before UpdateQuestView, which otherwise returns without doing anything.
 */
#include "client/progression/quests/SquadQuestsManagerUI.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"

namespace Halvrek::Client::Progression {

void SquadQuestsManagerUI::Inject(IUIQuestFactory& factory, IQuestRequirements& quests, IQuestEntryFactory& templates,
                                  Tasks::FrameLoop& loop, Engine::TweenManager& tweens) {
    uiQuestFactory = &factory;
    questDirector = &quests;
    templatesFactory = &templates;
    loop_ = &loop;
    tweens_ = &tweens;
}

std::vector<std::string> SquadQuestsManagerUI::ShownCodes() const {
    std::vector<std::string> out;
    for (const auto& [code, entry] : questUIItems) out.push_back(code);
    return out;
}

// A linear search through the shown entries; null means that the quest has no entry yet.
CardInfoQuestStateHandlerUI* SquadQuestsManagerUI::Entry(const std::string& code) const {
    for (const auto& [c, entry] : questUIItems)
        if (c == code) return entry;
    return nullptr;
}

void SquadQuestsManagerUI::UpdateQuestView(const Cards::Card& card) {
    if (!questDirector || !uiQuestFactory) return;
    std::vector<std::string> codes = questDirector->GetRequiredQuestsByCardCode(card.Code());
    for (auto& c : questDirector->GetRequiredQuestsByCardType(card.View()._container._cardType)) codes.push_back(std::move(c));
    std::vector<std::pair<std::string, QuestItemUIInfo>> infos;
    for (const auto& code : codes) {
        // A quest can be required both by the card's code and by its type; the first occurrence
        // wins, so it gets one entry.
        if (std::any_of(infos.begin(), infos.end(), [&](const auto& i) { return i.first == code; })) continue;
        QuestItemUIInfo info;
        if (uiQuestFactory->TryGetQuestUIInfo(code, info, false)) infos.emplace_back(code, info);
    }
    // Puts the quests nearest completion first. The sort is stable, so at equal progress the
    // quests found by card code stay ahead of those found by type.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const auto& a, const auto& b) { return a.second.NormalizedProgress() > b.second.NormalizedProgress(); });

    for (auto it = questUIItems.begin(); it != questUIItems.end();) {
        const bool kept = std::any_of(infos.begin(), infos.end(), [&](const auto& i) { return i.first == it->first; });
        if (kept) {
            ++it;
            continue;
        }
        // The handler is removed while the entry still exists; after Destroy the pointer must not
        // be used.
        if (auto s = subscriptions_.find(it->first); s != subscriptions_.end()) {
            it->second->OnClickQuestItem.Unsubscribe(s->second);
            subscriptions_.erase(s);
        }
        world().Destroy(it->second->gameObject());
        it = questUIItems.erase(it);
    }
    for (const auto& [code, info] : infos) {
        CardInfoQuestStateHandlerUI* entry = Entry(code);
        if (!entry && templatesFactory && _squadQuestTemplate) {
            entry = templatesFactory->InstantiateTemplate(*_squadQuestTemplate, _contenRectTransform);
            if (!entry) continue;
            // The subscription is stored under the quest code so that the removal loop above can
            // find it again.
            subscriptions_[code] = entry->OnClickQuestItem.Subscribe([this](const std::string& c) { OnClickQuestItem.Invoke(c); });
            questUIItems.emplace_back(code, entry);
        }
        if (entry) entry->SetupQuestProgress(code, info.CurrentProgress, info.MaxProgress, info.Description);
    }
    const bool several = infos.size() > 1;
    if (_previousQuestButton) _previousQuestButton->gameObject().SetActive(several);
    if (_nextQuestButton) _nextQuestButton->gameObject().SetActive(several);
    if (_contentScrollRect) {
        _contentScrollRect->SetEnabled(several);
        if (auto* mask = _contentScrollRect->gameObject().GetComponent<RectMask2D>()) mask->SetEnabled(several);
        // The previous listener goes first, or each refresh would add another call per scroll
        // change. An id of 0 stands for no listener.
        if (scrollListener_) _contentScrollRect->onValueChanged.RemoveListener(scrollListener_);
        scrollListener_ = 0;
        if (several) scrollListener_ = _contentScrollRect->onValueChanged.AddListener([this](Engine::Vector2) { SetButtonsStatus(); });
    }
    // The task is kept in a member so that its handle outlives this call.
    buttonsTask_ = ButtonsAfterAWhile();
}

Tasks::Task<void> SquadQuestsManagerUI::ButtonsAfterAWhile() {
    if (!loop_) co_return;
    co_await loop_->DelayMilliseconds(100);
    SetButtonsStatus();
}

namespace {
// Rounds to the nearest integer, halves to the even neighbour.
double RoundHalfEven(double v) { return std::nearbyint(v); }
}  // namespace

// Positions run from 0 to 1, so n entries lie 1 / (n - 1) apart. With 5 entries the step is 0.25:
// from 0.5 the index is 2, and paging leads to 0.75 or 0.25.
void SquadQuestsManagerUI::Page(int direction) {
    if (!_contenRectTransform || !_contentScrollRect) return;
    const auto n = static_cast<int32_t>(_contenRectTransform->childCount());
    if (tweens_) tweens_->KillTweensOf(_contentScrollRect);
    // With a single entry the step below would divide by zero.
    if (n <= 1) return;
    const double a = 1.0 / (n - 1);
    const double i = RoundHalfEven(_contentScrollRect->normalizedPosition().x / a);
    // Paging back is capped one step before the end, so it moves off the last entry even from
    // beyond it: at 1.3 with a step of 0.25 the index is 5, and the result 1.0 becomes 0.75.
    const double target = direction > 0 ? std::clamp(a * (i + 1), 0.0, 1.0) : std::clamp(a * (i - 1), 0.0, 1.0 - a);
    auto* scroll = _contentScrollRect;
    if (!tweens_) {
        scroll->SetNormalizedPosition({static_cast<float>(target), scroll->normalizedPosition().y});
        return;
    }
    auto tween = tweens_->To([scroll] { return scroll->normalizedPosition().x; },
                             [scroll](float x) { scroll->SetNormalizedPosition({x, scroll->normalizedPosition().y}); },
                             static_cast<float>(target), 0.5f);
    tween->ease = Engine::Ease::Linear;
    // The target is what lets KillTweensOf find this tween on the next call.
    tween->target = scroll;
}

void SquadQuestsManagerUI::SetButtonsStatus() {
    if (!_contentScrollRect) return;
    // Rounding to tenths lets a row that rests just short of an end count as there: 0.04 becomes 0
    // and 0.96 becomes 1.
    const double p = RoundHalfEven(_contentScrollRect->normalizedPosition().x * 10.0) / 10.0;
    const auto fade = [this](::Halvrek::UI::CanvasGroup* group, float to) {
        if (!group) return;
        if (!tweens_) {
            group->alpha = to;
            return;
        }
        // This runs on each scroll change, so an earlier fade of the same button has to stop
        // before a new one starts.
        tweens_->KillTweensOf(group);
        auto t = tweens_->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, to, 0.5f);
        t->target = group;
    };
    // Only the alpha changes; the button itself is not disabled at the end.
    fade(_previousQuestButton, p <= 0 ? 0.5f : 1.0f);
    fade(_nextQuestButton, p >= 1 ? 0.5f : 1.0f);
}

}  // namespace Halvrek::Client::Progression
