/*
 * Splits reward display between one owner and a family of small controllers. UIRewardFactory keeps
 * a controller per reward type in a map, offers one call per screen that shows rewards, and also
 * serves as the factory of the trophy road and the war pass. The controllers share a base that
 * holds the key prefixes, the pooled lookup and the warming helpers; a concrete controller adds
 * its type, its warm counts and the Init hooks its reward needs. Controllers work through the
 * collaborators passed to Initialization, so that call has to come before they are asked for
 * views. WarPassRewardItemLink lets the war-pass screen drive the same progress item through its
 * own interface.
 */
#pragma once
// Turns a reward record (type, code, value) into the view that shows it: the pooled items of the trophy
// road, the war-pass lines and the daily logins, the informer items of the trophy road and the main
// screen, and the extra views of the chest opening screen. One create controller per reward type
// knows its template keys, fills a fresh view from the reward and counts its pooled templates when the
// lobby is warmed. Lobby scope; keeps no state besides its tables.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/progression/trophy_road/RewardForInformerItemUI.h"
#include "client/progression/trophy_road/TrophyRoadRewardServices.h"
#include "client/quests/ui/WarPassDataUI.h"
#include "client/shop/ProgressRewardItemsUI.h"
#include "client/shop/chests/ChestViewsUI.h"
#include "client/shop/chests/RewardViewPorts.h"
#include "client/ui/lobby/ILobbyWarmer.h"
#include "meta/model/rewards/BaseReward.h"

namespace Halvrek::Client::Shop {

using BaseReward = SharedLogic::Source::RewardData::BaseReward;
using RewardType = SharedLogic::Source::RewardData::RewardType;
using TrophyRoadRewardContainerType = Progression::TrophyRoadRewardContainerType;
using RewardForInformerItemUI = Progression::RewardForInformerItemUI;

// The reward type's name as the enum spells it ("Card", "AccessMap", ...).
[[nodiscard]] std::string RewardTypeName(RewardType type);

// The collaborators every controller is given.
struct RewardFactoryServices {
    // These are plain pointers that start as null and own nothing. The struct is copied by value
    // into each controller that is initialized, so a pointer changed later in the source struct
    // does not reach the copies, and the collaborators must outlive the factory and its
    // controllers.
    IRewardTemplates* templates = nullptr;
    IRewardCards* cards = nullptr;
    IRewardViewData* viewData = nullptr;
    IRewardSprites* sprites = nullptr;
    IRewardChests* chests = nullptr;
    IRewardEmojis* emojis = nullptr;
    IBattleVariantViews* battleVariantViews = nullptr;
};

// A war-pass line's view of a progress reward item on the same object: forwards the war-pass screen's
// calls to the item and reports the item's taps with the id the screen gave it.
class WarPassRewardItemLink final : public Engine::Cloneable<WarPassRewardItemLink, WarPass::WarPassRewardItemUI> {
public:
    void Bind(ProgressRewardItemUI& item);
    void UpdateState(ProgressRewardState state) override;
    void SetFirstAvailableState() override;
    void CallReturnToPool() override;
    void SetBlockedImage(bool shown) override;
    void PlayUnlockAnimation() override;
    [[nodiscard]] ProgressRewardItemUI* Item() const { return item_.Get(); }

private:
    // Starts empty and is filled through a Ref, so what Item() returns has to be checked for null
    // before use.
    Engine::Ref<ProgressRewardItemUI> item_;
};

// Base of the controllers. Warm and GetRewardType are pure virtual and must be supplied; the
// TryGet calls, ItemKey and the Init hooks have base versions, so a subclass overrides only what
// differs for its reward. The views come back through reference parameters, with the bool as the
// sign of success.
class UIRewardCreateController {
public:
    // The pooled item places.
    enum class Place { TrophyRoad, BattlePass, Progress, DailyLogins };

