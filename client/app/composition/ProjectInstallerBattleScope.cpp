// The application ports the battle scope still took from nowhere: the asset providers' card lookup and
// settings, the banners' icons, the units' effect data, the emoji views' settings, the battle statistics' services and the
// current tutorial's index; apart from the other installers so that no one file compiles every binding.
#include "client/battle/tutorial/TutorialPorts.h"
#include "client/battlefield/effects/BattleViewPorts.h"
#include "client/battlefield/units/UnitPorts.h"
#include "client/quests/TutorialDirector.h"
#include "client/room/GameDirector.h"
#include "client/shell/graphics/GraphicsQualityDirector.h"
#include "client/app/composition/BattleMetaPorts.h"
#include "client/app/composition/BattleScopeAdapters.h"
#include "client/app/composition/LobbyAdapters.h"
#include "client/app/composition/ProviderSettingsAdapter.h"
#include "client/app/composition/StatisticsAdapter.h"
#include "client/shell/settings/SettingsProvider.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

namespace {
// The game director's current tutorial, numbered as the tutorial settings number it.
class GameDirectorTutorialProgress final : public Battle::ITutorialProgress {
public:
    // Both directors are held by shared pointer, so neither can go while the adapter lives, and
    // the binding needs no Keeping around it.
    GameDirectorTutorialProgress(std::shared_ptr<GameDirector> game, std::shared_ptr<Tutorial::TutorialDirector> tutorials)
        : game_(std::move(game)), tutorials_(std::move(tutorials)) {}
    // Read afresh on every call, so the answer follows the game director. There are two ways to
    // get no index: no tutorial is current, or the tutorial director has none under the current
    // one's key. An index of 0 is a real answer and differs from nullopt, so callers have to test
    // the optional and not the number.
    [[nodiscard]] std::optional<int32_t> CurrentTutorialIndex() const override {
        if (!game_->CurrentTutorial) return std::nullopt;
        const Tutorial::BaseTutorial* tutorial = tutorials_->GetTutorial(*game_->CurrentTutorial);
        return tutorial ? std::optional<int32_t>(tutorial->Index()) : std::nullopt;
    }

private:
    std::shared_ptr<GameDirector> game_;
    std::shared_ptr<Tutorial::TutorialDirector> tutorials_;
};
// The settings' effect data of unit kinds (and of traps and buildings, by their codes); a unit code none
// names has none, and no keys.
class SettingsUnitEffects final : public Battle::IUnitEffectsSource, public Battle::IUnitEffectKeys {
public:
    explicit SettingsUnitEffects(std::shared_ptr<SettingsProvider> settings) : settings_(std::move(settings)) {}
    // Turns the settings' exception for a missing entry into a null pointer, which callers must
    // check. The pointer leads to the settings' own data: the caller does not own it, and it is
    // good only as long as that entry stays in place.
    [[nodiscard]] const UnitEffectsData* GetUnitEffects(const std::string& unitCode) const override {
        try {
            // Only std::runtime_error and the types derived from it count as a missing entry.
            // Anything else, a std::out_of_range for example, is a logic error by type and passes
            // through to the caller.
            return &settings_->GetUnitEffects(unitCode);
        } catch (const std::runtime_error&) {
            return nullptr;
        }
    }
    // Asks through GetUnitEffects and not the settings directly, so a code without an entry gives
    // an empty key here instead of an exception.
    [[nodiscard]] std::string DeathEffectKey(const std::string& code) const override {
        const UnitEffectsData* effects = GetUnitEffects(code);
        return effects ? effects->DeathEffect() : std::string();
    }
    [[nodiscard]] std::string TriggeredEffectKey(const std::string& code) const override {
        const UnitEffectsData* effects = GetUnitEffects(code);
        return effects ? effects->TriggeredVFXKey() : std::string();
    }

private:
    std::shared_ptr<SettingsProvider> settings_;
};
}  // namespace

