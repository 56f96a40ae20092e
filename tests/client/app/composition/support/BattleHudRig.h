#pragma once
// The battle flow rig with the HUD's parts in the battle panels' templates: the main panel's emoji fan
// and emoji anchors, its indicator area and the emoji view; a player whose emoji deck holds emojis; and
// a battle played with the player's moves in between its start and its concede.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/client/app/composition/support/BattleFlowRig.h"

namespace Halvrek::Client::Battle::Hud {
class MainBattlePanelViewUI;
}

namespace Halvrek::Client::Testing {

struct BattleHudRig : BattleFlowRig {
private:
    void GiveSettingsAndPlayer(const std::vector<std::string>& codes, const std::vector<std::pair<std::string, int32_t>>& cards, bool autoBattle);

public:
    static constexpr int EmojiSlots = 4;

    // The flow's configuration; the content gains the emoji view's template.
    ClientComposition::Configuration HudConfiguration();
    // The battle settings, with these emojis available from the start; the hub serves a player whose
    // current emoji deck holds them in its first slots, and who owns these cards (code, copies) at grade 1
    // (a knight and a fireball when none are named).
    void GiveBattleSettingsWithEmojis(const std::vector<std::string>& codes, const std::vector<std::pair<std::string, int32_t>>& cards = {});
    // The same, every battle variant offering auto battle (its tokens' daily count and price as the content's).
    void GiveAutoBattleSettingsWithEmojis(const std::vector<std::string>& codes, const std::vector<std::pair<std::string, int32_t>>& cards);

    // The emoji view's template built in code.
    static std::function<void(Engine::GameObject&)> EmojiViewTemplate();
    // The main panel's view once shown; none otherwise.
    [[nodiscard]] Battle::Hud::MainBattlePanelViewUI* MainView();
    // The codes of the emoji views below the hand's fan slot / the emoji anchor of player index 0 or 1,
    // those switched on.
    [[nodiscard]] std::vector<std::string> FanEmojis(int32_t slot);
    [[nodiscard]] std::vector<std::string> AnchorEmojis(int32_t playerIndex);
    [[nodiscard]] bool HasHand();
    // The hand's emoji button shows; the hand lets the player open the emojis (no own emoji showing).
    [[nodiscard]] bool EmojiButtonShown();
    [[nodiscard]] bool CanOpenEmojis();
    // A pointer up on the emoji view of the fan slot, as the player lifts a finger from it.
    bool PressFanEmoji(int32_t slot);

    // Frames until the battle runs, then the moves, then the concede and frames until it has ended.
    Played PlayAndConcedeWith(const std::function<void()>& moves);
};

}  // namespace Halvrek::Client::Testing
