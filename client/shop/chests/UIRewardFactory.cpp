/*
 * Turns a reward into the widget that shows it, for trophy road, battle pass, progress, daily
 * login, informer and chest opening screens. The factory looks up one controller by the reward's
 * type; the controller builds a template key from the place and type, takes a pooled item or
 * instantiates a loaded template under the caller's root, and then a virtual fill step writes the
 * reward's data into it. Pooled keys have to be warmed before they are requested, so the factory's
 * Warm belongs ahead of the item requests. Failure is mostly reported as false with a null out
 * parameter, which lets a screen go on without that one widget. War-pass items get an extra link
 * component that relays calls and clicks between the screen and the item.
 */
#include "client/shop/chests/UIRewardFactory.h"

#include <stdexcept>

#include "client/collection/CollectionCardUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardContainerUI.h"
#include "client/services/Card.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "client/shop/ProgressEmojiRewardItemUI.h"
#include "meta/rules/settings/chests/WildChestSettings.h"

namespace Halvrek::Client::Shop {

using Extensions::StringExtensions::Localize;

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when a reward type is added.
std::string RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::None: return "None";
        case RewardType::Chest: return "Chest";
        case RewardType::Gold: return "Gold";
        case RewardType::Card: return "Card";
        case RewardType::Gem: return "Gem";
        case RewardType::Exp: return "Exp";
        case RewardType::Bundle: return "Bundle";
        case RewardType::Warpass: return "Warpass";
        case RewardType::AccessToQuests: return "AccessToQuests";
        case RewardType::AccessMap: return "AccessMap";
        case RewardType::AccessBattleMode: return "AccessBattleMode";
        case RewardType::TokenDoublers: return "TokenDoublers";
        case RewardType::RandomCardByRarity: return "RandomCardByRarity";
        case RewardType::Emoji: return "Emoji";
        case RewardType::Rune: return "Rune";
        case RewardType::Random: return "Random";
        case RewardType::Arena: return "Arena";
        case RewardType::SupplyPack: return "SupplyPack";
    }
    // Reached for a value outside the named enumerators, such as one cast from newer data: a raw
    // 99 comes back as "99" and stays recognisable.
    return std::to_string(static_cast<int32_t>(type));
}

namespace {

// A reward without a code reads as an empty string, so the lookups below take their normal "not
// found" path and need no check of the optional.
std::string RewardCodeOf(const BaseReward& reward) { return reward.Code.value_or(std::string()); }

// The localization table's text, or the fallback when it has none.
std::string TableText(const std::string& key, const std::string& fallback) {
    return LocalizationTable::Current().Text(key).value_or(fallback);
}


}  // namespace

// ---- war-pass link ----

void WarPassRewardItemLink::Bind(ProgressRewardItemUI& item) {
    // The handlers capture this link, so it has to outlive the item's subscriptions; the factory
    // puts both on the same game object. The id that the item passes on a click is ignored: the
    // link sends its own warPassRewardId, read at the moment of the click, so the id may be set
    // after binding.
    item_ = &item;
    item.WarPassReadyToObtainButtonClickAction.Subscribe(
        [this](WarPassRewardId, Engine::Transform& at) { WarPassReadyToObtainButtonClickAction.Invoke(warPassRewardId, at); });
    item.LockedButtonClickAction.Subscribe([this] { LockedButtonClickAction.Invoke(); });
}

// This and the next three calls pass straight to the bound item and do nothing when there is none,
// as before Bind or after CallReturnToPool.
void WarPassRewardItemLink::UpdateState(ProgressRewardState state) {
    if (auto* item = item_.Get()) item->UpdateState(state);
}
void WarPassRewardItemLink::SetFirstAvailableState() {
    if (auto* item = item_.Get()) item->SetFirstAvailableState();
}
void WarPassRewardItemLink::SetBlockedImage(bool shown) {
    if (auto* item = item_.Get()) item->SetBlockedSate(shown);
}
void WarPassRewardItemLink::PlayUnlockAnimation() {
    if (auto* item = item_.Get()) item->PlayUnlockAnimation();
}
// The link's own subscribers are dropped first, so a screen that listened for the previous reward
// hears nothing from the next use. The item goes back before item_ is cleared, because the handle
// is needed to reach it; a second call then finds no item and returns nothing twice.
void WarPassRewardItemLink::CallReturnToPool() {
    WarPassReadyToObtainButtonClickAction.Clear();
    LockedButtonClickAction.Clear();
    if (auto* item = item_.Get()) item->CallReturnToPool();
    item_ = nullptr;
}