// Unlike the installers that use Keeping, these factories pass the resolved handles themselves
// into the adapters' constructors; the two adapters defined above store them as members. An
// adapter written to take plain references would need Keeping here, or its services could go
// before it does. The resolving happens inside the factories, when an adapter is made, so the
// order of the bindings in this function does not matter.
void BindBattleScopePorts(DI::DiContainer& container) {
    container.BindInterfacesTo<CardsDirectorBattleLookup, Battle::IBattleCardLookup>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<CardsDirectorBattleLookup>(c.Resolve<Cards::CardsDirector>(), c.Resolve<SettingsProvider>());
    });
    container.BindInterfacesTo<CardSettingsSquadTypes, Battle::ISquadCardTypes>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<CardSettingsSquadTypes>(c.Resolve<Cards::CardsDirector>(), c.Resolve<SettingsProvider>());
    });
    container.BindInterfacesTo<CardSettingsBannerIcons, Battle::IBannerIcons>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<CardSettingsBannerIcons>(c.Resolve<SettingsProvider>(), c.Resolve<UI::Common::UIDataProvider>());
    });
    container.BindInterfacesTo<SettingsAuraLookup, Battle::IAuraLookup>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsAuraLookup>(c.Resolve<SettingsProvider>()); });
    container.BindInterfacesTo<SettingsUnitCardViews, Battle::IUnitCardViews>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsUnitCardViews>(c.Resolve<SettingsProvider>()); });
    container.BindInterfacesTo<SettingsBannerPlacements, Battle::IBannerPlacements>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<SettingsBannerPlacements>(c.Resolve<SettingsProvider>(), c.Resolve<Engine::World>());
    });
    // The card and settings services alone are not enough here: the adapter also takes the game
    // director and the world. The four handles are matched to Sources by position.
    container.BindInterfacesTo<SettingsProviderBattleSettings, Battle::IProviderSettings>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<SettingsProviderBattleSettings>(SettingsProviderBattleSettings::Sources{
            c.Resolve<Cards::CardsDirector>(), c.Resolve<SettingsProvider>(), c.Resolve<GameDirector>(), c.Resolve<Engine::World>()});
    });
    container.BindInterfacesTo<ApplicationStatisticsServices, Battle::Statistics::IStatisticsServices>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            namespace A = Integrations::Analytics;
            // The sources go in by position. The hub is the exception among them: it is passed as
            // a raw pointer, which keeps nothing alive, so it has to outlive the statistics
            // services, while the other nine are passed as handles.
            return std::make_shared<ApplicationStatisticsServices>(ApplicationStatisticsServices::Sources{
                c.Resolve<A::AnalyticsDirector>(), c.Resolve<GameDirector>(), c.Resolve<Services::BattleVariantsDirector>(),
                c.Resolve<PlayerDecks>(), c.Resolve<Services::TrophyRoadSystem>(), c.Resolve<Tutorial::TutorialDirector>(),
                c.Resolve<A::UserInfoDirector>(), c.Resolve<GraphicsQualityDirector>(), c.Resolve<Engine::World>(), &*c.Hub()});
        });
    // The lobby binds its own for its factory; the battle's emoji factory reads the application's.
    container.BindInterfacesTo<SettingsEmojiView, Social::IEmojiViewSource>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsEmojiView>(c.Resolve<SettingsProvider>()); });
    // One object answers for both interfaces, so the effect data and the effect keys of a unit
    // code come from the same settings.
    container.BindInterfacesTo<SettingsUnitEffects, Battle::IUnitEffectsSource, Battle::IUnitEffectKeys>().AsSingle().FromMethod(
        [](DI::DiContainer& c) { return std::make_shared<SettingsUnitEffects>(c.Resolve<SettingsProvider>()); });
    container.BindInterfacesTo<GameDirectorTutorialProgress, Battle::ITutorialProgress>().AsSingle().FromMethod([](DI::DiContainer& c) {
        return std::make_shared<GameDirectorTutorialProgress>(c.Resolve<GameDirector>(), c.Resolve<Tutorial::TutorialDirector>());
    });
}

}  // namespace Halvrek::Client
