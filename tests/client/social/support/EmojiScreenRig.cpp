// The emoji screens' rig and view template, compiled once for the emoji tests.
#include "tests/client/social/emoji/EmojiScreenRig.h"

#include "tests/client/services/CommandRoutes.h"

namespace Halvrek::Testing {

EmojiViewParts BuildEmojiViewOn(Engine::World& world, Engine::GameObject& root, Engine::TweenManager* tweens) {
    using namespace Client::Social;
    EmojiViewParts p;
    auto child = [&](const char* n, Engine::Transform& parent) -> Engine::GameObject& {
        auto& o = world.CreateUIObject(n);
        o.transform().SetParent(&parent);
        return o;
    };
    EmojiBaseUI& v = root.AddComponent<EmojiBaseUI>();
    if (tweens) v.SetTweenManager(*tweens);
    p.view = &v;
    p.canvas = &root.AddComponent<UI::CanvasGroup>();
    v._rootCanvasGroup.Set(v, p.canvas);

    auto& textLook = child("TextLook", root.transform());
    p.textRoot = &textLook.transform();
    p.textBg = &child("TextBg", textLook.transform()).AddComponent<UI::Image>();
    p.label = &child("Label", textLook.transform()).AddComponent<UI::Text>();
    EmojiBaseUI::EmojiSettings text;
    text.type = EmojiGroup::Text;
    text.root.Set(v, p.textRoot);
    text.baseImage.Set(v, p.textBg);
    text.textContent.Set(v, p.label);

    auto& imageLook = child("ImageLook", root.transform());
    p.imageRoot = &imageLook.transform();
    p.imageBg = &child("ImageBg", imageLook.transform()).AddComponent<UI::Image>();
    p.content = &child("Content", imageLook.transform()).AddComponent<UI::Image>();
    EmojiBaseUI::EmojiSettings image;
    image.type = EmojiGroup::Image;
    image.root.Set(v, p.imageRoot);
    image.baseImage.Set(v, p.imageBg);
    image.imageContent.Set(v, p.content);
    v._typeSettings = {text, image};

    auto& badges = child("Badges", root.transform());
    p.badges = &badges.transform();
    v._rootAdditionalElements.Set(v, p.badges);
    p.check = &child("Check", badges.transform()).AddComponent<UI::Image>();
    p.lock = &child("Lock", badges.transform()).AddComponent<UI::Image>();
    p.info = &child("Info", badges.transform()).AddComponent<UI::Image>();
    p.notification = &child("Notification", badges.transform()).AddComponent<UI::Image>();
    v._chechMark.Set(v, p.check);
    v._lock.Set(v, p.lock);
    v._info.Set(v, p.info);
    v._notification.Set(v, p.notification);

    auto& anchor = child("TooltipAnchor", root.transform());
    p.anchor = &anchor.transform();
    auto& tooltip = child("Tooltip", anchor.transform());
    p.tooltip = &tooltip.transform();
    tooltip.SetActive(false);
    p.textOnly = &child("TextOnly", tooltip.transform());
    p.withHeader = &child("WithHeader", tooltip.transform());
    p.description = &child("Description", p.textOnly->transform()).AddComponent<UI::Text>();
    v._tooltip._parent.Set(v, p.anchor);
    v._tooltip.mainRoot.Set(v, p.tooltip);
    v._tooltip.rootTextOnly.Set(v, p.textOnly);
    v._tooltip.rootWithHeader.Set(v, p.withHeader);
    v._tooltip.descriptionText.push_back({});
    v._tooltip.descriptionText.back().Set(v, p.description);

    auto& use = child("Use", root.transform());
    p.useButton = &use.AddComponent<UI::Button>();
    auto& useButton = use.AddComponent<EmojiButton>();
    useButton._action = EmojiAction::OnClickUse;
    v._useButton.Set(v, &useButton);
    auto& remove = child("Remove", root.transform());
    remove.AddComponent<UI::Button>();
    auto& removeButton = remove.AddComponent<EmojiButton>();
    removeButton._action = EmojiAction::OnClickRemove;
    v._removeButton.Set(v, &removeButton);
    v._emojiButtons.resize(2);
    v._emojiButtons[0].Set(v, &useButton);
    v._emojiButtons[1].Set(v, &removeButton);
    auto& backdrop = child("Backdrop", root.transform());
    v._backgroundInteraction.Set(v, &backdrop);

    p.effect = &child("Effect", root.transform()).AddComponent<Client::Progression::UIEffect>();
    v._effects.push_back({});
    v._effects.back().Set(v, p.effect);
    return p;
}

EmojiViewParts BuildEmojiView(Engine::World& world, Engine::TweenManager& tweens, const char* name) {
    return BuildEmojiViewOn(world, world.CreateUIObject(name), &tweens);
}

EmojiViewAsset::EmojiViewAsset() {
    asset->emojiSettingsBackground = {{SharedLogics::EmojiGroup::Text, {}, "bg", "enemy", "sel", {1, 1, 1, 1}},
                                      {SharedLogics::EmojiGroup::Image, {}, "ibg", "ienemy", "isel", {1, 1, 1, 1}}};
}

SharedLogics::EmojiSettings EmojiEntry(const std::string& code, bool onStart, SharedLogics::EmojiType type,
                                       SharedLogics::EmojiGroup group, Client::Social::EmojiRarity rarity) {
    SharedLogics::EmojiSettings s;
    s.Code = code;
    s.isAvailableOnStart = onStart;
    s.type = type;
    s.emojiGroup = group;
    s.rarity = rarity;
    return s;
}

EmojiScreenRig::EmojiScreenRig(std::vector<SharedLogics::EmojiSettings> emojis, std::vector<std::string> preset) {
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
    RouteEmojiCommands(meta);
    meta.recordOnly = {"CheckStateDecksSignal"};
    meta.Install();
    BuildDeckList();
}

std::vector<SharedLogics::EmojiSettings> EmojiScreenRig::DefaultEmojis() {
    return {EmojiEntry("a", true), EmojiEntry("b", true), EmojiEntry("c", true), EmojiEntry("d", true),
            EmojiEntry("e", true), EmojiEntry("locked", false)};
}

Engine::GameObject& EmojiScreenRig::Child(const char* name, Engine::Transform& parent, Engine::Vector3 at, Engine::Vector2 size) {
    auto& o = world().CreateUIObject(name);
    o.transform().SetParent(&parent);
    o.transform().SetLocalPosition(at);
    dynamic_cast<Engine::RectTransform&>(o.transform()).sizeDelta = size;
    return o;
}

void EmojiScreenRig::BuildDeckList() {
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

EmojiScreenRig::~EmojiScreenRig() = default;

std::vector<std::string> EmojiScreenRig::Deck(int32_t id) const {
    std::vector<std::string> out;
    for (const auto& s : *(*meta.model->emojiDeckSet->Decks)[static_cast<size_t>(id)]->Slots)
        out.push_back(s->Code && !s->Code->empty() ? *s->Code : "-");
    return out;
}

EmojiScreenRig::EmojiBaseUI* EmojiScreenRig::SlotItem(int32_t deck, int32_t slot) const {
    Client::Social::DeckView<EmojiBaseUI>* view = nullptr;
    EmojiBaseUI* item = nullptr;
    if (listView->List().TryGetDeck(deck, view)) view->TryGetCardView(slot, item);
    return item;
}

}  // namespace Halvrek::Testing
