// The chest rig's own code, compiled once for the chest screens' test files.
#include "tests/client/shop/chests/ChestRig.h"


namespace Halvrek::Testing {

// Templates are built in store_, while pooled and instantiated copies are built in live_, so a
// search through the live world never meets a template. Nothing is cloned: a copy comes from
// running the stored builder again, so a component put on a template's root after Add does not
// show up in its copies.
ScriptedRewardTemplates::ScriptedRewardTemplates(Engine::World& live) : live_(live) {}
ScriptedRewardTemplates::~ScriptedRewardTemplates() = default;

// The root is named after the last part of the key: "UI/Rewards/Gold" gives "Gold". A key without
// a slash is used whole, because npos + 1 wraps to 0. Adding a key twice replaces the entry, and
// Instantiate then no longer recognises the earlier root.
void ScriptedRewardTemplates::Add(const std::string& key, Builder build) {
    Engine::GameObject& root = store_.CreateUIObject(key.substr(key.find_last_of('/') + 1));
    build(store_, root);
    entries_[key] = {&root, std::move(build)};
}

// The key counts as warmed even when no template exists for it, so a later GetPooled returns null
// for it instead of throwing.
Client::IPoolableGO* ScriptedRewardTemplates::WarmTemplate(const std::string& key) {
    warmed.insert(key);
    auto* root = Root(key);
    return root ? root->GetComponent<Client::IPoolableGO>() : nullptr;
}

// A key that was never warmed throws before it is logged in taken. A warmed key is logged even if
// it has no template. Every successful call builds a new object; none is reused.
Client::IPoolableGO* ScriptedRewardTemplates::GetPooled(const std::string& key, Engine::Transform* parent) {
    if (!warmed.contains(key)) throw std::logic_error("no container with address " + key);
    taken.push_back(key);
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    return Build(it->second, parent).GetComponent<Client::IPoolableGO>();
}

const Client::ObjectTemplate* ScriptedRewardTemplates::LoadTemplate(const std::string& key) {
    loaded.push_back(key);
    return Root(key);
}

// The template is recognised by its address, not its name, so it must be the pointer that
// LoadTemplate gave out. An unknown one fails the test but still yields an object, since a
// reference has to be returned.
Engine::GameObject& ScriptedRewardTemplates::Instantiate(const Client::ObjectTemplate& objectTemplate,
                                                         Engine::Transform* parent) {
    for (auto& [key, entry] : entries_)
        if (entry.root == &objectTemplate) return Build(entry, parent);
    ADD_FAILURE() << "not a template of this store: " << objectTemplate.name();
    return live_.CreateUIObject("unknown");
}

Engine::GameObject* ScriptedRewardTemplates::Root(const std::string& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : it->second.root;
}

Engine::GameObject& ScriptedRewardTemplates::Build(const Entry& entry, Engine::Transform* parent) {
    Engine::GameObject& object = live_.CreateUIObject(entry.root->name() + "(Clone)");
    // The parent is set before the builder runs, so the builder already sees the object in its
    // final place.
    if (parent) object.transform().SetParent(parent);
    entry.build(live_, object);
    return object;
}

// The rarity's number is written into the colours so that a test can read it back: value 3 gives a
// level colour of 0.3 red and a names colour of 0.3 green.
Client::UI::Common::CardRarityCommonData ScriptedViewData::GetCardRarityCommonData(Shop::CardRarity rarity) const {
    Client::UI::Common::CardRarityCommonData row;
    const float v = static_cast<float>(rarity) / 10.0f;
    row._levelColor = {v, 0, 0, 1};
    row._namesColor = {0, v, 0, 1};
    return row;
}

Client::UI::Common::CardRarityLobbyData ScriptedViewData::GetCardRarityLobbyData(Shop::CardRarity rarity) const {
    Client::UI::Common::CardRarityLobbyData row;
    row.WildCard = "wild_" + std::to_string(static_cast<int>(rarity));
    return row;
}

Client::UI::Common::RuneData ScriptedViewData::GetRuneData(const std::string& code) const {
    Client::UI::Common::RuneData row;
    row._runeIcon = "rune_" + code;
    row._textColor = {0, 0, 1, 1};
    return row;
}

Client::UI::Common::MapUIData ScriptedViewData::GetMapData(const std::string& code) const {
    Client::UI::Common::MapUIData row;
    row._mapCode = code;
    row._mapSprite = "map_" + code;
    return row;
}

// With two arenas, levels 0 and 1 are looked up, while -1 and 2 return false and leave sprite as
// it was. An empty entry also returns false, but has by then overwritten sprite.
bool ScriptedViewData::TryGetArena(int32_t level, std::string& sprite) const {
    if (level < 0 || level >= static_cast<int32_t>(arenas.size())) return false;
    sprite = arenas[static_cast<size_t>(level)];
    return !sprite.empty();
}

std::string ScriptedSprites::GetBattleVariantSprite(const std::string& code) const { return "variant_" + code; }
std::string ScriptedSprites::GetTrophyRoadArenaSprite(const std::string& code) const {
    return code + "ArenaPlaceholder";
}
std::string ScriptedSprites::GetChestAccessMapBgSprite(const std::string& code) const { return "MapUI" + code; }

ScriptedChests::~ScriptedChests() = default;

// The out value is overwritten on a miss too, and a stored null counts as a miss.
bool ScriptedChests::TryGetChest(const std::string& code, std::shared_ptr<const Client::ChestViewSO>& view) const {
    auto it = views.find(code);
    view = it == views.end() ? nullptr : it->second;
    return view != nullptr;
}

// The pointer is borrowed: settings keeps the object alive, so it must not be used after its entry
// is replaced or removed.
bool ScriptedChests::TryGetSettings(const std::string& code,
                                    const SharedLogic::GameSettingsModels::BaseChestSettings*& chest) const {
    auto it = settings.find(code);
    chest = it == settings.end() ? nullptr : it->second.get();
    return chest != nullptr;
}

// The map and the caller share one object, so fields set on the result afterwards are seen through
// TryGetChest.
std::shared_ptr<Client::ChestViewSO> ScriptedChests::AddView(const std::string& code, Client::ChestType type) {
    auto view = std::make_shared<Client::ChestViewSO>();
    view->_code = code;
    view->_type = type;
    views[code] = view;
    return view;
}

ChestRig::ChestRig() : world(loop), tweens(loop), templates(world) {
    road.arenas = {{0, {"archer", "horse"}}, {1, {"knight"}}};
    groups[2].View._isHidden = false;
    // The starting collection is edited before the director receives the model in Install below.
    StartWithArcher();
    cards = std::make_unique<Cards::CardsDirector>(
        factory, road, hub, director, groups, [] { return false; }, [](int32_t, int32_t) { return 0; });
    director.Install(*models.model);
    Client::LocalizationTable::Current().Clear();
}

// The localization table outlives the rig, so it is emptied on both ends to keep one test's texts
// out of the next.
ChestRig::~ChestRig() { Client::LocalizationTable::Current().Clear(); }

bool ChestRig::TryGetCard(const std::string& code, Cards::Card*& card) const {
    card = cards->GetCard(code);
    return card != nullptr;
}

// The card is looked up before anything is created, so an unknown code leaves view null and adds
// no object to the world.
bool ChestRig::TryCreateProgressRewardCardUI(const std::string& code, Engine::Transform* parent,
                                             Client::Collection::CollectionCardUI*& view) {
    view = nullptr;
    Cards::Card* card = nullptr;
    if (!TryGetCard(code, card)) return false;
    Engine::GameObject& o = world.CreateUIObject("ProgressRewardCardUI");
    o.transform().SetParent(parent);
    view = &o.AddComponent<Client::Collection::CollectionCardUI>();
    return true;
}

bool ChestRig::TryCreateChestCardUI(Cards::Card& card, int32_t copies, Engine::Transform* parent,
                                    Shop::ChestCardUI*& view) {
    Engine::GameObject& o = world.CreateUIObject("ChestCardUI_" + card.Code());
    o.transform().SetParent(parent);
    o.AddComponent<UI::CanvasGroup>();
    auto& clips = o.AddComponent<Engine::Animation>();
    // This gives six clips of 0.1 seconds: for stand index 2 they are ShowCard, HideCard,
    // ResetCard and the same three prefixes before Card_NewPod_2.
    for (const std::string& name : {std::string("Card"), "Card_NewPod_" + std::to_string(card.View()._indexStand)})
        for (const char* prefix : {"Show", "Hide", "Reset"}) clips.clips.push_back({prefix + name, 0.1f});
    view = &o.AddComponent<Shop::ChestCardUI>();
    view->Setup(card, "preview", "large", "stand", copies, {}, {});
    made.push_back(card.Code());
    return true;
}

void ChestRig::RunFor(float seconds, float frame) {
    // Only whole frames are run: 1 second at 0.25 takes four, and 0.3 seconds at 0.25 takes two.
    // The small slack stops float rounding from adding one more. The frame must be above zero, or
    // the loop never ends.
    for (float t = 0; t < seconds - 1e-4f; t += frame) loop.RunFrame(frame);
}

}  // namespace Halvrek::Testing
