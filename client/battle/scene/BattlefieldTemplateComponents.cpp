/*
 * Registers the battlefield's component types under the names templates use, and ties each
 * template field to a member or to a small conversion function. Plain values go straight into
 * members, while lists and per-side materials arrive as one text and pass through the parsers in
 * the unnamed namespace first. The parsers skip entries they cannot use without reporting them, so
 * a mistyped entry shows up only as something absent. Paths are stored as written, and nothing
 * here checks that they name an object.
 */
#include "client/battle/scene/BattlefieldTemplateComponents.h"

#include <sstream>

#include "client/battlefield/units/BodyView.h"
#include "client/battlefield/units/SquadView.h"
#include "client/battlefield/units/UnitLinks.h"
#include "client/battlefield/units/UnitShape.h"
#include "client/battlefield/units/UnitView.h"
#include "client/battlefield/views/ArmyView.h"
#include "client/battlefield/views/FrameShapeView.h"
#include "client/battlefield/views/HeadingSprite.h"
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
    // Entries are split at commas first, then each at whitespace, so blanks around a name or type
    // do not matter and words after the second are ignored.
    std::istringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        std::istringstream words(entry);
        std::string name, type;
        words >> name >> type;
        // Blank entries, such as the one between two commas in a row, declare nothing.
        if (name.empty()) continue;
        // The type words are matched exactly, in lower case. A missing or unknown type falls
        // through to Float, so "Forward" alone and "Forward Bool" both declare a float.
        const Engine::AnimatorControllerParameterType kind = type == "bool"      ? Engine::AnimatorControllerParameterType::Bool
                                                             : type == "int"     ? Engine::AnimatorControllerParameterType::Int
                                                             : type == "trigger" ? Engine::AnimatorControllerParameterType::Trigger
                                                                                 : Engine::AnimatorControllerParameterType::Float;
        animator.AddParameter(name, kind);
    }
}

// "Feet/Left, Feet/Right": paths apart by commas, blanks around them dropped.
std::vector<std::string> PathList(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream list(text);
    std::string entry;
    while (std::getline(list, entry, ',')) {
        // Only spaces are trimmed; tabs and line breaks stay part of the path. An entry of nothing
        // but spaces is dropped, so the result can be shorter than the number of commas suggests.
        const size_t first = entry.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        // For " Feet/Right" the first kept index is 1 and the last is 10, which gives a length of
        // 10 and the path "Feet/Right".
        out.push_back(entry.substr(first, entry.find_last_not_of(' ') - first + 1));
    }
    return out;
}

// "Alive=cloth-blue,steel|cloth-red,steel; Cape=..": per renderer path, its materials for the local side,
// then after '|' those for the opponent (one entry alone serves both sides).
std::vector<Battle::BodyMaterial> BodyMaterials(const std::string& text) {
    // The text is cut from the outside in: ';' between renderers, '=' between path and materials,
    // '|' between sides, ',' between materials. None of these characters can therefore be part of
    // a path or material name.
    std::vector<Battle::BodyMaterial> out;
    std::istringstream bodies(text);
    std::string body;
    while (std::getline(bodies, body, ';')) {
        const size_t equals = body.find('=');
        if (equals == std::string::npos) continue;
        // PathList serves here to trim the path, as in " Cape" after a semicolon. An empty path or
        // one with a comma does not give exactly one entry, and the whole body is skipped.
        const std::vector<std::string> renderer = PathList(body.substr(0, equals));
        if (renderer.size() != 1) continue;
        Battle::BodyMaterial material{renderer.front(), {}};
        // Sides are kept by position. The example's "Alive" gets two lists, {cloth-blue, steel}
        // and {cloth-red, steel}. An empty text before '|' still adds an empty list, so the
        // opponent's materials stay second.
        std::istringstream sides(body.substr(equals + 1));
        std::string side;
        while (std::getline(sides, side, '|')) material._teamRendererMaterials.push_back({PathList(side)});
        // A body with nothing after '=' is still added, with no side lists, and a path given twice
        // yields two entries in text order.
        out.push_back(std::move(material));
    }
    return out;
}

}  // namespace

