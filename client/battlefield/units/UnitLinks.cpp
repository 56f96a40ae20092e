/*
 * Turns the authored paths of a model into its live objects, and uses them to set team materials
 * and freeze a dead body's pose. Paths are resolved anew on each call, so nothing found is cached.
 */
#include "client/battlefield/units/UnitLinks.h"

#include "platform/engine/Renderer.h"
#include "platform/engine/World.h"

namespace Halvrek::Client::Battle {

// Walks down one name per step: "Body/Sword" looks up "Body" first, then "Sword" below it. A
// missing step ends the walk with null.
Engine::Transform* UnitLinks::Resolve(const std::string& path) const {
    if (path.empty()) return nullptr;
    Engine::Transform* at = &transform();
    if (path == ".") return at;
    size_t start = 0;
    while (at != nullptr && start <= path.size()) {
        const size_t end = path.find('/', start);
        const std::string_view part = std::string_view(path).substr(start, end == std::string::npos ? std::string::npos : end - start);
        at = at->Find(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return at;
}

std::vector<Engine::Transform*> UnitLinks::ResolveAll(const std::vector<std::string>& paths) const {
    std::vector<Engine::Transform*> out;
    for (const auto& path : paths)
        if (Engine::Transform* t = Resolve(path)) out.push_back(t);
    return out;
}

std::vector<Engine::Animator*> UnitLinks::Animators() const {
    std::vector<Engine::Animator*> out;
    for (Engine::Transform* t : ResolveAll(animators))
        if (auto* animator = t->gameObject().GetComponent<Engine::Animator>()) out.push_back(animator);
    return out;
}

void UnitLinks::SetTeamMaterials(bool isLocalTeam) {
    for (const BodyMaterial& body : materials) {
        if (body._teamRendererMaterials.empty()) continue;
        Engine::Transform* at = Resolve(body._renderer);
        auto* renderer = at != nullptr ? at->gameObject().GetComponent<Engine::Renderer>() : nullptr;
        if (renderer == nullptr) continue;
        // An opponent with two entries gets entry 1; with a single entry, both sides share entry
        // 0.
        const size_t entry = isLocalTeam || body._teamRendererMaterials.size() == 1 ? 0 : 1;
        renderer->materials = body._teamRendererMaterials[entry]._materials;
    }
}

void UnitLinks::Update() {
    if (freezeIn_ < 0) return;
    freezeIn_ -= world().loop().DeltaTime();
    if (freezeIn_ > 0) return;
    // A negative value means no countdown, so the animators are switched off once per request: 3
    // seconds at 0.5 per frame ends on the sixth update.
    freezeIn_ = -1;
    for (Engine::Animator* animator : Animators()) animator->SetEnabled(false);
}

}  // namespace Halvrek::Client::Battle
