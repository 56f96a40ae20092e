#pragma once
// The progress-track item of an emoji reward: an emoji view embedded under its emoji root.
#include "client/shop/ProgressRewardItemsUI.h"

namespace Halvrek::Client::Social {
class EmojiBaseUI;
}

namespace Halvrek::Client::Shop {

class ProgressEmojiRewardItemUI final : public Engine::Cloneable<ProgressEmojiRewardItemUI, ProgressRewardItemUI> {
public:
    Engine::Transform* _emojiRoot = nullptr;
    // A copy places its emoji under its own root.
    void RemapReferences(const Engine::CloneMap& map) override;
    [[nodiscard]] Engine::Transform* EmojiRoot() const { return _emojiRoot; }
    [[nodiscard]] Social::EmojiBaseUI* EmojiUI() const { return emojiUI_.Get(); }
    void Init(Social::EmojiBaseUI& emoji);

protected:
    void SetLockedState() override;
    void SetAvailableState() override;
    void SetObtainedState() override;
    void OnReturnToPool() override;

private:
    void Unobscure();
    Engine::Ref<Social::EmojiBaseUI> emojiUI_;
};

}  // namespace Halvrek::Client::Shop