    // Virtual because the factory deletes the concrete controllers through unique_ptr to this
    // base.
    virtual ~UIRewardCreateController() = default;
    // Copies the whole struct. Until this has run, the pointers in s_ are null, so it must precede
    // a call that needs a collaborator.
    void Initialization(const RewardFactoryServices& services) { s_ = services; }

    virtual void Warm(Lobby::WarmCounts& counts) = 0;
    [[nodiscard]] virtual RewardType GetRewardType() const = 0;

    virtual bool TryGetUIItemForTrophyRoadReward(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item);
    // The caller chooses the key prefix here, while the main panel call below takes none.
    virtual bool TryGetRewardForInformerUIItem(const BaseReward& reward, Engine::Transform* root, const std::string& prefix,
                                               RewardForInformerItemUI*& informer);
    virtual bool TryGetUIItemForMainPanelInformer(const BaseReward& reward, Engine::Transform* root, RewardForInformerItemUI*& informer);
    virtual bool TryGetUIItemForProgressReward(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item);
    virtual bool TryGetUIItemForBattlePassRewardWithPass(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item);
    virtual bool TryGetUIItemForDailyLogins(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item);
    // Both Init hooks do nothing by default, and the void casts only quiet unused-parameter
    // warnings. A controller that overrides neither, such as the quest access one, adds nothing
    // from the reward to its view at this step.
    virtual void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) { (void)item, (void)reward; }
    virtual void InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) { (void)informer, (void)reward; }

    // The chest-opening extras ("UI/ChestRewards/" + type).
    bool TryCreateChestRuneUI(const BaseReward& reward, Engine::Transform* root, ChestRuneUI*& view);
    bool TryCreateChestAccessMapViewUI(const BaseReward& reward, Engine::Transform* root, ChestAccessMapUI*& view);
    bool TryCreateChestAccessToQuestsViewUI(const BaseReward& reward, Engine::Transform* root, Engine::GameObject*& view);

    [[nodiscard]] static std::string PlacePrefix(Place place);
    // The prefixes end in a slash so that a name can be appended directly: the chest prefix and a
    // Rune reward give "UI/ChestRewards/Rune". Dropping the slash would change every key built
    // from the prefix.
    static constexpr const char* TrophyRoadInformerPrefix = "UI/Rewards/TrophyRoad/Informer/";
    static constexpr const char* MainPanelInformerPrefix = "UI/Rewards/MainPanel/Informer/";
    static constexpr const char* ChestRewardsPrefix = "UI/ChestRewards/";

protected:
    // The key of a pooled item place; empty when this reward has none there.
    [[nodiscard]] virtual std::string ItemKey(Place place, const BaseReward& reward);
    // Derived from GetRewardType, so the name used in keys cannot drift from the type a controller
    // is registered for.
    [[nodiscard]] std::string TypeName() const { return RewardTypeName(GetRewardType()); }
    bool TryGetPooledItem(Place place, const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item);
    // Takes a finished key instead of a Place, because the informers have prefixes of their own
    // and no entry in the Place enum.
    bool TryGetInformer(const std::string& key, const BaseReward& reward, Engine::Transform* root, RewardForInformerItemUI*& informer);
    // Loads the template of the key and adds n to its pre-spawn count.
    void WarmTemplate(Lobby::WarmCounts& counts, const std::string& key, int n);
    // The order of the counts is not the order of the Place enum: premium, progress, trophy road,
    // daily logins. As all four are plain ints, swapped arguments still compile. The call (counts,
    // 20, 20, 10, 2) stands for 20 premium, 20 progress, 10 trophy road and 2 daily login items,
    // 52 in all; a 0 marks a place where the reward needs no copies.
    void WarmPlaces(Lobby::WarmCounts& counts, int premium, int progress, int trophyRoad, int dailyLogins);

    // Protected so that the fills of the subclasses can reach the collaborators directly.
    RewardFactoryServices s_;
};

