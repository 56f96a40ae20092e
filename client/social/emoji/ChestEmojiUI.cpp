/*
 * Fills the view of a rewarded emoji and runs its reveal. Setup finds the look for the emoji's
 * group, fills it and shows only the roots of that group; an animation passed in is stored but
 * kept off. StarAnimateEmoji then starts the show clip, and Update calls Advance until the reset
 * clip has ended too. Setup has to come first, as the reveal uses the stored animation and emoji
 * code.
 */
#include "client/social/emoji/ChestEmojiUI.h"

#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Social {

void ChestEmojiUI::Setup(const Social::Emoji& shown, const std::string& bgIcon, const std::string& emojiIcon,
                         const std::string& emojiText, EmojiGroup emojiType, Engine::Animation* animation) {
    emoji = shown;
    const EmojiData* data = nullptr;
    for (const EmojiData& d : _emojiData)
        if (d._emojiType == emojiType) {
            data = &d;
            break;
        }
    if (data)
        if (auto* bg = data->_bgImage.Get(*this)) bg->sprite = bgIcon;
    if (auto* name = _emojiNameText.Get(*this)) {
        // The name key uses the code up to its first underscore, so "smile_gold" gives
        // "RewardEmojiText/smile". Without an underscore find returns npos and substr keeps the
        // whole code.
        const std::string base = shown.Code.substr(0, shown.Code.find('_'));
        name->text = Extensions::StringExtensions::Localize(std::string(NameKeyPrefix) + base);
    }
    if (data && emojiType == EmojiGroup::Text) {
        if (auto* label = data->_emojiText.Get(*this)) label->text = emojiText;
    } else if (data && emojiType == EmojiGroup::Image) {
        if (animation) {
            run_.emojiAnimation = animation;
            // Once lets the clip end, which Advance waits for; a looping clip would never leave
            // the Show phase.
            animation->wrapMode = Engine::WrapMode::Once;
            animation->SetEnabled(false);
        } else if (auto* icon = data->_emojiIcon.Get(*this)) {
            icon->sprite = emojiIcon;
        }
    }
    // With no entry for the group, this loop hides all the roots.
    for (const EmojiData& d : _emojiData)
        if (auto* root = d._emojiRootGO.Get(*this)) root->SetActive(d._emojiType == emojiType);
}

// Gives the transform of the first image icon that is linked, or null when there is none. It does
// not depend on Setup.
Engine::Transform* ChestEmojiUI::RootAnimatedEmoji() const {
    for (const EmojiData& d : _emojiData)
        if (d._emojiType == EmojiGroup::Image)
            if (auto* icon = d._emojiIcon.Get(*this)) return &icon->transform();
    return nullptr;
}

void ChestEmojiUI::HideNameEmoji() {
    if (auto* name = _emojiNameText.Get(*this)) name->gameObject().SetActive(false);
}

void ChestEmojiUI::StarAnimateEmoji() {
    Engine::Animation* animation = run_.emojiAnimation.Get();
    if (!animation) return;
    animation->SetEnabled(true);
    // Clip names use the full code, unlike the name key: "show_smile_gold".
    animation->Play(std::string(_showAnimationPrefix) + "_" + emoji.Code);
    run_.phase = Phase::Show;
    Advance();
}

// The two checks follow each other without an else, so one call can pass from Show through Reset
// to None when a clip is already over. If the animation is gone, the reveal simply ends.
void ChestEmojiUI::Advance() {
    Engine::Animation* animation = run_.emojiAnimation.Get();
    if (!animation) {
        run_.phase = Phase::None;
        return;
    }
    if (run_.phase == Phase::Show && !animation->isPlaying()) {
        // The reset pose applies in this same frame: playing a clip samples its first frame.
        animation->Play(std::string(_resetAnimationPrefix) + "_" + emoji.Code);
        run_.phase = Phase::Reset;
    }
    if (run_.phase == Phase::Reset && !animation->isPlaying()) {
        animation->SetEnabled(false);
        run_.phase = Phase::None;
    }
}

void ChestEmojiUI::Update() {
    if (run_.phase != Phase::None) Advance();
}

}  // namespace Halvrek::Client::Social
