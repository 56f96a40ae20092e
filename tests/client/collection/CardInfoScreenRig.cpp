// The card info screen's fixture and its recording services, compiled apart from the screen's tests.
#include "tests/client/collection/CardInfoScreenRig.h"

#include "meta/model/MetaModel.h"

namespace Halvrek::Testing {

// Each state gets its own sprite and colour, so a single compared value shows which state the
// screen picked. The tests spell out sprite names such as "up-on" but read the colours back from
// this method, so a colour may change as long as the five stay different.
Col::UIData::UpgradeButtonData RecordingCardInfoServices::GetUpgradeButtonInfo() const {
    Col::UIData::UpgradeButtonData d;
    d._activeUpgradeSprite = "up-on";
    d._inactiveUpgradeSprite = "up-off";
    d._activePressedUpgradeSprite = "up-on-pressed";
    d._inactivePressedUpgradeSprite = "up-off-pressed";
    d._activeUpgradeColor = {0, 1, 0, 1};
    d._inactiveUpgradeColor = {0.5f, 0.5f, 0.5f, 1};
    d._activeCostColor = {1, 1, 1, 1};
    d._inactiveCostColor = {0.2f, 0.2f, 0.2f, 1};
    d._notEnoughGoldColor = {1, 0, 0, 1};
    return d;
}

Col::UIData::LevelUpButtonData RecordingCardInfoServices::GetLevelUpButtonInfo() const { return {}; }

// The red channel carries the rarity: value 0 gives 0.1 and value 1 gives 0.2. The added 0.1 keeps
// rarity 0 from coming out black.
Col::UIData::CardRarityCommonData RecordingCardInfoServices::GetCardRarityCommonData(Cards::Rarity r) const {
    Col::UIData::CardRarityCommonData d;
    d._namesColor = {0.1f * static_cast<float>(r) + 0.1f, 0, 0, 1};
    return d;
}

// Only the first sprite depends on the rarity; its enum number is appended, so value 0 gives
// "rarity-bg-0", the name the owned card test expects for the archer.
Col::UIData::CardRarityLobbyData RecordingCardInfoServices::GetCardRarityLobbyData(Cards::Rarity r) const {
    Col::UIData::CardRarityLobbyData d;
    d._rarityAndTypeBGSprite = "rarity-bg-" + std::to_string(static_cast<int>(r));
    d._effectBgSprite = "effect-bg";
    d._effectMaxLevelBgSprite = "effect-max";
    d._effectLevelBgSprite = "effect-level";
    return d;
}

// The enum number in the name lets a test tell types apart without a table of sprite names.
Col::UIData::CardTypeIcon RecordingCardInfoServices::GetCardTypeIcon(Cards::CardType t) const {
    Col::UIData::CardTypeIcon d;
    d._mainSprite = "type-" + std::to_string(static_cast<int>(t));
    return d;
}

// The flag follows the nation's enum number, while the name colour is the same blue for every
// nation.
Col::UIData::NationData RecordingCardInfoServices::GetNationData(Cards::Nation n) const {
    Col::UIData::NationData d;
    d._nationFlagSprite = "flag-" + std::to_string(static_cast<int>(n));
    d._nationNameColor = {0, 0, 1, 1};
    return d;
}

// The rarity is ignored: every rarity gets the same shield and idle colour.
Col::UIData::UpgradeRarityData RecordingCardInfoServices::GetUpgradeRarityData(Cards::Rarity) const {
    Col::UIData::UpgradeRarityData d;
    d._shieldFillSprite = "shield";
    d._fxBgIdleColor = {0.3f, 0.3f, 0.3f, 1};
    return d;
}

// Read from the model on each call, so a purchase shows in the next read with no copy to refresh.
// The model and its resources must already exist.
int32_t ModelCardInfoResources::Gold() const { return models.model->gameResources->Gold->Value; }

int32_t ModelCardInfoResources::Gems() const { return models.model->gameResources->Gems->Value; }

// A model without a rune record counts as zero runes of every type; the check keeps GetRunes from
// being called in that case.
int32_t ModelCardInfoResources::Runes(SharedLogic::MetaModels::ResourceModel::RuneType t) const {
    return models.model->gameResources->Runes ? models.model->gameResources->GetRunes(t) : 0;
}

// The rig base is built before the members, so data can already bind to its models here. The body
// then goes in order: signals are declared before they are subscribed to, and the view is built
// last, with texts and card kinds in place.
CardInfoScreenTest::CardInfoScreenTest() : CollectionRig(false), data(models) {
    // Each signal is its own template argument and so needs its own lambda. The unary plus turns
    // the lambdas into plain function pointers of one type, without which the braced list could
    // not be looped over.
    for (auto* declare : {+[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::ShowCard3DModelSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::HideCard3DModelSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::Change3DModelPositionSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::Show3DCardUpgradeSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::Lobby::ShowPerkUpgradeSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::OnClickCardPerkSignal>().OptionalSubscriber(); },
                          +[](Signals::SignalHub& h) { h.DeclareSignal<Client::StartCardUpgradeSignal>().OptionalSubscriber(); }})
        declare(hub);
    // The handlers capture this and write into models3D, so the log holds shows, hides and moves
    // in the order they were fired.
    subs.push_back(hub.Subscribe<Client::Lobby::ShowCard3DModelSignal>(std::function<void(const Client::Lobby::ShowCard3DModelSignal&)>(
        [this](const Client::Lobby::ShowCard3DModelSignal& s) { models3D.push_back("show " + s.Code); })));
    subs.push_back(hub.Subscribe<Client::Lobby::HideCard3DModelSignal>(std::function<void()>([this] { models3D.push_back("hide"); })));
    // The flag is logged as a word: true becomes "aside" and false becomes "back".
    subs.push_back(hub.Subscribe<Client::Lobby::Change3DModelPositionSignal>(std::function<void(const Client::Lobby::Change3DModelPositionSignal&)>(
        [this](const Client::Lobby::Change3DModelPositionSignal& s) { models3D.push_back(s.Change ? "aside" : "back"); })));
    Client::LocalizationTable::Current().SetText("Level", "Level");
    // The tilde proves that a text came through the table: a screen that printed the bare key
    // would lack it. "Level" above stays plain, so the level reads "Level 2".
    for (const char* key : {"Unit", "Units2-4", "Units5-6", "YouNeed", "CardsToImprove", "NotEnoughGoldToUpgrade",
                            "MaximumCardLevelReached", "LevelUp/PerkLocked", "LevelUp/MaximumPerkLevelReached",
                            "LevelUp/NotEnoughExperienceToLevelUp", "LevelUp/YouNeedMoreRunes"})
        Client::LocalizationTable::Current().SetText(key, std::string("~") + key);
    // The archer has a single perk, at index 0, which the perk tests upgrade. The knight's
    // formation of 6 falls in the range of the "Units5-6" text.
    kinds.AddSquad("archer").effects = {{"perk-a", "A", true, "a"}};
    kinds.AddSquad("knight").formation = 6;
    BuildView();
}

CardInfoScreenTest::~CardInfoScreenTest() = default;

// Six copies and 60 gold pay for both upgrades: the first takes 20 gold and leaves 40 for the
// second, and the archer goes from grade 1 to grade 3, where perk slot 0 is unlocked.
Cards::Card& CardInfoScreenTest::ShowArcherUpgradedTwice() {
    Cards::Card& archer = Card("archer");
    AddCopies("archer", 6);
    AddGold(60);
    mediator->UpdatePanel(&archer);
    // The frame after each press ends the running presentation, so the next press meets a redrawn
    // panel.
    for (int i = 0; i < 2; ++i) {
        Press(Col::CardInfoAction::OnClickUpgrade);
        loop.RunFrame(0.02f);
    }
    return archer;
}

// Writes straight into the model and fires no signal, so the callers set up the effect details
// again afterwards. A code that matches no record changes nothing and reports nothing.
void CardInfoScreenTest::SetModelExperience(const std::string& code, int32_t experience) {
    for (auto& c : *models.model->collection->Cards)
        if (c->Code == code) c->Experience = experience;
}

}  // namespace Halvrek::Testing
