#include "client/battle/scene/installer/BattlefieldEffectComponents.h"

#include <algorithm>
#include <sstream>
#include <type_traits>

#include "client/battlefield/buildings/BuildingViews.h"
#include "client/battlefield/buildings/FlagView.h"
#include "client/battlefield/effects/ProjectileView.h"
#include "client/battlefield/buildings/TrapViews.h"
#include "client/battlefield/effects/AuraView.h"
#include "client/battlefield/effects/OrderTrajectory.h"
#include "client/battlefield/effects/SceneEffects.h"
#include "client/battlefield/effects/VisualEffects.h"
#include "client/battlefield/sceneui/ReserveTargetPoint.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client {

namespace {

// The effect's particle systems, listed by path ("." the effect's own object): each must carry one.
template <class Effect>
void ParticleList(UI::ComponentFields<Effect>& fields) {
    fields.CustomLink(
        "_particles",
        [](Effect& effect, Engine::GameObject& target) -> std::string {
            auto* system = target.GetComponent<Engine::ParticleSystem>();
            if (system == nullptr) return "no particle system on " + target.name();
            auto ref = Battle::ChildRef<Engine::ParticleSystem>::To(effect.gameObject(), *system);
            if (!ref.IsSet()) return target.name() + " is not below the effect";
            effect._particles.push_back(ref);
            return {};
        },
        [](const Effect& effect) {
            return !effect._particles.empty() &&
                   Battle::ResolveAll(effect.gameObject(), effect._particles).size() == effect._particles.size();
        },
        true);
}

// An aura effect's particle systems, all of them and those that draw its radius, listed by path.
void AuraParticleList(UI::ComponentFields<Battle::AuraEffect>& fields, const std::string& name,
                      Battle::ChildRefs<Engine::ParticleSystem> Battle::AuraEffect::*list) {
    fields.CustomLink(
        name,
        [list](Battle::AuraEffect& effect, Engine::GameObject& target) -> std::string {
            auto* system = target.GetComponent<Engine::ParticleSystem>();
            if (system == nullptr) return "no particle system on " + target.name();
            auto ref = Battle::ChildRef<Engine::ParticleSystem>::To(effect.gameObject(), *system);
            if (!ref.IsSet()) return target.name() + " is not below the effect";
            (effect.*list).push_back(ref);
            return {};
        },
        [list](const Battle::AuraEffect& effect) {
            return Battle::ResolveAll(effect.gameObject(), effect.*list).size() == (effect.*list).size();
        },
        true);
}

// A building model's links: its animator, its ground effect root and the parts it switches off when
// destroyed, each listed by path below the links' object ("." the object itself).
template <class Links>
void BuildingLinks(UI::ComponentFields<Links>& fields) {
    fields.CustomLink(
        "_animator",
        [](Links& links, Engine::GameObject& target) -> std::string {
            auto* animator = target.GetComponent<Engine::Animator>();
            if (animator == nullptr) return "no animator on " + target.name();
            links._animator = Battle::ChildRef<Engine::Animator>::To(links.gameObject(), *animator);
            return links._animator.IsSet() ? std::string() : target.name() + " is not below the links";
        },
        [](const Links& links) { return links.Animator() != nullptr; });
    fields.CustomLink(
        "groundEffectRoot",
        [](Links& links, Engine::GameObject& target) -> std::string {
            links.effectRoots.GroundEffectRoot = Battle::ChildRef<Engine::Transform>::To(links.gameObject(), target.transform());
            return links.effectRoots.GroundEffectRoot.IsSet() ? std::string() : target.name() + " is not below the links";
        },
        [](const Links& links) { return links.GroundEffectRoot() != nullptr; });
    fields.CustomLink(
        "_objectsForDisableOnDestruction",
        [](Links& links, Engine::GameObject& target) -> std::string {
            auto ref = Battle::ChildRef<Engine::Transform>::To(links.gameObject(), target.transform());
            if (!ref.IsSet()) return target.name() + " is not below the links";
            links._objectsForDisableOnDestruction.push_back(ref);
            return {};
        },
        [](const Links& links) { return links.ObjectsForDisableOnDestruction().size() == links._objectsForDisableOnDestruction.size(); },
        true);
}

// A reference from the owner to a T on its own object or below it, given by path.
template <class T>
T* LinkTarget(Engine::GameObject& target) {
    if constexpr (std::is_same_v<T, Engine::Transform>)
        return &target.transform();
    else
        return target.GetComponent<T>();
}
template <class Owner, class T>
void ChildLink(UI::ComponentFields<Owner>& fields, const std::string& name, Battle::ChildRef<T> Owner::*member) {
    fields.CustomLink(
        name,
        [member](Owner& owner, Engine::GameObject& target) -> std::string {
            T* found = LinkTarget<T>(target);
            if (found == nullptr) return "carries no such component";
            owner.*member = Battle::ChildRef<T>::To(owner.gameObject(), *found);
            return (owner.*member).IsSet() ? std::string() : target.name() + " is not below the component";
        },
        [member](const Owner& owner) { return (owner.*member).Resolve(owner.gameObject()) != nullptr; });
}
template <class Owner, class T>
void ChildLinks(UI::ComponentFields<Owner>& fields, const std::string& name, Battle::ChildRefs<T> Owner::*member) {
    fields.CustomLink(
        name,
        [member](Owner& owner, Engine::GameObject& target) -> std::string {
            T* found = LinkTarget<T>(target);
            if (found == nullptr) return "carries no such component";
            auto ref = Battle::ChildRef<T>::To(owner.gameObject(), *found);
            if (!ref.IsSet()) return target.name() + " is not below the component";
            (owner.*member).push_back(ref);
            return {};
        },
        [member](const Owner& owner) {
            return Battle::ResolveAll(owner.gameObject(), owner.*member).size() == (owner.*member).size();
        },
        true);
}

// "0.5 0.7": numbers apart by spaces or commas; what is not a number ends the list.
std::vector<float> NumberList(const std::string& text) {
    std::vector<float> out;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    for (float n = 0; in >> n;) out.push_back(n);
    return out;
}

}  // namespace