// The quoted names are what templates write, and they need not match the member names. A member
// can be renamed freely, but changing a quoted name breaks the templates that use it.
void AddBattlefieldTemplateComponents(UI::TemplateComponents& components) {
    components.Add<Engine::SpriteRenderer>("SpriteRenderer")
        .Field("sprite", &Engine::SpriteRenderer::sprite)
        .Field("color", &Engine::SpriteRenderer::color);
    // A model's part drawn in its materials (the unit's links swap them per side).
    components.Add<Engine::Renderer>("Renderer").Setter("materials", FieldForm::Text, [](Engine::Renderer& r, const FieldValue& v) {
        // Replaces the renderer's whole material list, in the order of the text.
        r.materials = PathList(v.text);
    });
    components.Add<Engine::LineRenderer>("LineRenderer")
        .Field("useWorldSpace", &Engine::LineRenderer::useWorldSpace)
        .Field("width", &Engine::LineRenderer::width);
    components.Add<Engine::ParticleSystem>("ParticleSystem")
        .Field("loop", &Engine::ParticleSystem::loop)
        .Field("duration", &Engine::ParticleSystem::duration)
        .Field("startSize", &Engine::ParticleSystem::startSize)
        .Field("startColor", &Engine::ParticleSystem::startColor)
        .Setter("startLifetime", FieldForm::Number, [](Engine::ParticleSystem& p, const FieldValue& v) {
            // Both values get the same number, so a reader of either one sees the same fixed
            // lifetime.
            p.startLifetime.constant = static_cast<float>(v.number);
            p.startLifetime.constantMax = static_cast<float>(v.number);
        });
    components.Add<Engine::Animator>("Animator").Setter("parameters", FieldForm::Text, [](Engine::Animator& a, const FieldValue& v) {
        // Each parsed parameter is added to the animator, whereas the list setters below replace
        // what their member held.
        DeclareParameters(a, v.text);
    });
    using Shape = Battle::FrameShapeView;
    components.Add<Shape>("FrameShapeView")
        .Field("localColor", &Shape::localColor)
        .Field("opponentColor", &Shape::opponentColor)
        .Field("neutralColor", &Shape::neutralColor)
        .Field("size", &Shape::size)
        .Field("lift", &Shape::lift)
        .Field("markLift", &Shape::markLift)
        .Field("trailColor", &Shape::trailColor)
        .Field("trailLength", &Shape::trailLength)
        .Named<Engine::SpriteRenderer>("Body", "SpriteRenderer");
    components.Add<Battle::HeadingSprite>("HeadingSprite")
        .Field("prefix", &Battle::HeadingSprite::prefix)
        .Field("count", &Battle::HeadingSprite::count);
    // Registered by name alone: a template can carry this component but has no fields to set on
    // it, as with the unit, squad and body views below.
    components.Add<Battle::ArmyView>("ArmyView");
    // These two field names keep the leading underscore in templates, unlike "shieldBone" and its
    // neighbours in UnitLinks.
    components.Add<Battle::TroopView>("TroopView")
        .Field("_bannerTemplateRef", &Battle::TroopView::_bannerTemplateRef)
        .Field("_spawnSoundKey", &Battle::TroopView::_spawnSoundKey);
    components.Add<Battle::UnitView>("UnitView");
    components.Add<Battle::SquadView>("SquadView");
    components.Add<Battle::BodyView>("BodyView");
    using Model = Battle::UnitShape;
    components.Add<Model>("UnitShape")
        .Field("color", &Model::color)
        .Field("localColor", &Model::localColor)
        .Field("opponentColor", &Model::opponentColor)
        .Field("deadColor", &Model::deadColor)
        .Field("size", &Model::size)
        .Field("lift", &Model::lift)
        .Field("lunge", &Model::lunge)
        .Named<Engine::SpriteRenderer>("Alive", "SpriteRenderer")
        .Named<Engine::SpriteRenderer>("Dead", "SpriteRenderer");
    using Links = Battle::UnitLinks;
    // Most links are object paths held as text. The single roots and "animator" take the text
    // whole, so a comma would become part of the path; "footprintRoots", the weapons and
    // "projectileModel" are split into lists by PathList, and "materials" goes through
    // BodyMaterials.
    components.Add<Links>("UnitLinks")
        .Setter("animator", FieldForm::Text, [](Links& l, const FieldValue& v) { l.animators = {v.text}; })
        .Setter("alive", FieldForm::Text, [](Links& l, const FieldValue& v) { l.death._aliveGO = v.text; })
        .Setter("dead", FieldForm::Text, [](Links& l, const FieldValue& v) { l.death._deadGO = v.text; })
        .Setter("groundEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.GroundEffectRoot = v.text; })
        .Setter("onUnitEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.OnUnitEffectRoot = v.text; })
        .Setter("meleeHitEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.MeleeHitEffectRoot = v.text; })
        .Setter("throwEffectRoot", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.ThrowEffectRoot = v.text; })
        .Setter("footprintRoots", FieldForm::Text, [](Links& l, const FieldValue& v) { l.EffectSettings.FootprintRoots = PathList(v.text); })
        .Setter("materials", FieldForm::Text, [](Links& l, const FieldValue& v) { l.materials = BodyMaterials(v.text); })
        .Setter("meleeWeapons", FieldForm::Text, [](Links& l, const FieldValue& v) { l.meleeWeapons = PathList(v.text); })
        .Setter("rangedWeapons", FieldForm::Text, [](Links& l, const FieldValue& v) { l.rangedWeapons = PathList(v.text); })
        .Setter("projectileModel", FieldForm::Text, [](Links& l, const FieldValue& v) { l.projectileModel = PathList(v.text); })
        .Field("shield", &Links::shield)
        .Field("shieldBone", &Links::_shieldBone)
        .Field("delayDecay", &Links::DelayDecay)
        .Field("deadSoundKey", &Links::_deadSoundKey)
        .Field("movementSoundKey", &Links::_movementSoundKey);
}

} // namespace Halvrek::Client
