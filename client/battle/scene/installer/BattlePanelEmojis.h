#pragma once
// The main panel's emojis in the battle scope: the current emoji deck's codes from the emoji director,
// and the hand's and the name plates' emoji views from the battle's emoji factory. An emoji view shown
// over a name plate is kept here until it is disposed, as the panel only holds it weakly.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/hud/MainBattlePanelPorts.h"

namespace Halvrek::Client::Social {
class BattleUIEmojiFactory;
class EmojiDirector;
}  // namespace Halvrek::Client::Social

namespace Halvrek::Client::Battle {

class BattlePanelEmojis {
public:
    BattlePanelEmojis(Social::EmojiDirector& emojis, Social::BattleUIEmojiFactory& views) : emojis_(emojis), views_(views) {}
    // One code per slot of the current deck, an empty slot's code empty; none before the first model.
    [[nodiscard]] std::vector<std::string> DeckCodes() const;
    // The hand's emoji item under the fan slot; a pointer up on it runs onPointerUp.
    bool TryCreateHandEmoji(const std::string& code, Engine::Transform& parent, std::function<void()> onPointerUp);
    std::shared_ptr<Hud::IBattleEmojiView> TryCreateBattleEmoji(const std::string& code, Engine::Transform& parent);
    // The name plates' emoji views not yet disposed.
    [[nodiscard]] size_t ShownCount();

private:
    void ForgetDisposed();

    Social::EmojiDirector& emojis_;
    Social::BattleUIEmojiFactory& views_;
    std::vector<std::shared_ptr<Hud::IBattleEmojiView>> shown_;
};

}  // namespace Halvrek::Client::Battle
