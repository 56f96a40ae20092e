/*
 * Shows one player's name, avatar, rating, rank, team and winner marks, and the course of a
 * friendly invitation. The values go straight into the widgets and are not kept here, so a caller
 * must call again when they change. The provider has to be injected or set before a Setup that
 * takes just an avatar id, or the avatar stays unchanged.
 */
#pragma once
// The player plate of the lobby, matchmaking, battle and results screens. Each widget may be left out
// of a plate's template; a missing one is skipped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/assets/TemplatesFactory.h"
#include "client/ui/ViewLink.h"
#include "client/ui/common/UIDataProvider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widgets.h"
#include "wire/messages/friends/CancelFriendlyBattleReason.h"

namespace Halvrek::UI {

class PlayerDataUI final : public Engine::Cloneable<PlayerDataUI>, public Client::IInjectable {
public:
    template <class T>
    using Link = Client::UI::ViewLink<T>;
    using Sprite = Client::UI::Common::Sprite;

    Link<Text> _ratingText, _rankNameText, _rankValueText, _nicknameText;
    Link<Image> _avatarImage;
    Link<Engine::GameObject> _trophyRoot;
    // Separate groups let an invitation dim these two names without touching the rest of the
    // plate.
    Link<CanvasGroup> _rankNameCanvasGroup, _nicknameCanvasGroup;
    Link<Engine::GameObject> _invitationSentRoot;
    Link<Text> _inviteErrorText;
    Link<Engine::GameObject> _successActionImage, _unsuccessActionImage;
    Link<Image> _teamImage;
    // Indexed by the local team's id, counted from 0.
    std::vector<Sprite> _teamSprites;
    Link<Engine::GameObject> _winnerRaysGO, _winnerGO;

    void InjectDependencies(DI::DiContainer& container) override;
    // Ownership is shared with the caller; null is accepted and leaves avatars given by id
    // unchanged.
    void SetUIDataProvider(std::shared_ptr<Client::UI::Common::UIDataProvider> provider) { uiDataProvider = std::move(provider); }

    // Nothing when there is no nickname.
    void Setup(int32_t rating, const std::optional<std::string>& nickName, int32_t idAvatar, int32_t level, const std::string& rankKey);
    // Takes a ready sprite and so needs no provider.
    void Setup(int32_t rating, const std::optional<std::string>& nickName, const Sprite& avatar, int32_t level, const std::string& rankKey);
    // For plates not created through the container.
    void Setup(int32_t rating, const std::optional<std::string>& nickName, int32_t idAvatar, int32_t level, const std::string& rankKey,
               Client::UI::Common::UIDataProvider& uiDataCustomInject);
    // Unlike Setup it takes a plain string, so an empty nickname is written too.
    void SetupAvatarAndNickname(const std::string& nickname, int32_t idAvatar, Client::UI::Common::UIDataProvider& provider);
    void SetLocalTeam(int32_t idLocalTeam);
    void SetupWinnerStatus(bool isWinner);
    void SetupStartFriendlyInvite();
    void SetupSuccessFriendlyInvite();
    void SetupUnsuccessFriendlyInvite(SharedLogic::Messages::CancelFriendlyBattleReason reason);

private:
    // The rank key is localised, while rating and level are written as plain numbers.
    void SetRatingAndRank(int32_t rating, int32_t level, const std::string& rankKey);
    void SetInviteLook(float alpha);
    void Show(const Link<Engine::GameObject>& link, bool shown);
    std::shared_ptr<Client::UI::Common::UIDataProvider> uiDataProvider;
};

} // namespace Halvrek::UI
