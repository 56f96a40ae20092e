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
#include "meta/rules/commands/emoji/CheckEmojiCollectionCommand.h"
#include "meta/rules/commands/emoji/RemoveEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/ReplaceEmojiAtDeckCommand.h"
#include "meta/rules/commands/emoji/SetEmojiCurrentDeckIdCommand.h"
#include "meta/rules/commands/emoji/SetEmojiPresetCommand.h"
#include "meta/rules/commands/emoji/SetEmojiToDeckSlotCommand.h"
#include "meta/rules/commands/emoji/ShowEmojiCommand.h"
#include "tests/client/services/MetaServicesRig.h"
#include "tests/client/social/emoji/EmojiViewRig.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Testing {

struct EmojiPool final : Client::BaseSceneObjectsPool {
    using BaseSceneObjectsPool::BaseSceneObjectsPool;
    [[nodiscard]] bool IsGlobal() const override { return false; }
};

struct EmojiViewAsset final : Client::Social::IEmojiViewSource {
    EmojiViewAsset() {
        asset->emojiSettingsBackground = {{SharedLogics::EmojiGroup::Text, {}, "bg", "enemy", "sel", {1, 1, 1, 1}},
                                          {SharedLogics::EmojiGroup::Image, {}, "ibg", "ienemy", "isel", {1, 1, 1, 1}}};
    }
    std::shared_ptr<const Client::EmojiViewSO> EmojiView() const override { return asset; }
    std::shared_ptr<Client::EmojiViewSO> asset = std::make_shared<Client::EmojiViewSO>();
};

struct RecordingHeader final : Client::Collection::IDeckHeaderUI {
    void SetInteractButton(ButtonType type) override { interactable[type] = true; }
    void SetNotInteractButton(ButtonType type) override { interactable[type] = false; }
    std::map<ButtonType, bool> interactable;
};

struct CountingAudio final : Client::Collection::ICollectionAudio {
    void PlayCollectionCardClick() override { ++clicks; }
    void PlayCollectionCardDrag() override { ++drags; }
    void PlayCollectionCardPut() override { ++puts; }
    void PlayCollectionAddCardFeedback(SharedLogic::MetaModels::Cards::Decks::AddCardResultType) override {}
    int clicks = 0, drags = 0, puts = 0;
};

struct UnlockedTutorial final : Client::Social::ITutorialDeckLock {
    bool CanChangeDeck() const override { return can; }
    bool can = true;
};

inline SharedLogics::EmojiSettings EmojiEntry(const std::string& code, bool onStart, SharedLogics::EmojiType type = {},
                                              SharedLogics::EmojiGroup group = SharedLogics::EmojiGroup::Text,
                                              Client::Social::EmojiRarity rarity = {}) {
    SharedLogics::EmojiSettings s;
    s.Code = code;
    s.isAvailableOnStart = onStart;
    s.type = type;
    s.emojiGroup = group;
    s.rarity = rarity;
    return s;
}

struct EmojiScreenRig {
    using EmojiBaseUI = Client::Social::EmojiBaseUI;

    explicit EmojiScreenRig(std::vector<SharedLogics::EmojiSettings> emojis = DefaultEmojis(),
                            std::vector<std::string> preset = {"a", "b"}) {
        Client::UI::Testing::Builders()["emoji"] = [](Engine::GameObject& root) {
            BuildEmojiViewOn(root.world(), root, nullptr);
        };
        SharedLogics::EmojiSystemSettings emoji;
        std::vector<SharedLogic::NullableString> codes(preset.begin(), preset.end());
        emoji.EmojiPreset = codes;
        SharedLogics::EmojiDeckSettings decks;
        decks.DeckCount = 2;
        decks.SlotCount = 4;
        emoji.DeckSettings = decks;
        std::vector<SharedLogic::Box<SharedLogics::EmojiSettings>> entries;
        for (auto& e : emojis) entries.emplace_back(e);
        emoji.Emojies = entries;
        meta.settings.emojiSystemSettings = emoji;
        namespace C = SharedLogic::MetaModels::Commands::Emoji;
        meta.Route<C::ShowEmojiCommand>("ShowEmojiMetaSignal");
        meta.Route<C::SetEmojiCurrentDeckIdCommand>("SetEmojiCurrentDeckIdMetaSignal");
        meta.Route<C::SetEmojiToDeckSlotCommand>("SetEmojiToDeckSlotMetaSignal");
        meta.Route<C::RemoveEmojiAtDeckCommand>("RemoveEmojiAtDeckMetaSignal");
        meta.Route<C::ReplaceEmojiAtDeckCommand>("ReplaceEmojiAtDeckMetaSignal");
        meta.Route<C::CheckEmojiCollectionCommand>("CheckEmojiCollectionMetaSignal");
        meta.Route<C::SetEmojiPresetCommand>("SetEmojiPresetMetaSignal");
        meta.recordOnly = {"CheckStateDecksSignal"};
        meta.Install();
        BuildDeckList();
    }

