#pragma once
// Small presentation components the trophy road's templates carry: a layout element's minimum width,
// a UI effect's factor (1 greys a locked themed arena) and an animation clip that can be played.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace Halvrek::Client::Progression {

class UILayoutElement final : public Engine::Cloneable<UILayoutElement> {
public:
    float minWidth = -1;
};

class UIEffect final : public Engine::Cloneable<UIEffect> {
public:
    int32_t effectMode = 0;
    float effectFactor = 0;
    int32_t colorMode = 0;
    float colorFactor = 0;
    int32_t blurMode = 0;
    float blurFactor = 0;
};

// The authored values copied into a themed art's UI effects.
struct UIEffectSettings {
    int32_t effectMode = 0;
    float effectFactor = 0;
    int32_t colorMode = 0;
    float colorFactor = 0;
    int32_t blurMode = 0;
    float blurFactor = 0;
};

class AnimationClipPlayer final : public Engine::Cloneable<AnimationClipPlayer> {
public:
    std::string clip;
    int plays = 0;
    std::string lastPlayed;
    void Play() {
        ++plays;
        lastPlayed = clip;
    }
};

}  // namespace Halvrek::Client::Progression

namespace Halvrek::Client::Progression {

// The object's own counterpart of an authored reference: a copy made by Instantiate still points into
// the template, so the reference is looked up again by object name under the copy's root.
template <class T>
[[nodiscard]] T* OwnReference(T* authored, const Engine::GameObject& root) {
    if (!authored) return nullptr;
    for (const Engine::Transform* t = &authored->transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return authored;
    const std::string& name = authored->gameObject().name();
    std::vector<const Engine::Transform*> open{&root.transform()};
    while (!open.empty()) {
        const Engine::Transform* t = open.back();
        open.pop_back();
        if (t->gameObject().name() == name)
            if (T* found = t->gameObject().template GetComponent<T>()) return found;
        for (const Engine::Transform* child : t->children()) open.push_back(child);
    }
    return nullptr;
}

}  // namespace Halvrek::Client::Progression
