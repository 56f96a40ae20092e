// The battle scene's application-side ports whose adapters exist: the card prototypes of the spell
// views, the effect sounds, the card views' cards lookup, the game director's finish and the countdown's
// meta facts; apart from the other installers so that no one file compiles every binding.
#include "client/battle/screen/ScreenAdapters.h"
#include "client/battlefield/effects/PortAdapters.h"
#include "client/room/RoomServices.h"
#include "client/app/composition/BattleMetaPorts.h"
#include "client/shell/contracts/Keeping.h"
#include "client/ui/UIServices.h"
#include "client/app/composition/PassedOnServices.h"

namespace Halvrek::Client {

void BindBattleScenePorts(DI::DiContainer& container) {
    container.BindInterfacesTo<Battle::CardsDirectorPrototypes, Battle::ICardPrototypes>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto cards = c.Resolve<Cards::CardsDirector>();
        return Keeping(std::make_unique<Battle::CardsDirectorPrototypes>(*cards), cards);
    });
    container.BindInterfacesTo<Battle::EffectsAudioSounds, Battle::IEffectSounds>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto audio = c.Resolve<EffectsAudioController>();
        return Keeping(std::make_unique<Battle::EffectsAudioSounds>(*audio), audio);
    });
    container.BindInterfacesTo<UI::CardsDirectorLookup, UI::ICardsLookup>().AsSingle().FromMethod([](DI::DiContainer& c) {
        auto cards = c.Resolve<Cards::CardsDirector>();
        return Keeping(std::make_unique<UI::CardsDirectorLookup>(*cards), cards);
    });
    container.BindInterfacesTo<Battle::Screens::GameDirectorFinisher, Battle::Screens::IBattleGameFinisher>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto game = c.Resolve<GameDirector>();
            return Keeping(std::make_unique<Battle::Screens::GameDirectorFinisher>(*game), game);
        });
    container.BindInterfacesTo<Battle::Screens::CountdownMetaAdapter, Battle::Screens::ICountdownMetaInfo>().AsSingle().FromMethod(
        [](DI::DiContainer& c) {
            auto road = c.Resolve<Services::TrophyRoadSystem>();
            auto profile = c.Resolve<IRoomPlayerProfile>();
            auto settings = c.Resolve<IBattleSettingsSource>();
            auto variants = c.Resolve<Services::BattleVariantsDirector>();
            auto sprites = c.Resolve<CommonSpritesProvider>();
            return Keeping(std::make_unique<Battle::Screens::CountdownMetaAdapter>(*road, *profile, *settings, *variants, *sprites), road,
                           profile, settings, variants, sprites);
        });
}

}  // namespace Halvrek::Client
