// The profile panel's view: apart from its mediator in ProfileLobbyPanel.cpp, which reads the model and
// the settings, so that the two compile in files of their own.
#include "client/progression/profile/ProfileLobbyPanel.h"

#include <chrono>

#include "client/progression/trophy_road/TrophyRoadWidgets.h"
#include "client/shell/util/MathExtended.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;

// A null widget is skipped here, so the update methods can run on a layout that lacks some of the
// fields.
void SetText(::Halvrek::UI::Text* t, const std::string& value) {
    if (t) t->text = value;
}
void SetActive(Engine::GameObject* o, bool value) {
    if (o) o->SetActive(value);
}

}  // namespace

// --- view ---

void ProfileLobbyPanelViewUI::Start() {
    // AddListener adds to what is already there, so a second Start without this guard would make
    // one tap raise its event twice.
    if (started_) return;
    started_ = true;
    if (_avatarButton) _avatarButton->onClick.AddListener([this] { OnClickChangeAvatar.Invoke(); });
    // The edited text is dropped here. Whoever handles the event reads it back through
    // GetNickName.
    if (_nicknameField) _nicknameField->onEndEdit.AddListener([this](const std::string&) { OnEndEditPlayerName.Invoke(); });
    if (_copyButton)
        if (auto* b = _copyButton->GetComponent<::Halvrek::UI::Button>()) b->onClick.AddListener([this] { OnClickCopyDeck.Invoke(); });
}

// The tween callbacks hold raw pointers to the notification's group and transform, and the routine
// uses this view, so both must end before the objects go.
void ProfileLobbyPanelViewUI::OnDestroy() {
    for (auto* t : {&fadeTween, &scaleTween})
        if (*t) (*t)->Kill();
    if (notification_ && routines_) routines_->Stop(*notification_);
}

void ProfileLobbyPanelViewUI::UpdatePlayerStatistics(int32_t battles, int32_t winStrike, int32_t won, int32_t lose, int32_t draw) {
    SetText(_battlesText, std::to_string(battles));
    SetText(_winStrikeText, std::to_string(winStrike));
    SetText(_wonText, std::to_string(won));
    SetText(_loseText, std::to_string(lose));
    SetText(_drawText, std::to_string(draw));
}

void ProfileLobbyPanelViewUI::UpdatePlayerInfo(const std::string& idPlayer, const std::string& avatar, const std::string& nickName,
                                               int32_t rankValue, const std::string& experience, float fill, int32_t trophy,
                                               int32_t highestTrophy) {
    SetText(_accountText, idPlayer);
    if (_avatarImage) _avatarImage->sprite = avatar;
    UpdatePlayerName(nickName);
    SetText(_rankValueText, std::to_string(rankValue));
    SetText(_experienceText, experience);
    // Sets the bar without raising its change event, since this is a model refresh and not user
    // input. The fill is passed on unclamped.
    if (_experienceBar) _experienceBar->SetValueWithoutNotify(fill);
    SetText(_trophyText, std::to_string(trophy));
    SetText(_highestTrophyText, std::to_string(highestTrophy));
}

void ProfileLobbyPanelViewUI::UpdatePlayerProgress(int32_t arenaId, const std::string& arenaName, const std::string& arenaImage,
                                                   bool isThemedArena, int32_t percent, int32_t awardsObtained, int32_t allAwards,
                                                   int32_t cardsUnlocked, int32_t allCards, const std::string& rankName) {
    SetText(_arenaIdText, Localize("Arena") + " " + std::to_string(arenaId));
    SetText(_arenaNameText, arenaName);
    // Both images get the sprite, whichever layout is in use. The flag below then shows one of
    // them and hides the other.
    for (auto* image : {_themedArenaImage, _arenaImage})
        if (image) image->sprite = arenaImage;
    if (_themedArenaImage) _themedArenaImage->gameObject().SetActive(isThemedArena);
    SetActive(_arenaImageRoot, !isThemedArena);
    SetText(_progressText, std::to_string(percent) + "%");
    SetText(_awardsText, std::to_string(awardsObtained));
    SetText(_allAwardsText, std::to_string(allAwards));
    SetText(_cardsText, std::to_string(cardsUnlocked));
    SetText(_allCardsText, std::to_string(allCards));
    SetText(_rankNameText, rankName);
}

void ProfileLobbyPanelViewUI::SetupPlayerDeckData(int32_t armyCost, const std::string& averageCost, const std::string& fraction) {
    // Turns the cost roots back on, in case an earlier SetActiveArmyCost(false) had hidden them.
    SetActiveArmyCost(true);
    SetText(_armyCostText, std::to_string(armyCost));
    // The fraction is drawn smaller and raised by rich text tags: "3" and ".5" give
    // "3<voffset=9><size=20>.5</size></voffset>". Both parts arrive already formatted.
    SetText(_averageCostText, averageCost + "<voffset=9><size=20>" + fraction + "</size></voffset>");
    // The new texts can change the width of each block, so the layout is rebuilt at once, the
    // block first and then its parent, which arranges blocks by their size.
    for (auto* root : {_armyCostRoot, _averageCostRoot})
        if (root)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&root->transform())) {
                ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
                // dynamic_cast on a null parent yields null, so a root without a parent, or under
                // a plain transform, just skips this step.
                if (auto* parent = dynamic_cast<Engine::RectTransform*>(rect->parent()))
                    ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
            }
}

