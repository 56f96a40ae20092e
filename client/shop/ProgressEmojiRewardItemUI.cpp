/*
 * Embeds an emoji view in a progress reward item. Init keeps a reference to the view, each state
 * setter applies the base look and then calls Obscure with false on the emoji, and the return to
 * the pool disposes the emoji and drops the reference.
 */
#include "client/shop/ProgressEmojiRewardItemUI.h"

#include "client/social/emoji/EmojiBaseUI.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Shop {

void ProgressEmojiRewardItemUI::RemapReferences(const Engine::CloneMap& map) {
    ProgressRewardItemUI::RemapReferences(map);
    map.Remap(_emojiRoot);
}

void ProgressEmojiRewardItemUI::Init(Social::EmojiBaseUI& emoji) {
    emojiUI_ = &emoji;
    emoji.transform().SetLocalScale({1, 1, 1});
    emoji.transform().SetLocalPosition({0, 0, 0});
}

// Without an emoji this does nothing, so Init has to come before the first state update.
void ProgressEmojiRewardItemUI::Unobscure() {
    if (auto* emoji = emojiUI_.Get()) emoji->Obscure(false, false);
}

void ProgressEmojiRewardItemUI::SetLockedState() {
    ProgressRewardItemUI::SetLockedState();
    Unobscure();
}

void ProgressEmojiRewardItemUI::SetAvailableState() {
    ProgressRewardItemUI::SetAvailableState();
    Unobscure();
}

void ProgressEmojiRewardItemUI::SetObtainedState() {
    ProgressRewardItemUI::SetObtainedState();
    Unobscure();
}

void ProgressEmojiRewardItemUI::OnReturnToPool() {
    if (auto* emoji = emojiUI_.Get()) emoji->Dispose();
    emojiUI_ = nullptr;
}

}  // namespace Halvrek::Client::Shop
