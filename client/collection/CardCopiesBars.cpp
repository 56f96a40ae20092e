/*
 * Shows a card's copies against its next grade's price in two widgets, a stretched bar and a
 * slider, and counts the number unit by unit when copies change. A change is played in two calls:
 * the first stores the current, next-grade and end amounts, the second starts a tween for the fill
 * and a count for the text. The count runs in the shared CopiesCounter base, which calls
 * UpdateSpendCardCopies for each unit. On the last unit the handler leaves the stored amounts and
 * shows the card's own figures.
 */
#include "client/collection/CardCopiesBars.h"

#include <chrono>
#include <cstdlib>

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Collection {

namespace {
std::string CopiesText(int32_t copies, int32_t next) { return std::to_string(copies) + "/" + std::to_string(next); }
std::chrono::nanoseconds Seconds(float s) { return std::chrono::nanoseconds(static_cast<int64_t>(s * 1e9)); }
}  // namespace

// Spreads a fixed total time over the units, so a big gain takes no longer than 1 s: 5 copies step
// every 0.1 s, 10 also every 0.1 s, 20 every 0.05 s. Zero tells StartCounting not to count.
float CopiesCountStepSeconds(int32_t diff) {
    if (diff <= 0) return 0;
    return (diff < 10 ? 0.5f : 1.0f) / static_cast<float>(diff);
}

// Drops a count still running before the new one begins, so two never step the same amounts. With
// diff at zero or below no task is started, and the text stays as the caller left it.
void CopiesCounter::StartCounting(Tasks::FrameLoop& loop, int32_t diff) {
    KillCounting();
    steps_ = 0;
    const float step = CopiesCountStepSeconds(diff);
    if (step <= 0) return;
    counting_ = Count(loop, step);
}

Tasks::Task<void> CopiesCounter::Count(Tasks::FrameLoop& loop, float step) {
    // Each step is timed from the start, so rounding of frame times does not add up.
    const double start = loop.Time();
    while (currentAmountCopies != endAmountCopies) {
        // With a step of 0.1 s and 3 steps done, the next is due at start + 0.4 s. After a long
        // frame the wait is zero or less, and the loop makes the overdue steps at once without
        // yielding.
        const double due = start + step * static_cast<double>(steps_ + 1);
        const double wait = due - loop.Time();
        if (wait > 0) co_await loop.Delay(Seconds(static_cast<float>(wait)));
        ++steps_;
        UpdateSpendCardCopies();
    }
}

// Resets the previous routine first: its end switches the clip player off, which would cut a clip
// started here. The upgradable clip is left playing with no task to watch it, while the reset clip
// gets one that disables the player afterwards.
void CopiesCounter::StartArrowRoutine(Tasks::FrameLoop& loop, ClipPlayer* clips, bool isCanBuyGrade,
                                      const char* upgradable, const char* reset) {
    arrow_.Reset();
    if (!clips) return;
    if (isCanBuyGrade) {
        clips->SetEnabled(true);
        clips->Play(upgradable);
        return;
    }
    arrow_ = Arrow(loop, Engine::Ref<ClipPlayer>(clips), reset);
}

Tasks::Task<void> CopiesCounter::Arrow(Tasks::FrameLoop& loop, Engine::Ref<ClipPlayer> clips, const char* reset) {
    clips->Play(reset);
    while (clips && clips->IsPlaying()) co_await loop.NextFrame();
    if (clips) clips->SetEnabled(false);
}

// ---- bar ----

ProgressBarStateHandlerUI::ProgressBarStateHandlerUI(const ProgressBarStateHandlerUI& other)
    : Behaviour(other), CopiesCounter(), IInjectable(), backgroundImage(other.backgroundImage),
      foregroundImage(other.foregroundImage), arrowImage(other.arrowImage), upgradeClipPlayer(other.upgradeClipPlayer),
      progressText(other.progressText), _progressBarImageWith(other._progressBarImageWith),
      uiDataProvider(other.uiDataProvider), tweens_(other.tweens_) {}

// A service the container does not have leaves the present pointer in place. The pointers do not
// own the services, which must outlive the bar's use of them.
void ProgressBarStateHandlerUI::InjectDependencies(DI::DiContainer& container) {
    if (auto data = container.TryResolve<IUIDataProvider>()) uiDataProvider = data.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void ProgressBarStateHandlerUI::SetPartsActive(bool active) {
    for (Halvrek::UI::Graphic* g : {static_cast<Halvrek::UI::Graphic*>(arrowImage), static_cast<Halvrek::UI::Graphic*>(foregroundImage),
                           static_cast<Halvrek::UI::Graphic*>(progressText), static_cast<Halvrek::UI::Graphic*>(backgroundImage)})
        if (g) g->gameObject().SetActive(active);
}

// A negative grade hides the parts and starts no arrow. At the last grade the parts are hidden too
// and the figures are left alone, as there is no next grade to measure against.
void ProgressBarStateHandlerUI::SetupCardProgress(Cards::Card* newCard) {
    card = newCard;
    if (!card) return;
    if (card->Grade() < 0) {
        SetPartsActive(false);
        return;
    }
    const bool last = card->IsLastGrade();
    SetPartsActive(!last);
    if (!last) SetupProgressBar(card->Copies(), card->NextGradeCards());
    if (gameObject().activeInHierarchy())
        StartArrowRoutine(world().loop(), upgradeClipPlayer, card->CanBuyGrade(), "ArrowAnimationUpgradable",
                          "ArrowAnimationReset");
}

void ProgressBarStateHandlerUI::SetupProgressBar(int32_t amountCopies, int32_t amountNextGradeCopies) {
    // Stored first because Ratio divides by it. With the width at its default of 200, 12 of 20
    // copies give 0.6 and a length of 120, and 25 of 20 are capped at the full 200.
    amountCopiesNextGrade = amountNextGradeCopies;
    SetupProgressBarLength(Ratio(amountCopies) * _progressBarImageWith);
    SetupUpgradableSpriteStatus(amountCopies >= amountNextGradeCopies);
    if (progressText) progressText->text = CopiesText(amountCopies, amountNextGradeCopies);
}

void ProgressBarStateHandlerUI::SetupProgressBarLength(float length) {
    if (foregroundImage && foregroundImage->rectTransform())
        foregroundImage->rectTransform()->SetSizeWithCurrentAnchors(true, length);
}

void ProgressBarStateHandlerUI::SetupProgressBarLengthWithAnim(float length) {
    if (!foregroundImage || !foregroundImage->rectTransform() || !tweens_) return;
    // An earlier tween would go on writing the same width, so it is ended before the new one
    // starts from the width the bar has now.
    if (sizeTween_) sizeTween_->Kill();
    Engine::RectTransform* rect = foregroundImage->rectTransform();
    Engine::Ref<Halvrek::UI::Image> image(foregroundImage);
    sizeTween_ = tweens_->To([image] { return image ? image->rectTransform()->sizeDelta.x : 0.0f; },
                             [image](float w) {
                                 if (image) image->rectTransform()->sizeDelta.x = w;
                             },
                             length, CopiesAnimationPlaybackTime);
    sizeTween_->target = rect;
}

void ProgressBarStateHandlerUI::SetupUpgradableSpriteStatus(bool isUpgradable) {
    const ProgressUpgradeData info = uiDataProvider ? uiDataProvider->GetUpgradeInfo() : ProgressUpgradeData{};
    if (foregroundImage) foregroundImage->sprite = isUpgradable ? info._upgradeProgressSprite : info._normalProgressSprite;
    if (arrowImage) arrowImage->sprite = isUpgradable ? info._upgradeArrowSprite : info._normalArrowSprite;
    if (progressText) progressText->color = isUpgradable ? info._upgradeColor : info._normalColor;
}

void ProgressBarStateHandlerUI::SetAddDataForChestCard(int32_t amountCopies, int32_t amountNextGradeCopies,
                                                       int32_t resultCopies) {
    currentAmountCopies = amountCopies;
    amountCopiesNextGrade = amountNextGradeCopies;
    endAmountCopies = resultCopies;
}

// Reads the card as it stands at the call, so it belongs before the purchase changes the counts:
// 25 copies at a price of 20 leave an end of 5.
void ProgressBarStateHandlerUI::SetSpendDataForUpgrade(const Cards::Card& c) {
    currentAmountCopies = c.Copies();
    amountCopiesNextGrade = c.NextGradeCards();
    endAmountCopies = currentAmountCopies - amountCopiesNextGrade;
}

void ProgressBarStateHandlerUI::SetupCardProgressPreview(int32_t amountCopies, int32_t amountNextGradeCopies,
                                                         int32_t resultCopies) {
    SetupProgressBar(amountCopies, amountNextGradeCopies);
    // A count still running would write over the previewed text with its next step.
    KillCounting();
    if (resultCopies != 0) SetPartsActive(true);
}

// Needs the amounts from SetAddDataForChestCard. Going from 5 to 12 copies of 20, the bar grows to
// 120 of 200 in 1 s while the number takes 7 steps within 0.5 s.
void ProgressBarStateHandlerUI::PlayAddCardCopies() {
    const int32_t diff = std::abs(endAmountCopies - currentAmountCopies);
    SetupProgressBarLengthWithAnim(Ratio(endAmountCopies) * _progressBarImageWith);
    StartCounting(world().loop(), diff);
}

// The bar heads for the card's present figures and not for the stored ones, because
// amountCopiesNextGrade still holds the price of the old grade. With 5 copies left and 50 needed
// next, the ratio is 0.1 and the length 20.
void ProgressBarStateHandlerUI::PlaySpendCardCopies() {
    const int32_t diff = currentAmountCopies - endAmountCopies;
    if (card) {
        const int32_t copies = card->Copies();
        const int32_t next = card->NextGradeCards();
        const float ratio = copies < next ? static_cast<float>(copies) / static_cast<float>(next) : 1.0f;
        SetupProgressBarLengthWithAnim(ratio * _progressBarImageWith);
    }
    StartCounting(world().loop(), diff);
}

// Expects the current and end amounts to differ, which Count checks before each call; at equal
// amounts it would step one below the end.
void ProgressBarStateHandlerUI::UpdateSpendCardCopies() {
    currentAmountCopies += endAmountCopies > currentAmountCopies ? 1 : -1;
    if (progressText) progressText->text = CopiesText(currentAmountCopies, amountCopiesNextGrade);
    // Only switches the upgradable look on. Counting from 25 down to 5 against 20 keeps it through
    // the steps below 20, and the last step settles it from the card.
    if (currentAmountCopies >= amountCopiesNextGrade) SetupUpgradableSpriteStatus(true);
    if (currentAmountCopies != endAmountCopies || !card) return;
    const int32_t next = card->NextGradeCards();
    if (progressText) progressText->text = CopiesText(card->Copies(), next);
    SetupUpgradableSpriteStatus(card->Copies() >= next);
    if (gameObject().activeInHierarchy())
        StartArrowRoutine(world().loop(), upgradeClipPlayer, card->Copies() >= next && card->CanBuyGrade(),
                          "ArrowAnimationUpgradable", "ArrowAnimationReset");
}

void ProgressBarStateHandlerUI::OnDestroy() {
    if (sizeTween_) sizeTween_->Kill();
    KillCounting();
}

// ---- slider ----

SliderBarStateHandlerUI::SliderBarStateHandlerUI(const SliderBarStateHandlerUI& other)
    : Behaviour(other), CopiesCounter(), IInjectable(), slider(other.slider), copiesText(other.copiesText),
      sliderFillerImage(other.sliderFillerImage), arrowImage(other.arrowImage),
      upgradeClipPlayer(other.upgradeClipPlayer), uiDataProvider(other.uiDataProvider), tweens_(other.tweens_) {}

void SliderBarStateHandlerUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "slider", slider);
    Lobby::RebindChild(r, "copiesText", copiesText);
    Lobby::RebindChild(r, "sliderFillerImage", sliderFillerImage);
    Lobby::RebindChild(r, "arrowImage", arrowImage);
    Lobby::RebindChild(r, "upgradeClipPlayer", upgradeClipPlayer);
}

