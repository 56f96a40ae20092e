/*
 * Updates a body's lasting effects each frame until they are hidden, and plays one-shot effects by
 * taking an instance from the pool and activating it at a world position.
 */
#include "client/battlefield/views/VisualEffects.h"

namespace Halvrek::Client::Battle {

void BaseVFXController::HideEffects() {
    for (auto& processor : processors) processor->Stop();
    // From here on OnUpdateView returns early, so no processor can bring its effect back.
    isHideEffects = true;
}

void BaseVFXController::OnUpdateView(const SimKit::Frame& frame) {
    if (isHideEffects) return;
    for (auto& processor : processors) processor->Update(frame);
}

IAutocompleteVisualEffect* BaseVFXController::Take(IPoolableGO* effectTemplate, Engine::Transform* parent) {
    if (effectTemplate == nullptr) return nullptr;
    IPoolableGO* instance = pool->GetSceneObject(*effectTemplate, parent);
    if (instance == nullptr) return nullptr;
    auto* effect = dynamic_cast<IAutocompleteVisualEffect*>(instance);
    if (effect == nullptr) instance->Dispose();  // not a one-shot effect: straight back
    return effect;
}

void BaseVFXController::PlayAt(IPoolableGO* effectTemplate, Engine::Transform* root) {
    if (root == nullptr) return;
    // Taken without a parent, so the effect does not follow the root.
    if (IAutocompleteVisualEffect* effect = Take(effectTemplate, nullptr)) effect->Activate(root->position());
}

}  // namespace Halvrek::Client::Battle
