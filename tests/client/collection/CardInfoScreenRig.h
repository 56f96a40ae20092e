/*
 * Lets a test drive the card info screen and read back what it did. A test usually gives the card
 * copies and gold, hands it to the mediator, presses buttons and runs frames, then checks the view
 * and the logs. Requests to the lobby services end up as strings in one list, 3D model signals in
 * another, and counter and quest updates in a third object. Balances come from the rig's own
 * model, so purchases really change them. The fixture owns the doubles and the mediator, and its
 * member order decides what outlives what.
 */
#pragma once
// The card details screen built as its template lays it out, over the collection's card world, with
// scripted lobby services that record what the screen asks of them.
#include <memory>
#include <string>
#include <vector>

#include "client/collection/CardInfoLobbyPanelUI.h"
#include "client/services/MetaSignals.h"
#include "client/shell/contracts/ClientSignals.h"
#include "client/ui/lobby/Lobby3DModelViewer.h"
#include "tests/client/collection/CardKindsDoubles.h"
#include "tests/client/collection/CollectionViews.h"

namespace Halvrek::Testing {

// One object stands behind five interfaces, so their calls share one log and keep their order
// across interfaces. The getters log nothing, which lets a test call them for expected values
// without disturbing calls.back().
class RecordingCardInfoServices final : public Col::ICardInfoConductor,
                                        public Col::ICardInfoData,
                                        public Col::ICardInfoAudio,
                                        public Col::ICurrencySpendAnimation,
                                        public Col::ICardInfoSoftTipsFactory {
public:
    // Only the request is recorded; no panel is closed here, so the mediator goes on answering
    // buttons afterwards.
    void ClosePanel() override { calls.push_back("close"); }
    void CloseAllExcept(size_t n) override { calls.push_back("closeAllExcept " + std::to_string(n)); }
    // The category is logged by its enum number, as in "shop 0" for the gems button and "shop 2"
    // for the currency button.
    void OpenShopPanel(SharedLogic::Shop::ShopItemCategory c) override {
        calls.push_back("shop " + std::to_string(static_cast<int>(c)));
    }
    // A missing code and an empty one both log "quests " with the trailing space.
    void OpenQuestPanel(std::optional<std::string> code) override { calls.push_back("quests " + code.value_or("")); }
    Col::UIData::UpgradeButtonData GetUpgradeButtonInfo() const override;
    Col::UIData::LevelUpButtonData GetLevelUpButtonInfo() const override;
    Col::UIData::CardRarityCommonData GetCardRarityCommonData(Cards::Rarity r) const override;
    Col::UIData::CardRarityLobbyData GetCardRarityLobbyData(Cards::Rarity r) const override;
    Col::UIData::CardTypeIcon GetCardTypeIcon(Cards::CardType t) const override;
    Col::UIData::NationData GetNationData(Cards::Nation n) const override;
    Col::UIData::UpgradeRarityData GetUpgradeRarityData(Cards::Rarity) const override;
    std::string GetCardLargePicture(const Cards::Card& card) const override { return "large-" + card.Code(); }
    void PlayCardInfoUpgrade() override { calls.push_back("upgrade sound"); }
    // Type first, then amount: a price of 20 gold is logged as "spend 2 20".
    void PlayCurrencySpendAnimation(SharedLogic::Shop::CurrencyType t, int32_t amount) override {
        calls.push_back("spend " + std::to_string(static_cast<int>(t)) + " " + std::to_string(amount));
    }
    // Writes into the log of the services that created it through a reference, so a controller
    // must not outlive them.
    class Tips final : public Col::ICardInfoSoftTips {
    public:
        explicit Tips(std::vector<std::string>& log) : log_(log) {}
        void Update(const std::string& code) override { log_.push_back("tips " + code); }
        void Stop() override { log_.push_back("tips stop"); }
        void Dispose() override { log_.push_back("tips dispose"); }
        std::vector<std::string>& log_;
    };
    // The game objects are ignored, and the caller owns the returned controller. Each controller
    // appends to the same calls list.
    std::unique_ptr<Col::ICardInfoSoftTips> CreateController(const std::vector<Engine::GameObject*>&) override {
        return std::make_unique<Tips>(calls);
    }
    std::vector<std::string> calls;
};

// Keeps a reference to the rig's models rather than balances of its own, so the models must
// outlive it.
class ModelCardInfoResources final : public Col::ICardInfoResources {
public:
    explicit ModelCardInfoResources(WorldModels& m) : models(m) {}
    int32_t Gold() const override;
    int32_t Gems() const override;
    int32_t Runes(SharedLogic::MetaModels::ResourceModel::RuneType t) const override;
    WorldModels& models;
};

// Keeps every update instead of the last one only; shown.back() is what the counters display now.
class RecordingCounters final : public Col::ICurrencyCountersView, public Col::ICardQuestsView {
public:
    void UpdateView(int32_t gold, int32_t gems) override { shown.push_back({gold, gems}); }
    void UpdateQuestView(Cards::Card& card) override { questsOf.push_back(card.Code()); }
    // Handlers pile up and never replace one another, so a screen that registered again on each
    // redraw would answer one click several times.
    void SetOnClickQuestItem(std::function<void(const std::string&)> h) override { handlers.push_back(std::move(h)); }
    // Runs the handlers in the order they were registered. None of them may call
    // SetOnClickQuestItem meanwhile, since the vector would grow under the loop.
    void Click(const std::string& code) {
        for (auto& h : handlers) h(code);
    }
    std::vector<std::pair<int32_t, int32_t>> shown;
    std::vector<std::string> questsOf;
    std::vector<std::function<void(const std::string&)>> handlers;
};

class CardInfoScreenTest : public ::testing::Test, public CollectionRig {
protected:
    CardInfoScreenTest();
    ~CardInfoScreenTest() override;
    void BuildView();
    // Presses each button that carries the action, whether or not it is active. With no such
    // button nothing happens and no failure is raised, so a test must check an effect of the
    // press.
    void Press(Col::CardInfoAction action) {
        for (auto* b : view->_cardInfoPanelButtons)
            if (b->_cardInfoAction == action) b->_button->Press();
    }
    void AddCopies(const std::string& code, int32_t n) { Card(code).AddCopies(n); }
    // Gold arrives through the signal that rewards use, not by writing the model's field, so it
    // takes the same path as a reward from the shop.
    void AddGold(int32_t gold) { hub.Fire(Client::SharedMetaModel::Signals::AddGoldSignal(gold, Client::SharedMetaModel::Signals::RewardSource::Shop)); }
    // The archer shown with the copies and gold of two upgrades, both bought and presented to their end.
    Cards::Card& ShowArcherUpgradedTwice();
    // The model's record of the card gets this experience.
    void SetModelExperience(const std::string& code, int32_t experience);

    ScriptedKinds kinds;
    // Declared before the mediator, as are data and counters: members are destroyed in reverse
    // order, so these three are still alive while the mediator is torn down.
    RecordingCardInfoServices services;
    ModelCardInfoResources data;
    RecordingCounters counters;
    // A plain pointer that owns nothing here; the Dispose test allows for it being null.
    Col::CardInfoLobbyPanelViewUI* view = nullptr;
    Col::CardEffectItemUI* perkItem = nullptr;
    std::unique_ptr<Col::CardInfoLobbyPanelMediatorUI> mediator;
    std::vector<std::string> models3D;
    // Declared after models3D, which the handlers write to, so the subscriptions are destroyed
    // before that log.
    std::vector<Signals::SignalSubscription> subs;
};

}  // namespace Halvrek::Testing