void AddBattlefieldEffectComponents(UI::TemplateComponents& components) {
    // A troop's selection and attack-range ring: an image on a canvas that the scaler sizes to the
    // ring's diameter, and the highlight shown when an opponent is let go as an order's target.
    using Scaler = Effects::FakeProjectorScaler;
    auto scaler = components.Add<Scaler>("FakeProjectorScaler");
    ChildLink(scaler, "_canvasRectTransform", &Scaler::_canvasRectTransform);
    ChildLink(scaler, "_image", &Scaler::_image);
    using Ring = Effects::RangeEffect;
    auto ring = components.Add<Ring>("RangeEffect");
    ring.Field("_key", &Ring::_key).Setter("_startSizes", UI::FieldForm::Text, [](Ring& r, const UI::FieldValue& v) {
        r._startSizes = NumberList(v.text);
    });
    ChildLink(ring, "_scaler", &Ring::_scaler);
    ChildLink(ring, "_effectsGO", &Ring::_effectsGO);
    ChildLinks(ring, "_effectsParticleSystem", &Ring::_effectsParticleSystem);
    // The dragged card's drop marker on the ground.
    using Marker = Battle::ReserveTargetPoint;
    auto marker = components.Add<Marker>("ReserveTargetPoint");
    marker.Field("_key", &Marker::_key);
    ChildLink(marker, "_dataContainerTransform", &Marker::_dataContainerTransform);
    ChildLink(marker, "_nameText", &Marker::_nameText);
    ChildLink(marker, "_spellAreaProjectrScaler", &Marker::_spellAreaProjectrScaler);
    ChildLinks(marker, "_squadObjects", &Marker::_squadObjects);
    ChildLinks(marker, "_spellObjects", &Marker::_spellObjects);
    ChildLink(marker, "_notEnoughManaCanvasGroup", &Marker::_notEnoughManaCanvasGroup);
    ChildLink(marker, "_currentManaText", &Marker::_currentManaText);
    ChildLink(marker, "_targetManaText", &Marker::_targetManaText);
    ChildLink(marker, "_cardImage", &Marker::_cardImage);
    // A squad order's arrow: its line along the arc, the markers at its end (a point's, a troop's) and
    // the arc's shape.
    using Arrow = Effects::OrderProjectileTrajectory;
    auto arrow = components.Add<Arrow>("OrderProjectileTrajectory");
    arrow.Field("_key", &Arrow::_key)
        .Field("_targetPositionMarkerColor", &Arrow::_targetPositionMarkerColor)
        .Field("_targetMotorMarkerColor", &Arrow::_targetMotorMarkerColor)
        .Field("_alphaVelocity", &Arrow::_alphaVelocity)
        .Setter("_trajectorySettings._minVelocity", UI::FieldForm::Number,
                [](Arrow& a, const UI::FieldValue& v) { a._trajectorySettings._minVelocity = static_cast<float>(v.number); })
        .Setter("_trajectorySettings._velocityPerDistance", UI::FieldForm::Number,
                [](Arrow& a, const UI::FieldValue& v) { a._trajectorySettings._velocityPerDistance = static_cast<float>(v.number); })
        .Setter("_trajectorySettings._deltaTime", UI::FieldForm::Number,
                [](Arrow& a, const UI::FieldValue& v) { a._trajectorySettings._deltaTime = static_cast<float>(v.number); });
    ChildLink(arrow, "_lineRenderer", &Arrow::_lineRenderer);
    ChildLink(arrow, "_targetPositionMarkerTransform", &Arrow::_targetPositionMarkerTransform);
    ChildLink(arrow, "_targetMotorMarkerTransform", &Arrow::_targetMotorMarkerTransform);
    ChildLink(arrow, "_targetPositionMarkerParticleSystem", &Arrow::_targetPositionMarkerParticleSystem);
    ChildLink(arrow, "_targetPositionPinGO", &Arrow::_targetPositionPinGO);
    // A capture flag's view: its model by key, its look and the flag signals every frame.
    components.Add<Battle::FlagView>("FlagView")
        .Field("_flagTemplateKey", &Battle::FlagView::_flagTemplateKey)
        .Field("_swordInStoneTemplateKey", &Battle::FlagView::_swordInStoneTemplateKey);
    // A projectile's view with its body from the projectile provider (the body template carries
    // ProjectileBody) and its sounds.
    components.Add<Battle::ProjectileView>("ProjectileView");
    components.Add<Battle::ProjectileBody>("ProjectileBody").Field("_delayReturnToPool", &Battle::ProjectileBody::_delayReturnToPool);
    using Sound = Battle::ProjectileSound;
    components.Add<Sound>("ProjectileSound")
        .Field("OnEnableKey", &Sound::OnEnableKey)
        .Field("AttachedSoundKey", &Sound::AttachedSoundKey)
        .Field("OnGroundKey", &Sound::OnGroundKey)
        .Field("OnDisableKey", &Sound::OnDisableKey)
        .Field("loopAttachedSound", &Sound::loopAttachedSound);
    // The portal's and the tower's views beside their troop views, and their models' links.
    components.Add<Battle::PortalView>("PortalView");
    components.Add<Battle::TowerView>("TowerView");
    auto portalLinks = components.Add<Battle::PortalBuildingLinks>("PortalBuildingLinks");
    BuildingLinks(portalLinks);
    auto towerLinks = components.Add<Battle::TowerBuildingLinks>("TowerBuildingLinks");
    BuildingLinks(towerLinks);
    // A one-shot effect returns itself once its longest particle has lived; a lasting one fades out
    // when its owner deactivates it.
    using OneShot = Effects::VisualEffectWithAutocomplete;
    auto oneShot = components.Add<OneShot>("VisualEffectWithAutocomplete");
    oneShot.Field("_key", &OneShot::_key).Field("_soundKey", &OneShot::_soundKey);
    ParticleList(oneShot);
    using Lasting = Effects::VisualEffectWithSmoothDecay;
    auto lasting = components.Add<Lasting>("VisualEffectWithSmoothDecay");
    lasting.Field("_key", &Lasting::_key).Field("_timeDecay", &Lasting::_timeDecay);
    ParticleList(lasting);
    // The trap's view beside its troop view, and its model's links (its animator and ground effect root).
    components.Add<Battle::TrapView>("TrapView");
    using TrapLinks = Battle::TrapLinks;
    components.Add<TrapLinks>("TrapLinks")
        .CustomLink(
            "_animator",
            [](TrapLinks& l, Engine::GameObject& target) -> std::string {
                auto* animator = target.GetComponent<Engine::Animator>();
                if (animator == nullptr) return "carries no animator";
                l._animator = Battle::ChildRef<Engine::Animator>::To(l.gameObject(), *animator);
                return l._animator.IsSet() ? std::string() : "is outside the template";
            },
            [](const TrapLinks& l) { return l.Animator() != nullptr; })
        .CustomLink(
            "groundEffectRoot",
            [](TrapLinks& l, Engine::GameObject& target) -> std::string {
                l._effectSettings.GroundEffectRoot = Battle::ChildRef<Engine::Transform>::To(l.gameObject(), target.transform());
                return l._effectSettings.GroundEffectRoot.IsSet() ? std::string() : "is outside the template";
            },
            [](const TrapLinks& l) { return l.GroundEffectRoot() != nullptr; });
    // A lasting aura: its effect under the carrier, and the view that takes it from the aura provider.
    auto aura = components.Add<Battle::AuraEffect>("AuraEffect");
    AuraParticleList(aura, "_particles", &Battle::AuraEffect::_particles);
    AuraParticleList(aura, "_radiusParticles", &Battle::AuraEffect::_radiusParticles);
    components.Add<Battle::AuraView>("AuraView");
}

}  // namespace Halvrek::Client
