/*
 * Sets up a world in which the reward factory can be asked for views without real assets. Item
 * yields a builder that puts one view kind and the widgets it needs on a given root object. Pooled
 * registers such a builder under a template key and warms it at once, which has to happen before a
 * test asks the factory for that key. The factory reaches the rig and the scripted emojis and
 * variants through pointers, so the fixture keeps them all alive together.
 */
#pragma once
// The reward factory test's world: the chest rig, progress items built by kind, scripted emoji and
// battle-variant views, and the factory over them.
#include "client/shop/chests/UIRewardFactory.h"

#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/shop/ProgressEmojiRewardItemUI.h"
#include "meta/rules/settings/chests/StaticChestSettings.h"
#include "meta/rules/settings/chests/WildChestSettings.h"
#include "tests/client/shop/chests/ChestRig.h"

#include <tuple>

namespace Halvrek::Testing::RewardFactoryRig {

namespace Progression = Client::Progression;
namespace WarPass = Client::WarPass;
using Client::ChestType;
using Shop::BaseReward;
using Shop::RewardType;

// A progress item of kind T with its label (and, for the kinds that need them, their roots).
template <class T>
Builder Item() {
    return [](Engine::World& w, Engine::GameObject& root) {
        auto& item = root.AddComponent<T>();
        item.poolKey = root.name();
        item._labelText = &ChestRig::Widget<UI::Text>(w, root, "label");
        item._icon = &ChestRig::Widget<UI::Image>(w, root, "icon");
        Engine::GameObject& effect = w.CreateUIObject("effect");
        effect.transform().SetParent(&root.transform());
        item._effectTransform = &effect.transform();
        // The card and emoji kinds reuse the effect's object as the root of their embedded view
        // instead of getting one of their own.
        if constexpr (std::is_same_v<T, Shop::ProgressCardRewardITemUI>) item._cardRoot = &effect.transform();
        if constexpr (std::is_same_v<T, Shop::ProgressEmojiRewardItemUI>) item._emojiRoot = &effect.transform();
        if constexpr (std::is_same_v<T, Shop::ProgressBattleVariantRewardItemUI>) item._valueText = &ChestRig::Widget<UI::Text>(w, root, "value");
        if constexpr (std::is_same_v<T, Shop::ProgressRuneRewardItemUI>) {
            item._runeTypeText = &ChestRig::Widget<UI::Text>(w, root, "type");
            item._amountRunesText = &ChestRig::Widget<UI::Text>(w, root, "amount");
            item._runeImage = &ChestRig::Widget<UI::Image>(w, root, "rune");
        }
        if constexpr (std::is_same_v<T, Shop::WildeCardRewardItemUI>)
            for (int n = 1; n <= 3; ++n) {
                Shop::WildeCardRewardItemUI::CardDisplaysContainer container;
                container.Root = &w.CreateUIObject("displays" + std::to_string(n));
                container.Root->transform().SetParent(&root.transform());
                for (int i = 0; i < n; ++i)
                    container.Displays.push_back({&ChestRig::Widget<UI::Image>(w, *container.Root, "image"),
                                                  &ChestRig::Widget<UI::Text>(w, *container.Root, "count"),
                                                  &ChestRig::Widget<UI::Text>(w, *container.Root, "rarity")});
                item._cardDisplays.push_back(container);
            }
    };
}

// Progress emojis are built for any code but "unknown", which is refused before an object is made.
// Chest emojis are always refused, with the out pointer cleared.
class ScriptedEmojis final : public Shop::IRewardEmojis {
public:
    explicit ScriptedEmojis(Engine::World& w) : world(w) {}
    bool HasSettings(const std::string& code) const override { return code != "unknown"; }
    bool TryCreateProgressRewardEmojiUI(const std::string& code, Engine::Transform* parent, Client::Social::EmojiBaseUI*& view) override {
        view = nullptr;
        if (!HasSettings(code)) return false;
        Engine::GameObject& o = world.CreateUIObject("emoji_" + code);
        o.transform().SetParent(parent);
        view = &o.AddComponent<Client::Social::EmojiBaseUI>();
        return true;
    }
    bool TryCreateChestEmojiUI(const std::string&, Engine::Transform*, Client::Social::ChestEmojiUI*& view) override {
        view = nullptr;
        return false;
    }
    Engine::World& world;
};

// The two colours differ, red and green, so a test can tell which view a mode was given.
class Variants final : public Shop::IBattleVariantViews {
public:
    std::vector<Shop::BattleVariantViewColor> BattleVariantViews() const override {
        return {{"FlagCapture", {1, 0, 0, 1}}, {"EndlessDeck", {0, 1, 0, 1}}};
    }
};

class RewardFactoryTest : public ::testing::Test {
protected:
    RewardFactoryTest() : emojis(rig.world), factory(Services()) {
        root = &rig.world.CreateUIObject("root").transform();
        Client::LocalizationTable::Current().SetText("wood", "Wooden chest");
    }
    Shop::RewardFactoryServices Services() {
        return {&rig.templates, &rig, &rig.viewData, &rig.sprites, &rig.chests, &emojis, &variants};
    }
    // Every pooled key the factory may ask for, built as an item of kind T, and warmed.
    template <class T>
    void Pooled(const std::string& key) {
        rig.templates.Add(key, Item<T>());
        (void)rig.templates.WarmTemplate(key);
    }
    // A null item gives a marker text, so a failed cast shows up as a wrong label and is not
    // mistaken for an empty one.
    std::string Label(Shop::ProgressRewardItemUI* item) const { return item && item->_labelText ? item->_labelText->text : "<none>"; }

    // The order of the members matters: emojis takes rig.world, and factory takes pointers to rig,
    // emojis and variants, so it has to be built after them and destroyed before them.
    ChestRig rig;
    ScriptedEmojis emojis;
    Variants variants;
    Shop::UIRewardFactory factory;
    Engine::Transform* root = nullptr;
};

}  // namespace Halvrek::Testing::RewardFactoryRig