void ProfileLobbyPanelViewUI::SetActiveArmyCost(bool isActive) {
    SetActive(_armyCostRoot, isActive);
    SetActive(_averageCostRoot, isActive);
}

void ProfileLobbyPanelViewUI::SetActiveCopyButton(bool value) {
    SetActive(_copyButton, value);
    // Room for the button beside the header.
    headerOffsetMaxX = value ? -78.0f : 0.0f;
}

void ProfileLobbyPanelViewUI::SetBottomScale(float scale) {
    if (_bottom) _bottom->SetLocalScale({scale, scale, scale});
}

// Opens no keyboard itself: it makes the name field and the avatar button accept input and shows
// the edit marker. DisableKeyboard reverts the same three, so keep the two in step.
void ProfileLobbyPanelViewUI::ShowKeyboard() {
    if (_nicknameField) _nicknameField->interactable = true;
    if (_avatarButton) _avatarButton->interactable = true;
    SetActive(_editMarker, true);
}

void ProfileLobbyPanelViewUI::DisableKeyboard() {
    if (_nicknameField) _nicknameField->interactable = false;
    if (_avatarButton) _avatarButton->interactable = false;
    SetActive(_editMarker, false);
}

// The loader and the bottom block take turns. Each OpenLoader needs a later HideLoader, or the
// bottom block stays hidden.
void ProfileLobbyPanelViewUI::OpenLoader() {
    if (_bottom) _bottom->gameObject().SetActive(false);
    SetActive(_loader, true);
}

void ProfileLobbyPanelViewUI::HideLoader() {
    SetActive(_loader, false);
    if (_bottom) _bottom->gameObject().SetActive(true);
}

void ProfileLobbyPanelViewUI::ShowNotification(const std::string& text) {
    SetText(_notificationText, text);
    if (!_notificationObject) return;
    auto* clip = _notificationObject->GetComponent<AnimationClipPlayer>();
    // The object is activated before its clip is played. Nothing here hides it again; that takes a
    // call to HideNotification.
    _notificationObject->SetActive(true);
    if (clip) clip->Play();
}

void ProfileLobbyPanelViewUI::HideNotification() { SetActive(_notificationObject, false); }

void ProfileLobbyPanelViewUI::ObscureCards(int32_t countSlots, bool status) {
    if (!_deckView) return;
    // The count is capped by the slots the deck view has: with 8 asked and 6 present, indices 0 to
    // 5 are touched. Zero or a negative count does nothing.
    for (int32_t i = 0; i < std::min(countSlots, _deckView->SlotCount()); ++i) _deckView->Obscure(i, status);
}

// Covers the cards and shrinks the notice to half size, so that the routine's first step has
// something to grow from. The handle is kept for StopCompletedCopyNotification and OnDestroy.
void ProfileLobbyPanelViewUI::ShowCompletedCopyNotification(int32_t countSlots) {
    ObscureCards(countSlots, true);
    if (_copyNotification) _copyNotification->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    if (routines_) notification_ = routines_->Start(CopyNotification(countSlots));
}

// Runs for about 800 ms: 150 to fade in, 500 to hold, 150 to fade out, and then the cards are
// uncovered. The first and last delays match the 0.15 second tweens, so change them together.
Tasks::Task<void> ProfileLobbyPanelViewUI::CopyNotification(int32_t countSlots) {
    ObscureCards(countSlots, true);
    auto* group = _copyNotification;
    // Starts both tweens and returns without waiting, which is why a delay follows each call.
    // Without a group or a tween manager it does nothing, but the delays and the card covering
    // still run.
    const auto fade = [this, group](float alpha, float scale) {
        if (!group || !tweens_) return;
        fadeTween = tweens_->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, 0.15f);
        auto& t = group->transform();
        // The scale is uniform, so x is read for all three axes.
        scaleTween = tweens_->To([&t] { return t.localScale().x; }, [&t](float s) { t.SetLocalScale({s, s, s}); }, scale, 0.15f);
    };
    fade(1, 1);
    co_await routines_->Loop().Delay(std::chrono::milliseconds(150));
    co_await routines_->Loop().Delay(std::chrono::milliseconds(500));
    fade(0, 0.5f);
    co_await routines_->Loop().Delay(std::chrono::milliseconds(150));
    ObscureCards(countSlots, false);
}

// A routine stopped midway never reaches its own last step, so the cards are uncovered and the
// notice made transparent here. The same slot count as at the start should be passed.
void ProfileLobbyPanelViewUI::StopCompletedCopyNotification(int32_t countSlots) {
    ObscureCards(countSlots, false);
    if (fadeTween) fadeTween->Kill();
    if (_copyNotification) _copyNotification->alpha = 0;
    if (notification_ && routines_) routines_->Stop(*notification_);
    // The handle is cleared last, because Stop needs it.
    notification_.reset();
}

// The handle stays set after the routine has run to its end, so its presence alone does not mean
// that it is running.
bool ProfileLobbyPanelViewUI::NotificationRunning() const { return notification_ && routines_ && routines_->IsRunning(*notification_); }

void ProfileLobbyPanelViewUI::UpdatePlayerName(const std::string& nickname) {
    // Written without notifying, so that a refresh from the model is not taken for an edit by the
    // player.
    if (_nicknameField) _nicknameField->SetTextWithoutNotify(nickname);
}

// A missing field and an empty one both give an empty string, so callers cannot tell them apart.
std::string ProfileLobbyPanelViewUI::GetNickName() const { return _nicknameField ? _nicknameField->text() : std::string(); }

}  // namespace Halvrek::Client::Progression
