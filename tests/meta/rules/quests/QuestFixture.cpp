// The quest rules' world and scripted generator, compiled once for the quest test files.
#include "tests/meta/rules/quests/QuestFixture.h"

namespace Halvrek::SharedLogic::QuestTesting {

// The deque lets Next take values from the front. With the default empty list nothing is scripted,
// so the first draw already fails the test; the tests use that to prove that a step draws nothing.
ScriptedRandom::ScriptedRandom(std::vector<int32_t> values) : values_(values.begin(), values.end()) {}

int32_t ScriptedRandom::Next(int32_t minValue, int32_t maxValue) {
    // Recorded before the empty check, so an unscripted draw shows up in calls as well.
    calls.emplace_back(minValue, maxValue);
    if (values_.empty()) {
        ADD_FAILURE() << "unscripted draw Next(" << minValue << ", " << maxValue << ")";
        // ADD_FAILURE does not stop the test, so a value is still needed; the lower bound lets the
        // rules run on.
        return minValue;
    }
    const int32_t v = values_.front();
    values_.pop_front();
    // The upper bound is exclusive, but a range with maxValue <= minValue still accepts minValue:
    // Next(0, 2) takes 0 or 1, Next(0, 0) takes only 0. A value outside is reported and still
    // returned.
    EXPECT_TRUE(v >= minValue && v < (maxValue > minValue ? maxValue : minValue + 1))
        << "scripted " << v << " outside [" << minValue << ", " << maxValue << ")";
    return v;
}

QuestWorld::QuestWorld() {
    settings.QuestsSettings.Emplace().Quests.emplace();
    auto& cards = settings.CardsSettings.Emplace().Cards.emplace();
    for (auto [code, type] : std::vector<std::pair<std::string, CardType>>{
             {"sword", CardType::Swordsman}, {"harcher", CardType::HorseArcher},
             {"spell", CardType::Spell}, {"cmd", CardType::Commander}}) {
        Source::GameSettings::CardsSettings::CardSettings c;
        c.Code = code;
        c.Type = type;
        cards.emplace_back(c);
    }
    // Tests reach these variants and the events below by index, such as Variants[2] for
    // KingOfTheHill and Repeatable[0] for "koth", so new ones belong at the end.
    auto& variants = settings.BattleVariants.Emplace().Variants.emplace();
    AddVariant(variants, BattleMode::FlagCapture, GameSettingsModels::BattleVariantType::Default, std::nullopt);
    AddVariant(variants, BattleMode::WinPoints, GameSettingsModels::BattleVariantType::Default, std::nullopt);
    // The last argument has to equal the Code of an event below, which ties the mode to that
    // event's running times. A test that renames one must rename the other.
    AddVariant(variants, BattleMode::KingOfTheHill, GameSettingsModels::BattleVariantType::SpecialEvent, "koth");
    AddVariant(variants, BattleMode::EndlessDeck, GameSettingsModels::BattleVariantType::SpecialEvent, "endless");
    auto& events = settings.SpecialEvents.Emplace().Repeatable.emplace();
    events.emplace_back(Event("koth", 0));
    events.emplace_back(Event("endless", 12));

    model.collection.Emplace().Cards.emplace();
    model.battleVariants.Emplace().Variants.emplace();
    model.battleLocations.Emplace().Locations.emplace();
    // Unlike the models above, nothing inside these two is emplaced here. AddPoolRecords and the
    // tests dereference their inner containers directly, so they rely on default construction to
    // create them.
    model.questsModel.Emplace();
    model.questPlannerModel.Emplace();
}

QuestWorld::QuestWorld(const QuestWorld&) = default;
QuestWorld::QuestWorld(QuestWorld&&) = default;
QuestWorld& QuestWorld::operator=(const QuestWorld&) = default;
QuestWorld& QuestWorld::operator=(QuestWorld&&) = default;
QuestWorld::~QuestWorld() = default;

void QuestWorld::AddCard(std::string code, int32_t grade) {
    MetaModels::CardsModel::CollectionModel::CardModel c;
    c.Code = std::move(code);
    c.Grade = grade;
    model.collection->Cards->emplace_back(std::move(c));
}
// Appends a record without looking for an earlier one of the same mode, so call it once per mode.
void QuestWorld::OpenMode(BattleMode mode, bool unlocked, bool rewardReceived) {
    MetaModels::Battle::BattleVariantModel v;
    v.BattleModeId = static_cast<int32_t>(mode);
    v.IsUnlocked = unlocked;
    v.IsRewardReceived = rewardReceived;
    model.battleVariants->Variants->emplace_back(std::move(v));
}
void QuestWorld::AddLocation(std::string code, bool unlocked) {
    MetaModels::Battle::BattleLocationModel l;
    l.Code = std::move(code);
    l.IsUnlocked = unlocked;
    model.battleLocations->Locations->emplace_back(std::move(l));
}
// Call it once per world, before anything that uses Pool; a second call would append a second pair
// of records.
void QuestWorld::AddPoolRecords() {
    auto& pools = *model.questPlannerModel->questPoolContainer->questPools;
    pools.emplace_back(Quests::QuestPlannerModel::QuestPoolData(QuestPoolType::Daily, QuestType::Daily));
    pools.emplace_back(Quests::QuestPlannerModel::QuestPoolData(QuestPoolType::Season, QuestType::Season));
}
// Dereferences the lookup unchecked, so AddPoolRecords must have run. The reference points into
// this world's model, and changes through it are seen by the rules.
Quests::QuestPlannerModel::QuestPoolData& QuestWorld::Pool(QuestPoolType type) {
    return *model.questPlannerModel->questPoolContainer->GetQuestPoolOfType(type);
}

void QuestWorld::AddVariant(std::vector<Box<GameSettingsModels::BattleVariantSettings>>& list, BattleMode mode,
                            GameSettingsModels::BattleVariantType type, std::optional<std::string> event) {
    GameSettingsModels::BattleVariantSettings v;
    v.BattleMode = mode;
    v.BattleVariantType = type;
    v.SpecialEventCode = std::move(event);
    list.emplace_back(std::move(v));
}
// The wait comes before the run, giving a two-day cycle. "koth" with hour 0 waits through 1
// January, runs on the 2nd and runs again on the 4th. "endless" with hour 12 runs from the 2nd at
// 12:00 to the 3rd at 12:00, so on the 2nd at 13:00 both run and on the 3rd at 06:00 only
// "endless" does.
SpecialEvents::RepeatableSpecialEventSettings QuestWorld::Event(std::string code, int32_t startHour) {
    SpecialEvents::RepeatableSpecialEventSettings e;
    e.Code = std::move(code);
    Common::DateSettings first;
    first.Year = 2024;
    first.Month = 1;
    first.Day = 1;
    first.Hour = startHour;
    e.FirstStartDate = first;
    Common::TimeSpanSettings day;
    day.Day = 1;
    e.AwaitTime = day;
    e.Duration = day;
    return e;
}

}  // namespace Halvrek::SharedLogic::QuestTesting