// ---- controller base ----

std::string UIRewardCreateController::PlacePrefix(Place place) {
    switch (place) {
        case Place::TrophyRoad: return "UI/Rewards/TrophyRoad/";
        case Place::BattlePass: return "UI/Rewards/BattlePass/";
        case Place::Progress: return "UI/Rewards/Progress/";
        case Place::DailyLogins: return "UI/DailyLogins/";
    }
    return {};
}

// The default key depends on place and type alone and ignores the reward. WarmPlaces relies on
// this when it asks for a key with a blank reward; a kind whose key depends on the reward's code
// needs its own warming, as chests have.
std::string UIRewardCreateController::ItemKey(Place place, const BaseReward&) { return PlacePrefix(place) + TypeName(); }

// Common path of the four place methods below: make the key, take a pooled instance, check its
// component, fill it. The fill returns nothing, so true means that an item exists under the root,
// not that every part of it was filled; a fill that lacks a service or a lookup just stops early.
bool UIRewardCreateController::TryGetPooledItem(Place place, const BaseReward& reward, Engine::Transform* root,
                                                ProgressRewardItemUI*& item) {
    item = nullptr;
    const std::string key = ItemKey(place, reward);
    // An empty key is how a controller says that it has no item for this reward, as with an
    // unknown chest code. It ends quietly here, without the error log used for a missing template.
    if (key.empty() || !s_.templates) return false;
    IPoolableGO* pooled = nullptr;
    try {
        pooled = s_.templates->GetPooled(key, root);
    } catch (const std::logic_error& error) {
        // A template that was never shipped or warmed: this reward goes without its item, the screen goes on.
        Logger::LogError(std::string("No reward item template ") + key + ": " + error.what());
        return false;
    }
    // A missing template and a pooled object of another component type both end as null here, so
    // they share one log message and one result.
    item = pooled ? dynamic_cast<ProgressRewardItemUI*>(pooled) : nullptr;
    if (!item) {
        Logger::LogError("No reward item template " + key);
        return false;
    }
    InitTrophyRewardView(*item, reward);
    return true;
}

bool UIRewardCreateController::TryGetUIItemForTrophyRoadReward(const BaseReward& reward, Engine::Transform* root,
                                                               ProgressRewardItemUI*& item) {
    return TryGetPooledItem(Place::TrophyRoad, reward, root, item);
}
bool UIRewardCreateController::TryGetUIItemForProgressReward(const BaseReward& reward, Engine::Transform* root,
                                                             ProgressRewardItemUI*& item) {
    return TryGetPooledItem(Place::Progress, reward, root, item);
}
// A reward that needs the pass uses the BattlePass templates; the factory sends the other battle
// pass rewards to the Progress ones above.
bool UIRewardCreateController::TryGetUIItemForBattlePassRewardWithPass(const BaseReward& reward, Engine::Transform* root,
                                                                       ProgressRewardItemUI*& item) {
    return TryGetPooledItem(Place::BattlePass, reward, root, item);
}
bool UIRewardCreateController::TryGetUIItemForDailyLogins(const BaseReward& reward, Engine::Transform* root,
                                                          ProgressRewardItemUI*& item) {
    return TryGetPooledItem(Place::DailyLogins, reward, root, item);
}

// Informers are instantiated from loaded templates instead of being taken from the pool, so their
// keys need no warming. The caller gets an informer that InitInformerView has already been run on.
bool UIRewardCreateController::TryGetInformer(const std::string& key, const BaseReward& reward, Engine::Transform* root,
                                              RewardForInformerItemUI*& informer) {
    informer = nullptr;
    if (!s_.templates) return false;
    const ObjectTemplate* objectTemplate = s_.templates->LoadTemplate(key);
    // The component is checked on the template before anything is instantiated, so a template of
    // the wrong kind leaves no stray object under the root.
    if (!objectTemplate || !objectTemplate->GetComponent<RewardForInformerItemUI>()) return false;
    informer = s_.templates->Instantiate(*objectTemplate, root).GetComponent<RewardForInformerItemUI>();
    if (!informer) return false;
    InitInformerView(*informer, reward);
    return true;
}