    static std::vector<SharedLogics::EmojiSettings> DefaultEmojis() {
        return {EmojiEntry("a", true), EmojiEntry("b", true), EmojiEntry("c", true), EmojiEntry("d", true),
                EmojiEntry("e", true), EmojiEntry("locked", false)};
    }

    Engine::GameObject& Child(const char* name, Engine::Transform& parent, Engine::Vector3 at = {}, Engine::Vector2 size = {100, 100}) {
        auto& o = world().CreateUIObject(name);
        o.transform().SetParent(&parent);
        o.transform().SetLocalPosition(at);
        dynamic_cast<Engine::RectTransform&>(o.transform()).sizeDelta = size;
        return o;
    }

    void BuildDeckList() {
        auto& root = Child("DeckList", widgets.sceneRoot.transform(), {}, {1000, 200});
        listView = &root.AddComponent<Client::Social::EmojiDecksListViewUI>();
        auto& selector = Child("Selector", root.transform()).AddComponent<Client::Collection::DeckSelectorViewUI>();
        listView->_deckSelector.Set(*listView, &selector);
        auto& observable = Child("Observable", root.transform());
        listView->_observableRoot.Set(*listView, &observable.transform());
        auto& active = Child("ActiveBg", root.transform());
        auto& inactive = Child("InactiveBg", root.transform());
        listView->_activeBackground.Set(*listView, &active);
        listView->_inactiveBackground.Set(*listView, &inactive);
        for (int d = 0; d < 2; ++d) {
            auto& deckObject = Child("Deck", root.transform(), {}, {1000, 200});
            auto& deck = deckObject.AddComponent<Client::Social::EmojiDeckViewUI>();
            for (int s = 0; s < 4; ++s) {
                auto& slotObject = Child("Slot", deckObject.transform(), {-300.0f + 200.0f * static_cast<float>(s), 0, 0});
                Child("SlotBg", slotObject.transform());
                auto& slot = slotObject.AddComponent<Client::Social::EmojiSlotViewUI>();
                deck._slots.push_back({});
                deck._slots.back().Set(deck, &slot);
            }
            listView->_decks.push_back({});
            listView->_decks.back().Set(*listView, &deck);
        }
        dragRoot = &Child("DragRoot", widgets.sceneRoot.transform()).transform();
        drag.SetDragRoot(dragRoot);
    }

    [[nodiscard]] Engine::World& world() { return widgets.rig.world; }
    void Frames(int count) { widgets.rig.Frames(count); }
    [[nodiscard]] std::vector<std::string> Deck(int32_t id) const {
        std::vector<std::string> out;
        for (const auto& s : *(*meta.model->emojiDeckSet->Decks)[static_cast<size_t>(id)]->Slots)
            out.push_back(s->Code && !s->Code->empty() ? *s->Code : "-");
        return out;
    }
    [[nodiscard]] EmojiBaseUI* SlotItem(int32_t deck, int32_t slot) const {
        Client::Social::DeckView<EmojiBaseUI>* view = nullptr;
        EmojiBaseUI* item = nullptr;
        if (listView->List().TryGetDeck(deck, view)) view->TryGetCardView(slot, item);
        return item;
    }
    // The screen centre of a slot of the deck list (slot 4 and beyond lie outside the deck area).
    [[nodiscard]] static Mathf::Vector2 SlotPoint(int32_t slot) { return {-300.0f + 200.0f * static_cast<float>(slot), 0}; }
    static constexpr Mathf::Vector2 Outside{0, 400};

    MetaServicesRig meta;
    Client::UI::Testing::WidgetRig widgets{{{"UI/EmojiBaseUI", "emoji.tpl", {}, "template:emoji"},
                                            {"UI/Atlasses/EmojiContent", "atlas.txt", {}, "DefaultEmojiContent\n"}}};
    Client::Social::EmojiDirector director{meta, meta, meta};
    UnlockedTutorial tutorial;
    Client::Social::EmojiPlayerDecks decks{director, meta, meta, tutorial};
    std::shared_ptr<EmojiPool> pool = Client::BaseSceneObjectsPool::Create<EmojiPool>(widgets.templatesFactory);
    Client::CommonSpritesProvider sprites{widgets.assets};
    EmojiViewAsset viewAsset;
    Client::Social::LobbyUIEmojiFactory factory{widgets.assets, widgets.provider, viewAsset, widgets.templatesFactory,
                                                director, *pool, sprites};
    Client::Social::EmojiDragController drag{factory};
    RecordingHeader header;
    CountingAudio audio;
    Client::Social::EmojiDecksListViewUI* listView = nullptr;
    Engine::Transform* dragRoot = nullptr;
};

}  // namespace Halvrek::Testing
