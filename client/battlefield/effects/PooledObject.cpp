/*
 * Places pooled objects under a new parent and finds out whether they are UI elements or their
 * particles still play.
 */
#include "client/battlefield/effects/PooledObject.h"

#include "platform/engine/RectTransform.h"

namespace Halvrek::Effects {

void BasePooledObject::Setup() { isUIElement_ = dynamic_cast<const Engine::RectTransform*>(&transform()) != nullptr; }

void BasePooledObject::ChangeParent(Engine::Transform* parent) {
    transform().SetParent(parent);
    transform().SetLocalPosition({});
    transform().SetLocalRotation(Engine::Matrix3{});
}

// Null entries are skipped; one playing system is enough, and an empty list gives false.
bool BaseVisualEffect::IsAnyParticleEmitting(const std::vector<Engine::ParticleSystem*>& systems) {
    for (const Engine::ParticleSystem* s : systems)
        if (s != nullptr && s->isPlaying()) return true;
    return false;
}

}  // namespace Halvrek::Effects
