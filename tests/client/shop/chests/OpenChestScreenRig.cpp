// The chest opening screen's fixture, compiled apart from its tests.
#include "tests/client/shop/chests/OpenChestScreenRig.h"

namespace Halvrek::Testing {
namespace {

// Makes a builder for a reward template: a group for fading, three short clips named after the
// view, then whatever the caller adds. The name and the function are captured by value because the
// builder runs after this call has returned.
Builder ExtraView(const std::string& name, std::function<void(Engine::GameObject&)> add) {
    return [name, add](Engine::World&, Engine::GameObject& root) {
        root.AddComponent<UI::CanvasGroup>();
        root.AddComponent<Engine::Animation>().clips = {{"Show" + name, 0.1f}, {"Hide" + name, 0.1f}, {"Reset" + name, 0.1f}};
        add(root);
    };
}

Client::Sound Clip(const std::string& name) {
    Client::Sound s;
    s._clip = name;
    return s;
}

}  // namespace

// One code is reserved for the case without settings; any other code counts as configured.
bool OpenChestScreenTest::Emojis::HasSettings(const std::string& code) const { return code != "unknown"; }

bool OpenChestScreenTest::Emojis::TryCreateProgressRewardEmojiUI(const std::string&, Engine::Transform*,
                                                                 Client::Social::EmojiBaseUI*& view) {
    // The output is cleared as well as false returned, so a caller's old pointer can't be mistaken
    // for a new view.
    view = nullptr;
    return false;
}

// Creates a view for whatever code it is given, without asking HasSettings, and names the object
// after the code so tests can find it. It has show and hide clips but no reset clip.
bool OpenChestScreenTest::Emojis::TryCreateChestEmojiUI(const std::string& code, Engine::Transform* parent,
                                                        Client::Social::ChestEmojiUI*& view) {
    Engine::GameObject& o = world.CreateUIObject("emoji_" + code);
    o.transform().SetParent(parent);
    o.AddComponent<UI::CanvasGroup>();
    o.AddComponent<Engine::Animation>().clips = {{"ShowEmoji", 0.1f}, {"HideEmoji", 0.1f}};
    view = &o.AddComponent<Client::Social::ChestEmojiUI>();
    return true;
}

OpenChestScreenTest::OpenChestScreenTest()
    : emojis(rig.world),
      factory(Shop::RewardFactoryServices{&rig.templates, &rig, &rig.viewData, &rig.sprites, &rig.chests, &emojis, nullptr}) {
    rig.world.screen.SetResolution(2000, 1000, true);
    Client::UIAudioDataSO sounds;
    // Each clip has its own name, so the list returned by Played tells which sounds came and in
    // what order.
    sounds._openChestSounds = {Clip("open"), Clip("gold"), Clip("card"), Clip("new-card")};
    sounds._commonSounds._standardButtonSound = Clip("button");
    uiAudio.OnClientSettingsLoad(sounds);
    // The signal is declared before the subscription to it, and the subscription is kept in a
    // member so that it lasts as long as the fixture.
    rig.hub.DeclareSignal<Client::ChestOpenCompleteSignal>();
    completeSubscription = rig.hub.Subscribe<Client::ChestOpenCompleteSignal>([this] { ++completeSignals; });

    rig.templates.Add("UI/ChestRewards/Rune", ExtraView("Rune", [](Engine::GameObject& r) { r.AddComponent<Shop::ChestRuneUI>(); }));
    // The map's code is part of the clip names, for example ShowAccessMapdesert, so this template
    // fits rewards for that one map.
    rig.templates.Add("UI/ChestRewards/AccessMap", ExtraView("AccessMapdesert", [](Engine::GameObject& r) { r.AddComponent<Shop::ChestAccessMapUI>(); }));
    // This view needs no component of its own; the group and clips from ExtraView are enough.
    rig.templates.Add("UI/ChestRewards/AccessToQuests", ExtraView("AccessToQuests", [](Engine::GameObject&) {}));
    // One chest for each of three types, since the type affects how the screen opens it. Only this
    // one is given skeleton data here.
    auto wood = rig.chests.AddView("wood", Client::ChestType::Static);
    wood->_skeletonData._sceletonDataAsset = "wood_skeleton";
    rig.chests.AddView("wild", Client::ChestType::WildCard);
    rig.chests.AddView("fixed", Client::ChestType::StaticCard);
    Client::LocalizationTable::Current().SetText("wood", "Wooden chest");

    Engine::GameObject& root = rig.world.CreateUIObject("OpenChestLobbyPanel");
    view = &root.AddComponent<Shop::OpenChestLobbyPanelViewUI>();
    Engine::GameObject& header = Child(root, "header");
    view->_chestNameText = &ChestRig::Widget<UI::Text>(rig.world, header, "name");
    view->_goldRewardText = &ChestRig::Widget<UI::Text>(rig.world, root, "gold");
    view->_goldOnCardText = &ChestRig::Widget<UI::Text>(rig.world, root, "goldOnCard");
    view->_gemRewardText = &ChestRig::Widget<UI::Text>(rig.world, root, "gems");
    view->_countRevards = &ChestRig::Widget<UI::Text>(rig.world, root, "count");
    view->_rootChestGO = &Child(root, "chest");
    view->_chestSkeleton = &view->_rootChestGO->AddComponent<Shop::ChestSkeletonGraphic>();
    // The chest's clips sit above the chest root, which the reset hides (the arrival clip shows it again).
    view->_chestAnimation = &Child(root, "chestClips").AddComponent<Engine::Animation>();
    view->_chestAnimation->clips = {{"OpenChestAnimation(Awake)", 0.1f}, {"OpenChestAnimation(Move)", 0.1f}};
    view->_cardsRoot = &Child(root, "cards").transform();
    view->_cardsRoot->gameObject().AddComponent<UI::GridLayoutGroup>();
    view->_goldItemTransform = &Child(root, "goldItem");
    view->_goldItemTransform->AddComponent<Engine::Animation>().clips = {{"ShowGold", 0.1f}, {"HideGold", 0.1f}, {"ResetGold", 0.1f}};
    view->_notificationGO = &Child(root, "hint");
    view->_notificationText = &ChestRig::Widget<UI::Text>(rig.world, *view->_notificationGO, "hintText");
    view->tweens = &rig.tweens;
    // Fixes the random choice to the first entry, so runs repeat exactly.
    view->random = [](int32_t) { return 0; };
    // Created once the view's fields are filled, because it works on the view by reference and
    // Initialize follows at once. A widget that a test needs from the start has to be wired above
    // this point.
    mediator = std::make_unique<Shop::OpenChestLobbyPanelMediatorUI>(
        *view, Shop::OpenChestScreenServices{&uiAudio, &rig, &conductor, &rig.hub, &rig.chests, &emojis, &factory, &rig.viewData, &rig.sprites});
    mediator->Initialize();
}

OpenChestScreenTest::~OpenChestScreenTest() = default;

Engine::GameObject& OpenChestScreenTest::Child(Engine::GameObject& parent, const std::string& name) {
    Engine::GameObject& o = rig.world.CreateUIObject(name);
    o.transform().SetParent(&parent.transform());
    return o;
}

// Boxes a copy of each reward, in the given order. The group's type is Chest whatever the code, so
// the code alone selects which chest is opened.
Shop::OpenChestLobbyPanelMediatorUI::RewardGroup OpenChestScreenTest::Group(const std::string& code,
                                                                   std::vector<Shop::BaseReward> rewards) {
    Shop::OpenChestLobbyPanelMediatorUI::RewardGroup::RewardArray array;
    for (auto& r : rewards) array.push_back(SharedLogic::Box<Shop::BaseReward>(r));
    return {Shop::RewardType::Chest, array, code};
}

// Returns the clips played since the last call and clears the record, so each check sees only the
// sounds of its own stretch of the test.
std::vector<std::string> OpenChestScreenTest::Played() {
    std::vector<std::string> clips;
    for (const auto& p : rig.world.audio().played()) clips.push_back(p.clip);
    rig.world.audio().ClearPlayed();
    return clips;
}

// Presses the screen up to n times and returns how many presses it took. If the sequence completes
// on the third press, a limit of 10 returns 3; if it is already complete, the result is 0. A
// result equal to n doesn't tell whether it completed, so a test has to ask the mediator.
int OpenChestScreenTest::TapThrough(int n) {
    int taps = 0;
    while (!mediator->IsCompleted() && taps < n) {
        // Longer than the 0.1 second clips of this fixture, so a press normally meets an item that
        // is fully shown and isn't spent on cutting its clip short.
        rig.RunFor(0.3f);
        view->OnPointerDown({});
        ++taps;
    }
    // Gives the last press a few frames to take effect before the test looks at the screen.
    rig.RunFor(0.04f);
    return taps;
}

}  // namespace Halvrek::Testing
