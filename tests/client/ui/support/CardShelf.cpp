// The card shelf's model and settings, compiled once for the widget tests that make cards.
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "tests/client/ui/WidgetRig.h"

namespace Halvrek::Client::UI::Testing {

// Members are destroyed in reverse order, so the cards go first, while the settings and the hub
// they were built with still stand. The loop comes before the hub because the hub's constructor
// takes it.
struct CardShelf::State {
    State() : hub(loop, "cards") {}
    Tasks::FrameLoop loop;
    Signals::SignalHub hub;
    SharedLogic::GameSettingsModels::GameSettings settings;
    SharedLogic::MetaModels::MetaModel model;
    std::vector<std::unique_ptr<Cards::Card>> cards;
};

CardShelf::CardShelf() : state_(std::make_unique<State>()) {
    // Add reaches through this collection without a check, so it has to hold a value before the
    // first card is made.
    state_->model.collection = SharedLogic::MetaModels::CardsModel::CollectionModel::CollectionModel{};
}

CardShelf::~CardShelf() = default;

SharedLogic::MetaModels::MetaModel* CardShelf::CurrentMetaModel() { return &state_->model; }

// The callback is dropped and an empty subscription returned, so changes to the model are not
// announced through the shelf.
Signals::SignalSubscription CardShelf::SubscribeMetaModelUpdated(std::function<void(SharedLogic::MetaModels::MetaModel&)>) {
    return {};
}

Cards::Card& CardShelf::Add(const std::string& code, Cards::Rarity rarity, Cards::CardType type, int32_t grade,
                            int32_t mana, Cards::Nation nation) {
    // A negative grade makes a card with no record in the collection; grade 0 already counts as
    // owned.
    if (grade >= 0) {
        SharedLogic::MetaModels::CardsModel::CollectionModel::CardModel record;
        record.Code = code;
        record.Grade = grade;
        state_->model.collection->Cards->push_back(SharedLogic::Box(std::move(record)));
    }
    Cards::CatalogueCard entry;
    entry.Code = code;
    entry.Rarity = rarity;
    entry.Nation = nation;
    entry.Cost = mana;
    Cards::CardSettingsGroup group;
    group.View._code = code;
    group.View._container._cardType = type;
    group.View._container._rarity = rarity;
    group.View._container._nation = nation;
    group.View.smallIconRef = {{"Atlas/Cards"}, code + "_small"};
    group.View.largeIconRef = {{"Atlas/Cards"}, code + "_large"};
    // Each card is allocated on its own, so references handed out earlier stay valid when the
    // vector grows.
    state_->cards.push_back(std::make_unique<Cards::Card>(entry, group, 0, state_->hub, *this, *this, state_->settings));
    return *state_->cards.back();
}

Cards::Card* CardShelf::Find(const std::string& code) const {
    // With two cards of one code, the one added first is found.
    for (const auto& c : state_->cards)
        if (c->Code() == code) return c.get();
    return nullptr;
}

}  // namespace Halvrek::Client::UI::Testing