// Despite its name, prefix is appended last: the key is the trophy road informer prefix, then the
// type name, then this text. It lets a caller pick a variant of the same type's template.
bool UIRewardCreateController::TryGetRewardForInformerUIItem(const BaseReward& reward, Engine::Transform* root,
                                                             const std::string& prefix, RewardForInformerItemUI*& informer) {
    return TryGetInformer(TrophyRoadInformerPrefix + TypeName() + prefix, reward, root, informer);
}
bool UIRewardCreateController::TryGetUIItemForMainPanelInformer(const BaseReward& reward, Engine::Transform* root,
                                                                RewardForInformerItemUI*& informer) {
    return TryGetInformer(MainPanelInformerPrefix + TypeName(), reward, root, informer);
}

// The reward is not read: the view comes back unfilled and the caller sets it up. No check of the
// reward type is made either; a type whose chest template is missing or lacks the component gets
// false.
bool UIRewardCreateController::TryCreateChestRuneUI(const BaseReward&, Engine::Transform* root, ChestRuneUI*& view) {
    view = nullptr;
    const ObjectTemplate* objectTemplate = s_.templates ? s_.templates->LoadTemplate(ChestRewardsPrefix + TypeName()) : nullptr;
    if (!objectTemplate || !objectTemplate->GetComponent<ChestRuneUI>()) return false;
    view = s_.templates->Instantiate(*objectTemplate, root).GetComponent<ChestRuneUI>();
    return view != nullptr;
}

// Builds the view in two layers: the frame shared by the type, then the picture for this map,
// loaded from the same key plus a slash and the reward's code. The picture is optional, so a map
// without its own template still gives true and a frame with nothing added under its icon root.
bool UIRewardCreateController::TryCreateChestAccessMapViewUI(const BaseReward& reward, Engine::Transform* root, ChestAccessMapUI*& view) {
    view = nullptr;
    const ObjectTemplate* objectTemplate = s_.templates ? s_.templates->LoadTemplate(ChestRewardsPrefix + TypeName()) : nullptr;
    if (!objectTemplate || !objectTemplate->GetComponent<ChestAccessMapUI>()) return false;
    view = s_.templates->Instantiate(*objectTemplate, root).GetComponent<ChestAccessMapUI>();
    if (!view) return false;
    if (const ObjectTemplate* map = s_.templates->LoadTemplate(ChestRewardsPrefix + TypeName() + "/" + RewardCodeOf(reward))) {
        Engine::GameObject& picture = s_.templates->Instantiate(*map, view->MapIconRoot());
        std::string name = picture.name();
        constexpr std::string_view clone = "(Clone)";
        // Cuts the ending that the engine gives to instantiated objects, so "Harbor(Clone)"
        // becomes "Harbor". The size test comes first because the subtraction would wrap around
        // for a name shorter than the seven characters of the ending. Other names are set back
        // unchanged.
        if (name.size() >= clone.size() && name.compare(name.size() - clone.size(), clone.size(), clone) == 0)
            name.erase(name.size() - clone.size());
        picture.SetName(name);
    }
    return true;
}

// The caller receives a plain game object, so unlike the rune and map views no component is
// required: a template that loads is enough.
bool UIRewardCreateController::TryCreateChestAccessToQuestsViewUI(const BaseReward&, Engine::Transform* root, Engine::GameObject*& view) {
    view = nullptr;
    const ObjectTemplate* objectTemplate = s_.templates ? s_.templates->LoadTemplate(ChestRewardsPrefix + TypeName()) : nullptr;
    if (!objectTemplate) return false;
    view = &s_.templates->Instantiate(*objectTemplate, root);
    return true;
}

