#pragma once
// The lobby rig with the collection's screens in its templates: the collection screen with its grid and
// deck strip, its confirmation dialog, the card views of the lobby's card factory and the incomplete-army
// popout, each laid out as its authored template and found by name.
#include <memory>
#include <string>
#include <vector>

#include "client/lobby/widgets/TemplateBinding.h"
#include "tests/client/app/composition/LobbyFrameRig.h"

namespace Halvrek::Client {
namespace Collection {
class CollectionLobbyPanelMediatorUI;
class CollectionLobbyPanelViewUI;
}

namespace Testing {

struct LobbyCollectionTest : LobbyFrameTest {
    void SetUp() override;
    // More templates a file's screens need, by their content kind.
    virtual void AddViews(const std::string& kind, Engine::GameObject& root);
    // Extra content entries (templates named "UI/<kind>").
    virtual std::vector<std::string> MoreTemplates() { return {}; }
    // The client settings database of the rig's content, as the start scene loads it.
    bool LoadClientSettingsDatabase();
    // The loaded lobby with the returning player's model, once its main panel is up.
    bool OpenLobby();
    [[nodiscard]] std::shared_ptr<Collection::CollectionLobbyPanelMediatorUI> Collection();
    // The lobby scene object's root, where the lobby's screens are shown.
    [[nodiscard]] Engine::Transform& LobbyRoot();
    // The first active view of that type below it (a template is never active).
    template <class TView>
    [[nodiscard]] TView* Shown() {
        std::vector<TView*> views;
        Lobby::CollectComponents(LobbyRoot(), views);
        for (TView* view : views)
            if (view->gameObject().activeInHierarchy()) return view;
        return nullptr;
    }
    // The collection screen shown under the lobby's root (the template excluded).
    [[nodiscard]] Collection::CollectionLobbyPanelViewUI* ShownCollection();
    // The codes of the components' cards below an object, depth first.
    template <class TCard>
    static std::vector<std::string> CodesBelow(const Engine::Transform& root) {
        std::vector<TCard*> cards;
        Lobby::CollectComponents(root, cards);
        std::vector<std::string> codes;
        for (TCard* card : cards) codes.push_back(card->Code());
        return codes;
    }
};

} // namespace Testing
} // namespace Halvrek::Client

namespace Halvrek::Client::Testing {
// The hub serves the rig's new account (6 knights and 2 fireballs of grade 1) with this much gold; the
// settings provider's game settings gain an experience table (a card upgrade pays 5, 10, 15 by grade).
void ServeOwnedCardsWithGold(CompositionRig& rig, int32_t gold);
// The runes the player holds: of the universal kind, of each rarity kind and of each nation kind.
struct HeldRunes {
    int32_t universal = 0, eachRarity = 0, eachNation = 0;
};
// The same with a daily quest of that code to play swordsmen 5 times, played so often already, the
// knight's first perk slot open and these runes.
void ServeOwnedCards(CompositionRig& rig, int32_t gold, const char* swordsmenQuest, int32_t played, HeldRunes runes = {});
} // namespace Halvrek::Client::Testing

namespace Halvrek::Client::Testing {
// The settings provider's game settings gain the emojis (each available from the start) and two emoji
// decks of four slots; the hub serves the rig's new account for them.
void ServeEmojis(CompositionRig& rig, const std::vector<std::string>& codes);
} // namespace Halvrek::Client::Testing
