/*
 * Computes how held runes cover an upgrade cost and drives two widgets from it. Both take their
 * services by injection or SetServices, find their child objects by name in Awake, and are filled
 * by a setup call before a spend animation plays. The counters animate independently of each
 * other, while the bar keeps the last amounts, cost, part sizes and rune data, and its next
 * animation starts from those. Without a tween service the texts and widths jump straight to their
 * final values. Running sequences are kept in handles so that a new animation or OnDestroy can
 * kill them.
 */
#include "client/collection/RuneWidgets.h"

#include <algorithm>

#include "client/lobby/widgets/TemplateBinding.h"
#include "meta/rules/settings/cards/Nation.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Collection {

namespace {
// The enum's name is the key for IRuneDataProvider::GetRuneData, so renaming an enum value also
// changes which row is found.
std::string RarityRuneName(Cards::Rarity r) { return std::string(SharedLogic::Source::GameSettings::CardsSettings::EnumName(r)); }
std::string NationRuneName(Cards::Nation n) { return std::string(SharedLogic::Source::GameSettings::CardsSettings::EnumName(n)); }
// Universal runes depend on neither rarity nor nation, so their row key is fixed.
constexpr const char* UniversalRuneName = "Universal";
}  // namespace

// Fills the cost greedily, each kind taking what the earlier ones left. With 4, 3 and 8 runes
// held, a cost of 5 gives {4, 1, 0}, a cost of 10 gives {4, 3, 3}, and a cost of 20 gives {4, 3,
// 8} with 5 left uncovered. A cost that exactly equals a running total falls to the next line and
// gets 0 there, so 4 gives {4, 0, 0}.
RuneParts GetAmountDisplayedRunes(int32_t allRunes, int32_t rarity, int32_t nation, int32_t universal) {
    if (allRunes < rarity) return {allRunes, 0, 0};
    if (allRunes < rarity + nation) return {rarity, allRunes - rarity, 0};
    if (allRunes < rarity + nation + universal) return {rarity, nation, allRunes - rarity - nation};
    return {rarity, nation, universal};
}

// ---- counters ----

RuneCounterDisplayUI::RuneCounterDisplayUI(const RuneCounterDisplayUI& other)
    : Behaviour(other), _rarityRuneDisplay(other._rarityRuneDisplay), _nationRuneDisplay(other._nationRuneDisplay),
      _universalRuneDisplay(other._universalRuneDisplay), animationTime(other.animationTime),
      runeData_(other.runeData_), tweens_(other.tweens_) {
    for (auto [to, from] : {std::pair{&_rarityRuneAnimationData, &other._rarityRuneAnimationData},
                            std::pair{&_nationRuneAnimationData, &other._nationRuneAnimationData},
                            std::pair{&_universalRuneAnimationData, &other._universalRuneAnimationData}}) {
        *to = *from;
        // A copied handle would refer to the source's running sequence, and the copy's PlaySpend
        // or OnDestroy would then kill the other widget's countdown.
        to->spendAnimationSequence.reset();
    }
}