// Warming makes the key known to the pool, which GetPooled requires, and then registers the count
// n for the template found. A key without a pooled template adds nothing to the counts.
void UIRewardCreateController::WarmTemplate(Lobby::WarmCounts& counts, const std::string& key, int n) {
    if (!s_.templates) return;
    if (IPoolableGO* pooledTemplate = s_.templates->WarmTemplate(key)) counts.Add(*pooledTemplate, n);
}

// A count of zero or less skips the place entirely, so its template is not even loaded. A kind
// should pass a positive count for each place where its items are requested; otherwise
// TryGetPooledItem ends in its logged error unless the key was warmed elsewhere.
void UIRewardCreateController::WarmPlaces(Lobby::WarmCounts& counts, int premium, int progress, int trophyRoad, int dailyLogins) {
    const BaseReward none;
    if (premium > 0) WarmTemplate(counts, ItemKey(Place::BattlePass, none), premium);
    if (progress > 0) WarmTemplate(counts, ItemKey(Place::Progress, none), progress);
    if (trophyRoad > 0) WarmTemplate(counts, ItemKey(Place::TrophyRoad, none), trophyRoad);
    if (dailyLogins > 0) WarmTemplate(counts, ItemKey(Place::DailyLogins, none), dailyLogins);
}

// ---- the kinds ----

void UICurrencyRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    item.UpdateView(GetSpriteCode() + " " + std::to_string(reward.Value));
}

void UITokenDublersRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    item.UpdateView("<sprite=4> " + std::to_string(reward.Value));
}

// The amount is written first, so it shows even when the card itself can't be looked up; a value
// of 5 gives "x5". The card view is a separate object created under the item's card root, and Init
// then ties it to the item together with the rarity colour and whether the card can be used.
void UICardRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    auto* cardItem = dynamic_cast<ProgressCardRewardITemUI*>(&item);
    if (!cardItem) return;
    cardItem->UpdateView("x" + std::to_string(reward.Value));
    const std::string code = RewardCodeOf(reward);
    Collection::CollectionCardUI* view = nullptr;
    Cards::Card* card = nullptr;
    if (!s_.cards || !s_.cards->TryCreateProgressRewardCardUI(code, cardItem->CardRoot(), view) || !view) return;
    if (!s_.cards->TryGetCard(code, card) || !card) return;
    // White stands in when there is no view data, so the item is still initialised.
    const Mathf::Color color = s_.viewData ? s_.viewData->GetCardRarityCommonData(card->CardRarity())._levelColor : Mathf::Color{1, 1, 1, 1};
    cardItem->Init(*view, color, card->CanUse());
}

// All the lookups come before the single SetupView call, so the informer is either filled
// completely or left as the template has it.
void UICardRewardCreateController::InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) {
    auto* cardInformer = dynamic_cast<Progression::RewardCardForInformerItemUI*>(&informer);
    Cards::Card* card = nullptr;
    if (!cardInformer || !s_.cards || !s_.cards->TryGetCard(RewardCodeOf(reward), card) || !card) return;
    cardInformer->SetupView(reward.Value, card->CardRarity());
}

// Chests are the kind whose template depends on the reward's code, through the type of the chest's
// view. Both maps are keyed by that type and need an entry for it: without an address the chest
// gets no item, and without a fill the item stays as the template has it.
UIChestRewardCreateController::UIChestRewardCreateController() {
    const auto addresses = [](const std::string& suffix) {
        // The four strings go in by position, so their order has to match the fields of Addresses.
        // With "/wildCard", the first becomes "UI/Rewards/Progress/Chest/wildCard" and the last
        // "UI/DailyLogins/Chest/wildCard".
        return Addresses{PlacePrefix(Place::Progress) + "Chest" + suffix, PlacePrefix(Place::BattlePass) + "Chest" + suffix,
                         PlacePrefix(Place::TrophyRoad) + "Chest" + suffix, PlacePrefix(Place::DailyLogins) + "Chest" + suffix};
    };
    addressByType[ChestType::Static] = addresses("/default");
    addressByType[ChestType::Random] = addresses("/default");
    addressByType[ChestType::WildCard] = addresses("/wildCard");
    initByType[ChestType::Static] = &UIChestRewardCreateController::DefaultFill;
    initByType[ChestType::Random] = &UIChestRewardCreateController::DefaultFill;
    initByType[ChestType::WildCard] = &UIChestRewardCreateController::WildCardFill;
}