// Still abstract: it shares the counts and the fill between currencies and leaves GetRewardType to
// the gold and gem controllers. A further currency needs only its type and its sprite tag.
class UICurrencyRewardCreateController : public UIRewardCreateController {
public:
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 20, 20, 10, 2); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
    // Empty unless overridden. Gold and gem each return a text tag with a different sprite number,
    // so a change to the sprite numbering has to be matched in both.
    [[nodiscard]] virtual std::string GetSpriteCode() const { return {}; }
};
class UIGoldRewardCreateController final : public UICurrencyRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Gold; }
    [[nodiscard]] std::string GetSpriteCode() const override { return "<sprite=1>"; }
};
class UIGemRewardCreateController final : public UICurrencyRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Gem; }
    [[nodiscard]] std::string GetSpriteCode() const override { return "<sprite=0>"; }
};
// Warms the same numbers as the currencies but derives from the general base, so it has no sprite
// tag and brings its own fill.
class UITokenDublersRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::TokenDoublers; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 20, 20, 10, 2); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
};
// Overrides both hooks, since a card is filled from the reward in the pooled items as well as in
// the informers.
class UICardRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Card; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 20, 20, 10, 2); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
    void InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) override;
};
// The exception among the controllers: its keys depend on the chest type as well as on the place,
// so it overrides ItemKey and looks addresses up in a table instead of using one name for the
// whole reward type. The fill also varies by chest type, through a second table of member
// functions.
class UIChestRewardCreateController final : public UIRewardCreateController {
public:
    // Holds one key for each value of Place. A new place needs a field here too, and an address
    // for each chest type in the table.
    struct Addresses {
        std::string ProgressRewardUiItemAddress, BattlePassRewardUiItemAddress, TrophyRoadRewardUiItemAddress,
            DailyLoginsRewardUiItemAddress;
    };
    using Fill = void (UIChestRewardCreateController::*)(ProgressRewardItemUI&, const ChestViewSO&,
                                                         const SharedLogic::GameSettingsModels::BaseChestSettings&);
    UIChestRewardCreateController();
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Chest; }
    void Warm(Lobby::WarmCounts& counts) override;
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
    void InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) override;
    // Returns a reference to the controller's own table, so it is valid only while the controller
    // lives.
    [[nodiscard]] const std::map<ChestType, Addresses>& AddressByType() const { return addressByType; }

protected:
    std::string ItemKey(Place place, const BaseReward& reward) override;

private:
    // The two fills share the signature of Fill, which is what allows either of them to be stored
    // in initByType.
    void DefaultFill(ProgressRewardItemUI& item, const ChestViewSO& view, const SharedLogic::GameSettingsModels::BaseChestSettings& settings);
    void WildCardFill(ProgressRewardItemUI& item, const ChestViewSO& view, const SharedLogic::GameSettingsModels::BaseChestSettings& settings);

    std::map<ChestType, Addresses> addressByType;
    // The values are pointers to member functions, so a call needs the controller as well, in the
    // form (this->*fill)(item, view, settings).
    std::map<ChestType, Fill> initByType;
};
// Warms a single trophy road item and no other place, and leaves both Init hooks at their empty
// defaults.
class UIQuestAccessCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::AccessToQuests; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 0, 0, 1, 0); }
};
// Warmed for the trophy road only, with 3 copies.
class UIMapRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::AccessMap; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 0, 0, 3, 0); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
};
// Warmed for the trophy road only, but overrides the informer hook too, unlike the map controller.
class UIBattleModeRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::AccessBattleMode; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 0, 0, 5, 0); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
    void InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) override;
};
// Its trophy road count is 5 where cards and runes use 10, so the total is 47 items instead of 52.
class UIEmojiRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Emoji; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 20, 20, 5, 2); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
};
class UIRuneRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Rune; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 20, 20, 10, 2); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
    void InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) override;
};
// Warms 5 trophy road items only and has no informer fill of its own.
class UIRandomRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Random; }
    void Warm(Lobby::WarmCounts& counts) override { WarmPlaces(counts, 0, 0, 5, 0); }
    void InitTrophyRewardView(ProgressRewardItemUI& item, const BaseReward& reward) override;
};
// Only the informer hook is overridden and Warm is empty on purpose of the type: no pooled items
// are counted for an arena.
class UIArenaRewardCreateController final : public UIRewardCreateController {
public:
    [[nodiscard]] RewardType GetRewardType() const override { return RewardType::Arena; }
    void Warm(Lobby::WarmCounts&) override {}
    void InitInformerView(RewardForInformerItemUI& informer, const BaseReward& reward) override;
};

