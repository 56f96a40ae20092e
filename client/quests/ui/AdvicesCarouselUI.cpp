/*
 * Plays localized advice texts one after another on a text widget, timed by coroutines on the
 * frame loop. Show starts a routine with the token of a new cancellation source; Hide cancels that
 * source and drops the routine, so one run at a time writes the text. The first carousel passes
 * over its texts without end, the battle one goes through them once and adds a scale tween to
 * each. The loop must be set, directly or by Awake, before Show, as a routine without one ends at
 * once.
 */
#include "client/quests/ui/AdvicesCarouselUI.h"

#include "client/shell/util/CollectionExtensions.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/World.h"
#include "client/shell/util/LocalizationTable.h"

namespace Halvrek::Client::Tutorial {

// The numbering must have no gaps: with texts for 0, 1 and 3, the lookup of 2 fails and two
// advices come back.
std::vector<std::string> CollectAdvices(const std::string& keyPrefix) {
    std::vector<std::string> advices;
    for (int n = 0;; ++n) {
        auto text = LocalizationTable::Current().Text(keyPrefix + std::to_string(n));
        if (!text || text->empty()) break;
        advices.push_back(std::move(*text));
    }
    return advices;
}

namespace {
std::chrono::nanoseconds Seconds(float s) { return std::chrono::nanoseconds(static_cast<int64_t>(s * 1e9)); }
}  // namespace

void AdvicesCarouselUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(_text); }

void AdvicesCarouselUI::Awake() {
    if (!loop) loop = &world().loop();
    if (!_text) _text = gameObject().GetComponentInChildren<::Halvrek::UI::Text>();
}

// Going through Hide ends an earlier run, so a second Show starts over. Hide also turns the text
// object off, so it is turned on only afterwards.
void AdvicesCarouselUI::Show() {
    Hide();
    if (_text) _text->gameObject().SetActive(true);
    cancellation_ = std::make_unique<Tasks::CancellationTokenSource>();
    routine_.emplace(Routine(cancellation_->Token()));
}

void AdvicesCarouselUI::Hide() {
    if (cancellation_) cancellation_->Cancel();
    routine_.reset();
    if (_text) _text->gameObject().SetActive(false);
}

Tasks::Task<void> AdvicesCarouselUI::Routine(Tasks::CancellationToken token) {
    auto advices = CollectAdvices(_localizationKey);
    if (_isShuffle) IListExtensions::Shuffle(advices);
    // An empty list must leave here: the endless loop below would have nothing to await and would
    // never give control back.
    if (advices.empty() || !loop) co_return;
    try {
        for (;;) {
            for (const auto& advice : advices) {
                if (_text) _text->text = advice;
                co_await loop->Delay(Seconds(_changeDeltaTime), Tasks::DelayType::DeltaTime, token);
            }
        }
    } catch (const Tasks::OperationCanceledException&) {
    }
}

void BattleTutorialAdvicesCarouselUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(_text, _rect); }

void BattleTutorialAdvicesCarouselUI::Awake() {
    if (!loop) loop = &world().loop();
    if (!_text) _text = gameObject().GetComponentInChildren<::Halvrek::UI::Text>();
    if (!_rect && _text) _rect = &_text->transform();
}

void BattleTutorialAdvicesCarouselUI::Show() {
    if (_text) _text->gameObject().SetActive(true);
    if (cancellation_) cancellation_->Cancel();
    cancellation_ = std::make_unique<Tasks::CancellationTokenSource>();
    routine_.reset();
    routine_.emplace(Routine(cancellation_->Token()));
}

// The tweens run apart from the routine, so cancelling it does not stop them and they are killed
// as well.
void BattleTutorialAdvicesCarouselUI::Hide() {
    if (cancellation_) cancellation_->Cancel();
    routine_.reset();
    KillSequence();
}

void BattleTutorialAdvicesCarouselUI::KillSequence() {
    if (sequence_) sequence_->Kill();
    sequence_.reset();
}

// Each advice takes _changeDeltaTime plus 0.2 s, so at the default of 3 two advices last 6.4 s. A
// cancel jumps past the KillSequence at the end, which is why Hide calls it itself.
Tasks::Task<void> BattleTutorialAdvicesCarouselUI::Routine(Tasks::CancellationToken token) {
    const auto advices = GetAdvices();
    if (!loop) co_return;
    try {
        for (const auto& advice : advices) {
            PlayAdviceSequence(advice);
            co_await loop->Delay(Seconds(_changeDeltaTime), Tasks::DelayType::DeltaTime, token);
            if (_text) _text->color.a = 0;
            co_await loop->Delay(Seconds(0.2f), Tasks::DelayType::DeltaTime, token);
        }
        KillSequence();
    } catch (const Tasks::OperationCanceledException&) {
    }
}

void BattleTutorialAdvicesCarouselUI::PlayAdviceSequence(const std::string& adviceText) {
    if (_text) {
        _text->text = adviceText;
        _text->color.a = 1;
    }
    if (_rect) _rect->SetLocalScale({2, 2, 2});
    KillSequence();
    if (!tweens || !_rect) return;
    sequence_ = tweens->DOScale(*_rect, 1, 0.8f);
    sequence_->ease = Engine::Ease::OutExpo;
    sequence_->onComplete = [this] { Pulse(1.03f); };
}

// The endless pulse: up to 1.03 and back to 1, each over 0.4 s.
void BattleTutorialAdvicesCarouselUI::Pulse(float to) {
    if (!tweens || !_rect) return;
    sequence_ = tweens->DOScale(*_rect, to, 0.4f);
    sequence_->ease = Engine::Ease::OutCubic;
    // A pulse to 1.03 is followed by one to 1, and that by one to 1.03. Each new tween is stored
    // in sequence_, so KillSequence reaches the one that is running.
    sequence_->onComplete = [this, to] { Pulse(to > 1.0f ? 1.0f : 1.03f); };
}

}  // namespace Halvrek::Client::Tutorial