// Goes from code to chest view, from the view's type to a set of addresses, and from the place to
// one of them. An empty result at any step makes TryGetPooledItem give up before it asks the pool.
std::string UIChestRewardCreateController::ItemKey(Place place, const BaseReward& reward) {
    std::shared_ptr<const ChestViewSO> view;
    if (!s_.chests || !s_.chests->TryGetChest(RewardCodeOf(reward), view) || !view) return {};
    const auto it = addressByType.find(view->_type);
    if (it == addressByType.end()) return {};
    switch (place) {
        case Place::Progress: return it->second.ProgressRewardUiItemAddress;
        case Place::BattlePass: return it->second.BattlePassRewardUiItemAddress;
        case Place::TrophyRoad: return it->second.TrophyRoadRewardUiItemAddress;
        case Place::DailyLogins: return it->second.DailyLoginsRewardUiItemAddress;
    }
    return {};
}

// Takes its keys from the address map, since ItemKey would return nothing for a reward without a
// code.
void UIChestRewardCreateController::Warm(Lobby::WarmCounts& counts) {
    for (const auto& [type, keys] : addressByType) {
        WarmTemplate(counts, keys.BattlePassRewardUiItemAddress, 20);
        WarmTemplate(counts, keys.ProgressRewardUiItemAddress, 15);
        // Static and Random hold the same "/default" addresses, so warming the trophy road and
        // daily login keys under Static covers Random as well.
        if (type == ChestType::Static) {
            WarmTemplate(counts, keys.TrophyRoadRewardUiItemAddress, 15);
            WarmTemplate(counts, keys.DailyLoginsRewardUiItemAddress, 2);
        }
    }
}

// The fill is chosen by the same view type that chose the template in ItemKey, which keeps the two
// in step. Both the lobby's view and the game settings must know the code, even though DefaultFill
// doesn't read the settings.
void UIChestRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    std::shared_ptr<const ChestViewSO> view;
    const SharedLogic::GameSettingsModels::BaseChestSettings* settings = nullptr;
    const std::string code = RewardCodeOf(reward);
    if (!s_.chests || !s_.chests->TryGetChest(code, view) || !view || !s_.chests->TryGetSettings(code, settings) || !settings) return;
    const auto fill = initByType.find(view->_type);
    if (fill != initByType.end()) (this->*fill->second)(item, *view, *settings);
}

// The effect is optional: a chest without an effect address, or without a template for it, passes
// null. The chest's code is both the localization key and the fallback, so an untranslated chest
// shows its code.
void UIChestRewardCreateController::DefaultFill(ProgressRewardItemUI& item, const ChestViewSO& view,
                                                const SharedLogic::GameSettingsModels::BaseChestSettings&) {
    const ObjectTemplate* effect = nullptr;
    if (!view._ui._chestEffectGO.empty() && s_.templates) effect = s_.templates->LoadTemplate(view._ui._chestEffectGO);
    item.UpdateView(view._ui._chestIcon, TableText(view._code, view._code), effect);
}

// Lists what a wild chest holds, one row per entry of its settings in their order. Both casts must
// succeed, as the rows need the wild card item as well as the wild chest's own data.
void UIChestRewardCreateController::WildCardFill(ProgressRewardItemUI& item, const ChestViewSO&,
                                                 const SharedLogic::GameSettingsModels::BaseChestSettings& settings) {
    auto* wild = dynamic_cast<WildeCardRewardItemUI*>(&item);
    const auto* chest = dynamic_cast<const SharedLogic::GameSettingsModels::WildChestSettings*>(&settings);
    if (!wild || !chest) return;
    std::vector<WildeCardDisplayInfo> infos;
    // No list at all leaves the item untouched, while an empty list still reaches UpdateView and
    // gives it zero rows.
    if (!chest->_cardsData) return;
    for (const auto& boxed : *chest->_cardsData) {
        // Null entries are skipped rather than shown as blanks: three entries with a null in the
        // middle give two rows.
        if (!boxed) continue;
        const auto& entry = *boxed;
        WildeCardDisplayInfo info;
        if (s_.viewData) {
            info.TextColor = s_.viewData->GetCardRarityCommonData(entry._rarity)._namesColor;
            info.CardSprite = s_.viewData->GetCardRarityLobbyData(entry._rarity).WildCard;
        }
        info.count = entry._value;
        // The key is built from the enum's name, so renaming a rarity enumerator also changes the
        // localization key it looks for; without a text the row reads "Rarity".
        info.rarity = TableText("Shop/Rarity/" + std::string(EnumName(entry._rarity)), "Rarity");
        infos.push_back(std::move(info));
    }
    wild->UpdateView(infos);
}