void RuneCounterDisplayUI::InjectDependencies(DI::DiContainer& container) {
    // Only a raw pointer is kept, which does not extend the service's life. A service that does
    // not resolve leaves the earlier pointer in place.
    if (auto data = container.TryResolve<IRuneDataProvider>()) runeData_ = data.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void RuneCounterDisplayUI::Awake() {
    for (auto [name, display, animation] : {std::tuple{"_rarityRuneDisplay", &_rarityRuneDisplay, &_rarityRuneAnimationData},
                                            std::tuple{"_nationRuneDisplay", &_nationRuneDisplay, &_nationRuneAnimationData},
                                            std::tuple{"_universalRuneDisplay", &_universalRuneDisplay, &_universalRuneAnimationData}}) {
        // A missing counter is skipped; its pointers keep their values, and the null checks in
        // Show and PlaySpend cover those that are still null.
        Engine::GameObject* counter = Lobby::FindDescendant(transform(), name);
        if (!counter) continue;
        Lobby::RebindChild(counter->transform(), "Icon", display->_runeImage);
        Lobby::RebindChild(counter->transform(), "Amount", display->_amountRunes);
        // These defaults come after the rebinding because they use its results. A text or
        // transform that is already assigned wins; otherwise the amount text counts down and the
        // icon pulses.
        if (!animation->valueText) animation->valueText = display->_amountRunes;
        if (!animation->endRectTransform && display->_runeImage) animation->endRectTransform = &display->_runeImage->transform();
    }
}

void RuneCounterDisplayUI::Show(RuneDisplay& display, const std::string& name, int32_t count) {
    // Without a provider an empty row is used, so the count still appears while the sprite and
    // material are set to the row's defaults.
    const RuneData data = runeData_ ? runeData_->GetRuneData(name) : RuneData{};
    if (display._amountRunes) display._amountRunes->text = std::to_string(count);
    if (display._runeImage) display._runeImage->sprite = data._runeIcon;
    if (display._uiParticleSystem) display._uiParticleSystem->material = data._runeMaterial;
}

void RuneCounterDisplayUI::SetupRuneCounterDisplay(int32_t rarityRunes, Cards::Rarity rarity, int32_t nationRunes,
                                                   Cards::Nation nation, int32_t universalRunes) {
    Show(_rarityRuneDisplay, RarityRuneName(rarity), rarityRunes);
    Show(_nationRuneDisplay, NationRuneName(nation), nationRunes);
    Show(_universalRuneDisplay, UniversalRuneName, universalRunes);
}

// Counts the text down from the amount before the spend to currentValue, which is the amount after
// it. With amount 3, currentValue 5 and an animationTime of 1, the text starts at 8 and shows 7, 6
// and 5 at one-third second intervals. An amount of 0 or less writes currentValue at once and
// starts no sequence.
void RuneCounterDisplayUI::PlaySpend(RuneAnimationData& data, int32_t amount, int32_t currentValue,
                                     ParticleForceField* attractor) {
    const int32_t start = amount + currentValue;
    // The previous countdown has to stop first, or its remaining callbacks would write old values
    // over the new ones.
    if (data.spendAnimationSequence) data.spendAnimationSequence->Kill();
    data.spendAnimationSequence.reset();
    if (data.valueText) data.valueText->text = std::to_string(amount > 0 ? start : currentValue);
    if (amount > 0) {
        // The total time is fixed, so a larger amount makes shorter steps; the division is reached
        // only with a positive amount.
        const float step = animationTime / static_cast<float>(amount);
        Halvrek::UI::Text* text = data.valueText;
        Engine::Transform* pulse = data.endRectTransform;
        Engine::TweenManager* tweens = tweens_;
        // The callbacks run after this method has returned, so the lambda copies the pointers and
        // the step instead of referring to locals.
        auto show = [text, pulse, tweens, step](int32_t value) {
            if (text) text->text = std::to_string(value);
            if (pulse && tweens) PunchScale(*tweens, *pulse, {-0.1f, -0.1f, -0.1f}, step);
        };
        if (tweens_) {
            Engine::TweenHandle sequence = tweens_->Sequence();
            for (int32_t i = 0; i < amount; ++i) {
                const int32_t value = i == amount - 1 ? currentValue : start - (i + 1);
                sequence->AppendInterval(step);
                sequence->AppendCallback([show, value] { show(value); });
            }
            data.spendAnimationSequence = sequence;
        } else if (text) {
            // Without tweens the start value written above is replaced by the final one
            // immediately.
            text->text = std::to_string(currentValue);
        }
    }
    if (Engine::ParticleSystem* fly = data.flyParticleSystem) {
        auto* emission = fly->gameObject().GetComponent<ParticleEmission>();
        if (!emission) emission = &fly->gameObject().AddComponent<ParticleEmission>();
        // The emission component is reused between spends, so the old attractor and its plane are
        // removed before the new ones are added; with a null attractor both lists stay empty.
        emission->externalForces.clear();
        emission->collisionPlanes.clear();
        if (attractor) {
            emission->externalForces.push_back(attractor);
            emission->collisionPlanes.push_back(&attractor->transform());
        }
        // The burst is capped at 10 particles whatever the amount: spending 25 runes emits 10
        // while the text still takes 25 steps. An amount of 0 gives an empty burst.
        emission->bursts = {ParticleEmission::Burst{0, std::clamp(amount, 0, 10), 1, 0.1f}};
        fly->Simulate(0, true, true);
        fly->Play();
    }
}

// The countdown callbacks hold a plain pointer to the text, so the sequences must not go on after
// the widget is destroyed.
void RuneCounterDisplayUI::OnDestroy() {
    for (RuneAnimationData* d : {&_rarityRuneAnimationData, &_nationRuneAnimationData, &_universalRuneAnimationData})
        if (d->spendAnimationSequence) d->spendAnimationSequence->Kill();
}

// ---- cost bar ----

RunesDisplayUI::RunesDisplayUI(const RunesDisplayUI& other)
    : Behaviour(other), _progressText(other._progressText), _rarityRunes(other._rarityRunes),
      _nationRunes(other._nationRunes), _universalRunes(other._universalRunes), _progressLength(other._progressLength),
      animationTime(other.animationTime), runeData_(other.runeData_), tweens_(other.tweens_) {}

void RunesDisplayUI::InjectDependencies(DI::DiContainer& container) {
    if (auto data = container.TryResolve<IRuneDataProvider>()) runeData_ = data.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void RunesDisplayUI::Awake() {
    Lobby::RebindChild(transform(), "_progressText", _progressText);
    for (auto [name, part] : {std::pair{"_rarityRunes", &_rarityRunes}, std::pair{"_nationRunes", &_nationRunes},
                              std::pair{"_universalRunes", &_universalRunes}}) {
        Engine::GameObject* object = Lobby::FindDescendant(transform(), name);
        if (!object) continue;
        // The bar's image sits on the part object itself, not on a child, and an assigned image is
        // kept when the object has none.
        if (auto* image = object->GetComponent<Halvrek::UI::Image>()) part->_progressImage = image;
        Lobby::RebindChild(object->transform(), "Icon", part->_runeImage);
    }
}

// Works with left edges, since anchoredPosition refers to the pivot. If the first part is at x 0
// with pivot 0 and width 120, the second, 60 wide with pivot 0.5, goes to 120 + 30 = 150 and the
// third starts at 180. The first part ends up where it already was, and parts of zero width take
// no room.
void RunesDisplayUI::PlaceParts() {
    Engine::RectTransform* first = _rarityRunes._progressImage ? _rarityRunes._progressImage->rectTransform() : nullptr;
    if (!first) return;
    float left = first->anchoredPosition().x - first->sizeDelta.x * first->pivot.x;
    for (Progress* part : {&_rarityRunes, &_nationRunes, &_universalRunes}) {
        Engine::RectTransform* rect = part->_progressImage ? part->_progressImage->rectTransform() : nullptr;
        if (!rect) continue;
        rect->SetAnchoredPosition({left + rect->sizeDelta.x * rect->pivot.x, rect->anchoredPosition().y});
        left += rect->sizeDelta.x;
    }
}

void RunesDisplayUI::SetText(int32_t held, int32_t cost) {
    if (_progressText) _progressText->text = std::to_string(held) + "/" + std::to_string(cost);
}

void RunesDisplayUI::SetPartLook(Progress& part, const RuneData& data, int32_t size) {
    if (part._progressImage) {
        part._progressImage->color = data._runeColor;
        // The alpha is set after the colour because assigning the row's colour overwrites it. An
        // empty part becomes transparent rather than being deactivated.
        part._progressImage->color.a = size < 1 ? 0.0f : 1.0f;
    }
    if (part._runeImage) {
        part._runeImage->sprite = data._runeIcon;
        part._runeImage->gameObject().SetActive(size > 0);
    }
}

void RunesDisplayUI::SetPartWidth(Progress& part, float width) {
    if (!part._progressImage) return;
    if (Engine::RectTransform* rect = part._progressImage->rectTransform()) rect->sizeDelta.x = width;
    // The neighbours are moved right away instead of waiting for the next Update.
    PlaceParts();
}

// Sets the state that PlayRuneSpendAnimation starts from, so it has to run first. With a cost of
// 10, runes 4, 3 and 8 and a length of 300, the text is "15/10", since the held total is not
// capped, and the parts 4, 3 and 3 become 120, 90 and 90 wide.
void RunesDisplayUI::SetupProgress(int32_t allRunes, int32_t rarityRunes, Cards::Rarity rarity, int32_t nationRunes,
                                   Cards::Nation nation, int32_t universalRunes) {
    prevAmountRunes = rarityRunes + nationRunes + universalRunes;
    prevAllRunes = allRunes;
    if (allRunes < 1) {
        if (_progressText) _progressText->text = "- / -";
    } else {
        SetText(prevAmountRunes, allRunes);
    }
    shown_ = GetAmountDisplayedRunes(allRunes, rarityRunes, nationRunes, universalRunes);
    auto data = [this](const std::string& name) { return runeData_ ? runeData_->GetRuneData(name) : RuneData{}; };
    // The rows are kept as members because the spend animation receives no rarity or nation, and
    // its completion callbacks point at them.
    rarityRuneData = data(RarityRuneName(rarity));
    nationRuneData = data(NationRuneName(nation));
    universalRuneData = data(UniversalRuneName);
    // A cost below 1 means there is nothing to fill; the zero unit avoids dividing by it.
    const float unit = allRunes < 1 ? 0.0f : _progressLength / static_cast<float>(allRunes);
    for (auto [part, runeData, size] : {std::tuple{&_rarityRunes, &rarityRuneData, shown_.rarity},
                                        std::tuple{&_nationRunes, &nationRuneData, shown_.nation},
                                        std::tuple{&_universalRunes, &universalRuneData, shown_.universal}}) {
        SetPartWidth(*part, unit * static_cast<float>(size));
        SetPartLook(*part, *runeData, size);
    }
}

// Moves one part to its width under the new cost: 3 of 10 runes on a length of 300 gives 90. The
// look changes at the start for a part growing from 0, so that it is visible while it grows, and
// at the end for the others, so that a part shrinking to 0 does not vanish early.
void RunesDisplayUI::AnimatePart(size_t index, Progress& part, const RuneData& data, int32_t from, int32_t to,
                                 int32_t cost) {
    const float width = cost < 1 ? 0.0f : _progressLength / static_cast<float>(cost) * static_cast<float>(to);
    // Two tweens on one part would compete for its width.
    if (partTweens_[index]) partTweens_[index]->Kill();
    partTweens_[index].reset();
    Engine::RectTransform* rect = part._progressImage ? part._progressImage->rectTransform() : nullptr;
    if (from == 0) SetPartLook(part, data, to);
    if (!rect || !tweens_) {
        SetPartWidth(part, width);
        if (from != 0) SetPartLook(part, data, to);
        return;
    }
    partTweens_[index] = Halvrek::UI::DOSizeDelta(*tweens_, *rect, {width, rect->sizeDelta.y}, animationTime);
    if (from != 0) {
        Progress* p = &part;
        const RuneData* d = &data;
        // The part and its row are members of this widget, so both pointers are valid as long as
        // the reference still finds it.
        Engine::Ref<RunesDisplayUI> self(this);
        partTweens_[index]->onComplete = [self, p, d, to] {
            if (self) self->SetPartLook(*p, *d, to);
        };
    }
}

// Takes the old cost off the held total one rune at a time. With 15 held, an old cost of 10 and a
// new one of 20, the text runs "14/10", "13/10" and so on to "6/10", and the last step shows
// "5/20".
void RunesDisplayUI::CountDown(int32_t newAllRunes) {
    if (textSequence_) textSequence_->Kill();
    textSequence_.reset();
    const int32_t k = prevAllRunes;
    // With nothing to count or no tweens the result is applied at once, and the event fires inside
    // this call, before PlayRuneSpendAnimation has started on the parts.
    if (k <= 0 || !tweens_) {
        prevAmountRunes -= std::max(k, 0);
        prevAllRunes = newAllRunes;
        SetText(prevAmountRunes, prevAllRunes);
        OnEndLevelUpAnimation.Invoke();
        return;
    }
    const int32_t held = prevAmountRunes, cost = prevAllRunes;
    Engine::Ref<RunesDisplayUI> self(this);
    Engine::TweenHandle sequence = tweens_->Sequence();
    for (int32_t i = 0; i < k; ++i) {
        sequence->AppendInterval(animationTime / static_cast<float>(k));
        if (i < k - 1) {
            sequence->AppendCallback([self, held, cost, i] {
                if (self) self->SetText(held - (i + 1), cost);
            });
        } else {
            sequence->AppendCallback([self, held, k, newAllRunes] {
                if (!self) return;
                // The stored amounts change only in this last step; until then PrevAmountRunes and
                // PrevAllRunes report the values from before the upgrade. They are set before the
                // event, so listeners read the new ones.
                self->prevAmountRunes = held - k;
                self->prevAllRunes = newAllRunes;
                self->SetText(self->prevAmountRunes, newAllRunes);
                self->OnEndLevelUpAnimation.Invoke();
            });
        }
    }
    textSequence_ = sequence;
}

// Expects the runes left after the spend and the cost of the next upgrade. If the parts were 4, 3
// and 3 and now 0, 0 and 5 runes face a cost of 20, the first two shrink away and the third goes
// to 75 of 300.
void RunesDisplayUI::PlayRuneSpendAnimation(int32_t newAllRunes, int32_t newRarity, int32_t newNation,
                                            int32_t newUniversal) {
    CountDown(newAllRunes);
    const RuneParts next = GetAmountDisplayedRunes(newAllRunes, newRarity, newNation, newUniversal);
    AnimatePart(0, _rarityRunes, rarityRuneData, shown_.rarity, next.rarity, newAllRunes);
    AnimatePart(1, _nationRunes, nationRuneData, shown_.nation, next.nation, newAllRunes);
    AnimatePart(2, _universalRunes, universalRuneData, shown_.universal, next.universal, newAllRunes);
    // Stored last, because the calls above need the old sizes as their starting point.
    shown_ = next;
}

void RunesDisplayUI::OnDestroy() {
    if (textSequence_) textSequence_->Kill();
    // A part that has not been animated, or was set without a tween, has an empty handle.
    for (auto& t : partTweens_)
        if (t) t->Kill();
}

}  // namespace Halvrek::Client::Collection
