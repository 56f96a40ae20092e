/*
 * Assembles the emoji services and screen parts as members that take one another by reference,
 * from the meta services through the director and decks to the pool, view factory and drag
 * controller. Because of this the declaration order is also the build order, and moving a member
 * above one it uses would break the wiring. A test changes decks through these objects and
 * advances time with Frames. Deck then gives the codes held in a deck, and SlotItem the emoji view
 * in a slot. The tutorial lock, header and audio are simple switches and records that the test
 * sets or reads directly.
 */
#pragma once
// The emoji screens over the real emoji commands: a player with five emojis (one locked) and two decks
// of four slots, the lobby emoji factory over a downloadable view template, the emoji deck list of the
// panel (1000 x 200 units around the origin, slots of 100 x 100 at x = -300, -100, 100, 300) and
// recording stand-ins for the header and the sounds.
#include <map>
#include <string>
#include <vector>

#include "client/social/emoji/EmojiDeckList.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/social/emoji/GeneralDeckController.h"
#include "client/shell/settings/ClientSettingsAssets.h"
#include "tests/client/services/MetaServicesRig.h"
#include "tests/client/social/emoji/EmojiViewRig.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Testing {

// The inherited constructors let the pool's Create function build this type from the templates
// factory alone.
struct EmojiPool final : Client::BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

// Gives out one shared asset as const, while a test can still change it through the field.
struct EmojiViewAsset final : Client::Social::IEmojiViewSource {
    EmojiViewAsset();
    std::shared_ptr<const Client::EmojiViewSO> EmojiView() const override { return asset; }
    std::shared_ptr<Client::EmojiViewSO> asset = std::make_shared<Client::EmojiViewSO>();
};

// Keeps the last state for each button; a button missing from the map was never set.
struct RecordingHeader final : Client::Collection::IDeckHeaderUI {
    void SetInteractButton(ButtonType type) override { interactable[type] = true; }
    void SetNotInteractButton(ButtonType type) override { interactable[type] = false; }
    std::map<ButtonType, bool> interactable;
};

// Counts clicks, drags and puts separately. The feedback on adding a card is ignored, so it cannot
// be checked through this object.
struct CountingAudio final : Client::Collection::ICollectionAudio {
    void PlayCollectionCardClick() override { ++clicks; }
    void PlayCollectionCardDrag() override { ++drags; }
    void PlayCollectionCardPut() override { ++puts; }
    void PlayCollectionAddCardFeedback(SharedLogic::MetaModels::Cards::Decks::AddCardResultType) override {}
    int clicks = 0, drags = 0, puts = 0;
};

// Starts by allowing changes. A test may flip the field at any time; the panel test does so after
// opening, and the next click is refused.
struct UnlockedTutorial final : Client::Social::ITutorialDeckLock {
    bool CanChangeDeck() const override { return can; }
    bool can = true;
};

// The empty defaults give the zero value of the type and rarity enums, so a test names only what
// it cares about.
SharedLogics::EmojiSettings EmojiEntry(const std::string& code, bool onStart, SharedLogics::EmojiType type = {},
                                       SharedLogics::EmojiGroup group = SharedLogics::EmojiGroup::Text,
                                       Client::Social::EmojiRarity rarity = {});

struct EmojiScreenRig {
    using EmojiBaseUI = Client::Social::EmojiBaseUI;

    // The default preset fills the first two slots of deck 0, which then reads "a", "b", "-", "-";
    // deck 1 starts empty.
    explicit EmojiScreenRig(std::vector<SharedLogics::EmojiSettings> emojis = DefaultEmojis(),
                            std::vector<std::string> preset = {"a", "b"});
    ~EmojiScreenRig();
    // Not copyable: the members refer to one another, and a copy's members would still refer to
    // those of the source.
    EmojiScreenRig(const EmojiScreenRig&) = delete;
    EmojiScreenRig& operator=(const EmojiScreenRig&) = delete;

    static std::vector<SharedLogics::EmojiSettings> DefaultEmojis();

    // Left to its defaults, a child sits at zero offset and measures 100 x 100.
    Engine::GameObject& Child(const char* name, Engine::Transform& parent, Engine::Vector3 at = {}, Engine::Vector2 size = {100, 100});

    void BuildDeckList();

    [[nodiscard]] Engine::World& world() { return widgets.rig.world; }
    void Frames(int count) { widgets.rig.Frames(count); }
    [[nodiscard]] std::vector<std::string> Deck(int32_t id) const;
    [[nodiscard]] EmojiBaseUI* SlotItem(int32_t deck, int32_t slot) const;
    // The screen centre of a slot of the deck list (slot 4 and beyond lie outside the deck area).
    [[nodiscard]] static Mathf::Vector2 SlotPoint(int32_t slot) { return {-300.0f + 200.0f * static_cast<float>(slot), 0}; }
    // The deck area reaches only 100 units above the origin, so a point at y = 400 misses it.
    static constexpr Mathf::Vector2 Outside{0, 400};

    // Comes first because the director and the decks are built from it; it fills several of their
    // service parameters at once.
    MetaServicesRig meta;
    Client::UI::Testing::WidgetRig widgets{{{"UI/EmojiBaseUI", "emoji.tpl", {}, "template:emoji"},
                                            {"UI/Atlasses/EmojiContent", "atlas.txt", {}, "DefaultEmojiContent\n"}}};
    Client::Social::EmojiDirector director{meta, meta, meta};
    UnlockedTutorial tutorial;
    Client::Social::EmojiPlayerDecks decks{director, meta, meta, tutorial};
    // Held by shared pointer, but the factory below gets a plain reference, so the pool has to be
    // declared before it and outlive it.
    std::shared_ptr<EmojiPool> pool = Client::BaseSceneObjectsPool::Create<EmojiPool>(widgets.templatesFactory);
    Client::CommonSpritesProvider sprites{widgets.assets};
    EmojiViewAsset viewAsset;
    Client::Social::LobbyUIEmojiFactory factory{widgets.assets, widgets.provider, viewAsset, widgets.templatesFactory,
                                                director, *pool, sprites};
    Client::Social::EmojiDragController drag{factory};
    RecordingHeader header;
    CountingAudio audio;
    // Not owned. The panel fixture hands this list to each view it builds, so it must be set by
    // then.
    Client::Social::EmojiDecksListViewUI* listView = nullptr;
    Engine::Transform* dragRoot = nullptr;
};

}  // namespace Halvrek::Testing