// The settings are looked up but not read: they act as a condition, so the icon is set for a chest
// known to both the lobby's views and the game settings.
void UIChestRewardCreateController::InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) {
    auto* chestInformer = dynamic_cast<Progression::RewardChestForInformerItemUI*>(&informer);
    std::shared_ptr<const ChestViewSO> view;
    const SharedLogic::GameSettingsModels::BaseChestSettings* settings = nullptr;
    const std::string code = RewardCodeOf(reward);
    if (!chestInformer || !s_.chests || !s_.chests->TryGetChest(code, view) || !view || !s_.chests->TryGetSettings(code, settings) ||
        !settings)
        return;
    chestInformer->SetupView(view->_ui._chestIcon);
}

// The title takes two lines, the general "new map" text and then the map's own name. The map data
// is applied separately and is skipped without view data, which leaves the title in place.
void UIMapRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    auto* map = dynamic_cast<ProgressMapRewardItemUI*>(&item);
    if (!map) return;
    const std::string code = RewardCodeOf(reward);
    map->UpdateView(Localize("RewardNewMap") + " \n" + Localize("MainMap/" + code));
    if (s_.viewData) map->InitMap(s_.viewData->GetMapData(code));
}

// Here the reward's code is the enum name of a battle mode, compared exactly with each configured
// view. The first match fills the item and ends the search; with no match the item stays unfilled.
void UIBattleModeRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    auto* variant = dynamic_cast<ProgressBattleVariantRewardItemUI*>(&item);
    if (!variant || !s_.battleVariantViews) return;
    const std::string code = RewardCodeOf(reward);
    for (const BattleVariantViewColor& view : s_.battleVariantViews->BattleVariantViews()) {
        if (view.battleModeName != code) continue;
        variant->InitBattleVariant(Localize("BattleMode/" + code + "/Name"), view.battleModeColor,
                                   s_.sprites ? s_.sprites->GetBattleVariantSprite(code) : std::string());
        return;
    }
}

void UIBattleModeRewardCreateController::InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) {
    if (auto* variant = dynamic_cast<Progression::RewardBattleVariantForInformerItemUI*>(&informer); variant && s_.sprites)
        variant->SetupView(s_.sprites->GetBattleVariantSprite(RewardCodeOf(reward)));
}

// The emoji view has to be created under the item's emoji root before Init can take it; when that
// fails the item is left without one.
void UIEmojiRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    auto* emojiItem = dynamic_cast<ProgressEmojiRewardItemUI*>(&item);
    Social::EmojiBaseUI* view = nullptr;
    if (!emojiItem || !s_.emojis || !s_.emojis->TryCreateProgressRewardEmojiUI(RewardCodeOf(reward), emojiItem->EmojiRoot(), view) || !view)
        return;
    emojiItem->Init(*view);
}

// The view data service is required, but a rune without a row still gets its amount and localized
// name, because a missing row reads as empty.
void UIRuneRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) {
    auto* rune = dynamic_cast<ProgressRuneRewardItemUI*>(&item);
    if (!rune || !s_.viewData) return;
    const std::string code = RewardCodeOf(reward);
    const UI::Common::RuneData data = s_.viewData->GetRuneData(code);
    rune->SetupRune(reward.Value, Localize("Rune/" + code), data._runeIcon, data._textColor);
}

