#pragma once
// The emoji panel's two followers: the placeholder that keeps the grid's layout while a selected emoji
// is lifted above it, and the object that follows the emoji whose tooltip is open.
#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Social {

struct DummyFakeEmoji {
    Engine::Transform* fakeEmoji = nullptr;
    Engine::Ref<Engine::Transform> TargetEmoji;

    void ReplaceToFakeEmoji(Engine::Transform* contentParent, Engine::Transform* observableRoot, size_t siblingIndex) {
        Engine::Transform* target = TargetEmoji.Get();
        if (!target || !fakeEmoji) return;
        const Engine::Vector3 at = target->position();
        target->SetParent(observableRoot);
        fakeEmoji->SetParent(contentParent);
        fakeEmoji->SetSiblingIndex(siblingIndex);
        fakeEmoji->SetPosition(at);
        target->SetPosition(at);
    }
    void ReestablishEmoji(Engine::Transform* contentParent, Engine::Transform* observableRoot, size_t siblingIndex) {
        Engine::Transform* target = TargetEmoji.Get();
        if (!target || !fakeEmoji) return;
        fakeEmoji->SetParent(observableRoot);
        target->SetParent(contentParent);
        target->SetSiblingIndex(siblingIndex);
        TargetEmoji = {};
    }
    void UpdateFakeEmoji() {
        if (Engine::Transform* target = TargetEmoji.Get(); target && fakeEmoji) target->SetPosition(fakeEmoji->position());
    }
};

struct DummyFakeGO {
    Engine::Transform* _root = nullptr;
    Engine::Ref<Engine::Transform> target;
    void SetTarget(Engine::Transform* t) { target = t; }
    void UpdateFakeGo() {
        if (Engine::Transform* t = target.Get(); t && _root) _root->SetPosition(t->position());
    }
};

}  // namespace Halvrek::Client::Social
