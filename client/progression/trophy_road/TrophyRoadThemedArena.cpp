/*
 * Prepares the effects of an arena's art and switches them between the locked and unlocked looks.
 * FastEffectsSetup walks the object tree once and gathers the usable effects in _effects;
 * SetLockState and SetActiveEffect later touch only the stored lists, so an object added
 * afterwards is not switched until the effects are collected again. On a copy the stored pointers
 * have to be turned to its own components first, and SetAnimationTime has no effect until Setup
 * has started the animation.
 */
#include "client/progression/trophy_road/TrophyRoadThemedArena.h"

#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

namespace {
// Calls f on the root as well as on everything under it, a parent before its children. The
// explicit stack keeps deep trees off the call stack and visits siblings from last to first.
template <class F>
void ForEachBelow(Engine::Transform& root, F f) {
    std::vector<Engine::Transform*> open{&root};
    while (!open.empty()) {
        auto* t = open.back();
        open.pop_back();
        f(t->gameObject());
        for (auto* child : t->children()) open.push_back(child);
    }
}
// A reference on the art's root object (the template's or this one) is this root's component.
template <class T>
T* Own(T* authored, Engine::GameObject& root) {
    if (!authored) return nullptr;
    // The root is recognised by its TrophyRoadThemedArena component, and its counterpart is then
    // taken straight from this root. References further down go through OwnReference.
    if (authored->gameObject().template GetComponent<TrophyRoadThemedArena>()) return root.template GetComponent<T>();
    return OwnReference(authored, root);
}
}  // namespace

TrophyRoadThemedArena::TrophyRoadThemedArena() : settings_(std::make_unique<UIEffectSettings>()) {}
// The settings are copied by value, so changing them on one arena leaves its copies alone. frozen_
// and time_ are not taken over, so a copy needs its own Setup.
TrophyRoadThemedArena::TrophyRoadThemedArena(const TrophyRoadThemedArena& other)
    : Cloneable(other),
      _animation(other._animation),
      _particleRoots(other._particleRoots),
      _effects(other._effects),
      settings_(std::make_unique<UIEffectSettings>(*other.settings_)) {}
TrophyRoadThemedArena::~TrophyRoadThemedArena() = default;

float TrophyRoadThemedArena::FramesLength() const {
    return _animation && !_animation->clips.empty() ? _animation->clips.front().length : 0;
}

void TrophyRoadThemedArena::TakeOwnReferences() {
    _animation = Own(_animation, gameObject());
    // Bound by reference so that the list entry itself is replaced; the list keeps its length.
    for (auto*& p : _particleRoots) p = Own(p, gameObject());
    for (auto*& e : _effects) e = Own(e, gameObject());
}

void TrophyRoadThemedArena::Setup() {
    if (!_animation || !_animation->Play()) return;
    frozen_ = true;
    time_ = 0;
}

void TrophyRoadThemedArena::SetAnimationTime(float time) {
    // frozen_ is set only after Setup has found an animation and played it, which is why
    // _animation is used below without a null check.
    if (!frozen_) return;
    time_ = time;
    (void)_animation->Play();
}

void TrophyRoadThemedArena::SetLockState(bool locked) {
    // Particles and effects are opposites: locked turns particles off and effects on, unlocked the
    // reverse.
    for (auto* p : _particleRoots)
        if (p) p->gameObject().SetActive(!locked);
    for (auto* e : _effects)
        if (e) e->SetEnabled(locked);
}

void TrophyRoadThemedArena::SetActiveEffect(bool value) {
    for (auto* e : _effects)
        if (e) e->SetEnabled(value);
}

// The order matters: effects must exist before they are collected, and the settings and the
// switch-off reach only collected ones. The art ends up with its effects off, while particles are
// not touched.
void TrophyRoadThemedArena::FastEffectsSetup() {
    AddEffectsToImages();
    CollectUIEffects();
    ApplyNewSettings();
    SetActiveEffect(false);
    DisableRayCastTarget();
}

void TrophyRoadThemedArena::AddEffectsToImages() {
    std::vector<std::string> listed;
    ForEachBelow(transform(), [&listed](Engine::GameObject& o) {
        auto* image = o.GetComponent<::Halvrek::UI::Image>();
        if (!image) return;
        auto* effect = o.GetComponent<UIEffect>();
        const bool ownMaterial = !image->material.empty();
        // An image with its own material is listed for the log in both branches. Leaving the
        // switched-off effect out of _effects matters, because SetLockState(true) would otherwise
        // turn it back on.
        if (effect && ownMaterial) {
            // The engine removes no single component: the effect is switched off and not collected.
            effect->SetEnabled(false);
            listed.push_back(o.name());
        } else if (!effect) {
            if (ownMaterial) {
                listed.push_back(o.name());
            } else {
                o.AddComponent<UIEffect>();
            }
        }
    });
    std::string names;
    for (const auto& n : listed) names += n + "\n";
    Log::EngineLog::Info("Count images with material = " + std::to_string(listed.size()) + ". Names below \n" + names);
}

void TrophyRoadThemedArena::CollectUIEffects() {
    _effects.clear();
    ForEachBelow(transform(), [this](Engine::GameObject& o) {
        auto* image = o.GetComponent<::Halvrek::UI::Image>();
        if (image && !image->material.empty()) return;  // an image with its own material keeps no effect
        // An object without an image gets here too, so an effect on a text, for example, is also
        // collected.
        if (auto* e = o.GetComponent<UIEffect>()) _effects.push_back(e);
    });
}

void TrophyRoadThemedArena::ApplyNewSettings() {
    // Values are copied into each effect, so a later change to settings_ shows only after another
    // call.
    const auto& s = *settings_;
    for (auto* e : _effects) {
        if (!e) continue;
        e->effectMode = s.effectMode;
        e->effectFactor = s.effectFactor;
        e->colorMode = s.colorMode;
        e->colorFactor = s.colorFactor;
        e->blurMode = s.blurMode;
        e->blurFactor = s.blurFactor;
    }
}

// Keeps the art's images and texts from catching taps meant for controls behind them.
void TrophyRoadThemedArena::DisableRayCastTarget() {
    ForEachBelow(transform(), [](Engine::GameObject& o) {
        if (auto* image = o.GetComponent<::Halvrek::UI::Image>()) image->raycastTarget = false;
        if (auto* text = o.GetComponent<::Halvrek::UI::Text>()) text->raycastTarget = false;
    });
}

void TrophyRoadThemedArena::RemapReferences(const Engine::CloneMap& map) {
    // settings_ needs no remapping, as the copy constructor has already given the copy its own.
    map.Remap(_animation, _particleRoots, _effects);
}

}  // namespace Halvrek::Client::Progression
