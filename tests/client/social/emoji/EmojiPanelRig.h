/*
 * Runs a real panel mediator against small fakes that record calls or give fixed answers, so a
 * test clicks on the mediator and then reads the fakes, the view and the decks. Open builds a
 * view, passes the mediator pointers to the fixture's members and shows it; calling it again gives
 * a second panel over the same fakes, whose records carry over. Confirmations take two steps: a
 * click leaves a callback in the conductor, and Answer runs it. The mediator is declared last and
 * is therefore destroyed before the objects it points to.
 */
#pragma once
// The emoji panel tests' fixture: the panel over the emoji screens rig with scripted conductor, deck
// header, switcher, preferences, currencies and random. Its set-up is compiled once in EmojiPanelRig.cpp.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "client/social/emoji/EmojiPanelMediatorUI.h"
#include "tests/client/social/emoji/EmojiScreenRig.h"

namespace Halvrek::Testing::EmojiPanel {

using namespace Client::Social;
using Client::Collection::CollectionTabType;
using Client::Collection::DeckHeaderAction;
using Category = SharedLogic::Shop::ShopItemCategory;

// Holds one unanswered confirmation at a time: a second request replaces the pending callback,
// while both stay in the list of confirmations.
struct Conductor final : IEmojiPanelConductor {
    void ClosePanel() override { ++closes; }
    void OpenShopPanel(Category c) override { shops.push_back(c); }
    void OpenConfirmationCollectionPanel(std::function<void(bool)> cb, Client::Collection::ConfirmationCollectionConfig c) override {
        pending = std::move(cb);
        // Joins the two keys into one string to compare, such as "Paste/Paste" or
        // "Presets/Generate".
        confirmations.push_back(c.MainLocalizationKey + "/" + c.PanelTypeLocalizationKey);
    }
    void OpenCollectionInsteadTop(Client::Collection::TabStartup<CollectionTabType> s) override { collection = s; }
    void Answer(bool yes) {
        // The callback is taken out before it runs, so one that opens another confirmation leaves
        // its new callback in place. The explicit null is needed because a moved-from
        // std::function has no specified state.
        auto cb = std::move(pending);
        pending = nullptr;
        if (cb) cb(yes);
    }
    int closes = 0;
    std::vector<Category> shops;
    std::vector<std::string> confirmations;
    std::function<void(bool)> pending;
    // Empty until a tab click asks for the collection.
    std::optional<Client::Collection::TabStartup<CollectionTabType>> collection;
};

// Records the last state set for each button. Reading a button that was never set through
// operator[] also gives false.
struct Header final : Client::Collection::IDeckHeaderMenu {
    void SetInteractButton(ButtonType t) override { interactable[t] = true; }
    void SetNotInteractButton(ButtonType t) override { interactable[t] = false; }
    bool ContextMenuIsOpened() const override { return open; }
    void OpenContextMenu() override { open = true; }
    void CloseContextMenu() override { open = false; }
    void SetContextMenuAsLastParent(Engine::Transform*) override {}
    std::map<ButtonType, bool> interactable;
    bool open = false;
};

// Logs tab changes in order as text, with the tabs' enum values: "smooth:01" is a slide from tab 0
// to tab 1.
struct Switcher final : Client::Collection::ICollectionSwitcher {
    void OpenTab(CollectionTabType t) override { opened.push_back("open:" + std::to_string(static_cast<int>(t))); }
    void OpenTabSmooth(CollectionTabType a, CollectionTabType b) override {
        opened.push_back("smooth:" + std::to_string(static_cast<int>(a)) + std::to_string(static_cast<int>(b)));
    }
    void SetActiveTabNotification(CollectionTabType, bool) override {}
    void SetNotificationText(CollectionTabType, const std::string&) override {}
    std::vector<std::string> opened;
};

// Belongs to the fixture, so a value saved by one panel is there for the next one in the same
// test. A missing key gives the caller's default and is not stored.
struct Prefs final : Client::Collection::IIntPreferences {
    int32_t GetInt(const std::string& key, int32_t d) const override {
        auto it = values.find(key);
        return it == values.end() ? d : it->second;
    }
    void SetInt(const std::string& key, int32_t v) override { values[key] = v; }
    std::map<std::string, int32_t> values;
};

struct Currencies final : IPlayerCurrencies, ICurrencyDisplay {
    int32_t Gold() const override { return 1234; }
    int32_t Gems() const override { return 56; }
    void UpdateGoldAndGems(int32_t g, int32_t m) override { shown = {g, m}; }
    // Starts as two zeros, so seeing 1234 and 56 proves that the panel pushed the amounts.
    std::pair<int32_t, int32_t> shown{};
};

// Returning the lower bound makes a random choice repeatable: the first candidate is taken.
struct FirstRandom final : Client::Services::ISharedRandom {
    int32_t Range(int32_t min, int32_t) override { return min; }
};

// Reports no source for any emoji and leaves the out parameters untouched, so only the returned
// false means anything.
struct NoRewards final : IEmojiRewardSources {
    bool TryGetProductWithEmoji(const std::string&) const override { return false; }
    bool TryGetArenaAndRewardIndexWithEmoji(const std::string&, int32_t&, int32_t&) const override { return false; }
    bool TryGetLevelIndexWithEmojiCurrentSeason(const std::string&, int32_t&, bool&) const override { return false; }
    bool TryGetLevelIndexWithEmojiPrevSeason(const std::string&, int32_t&, bool&) const override { return false; }
};

class EmojiPanelTest : public ::testing::Test {
protected:
    EmojiPanelTest();
    ~EmojiPanelTest() override;

    EmojiPanelViewUI& BuildView();
    EmojiPanelMediatorUI& Open(float width = 1920, float height = 1080);

    // Declared first and so destroyed last, after the fakes and the mediator.
    EmojiScreenRig rig;
    Conductor conductor;
    Header header;
    Switcher switcher;
    Prefs prefs;
    Currencies currencies;
    FirstRandom random;
    NoRewards rewards;
    EmojiPresetsAsset presets;
    // Not owned: the component lives in the rig's world. Null until Open, which points it at the
    // newest view.
    EmojiPanelViewUI* view = nullptr;
    std::optional<EmojiPanelMediatorUI> mediator;
};

}  // namespace Halvrek::Testing::EmojiPanel