void SliderBarStateHandlerUI::InjectDependencies(DI::DiContainer& container) {
    if (auto data = container.TryResolve<IUIDataProvider>()) uiDataProvider = data.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void SliderBarStateHandlerUI::Setup(Cards::Card* newCard) {
    card = newCard;
    if (!card) return;
    // Leaves before touching the value, text and arrow clip: a card with a negative grade shows
    // neither arrow nor slider.
    if (card->Grade() < 0) {
        if (arrowImage) arrowImage->gameObject().SetActive(false);
        if (slider) slider->gameObject().SetActive(false);
        return;
    }
    const bool last = card->IsLastGrade();
    if (arrowImage) arrowImage->gameObject().SetActive(!last);
    if (slider) slider->gameObject().SetActive(!last);
    const int32_t copies = card->Copies();
    const int32_t next = card->NextGradeCards();
    // A need of zero or less counts as full, which also keeps the division away from zero.
    if (slider)
        slider->SetValueWithoutNotify(last || next <= 0 ? 1.0f : static_cast<float>(copies) / static_cast<float>(next));
    if (copiesText)
        copiesText->text = last ? Extensions::StringExtensions::Localize("MaxLevel") : CopiesText(copies, next);
    SetupCardProgress(copies >= next);
    if (gameObject().activeInHierarchy())
        StartArrowRoutine(world().loop(), upgradeClipPlayer, card->CanBuyGrade(), "SliderAnimationUpgradable",
                          "SliderAnimationReset");
}

void SliderBarStateHandlerUI::SetupCardProgress(bool isEnoughCards) {
    const ProgressUpgradeData info = uiDataProvider ? uiDataProvider->GetUpgradeInfo() : ProgressUpgradeData{};
    if (sliderFillerImage)
        sliderFillerImage->color = isEnoughCards ? info._skewedUpgradeProgressColor : info._skewedNormalProgressColor;
    if (arrowImage) arrowImage->sprite = isEnoughCards ? info._upgradeArrowSprite : info._normalArrowSprite;
    if (copiesText) copiesText->color = isEnoughCards ? info._upgradeColor : info._normalColor;
}

void SliderBarStateHandlerUI::SetSpendDataForUpgrade(const Cards::Card& c) {
    currentAmountCopies = c.Copies();
    amountCopiesNextGrade = c.NextGradeCards();
    endAmountCopies = currentAmountCopies - amountCopiesNextGrade;
}

void SliderBarStateHandlerUI::PlaySpendCardCopies() {
    const int32_t diff = currentAmountCopies - endAmountCopies;
    // The fill is tweened only with a card, a slider and tweens at hand, but the number is counted
    // regardless.
    if (card && slider && tweens_) {
        const int32_t next = card->NextGradeCards();
        const float ratio = card->Copies() < next ? static_cast<float>(card->Copies()) / static_cast<float>(next) : 1.0f;
        if (valueTween_) valueTween_->Kill();
        Engine::Ref<Halvrek::UI::Slider> s(slider);
        valueTween_ = tweens_->To([s] { return s ? s->value() : 0.0f; },
                                  [s](float v) {
                                      if (s) s->SetValueWithoutNotify(v);
                                  },
                                  ratio, CopiesAnimationPlaybackTime);
    }
    StartCounting(world().loop(), diff);
}

void SliderBarStateHandlerUI::UpdateSpendCardCopies() {
    currentAmountCopies += endAmountCopies > currentAmountCopies ? 1 : -1;
    if (copiesText) copiesText->text = CopiesText(currentAmountCopies, amountCopiesNextGrade);
    // Turns the enough-copies look on during the count; turning it off is left to the last step,
    // which asks the card.
    if (currentAmountCopies >= amountCopiesNextGrade) SetupCardProgress(true);
    if (currentAmountCopies != endAmountCopies || !card) return;
    const int32_t next = card->NextGradeCards();
    if (copiesText) copiesText->text = CopiesText(card->Copies(), next);
    SetupCardProgress(card->Copies() >= next);
    if (gameObject().activeInHierarchy())
        StartArrowRoutine(world().loop(), upgradeClipPlayer, card->Copies() >= next && card->CanBuyGrade(),
                          "SliderAnimationUpgradable", "SliderAnimationReset");
}

}  // namespace Halvrek::Client::Collection