void UIRuneRewardCreateController::InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) {
    if (auto* rune = dynamic_cast<Progression::RewardRuneForInformerItemUI*>(&informer); rune && s_.viewData)
        rune->SetupView(s_.viewData->GetRuneData(RewardCodeOf(reward))._runeIcon);
}

// Neither the value nor the code of the reward reaches the item, so nothing about it is shown in
// the text.
void UIRandomRewardCreateController::InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward&) { item.UpdateView(std::string()); }

// Two pictures come from two fields: the themed one from the value, read as an arena level, and
// the location's sprite from the code. The first stays unset when the level has no picture, so
// SetupView can tell that apart from a found one.
void UIArenaRewardCreateController::InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) {
    auto* arena = dynamic_cast<Progression::ArenaInformerItemUI*>(&informer);
    if (!arena) return;
    std::optional<std::string> picture;
    std::string sprite;
    if (s_.viewData && s_.viewData->TryGetArena(reward.Value, sprite)) picture = sprite;
    arena->SetupView(picture, s_.sprites ? s_.sprites->GetTrophyRoadArenaSprite(RewardCodeOf(reward)) : std::string());
}

// ---- factory ----

UIRewardFactory::UIRewardFactory(const RewardFactoryServices& services) : s_(services) {
    // A new kind of reward is supported by adding its controller to this list; lookups and warming
    // pick it up from there.
    std::vector<std::unique_ptr<UIRewardCreateController>> controllers;
    controllers.push_back(std::make_unique<UIGoldRewardCreateController>());
    controllers.push_back(std::make_unique<UIGemRewardCreateController>());
    controllers.push_back(std::make_unique<UIChestRewardCreateController>());
    controllers.push_back(std::make_unique<UICardRewardCreateController>());
    controllers.push_back(std::make_unique<UIQuestAccessCreateController>());
    controllers.push_back(std::make_unique<UIMapRewardCreateController>());
    controllers.push_back(std::make_unique<UIBattleModeRewardCreateController>());
    controllers.push_back(std::make_unique<UITokenDublersRewardCreateController>());
    controllers.push_back(std::make_unique<UIEmojiRewardCreateController>());
    controllers.push_back(std::make_unique<UIRuneRewardCreateController>());
    controllers.push_back(std::make_unique<UIRandomRewardCreateController>());
    controllers.push_back(std::make_unique<UIArenaRewardCreateController>());
    for (auto& controller : controllers) {
        // The services are handed over before the controller is registered, so each one reachable
        // through ControllerOf already has them. Every controller must report a type of its own: a
        // second one for the same type would replace the first in the map and leave the type in
        // order_ twice, so its Warm would run twice.
        controller->Initialization(s_);
        const RewardType type = controller->GetRewardType();
        order_.push_back(type);
        rewardItemUiControllerByType[type] = std::move(controller);
    }
}

// The pointer is borrowed: the factory's map owns the controller. Null is a normal answer, since
// twelve controllers are made for eighteen named types, so the callers check it before use.
UIRewardCreateController* UIRewardFactory::ControllerOf(RewardType type) const {
    const auto it = rewardItemUiControllerByType.find(type);
    return it == rewardItemUiControllerByType.end() ? nullptr : it->second.get();
}

// Walks order_ so that controllers warm in the order of the constructor's list. The result of
// ControllerOf needs no check, as order_ holds just the types stored in the map. The trophy road
// containers follow, each with its own count.
void UIRewardFactory::Warm(Lobby::WarmCounts& counts) {
    for (RewardType type : order_) ControllerOf(type)->Warm(counts);
    if (!s_.templates) return;
    for (const auto& [type, count] : templatesPerContainerCountToWarm)
        if (IPoolableGO* container = s_.templates->WarmTemplate(ContainerPrefix + Progression::ContainerTypeName(type)))
            counts.Add(*container, count);
}

// The local pointer is needed because the out parameter has the Progression type: a reference to
// that pointer can't be passed where the controller expects one to the shop's own item type. The
// assignment afterwards converts it.
bool UIRewardFactory::TryGetUIItemForTrophyroadReward(const BaseReward& reward, Engine::Transform* root,
                                                      Progression::ProgressRewardItemUI*& item) {
    item = nullptr;
    ProgressRewardItemUI* shopItem = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    if (!controller || !controller->TryGetUIItemForTrophyRoadReward(reward, root, shopItem)) return false;
    item = shopItem;
    return true;
}

