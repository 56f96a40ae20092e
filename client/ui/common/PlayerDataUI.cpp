/*
 * Writes player values into the plate's widgets, which are fetched through their links at each
 * call. The Setup overloads differ in where the avatar comes from and share the step for rating
 * and rank. The friendly-invitation calls move the plate between its looks by switching objects
 * and changing the alpha of the two name groups.
 */
#include "client/ui/common/PlayerDataUI.h"

#include "client/shell/util/StringExtensions.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::UI {

using Client::Extensions::StringExtensions::Localize;

void PlayerDataUI::InjectDependencies(DI::DiContainer& container) {
    // The result is stored even when the container has no provider, so this can also clear one set
    // earlier.
    uiDataProvider = container.TryResolve<Client::UI::Common::UIDataProvider>();
}

void PlayerDataUI::SetRatingAndRank(int32_t rating, int32_t level, const std::string& rankKey) {
    if (auto* text = _ratingText.Get(*this)) text->text = std::to_string(rating);
    if (auto* text = _rankNameText.Get(*this)) text->text = Localize(rankKey);
    if (auto* text = _rankValueText.Get(*this)) text->text = std::to_string(level);
}

void PlayerDataUI::Setup(int32_t rating, const std::optional<std::string>& nickName, int32_t idAvatar, int32_t level,
                         const std::string& rankKey) {
    // Without a nickname the whole plate keeps its former content, rating and rank included.
    if (!nickName) return;
    if (auto* text = _nicknameText.Get(*this)) text->text = *nickName;
    // Without a provider just the avatar is left as it was; the texts are still written.
    if (auto* avatar = _avatarImage.Get(*this); avatar && uiDataProvider) avatar->sprite = uiDataProvider->GetAvatarIcon(idAvatar);
    SetRatingAndRank(rating, level, rankKey);
}

void PlayerDataUI::Setup(int32_t rating, const std::optional<std::string>& nickName, const Sprite& avatar, int32_t level,
                         const std::string& rankKey) {
    if (!nickName) return;
    if (auto* text = _nicknameText.Get(*this)) text->text = *nickName;
    if (auto* image = _avatarImage.Get(*this)) image->sprite = avatar;
    SetRatingAndRank(rating, level, rankKey);
}

void PlayerDataUI::Setup(int32_t rating, const std::optional<std::string>& nickName, int32_t idAvatar, int32_t level,
                         const std::string& rankKey, Client::UI::Common::UIDataProvider& uiDataCustomInject) {
    if (!nickName) return;
    // The given provider serves this call alone and does not replace the injected one.
    SetupAvatarAndNickname(*nickName, idAvatar, uiDataCustomInject);
    SetRatingAndRank(rating, level, rankKey);
}

void PlayerDataUI::SetupAvatarAndNickname(const std::string& nickname, int32_t idAvatar, Client::UI::Common::UIDataProvider& provider) {
    if (auto* avatar = _avatarImage.Get(*this)) avatar->sprite = provider.GetAvatarIcon(idAvatar);
    if (auto* text = _nicknameText.Get(*this)) text->text = nickname;
}

void PlayerDataUI::SetLocalTeam(int32_t idLocalTeam) {
    auto* image = _teamImage.Get(*this);
    // With two sprites the ids 0 and 1 are accepted; for another id the picture stays as it is.
    if (!image || idLocalTeam < 0 || static_cast<size_t>(idLocalTeam) >= _teamSprites.size()) return;
    image->sprite = _teamSprites[static_cast<size_t>(idLocalTeam)];
}

void PlayerDataUI::Show(const Link<Engine::GameObject>& link, bool shown) {
    if (auto* object = link.Get(*this)) object->SetActive(shown);
}

void PlayerDataUI::SetupWinnerStatus(bool isWinner) {
    // Both objects are set on each call, so passing false takes the marks off a plate that is used
    // again.
    Show(_winnerRaysGO, isWinner);
    Show(_winnerGO, isWinner);
}

// Dims the nickname and rank name alone; the other widgets keep their look.
void PlayerDataUI::SetInviteLook(float alpha) {
    if (auto* group = _nicknameCanvasGroup.Get(*this)) group->alpha = alpha;
    if (auto* group = _rankNameCanvasGroup.Get(*this)) group->alpha = alpha;
}

// The sign for a sent invitation and the trophy change places here, and a successful answer swaps
// them back.
void PlayerDataUI::SetupStartFriendlyInvite() {
    SetInviteLook(0.23f);
    Show(_invitationSentRoot, true);
    Show(_trophyRoot, false);
}

void PlayerDataUI::SetupSuccessFriendlyInvite() {
    // Full alpha undoes the 0.23 set when the invitation was started.
    SetInviteLook(1);
    Show(_invitationSentRoot, false);
    Show(_successActionImage, true);
    Show(_trophyRoot, true);
}

void PlayerDataUI::SetupUnsuccessFriendlyInvite(SharedLogic::Messages::CancelFriendlyBattleReason reason) {
    if (auto* text = _inviteErrorText.Get(*this)) {
        text->gameObject().SetActive(true);
        // The name of the reason is the last part of the key, so each reason needs its own entry
        // in the table under that name.
        text->text = Localize("Friends/ErrorFriendlyBattle/" + std::string(SharedLogic::Messages::EnumName(reason)));
    }
    Show(_invitationSentRoot, false);
    Show(_unsuccessActionImage, true);
}

} // namespace Halvrek::UI
