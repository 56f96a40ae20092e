/*
 * Gives names to types so that references and pointers to them can be declared without their
 * headers. Code that calls a member, creates or deletes an object, or converts one to its base
 * class must include the real header. The namespace and name must match the definition exactly, or
 * a second, unrelated type is declared that is never completed.
 */
#pragma once
// The services the installers and adapters only resolve from the container and pass on by reference:
// declared, so that a file binding one view does not parse the headers of every service it hands over.

namespace Halvrek::Client::Quests {
// The struct or class keyword should match the definition: the language accepts either, but some
// compilers warn and Microsoft's encodes it in linker names.
struct ActiveQuests;
class IQuestItemUI;
class IQuestSprites;
class IQuestTileFactory;
class IQuestUIAdapter;
class QuestDirector;
class UIQuestFactory;
}

namespace Halvrek::Client::Services {
struct ArenaModelAndSettings;
class AutoBattleDirector;
class BattleVariantsDirector;
class IAutoBattleServices;
class PlayerData;
class PlayerResourceDirector;
class ShopDirector;
class TrophyRoadSystem;
}

namespace Halvrek::Client {
class BackgroundAudioController;
class BattleAudioController;
class BattleSessionRunner;
class CommonSpritesProvider;
class EffectsAudioController;
class GameDirector;
class IBattleVariantModes;
class IGameStarter;
class ILocationChooser;
class IMetaModelHolder;
class PlayerDecks;
class RemoteAssetProvider;
class ScenesDirector;
class SettingsProvider;
class TemplatesFactory;
class TemplatesProvider;
class UIAudioController;
class UserActionsCollector;
}

namespace Halvrek::Client::Cards {
class CardsDirector;
class CardsFactory;
class ITrophyRoadCards;
}

namespace Halvrek::Client::Integrations::Analytics {
// Because Client has its own Integrations namespace, that name written inside Client finds this
// one first; types under Halvrek::Integrations need the leading "::", as OptionsAuth writes it.
class AnalyticsDirector;
class IAnalyticsReceiver;
class UserInfoDirector;
}

namespace Halvrek::Client::Tutorial {
class ILobbyTutorialConditions;
class ILobbyTutorialScenarios;
class IUserInfo;
class TutorialDirector;
}

namespace Halvrek::Client::Network {
class BackendDirector;
struct FriendRequestAcceptedSignal;
struct FriendlyBattleRequestArrivedSignal;
class HubsDirector;
struct RequestFriendArrivedSignal;
}

namespace Halvrek::Client::WarPass {
struct WarPassLevelModelAndSettings;
class WarPassSystem;
}

namespace Halvrek::Client::Social {
class EmojiDirector;
class FriendsDirector;
class IFriendsHub;
class IPlayerIdentity;
}

namespace Halvrek::Client::UI {
class DirectorUI;
class ScreenTable;
class UIFactory;
}

namespace Halvrek::Client::UI::Common {
class UIDataProvider;
}

namespace Halvrek::Client::Lobby {
class LobbyConductorUI;
class LobbySpritesProvider;
class MessageDisplayUI;
class PopoutButton;
class PopoutLobbyPanelViewUI;
class PopupLobbyPanelMediatorUI;
class PopupLobbyPanelViewUI;
class TopLobbyConductorUI;
}

namespace Halvrek::UI::Common {
// This UI::Common sits directly under Halvrek and is a different namespace from
// Halvrek::Client::UI::Common above, so moving a declaration between them would name another type.
class LoadingBattlePanelMediatorUI;
class RestartGameLoadingPanelMediatorUI;
class RestartGameLoadingPanelViewUI;
class TopUIConductor;
}

namespace Halvrek::Client::Integrations::Ads {
class AdsDirector;
class AdsRewardsDirector;
}

namespace Halvrek::Client::Shop {
class UIRewardFactory;
}
