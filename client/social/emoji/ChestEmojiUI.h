/*
 * Declares a view with one set of links per emoji group and a small state machine for the reveal.
 * Callers fill it with Setup, may hide the name, start the reveal and poll Revealing to learn when
 * it is over.
 */
#pragma once
// The larger emoji view of reward results (chest opening, shop items, purchase confirmation), with the
// emoji's name; not pooled.
#include <string>
#include <vector>

#include "client/social/emoji/Emoji.h"
#include "client/ui/ViewLink.h"
#include "platform/engine/Animation.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Social {

class ChestEmojiUI final : public Engine::Behaviour<ChestEmojiUI> {
public:
    // The links of one group's look. Setup skips a link that resolves to nothing, so a text look
    // needs no icon and an image look no label.
    struct EmojiData {
        EmojiGroup _emojiType = EmojiGroup::Text;
        UI::ViewLink<Engine::GameObject> _emojiRootGO;
        UI::ViewLink<Halvrek::UI::Image> _bgImage;
        UI::ViewLink<Halvrek::UI::Image> _emojiIcon;
        UI::ViewLink<Halvrek::UI::Text> _emojiText;
    };
    // Joined with an underscore and the emoji code to form a clip name.
    static constexpr const char* _showAnimationPrefix = "show";
    static constexpr const char* _resetAnimationPrefix = "reset";
    static constexpr const char* NameKeyPrefix = "RewardEmojiText/";

    std::vector<EmojiData> _emojiData;
    UI::ViewLink<Halvrek::UI::Text> _emojiNameText;
    Social::Emoji emoji;

    void Setup(const Social::Emoji& emoji, const std::string& bgIcon, const std::string& emojiIcon,
               const std::string& emojiText, EmojiGroup emojiType, Engine::Animation* animation);
    [[nodiscard]] Engine::Transform* RootAnimatedEmoji() const;
    void HideNameEmoji();
    void StarAnimateEmoji();
    [[nodiscard]] Engine::Animation* EmojiAnimation() const { return run_.emojiAnimation.Get(); }
    [[nodiscard]] bool Revealing() const { return run_.phase != Phase::None; }

    void Update() override;

private:
    enum class Phase { None, Show, Reset };
    // Copying deliberately carries nothing over: a copied view starts with no animation and in
    // phase None, so it cannot drive the animation of the view it was copied from.
    struct Runtime {
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
        Engine::Ref<Engine::Animation> emojiAnimation;
        Phase phase = Phase::None;
    };
    void Advance();
    Runtime run_;
};

}  // namespace Halvrek::Client::Social
