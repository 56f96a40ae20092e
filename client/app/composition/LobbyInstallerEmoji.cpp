// The emoji panel over the lobby's conductor, emoji views and drag and the application's emoji model,
// decks, resources, shop, trophy road, war pass and preferences: apart from the other screens so that
// the emoji headers are compiled in a file of their own.
#include "client/collection/CollectionAdapters.h"
#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/quests/WarPassSystem.h"
#include "client/services/ShopDirector.h"
#include "client/app/composition/CollectionScreenAdapters.h"
#include "client/app/composition/EmojiScreenAdapters.h"
#include "client/app/composition/ScreenFlyIns.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/social/emoji/EmojiPlayerDecks.h"
#include "client/social/emoji/EmojiViewFactories.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

using EmojiScreen = Social::EmojiPanelMediatorUI;
using Collection::CollectionTabType;

// Connects the emoji panel to the lobby and the application's services. The small adapters forward
// the panel's requests: navigation goes to the lobby conductor, balances to the resource director,
// and reward lookups to the shop, trophy road and war pass. BindEmojiScreen builds one record of
// raw pointers to these adapters and to the emoji services, together with the objects that keep
// them alive. AddEmojiScreen registers the maker that hands this record to each new mediator, so
// the container must have the binding before the first emoji panel opens.
void LobbyEmojiConductor::ClosePanel() { conductor_->ClosePanel(); }
void LobbyEmojiConductor::OpenShopPanel(SharedLogic::Shop::ShopItemCategory category) { conductor_->OpenShopPanel(category); }
// The collection adapter is a temporary that lives only for this call. The callback and the config
// are moved through it, so nothing here holds them afterwards.
void LobbyEmojiConductor::OpenConfirmationCollectionPanel(std::function<void(bool)> callback, Collection::ConfirmationCollectionConfig config) {
    LobbyCollectionConductor(conductor_).OpenConfirmationCollectionPanel(std::move(callback), std::move(config));
}
void LobbyEmojiConductor::OpenCollectionInsteadTop(Collection::TabStartup<CollectionTabType> startup) {
    // The tab is converted to the lobby's integer form before the lambda is made, and the lambda
    // captures that value by copy, so it does not depend on startup still existing when it runs.
    const Lobby::TabStartup tab{static_cast<int32_t>(startup.NewCollectionTab)};
    conductor_->Open<Lobby::ICollectionLobbyPanel>(Lobby::OpenWay::InsteadTop, [tab](Lobby::ICollectionLobbyPanel& panel) {
        // Sorting, target card and tab are all set explicitly, so this opening does not depend on
        // what the panel held before.
        panel.SetSortingType(-1);
        panel.SetTargetCardCode(std::nullopt);
        panel.SetCollectionSwitcher(tab);
    });
}

// Balances are read from the director on every call and not cached here, so a purchase needs no
// refresh of this adapter.
int32_t ResourceCurrencies::Gold() const { return resources_->Gold(); }
int32_t ResourceCurrencies::Gems() const { return resources_->Gems(); }

bool LobbyEmojiRewardSources::TryGetProductWithEmoji(const std::string& emojiCode) const { return s_.shop->TryGetProductWithEmoji(emojiCode); }
bool LobbyEmojiRewardSources::TryGetArenaAndRewardIndexWithEmoji(const std::string& emojiCode, int32_t& arenaIndex,
                                                                 int32_t& rewardIndex) const {
    // The indices are passed straight through by reference. What they hold after a false result is
    // decided by the trophy road, so callers should read them only on true.
    return s_.trophyRoad->TryGetArenaAndRewardIndexWithEmoji(emojiCode, arenaIndex, rewardIndex);
}
bool LobbyEmojiRewardSources::TryGetLevelIndexWithEmojiCurrentSeason(const std::string& emojiCode, int32_t& levelIndex,
                                                                     bool& isWarPassReward) const {
    // This lookup and the previous-season one below have identical signatures, so swapping the two
    // calls would compile and report the wrong season.
    return s_.warPass->TryGetLevelIndexWithEmojiCurrentSeason(emojiCode, levelIndex, isWarPassReward);
}
bool LobbyEmojiRewardSources::TryGetLevelIndexWithEmojiPrevSeason(const std::string& emojiCode, int32_t& levelIndex,
                                                                  bool& isWarPassReward) const {
    return s_.warPass->TryGetLevelIndexWithEmojiPrevSeason(emojiCode, levelIndex, isWarPassReward);
}

