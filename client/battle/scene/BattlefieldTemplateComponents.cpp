#include "client/battle/scene/BattlefieldTemplateComponents.h"

#include <sstream>

#include "client/battlefield/units/BodyView.h"
#include "client/battlefield/units/SquadView.h"
#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/units/UnitView.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/TroopView.h"
#include "platform/engine/Animation.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"

namespace Halvrek::Client {

namespace {

using UI::FieldForm;
using UI::FieldValue;

// "Forward float, IsAttack bool": the parameters an animator's controller declares.
void DeclareParameters(Engine::Animator& animator, const std::string& text) {
    std::istringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        std::istringstream words(entry);
        std::string name, type;
        words >> name >> type;
        if (name.empty()) continue;
        const Engine::AnimatorControllerParameterType kind = type == "bool"      ? Engine::AnimatorControllerParameterType::Bool
                                                             : type == "int"     ? Engine::AnimatorControllerParameterType::Int
                                                             : type == "trigger" ? Engine::AnimatorControllerParameterType::Trigger
                                                                                 : Engine::AnimatorControllerParameterType::Float;
        animator.AddParameter(name, kind);
    }
}

}  // namespace

void AddBattlefieldTemplateComponents(UI::TemplateComponents& components) {
    components.Add<Engine::SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &Engine::SpriteRenderer::sprite)
        .Field("color", &Engine::SpriteRenderer::color);
    components.Add<Engine::LineRenderer>("LineRenderer").Field("useWorldSpace", &Engine::LineRenderer::useWorldSpace);
    components.Add<Engine::ParticleSystem>("ParticleSystem")
        .Field("loop", &Engine::ParticleSystem::loop)
        .Field("duration", &Engine::ParticleSystem::duration)
        .Field("startSize", &Engine::ParticleSystem::startSize)
        .Field("startColor", &Engine::ParticleSystem::startColor)
        .Setter("startLifetime", FieldForm::Number, [](Engine::ParticleSystem& p, const FieldValue& v) {
            p.startLifetime.constant = static_cast<float>(v.number);
            p.startLifetime.constantMax = static_cast<float>(v.number);
        });
    components.Add<Engine::Animator>("Animator").Setter("parameters", FieldForm::Text, [](Engine::Animator& a, const FieldValue& v) {
        DeclareParameters(a, v.text);
    });
    using Shape = Battle::FrameShapeView;
    components.Add<Shape>("FrameShapeView")
        .Field("team0Color", &Shape::team0Color)
        .Field("team1Color", &Shape::team1Color)
        .Field("neutralColor", &Shape::neutralColor)
        .Field("size", &Shape::size)
        .Field("lift", &Shape::lift)
        .Named<Engine::SpriteRenderer>("Body", "SpriteRenderer");
    components.Add<Battle::ArmyView>("ArmyView");
    components.Add<Battle::TroopView>("TroopView")
        .Field("_bannerTemplateRef", &Battle::TroopView::_bannerTemplateRef)
        .Field("_spawnSoundKey", &Battle::TroopView::_spawnSoundKey);
    components.Add<Battle::UnitView>("UnitView");
    components.Add<Battle::SquadView>("SquadView");
    components.Add<Battle::BodyView>("BodyView");
    using Model = Battle::UnitShape;
    components.Add<Model>("UnitShape")
        .Field("color", &Model::color)
        .Field("deadColor", &Model::deadColor)
        .Field("size", &Model::size)
        .Field("lift", &Model::lift)
        .Field("lunge", &Model::lunge)
        .Named<Engine::SpriteRenderer>("Alive", "SpriteRenderer")
        .Named<Engine::SpriteRenderer>("Dead", "SpriteRenderer");
    using Links = Battle::UnitLinks;
    components.Add<Links>("UnitLinks")
        .Setter("animator", FieldForm::Text, [](Links& l, const FieldValue& v) { l.animators = {v.text}; })
        .Setter("alive", FieldForm::Text, [](Links& l, const FieldValue& v) { l.death._aliveGO = v.text; })
        .Setter("dead", FieldForm::Text, [](Links& l, const FieldValue& v) { l.death._deadGO = v.text; })
        .Setter("groundEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.GroundEffectRoot = v.text; })
        .Setter("onUnitEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.OnUnitEffectRoot = v.text; })
        .Setter("meleeHitEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.MeleeHitEffectRoot = v.text; })
        .Field("delayDecay", &Links::DelayDecay)
        .Field("deadSoundKey", &Links::_deadSoundKey)
        .Field("movementSoundKey", &Links::_movementSoundKey);
}

} // namespace Halvrek::Client