// Owns the controllers and is reached through three interfaces: the lobby warms it, the trophy
// road takes items and containers from it, and the war pass takes its line items. The calls
// without override belong to no interface, so their callers need the concrete class.
class UIRewardFactory final : public Lobby::ILobbyWarmer, public Progression::IUIRewardFactory, public WarPass::IWarPassRewardFactory {
public:
    static constexpr const char* ContainerPrefix = "UI/Rewards/TrophyRoad/Container/";

    explicit UIRewardFactory(const RewardFactoryServices& services);

    void Warm(Lobby::WarmCounts& counts) override;

    // The name is spelled with a small r to match the interface; the controllers spell their own
    // call TrophyRoad. Because of override, changing just this spelling would not compile.
    bool TryGetUIItemForTrophyroadReward(const BaseReward& reward, Engine::Transform* root, Progression::ProgressRewardItemUI*& item) override;
    bool TryGetUIItemForBattlePassReward(const BaseReward& reward, Engine::Transform* root, bool rewardWithPass,
                                         WarPass::WarPassRewardItemUI*& item) override;
    // The item itself, for callers that want the progress item rather than its war-pass link.
    bool TryGetProgressItemForBattlePassReward(const BaseReward& reward, Engine::Transform* root, bool rewardWithPass,
                                               ProgressRewardItemUI*& item);
    bool TryGetUIItemForDailyLoginReward(const BaseReward& reward, Engine::Transform* root, ProgressRewardItemUI*& item);
    bool TryGetUIItemForTrophyRoadInformer(const BaseReward& reward, Engine::Transform* root, const std::string& prefix,
                                           RewardForInformerItemUI*& informer);
    bool TryGetUIItemForMainPanelRewardInformer(const BaseReward& reward, Engine::Transform* root, RewardForInformerItemUI*& informer);
    bool TryCreateChestRuneUI(const BaseReward& reward, Engine::Transform* root, ChestRuneUI*& view);
    bool TryCreateChestAccessMapViewUI(const BaseReward& reward, Engine::Transform* root, ChestAccessMapUI*& view);
    bool TryCreateChestAccessToQuestsViewUI(const BaseReward& reward, Engine::Transform* root, Engine::GameObject*& view);
    Progression::TrophyRoadRewardContainerUI* GetTrophyRoadRewardContainer(TrophyRoadRewardContainerType type,
                                                                           Engine::Transform* root) override;

    // In the order the controllers were made.
    [[nodiscard]] const std::vector<RewardType>& ControllerOrder() const { return order_; }
    // The factory keeps ownership of the controller it returns, so the caller must not delete the
    // pointer or keep it longer than the factory.
    [[nodiscard]] UIRewardCreateController* ControllerOf(RewardType type) const;

private:
    RewardFactoryServices s_;
    // Pre-spawn counts per container type, 10 + 70 + 10 = 90 in all. The first and last containers
    // have templates of their own, so they are counted apart from the default ones.
    std::map<TrophyRoadRewardContainerType, int> templatesPerContainerCountToWarm{
        {TrophyRoadRewardContainerType::First, 10}, {TrophyRoadRewardContainerType::Default, 70}, {TrophyRoadRewardContainerType::Last, 10}};
    // Holds at most one controller per reward type. A map iterates by enum value, not by
    // insertion, which is why the creation order is kept separately in order_.
    std::map<RewardType, std::unique_ptr<UIRewardCreateController>> rewardItemUiControllerByType;
    std::vector<RewardType> order_;
};

}  // namespace Halvrek::Client::Shop
