#include "client/battle/screen/ScreenAdapters.h"

#include "client/room/GameDirector.h"
#include "client/shell/scenes/ScenesDirector.h"
#include "client/web/AuthDirector.h"

namespace Halvrek::Client::Battle::Screens {

void GameDirectorFinisher::FinishGame() { director_.FinishGame(); }

void ScenesDirectorLobbyLoader::LoadLobby() { scenes_.LoadLobby(); }

float ScenesDirectorLobbyLoader::GetCurrentSceneLoadingProgress() const {
    float progress = 0;
    scenes_.GetCurrentSceneLoadingProgress(progress);
    return progress;
}

bool AuthDirectorConnectOffer::RequireShowConnectPanel() const { return auth_.RequireShowConnectPanel(); }

void AuthDirectorConnectOffer::OpenAuthServiceOffer() { auth_.OpenAuthServiceOffer(); }

}  // namespace Halvrek::Client::Battle::Screens