void AddEmojiScreen(UI::ScreenTable& table, Lobby::LobbyScreens& screens) {
    // The screen's counters fly the currencies its emoji purchases spend.
    table.AddMade<EmojiScreen, Social::EmojiPanelViewUI>([](DI::DiContainer& c, Social::EmojiPanelViewUI& view) {
        // Fly-ins are set up on the view's object before the mediator is constructed over that
        // view.
        SetUpScreenFlyIns(c, view.gameObject());
        // Every mediator resolves the same single record, so reopening the panel builds no new
        // adapters.
        return std::make_shared<EmojiScreen>(view, c.Resolve<EmojiScreen::Services>());
    });
    screens.Register<Lobby::IEmojiPanel, EmojiScreen>();
}

void BindEmojiScreen(DI::DiContainer& container) {
    // One record for every opening: the screen keeps its pointers, the record keeps what they point to.
    container.Bind<EmojiScreen::Services>().AsSingle().FromMethod([](DI::DiContainer& c) {
        // The lobby conductor serves twice: wrapped for navigation here, and asked for its root
        // canvas scaler further down.
        auto lobby = c.Resolve<Lobby::LobbyConductorUI>();
        auto conductor = std::make_shared<LobbyEmojiConductor>(lobby);
        auto currencies = std::make_shared<ResourceCurrencies>(c.Resolve<Services::PlayerResourceDirector>());
        auto drag = c.Resolve<Social::EmojiDragController>();
        auto decks = c.Resolve<Social::EmojiPlayerDecks>();
        auto emojis = c.Resolve<Social::EmojiDirector>();
        auto random = c.Resolve<Services::ISharedRandom>();
        // The sources are filled by position, so shop, trophy road and war pass must stay in the
        // order the struct declares them.
        auto rewards = std::make_shared<LobbyEmojiRewardSources>(LobbyEmojiRewardSources::Sources{
            c.Resolve<Services::ShopDirector>(), c.Resolve<Services::TrophyRoadSystem>(), c.Resolve<WarPass::WarPassSystem>()});
        auto factory = c.Resolve<Social::LobbyUIEmojiFactory>();
        auto audio = std::make_shared<Collection::UIAudioCollectionAudio>(*c.Resolve<UIAudioController>());
        auto store = c.Resolve<Prefs::PrefsStore>();
        // The preferences adapter is built over a reference to the store, which is why the store
        // itself also goes into the kept tuple.
        auto prefs = std::make_shared<Collection::PrefsStoreIntPreferences>(*store);
        // The preset patterns of the client's emoji settings, read once: the built-in asset never changes.
        auto presets = std::make_shared<Social::EmojiPresetsAsset>();
        // Without emoji settings the presets object stays as constructed, and the record still
        // gets a valid pointer to it.
        if (const auto& emojiSettings = c.Resolve<SettingsProvider>()->EmojiSettingsSOs()) presets->_presets = emojiSettings->_presets;
        auto s = std::make_shared<EmojiScreen::Services>();
        s->presets = presets.get();
        s->conductorUI = conductor.get();
        s->playerResourceDirector = currencies.get();
        s->dragController = drag.get();
        s->emojiPlayerDecks = decks.get();
        s->emojiDirector = emojis.get();
        s->random = random.get();
        s->rewards = rewards.get();
        s->emojiFactory = factory.get();
        s->audioController = audio.get();
        s->prefs = prefs.get();
        s->loop = &c.Loop();
        const auto* scaler = lobby->UIRootCanvasScaler();
        // A missing scaler gives mode 0; otherwise the enum value is passed on as an integer.
        s->screenMatchMode = scaler ? static_cast<int32_t>(scaler->screenMatchMode) : 0;
        // The world is optional here. Without one, both screen sizes keep the record's own
        // defaults.
        if (auto world = c.TryResolve<Engine::World>()) {
            s->screenWidth = static_cast<float>(world->screen.width);
            s->screenHeight = static_cast<float>(world->screen.height);
        }
        // A pointer field in the record does not own its target, so a newly resolved service or
        // adapter stored that way should be added to this tuple as well.
        auto kept = std::make_tuple(conductor, currencies, drag, decks, emojis, random, rewards, factory, audio, store, prefs, presets);
        // The deleter's body is empty because it works through its captures: s owns the record and
        // kept owns the listed objects. Deleting the raw pointer here would free the record twice.
        return std::shared_ptr<EmojiScreen::Services>(s.get(), [s, kept](EmojiScreen::Services*) {});
    });
}

} // namespace Halvrek::Client
