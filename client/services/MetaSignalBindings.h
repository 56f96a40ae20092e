#pragma once
// Binds every meta signal to the shared-logic command it runs, area by area, in a fixed order: the
// executor subscribes in that order. Each signal is declared on the binder's hub as it is bound.
#include "client/meta/SignalsCommandsBinder.h"

namespace Halvrek::Client {

class MetaSignalBindings {
public:
    // All areas; a signal bound twice throws (the application scope cannot be built).
    static void BindSignalsAndCommands(Meta::SignalsCommandsBinder& binder);

    static void BindResourceModel(Meta::SignalsCommandsBinder& binder);
    static void BindExperienceModel(Meta::SignalsCommandsBinder& binder);
    static void BindWarPassModel(Meta::SignalsCommandsBinder& binder);
    static void BindCommandersModel(Meta::SignalsCommandsBinder& binder);
    static void BindCardsModel(Meta::SignalsCommandsBinder& binder);
    static void BindDecksModel(Meta::SignalsCommandsBinder& binder);
    static void BindBattleModel(Meta::SignalsCommandsBinder& binder);
    static void BindGameStatisticsModel(Meta::SignalsCommandsBinder& binder);
    static void BindTutorialModel(Meta::SignalsCommandsBinder& binder);
    static void BindTrophyRoadModel(Meta::SignalsCommandsBinder& binder);
    static void BindEmojiModel(Meta::SignalsCommandsBinder& binder);
    static void BindShopModel(Meta::SignalsCommandsBinder& binder);
    static void BindQuestModel(Meta::SignalsCommandsBinder& binder);
    static void BindQuestPlannerModel(Meta::SignalsCommandsBinder& binder);
    static void BindRunesModel(Meta::SignalsCommandsBinder& binder);
    static void BindCommonSignals(Meta::SignalsCommandsBinder& binder);
    static void BindAdsSignals(Meta::SignalsCommandsBinder& binder);
    static void BindDailyLoginRewardSignals(Meta::SignalsCommandsBinder& binder);
    static void BindAutoBattleSignals(Meta::SignalsCommandsBinder& binder);
    // Developer tools stay unbound in the running client.
    static void BindBooksModel(Meta::SignalsCommandsBinder&) {}
    static void BindCheatSignals(Meta::SignalsCommandsBinder&) {}
};

}  // namespace Halvrek::Client