// The flag picks the template set, not the controller: the same reward gets its BattlePass item
// with the pass and its Progress item without it.
bool UIRewardFactory::TryGetProgressItemForBattlePassReward(const BaseReward& reward, Engine::Transform* root, bool rewardWithPass,
                                                            ProgressRewardItemUI*& item) {
    item = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    if (!controller) return false;
    return rewardWithPass ? controller->TryGetUIItemForBattlePassRewardWithPass(reward, root, item)
                          : controller->TryGetUIItemForProgressReward(reward, root, item);
}

// Wraps the item from the method above for the war pass screen. The link sits on the item's own
// game object and is reused if a pooled item already has one, then bound to the item again. The
// caller receives the link and gives the item back through its CallReturnToPool.
bool UIRewardFactory::TryGetUIItemForBattlePassReward(const BaseReward& reward, Engine::Transform* root, bool rewardWithPass,
                                                      WarPass::WarPassRewardItemUI*& item) {
    item = nullptr;
    ProgressRewardItemUI* progress = nullptr;
    if (!TryGetProgressItemForBattlePassReward(reward, root, rewardWithPass, progress)) return false;
    auto& link = progress->gameObject().GetOrAddComponent<WarPassRewardItemLink>();
    link.Bind(*progress);
    item = &link;
    return true;
}

// As in the lookups that follow, the out parameter is cleared first, so a type without a
// controller yields false and null instead of a stale pointer.
bool UIRewardFactory::TryGetUIItemForDailyLoginReward(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item) {
    item = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    return controller && controller->TryGetUIItemForDailyLogins(reward, root, item);
}

bool UIRewardFactory::TryGetUIItemForTrophyRoadInformer(const BaseReward& reward, Engine::Transform* root, const std::string& prefix,
                                                        RewardForInformerItemUI*& informer) {
    informer = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    return controller && controller->TryGetRewardForInformerUIItem(reward, root, prefix, informer);
}

bool UIRewardFactory::TryGetUIItemForMainPanelRewardInformer(const BaseReward& reward, Engine::Transform* root,
                                                             RewardForInformerItemUI*& informer) {
    informer = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    return controller && controller->TryGetUIItemForMainPanelInformer(reward, root, informer);
}

// The three chest view methods pick the controller by reward type alone; whether that type has
// such a view is decided by the template the controller finds.
bool UIRewardFactory::TryCreateChestRuneUI(const BaseReward& reward, Engine::Transform* root, ChestRuneUI*& view) {
    view = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    return controller && controller->TryCreateChestRuneUI(reward, root, view);
}

bool UIRewardFactory::TryCreateChestAccessMapViewUI(const BaseReward& reward, Engine::Transform* root, ChestAccessMapUI*& view) {
    view = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    return controller && controller->TryCreateChestAccessMapViewUI(reward, root, view);
}

bool UIRewardFactory::TryCreateChestAccessToQuestsViewUI(const BaseReward& reward, Engine::Transform* root, Engine::GameObject*& view) {
    view = nullptr;
    auto* controller = ControllerOf(reward.RewardType);
    return controller && controller->TryCreateChestAccessToQuestsViewUI(reward, root, view);
}

// A missing template or one of another component type gives null. The error that GetPooled throws
// for an unwarmed key is not caught here, unlike in TryGetPooledItem, so the container type has to
// be among those the factory's Warm prepares.
Progression::TrophyRoadRewardContainerUI* UIRewardFactory::GetTrophyRoadRewardContainer(TrophyRoadRewardContainerType type,
                                                                                        Engine::Transform* root) {
    if (!s_.templates) return nullptr;
    return dynamic_cast<Progression::TrophyRoadRewardContainerUI*>(
        s_.templates->GetPooled(ContainerPrefix + Progression::ContainerTypeName(type), root));
}

}  // namespace Halvrek::Client::Shop
