#include "platform/engine/Animation.h"

namespace Halvrek::Engine {

bool Animation::Play(const std::string& clipName) {
    for (const Clip& clip : clips)
        if (clipName.empty() || clip.name == clipName) {
            playing_ = true;
            clip_ = clip.name;
            length_ = clip.length;
            elapsed_ = 0;
            return true;
        }
    return false;
}

void Animation::Update() {
    if (!playing_) return;
    elapsed_ += world().loop().DeltaTime() * speed;
    if (wrapMode != WrapMode::Loop && elapsed_ >= length_) playing_ = false;
}

int Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return static_cast<int>(h);
}

} // namespace Halvrek::Engine
