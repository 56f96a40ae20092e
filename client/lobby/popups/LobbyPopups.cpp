/*
 * Turns button actions into conductor calls for the two popups and drives the small timed displays
 * of the lobby. In the popups a button raises its action, the view passes it on through OnAction,
 * and the mediator that subscribed in Initialize closes the panel or opens another. The side menu
 * forwards its buttons in the same way but leaves the handling to whoever listens to
 * OnClickOpenPanel. The floating message and the level popup run on tweens that hold raw pointers
 * to widgets, so old tweens are killed before new ones start and when the object is destroyed.
 */
#include "client/lobby/popups/LobbyPopups.h"

#include <charconv>
#include <cstdio>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

namespace {
// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not replaced again. The pattern must not be empty.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}
// The returned pointer owns nothing: the manager has to outlive the views that store it. Null
// means there is no manager, and the callers then start no tweens.
Engine::TweenManager* Tweens(DI::DiContainer& container) {
    auto tweens = container.TryResolve<Engine::TweenManager>();
    return tweens ? tweens.get() : nullptr;
}
}  // namespace

void PopoutLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) view->OnAction.AddListener([this](PopoutAction action) { ProceedPopoutAction(action); });
}

// The cost is not compared here; it is simply the remaining reason. With 6 cards of 8 the first
// text is returned as it stands, while with 8 of 8 the second gets minCost in place of {0}.
std::string PopoutLobbyPanelMediatorUI::IncompleteArmyMessage(int32_t cards, int32_t minCards, int32_t minCost) {
    if (cards < minCards) return Localize("ClickPlayIncompleteArmyMessageByMinCards");
    return ReplaceAll(Localize("ClickPlayIncompleteArmyMessageByMinCost"), "{0}", std::to_string(minCost));
}

void PopoutLobbyPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view || !army_) return;
    view->SetMessage(IncompleteArmyMessage(army_->CurrentDeckCards(), army_->MinCards(), army_->MinCost()));
}

void PopoutLobbyPanelMediatorUI::ProceedPopoutAction(PopoutAction action) {
    if (!conductor_) return;
    switch (action) {
    case PopoutAction::OnClickClose: conductor_->ClosePanel(); break;
    case PopoutAction::OnClickContinueBuildingArmy: {
        // The member conductor_ goes away with this mediator, so the call after ClosePanel has to
        // use the local copy.
        auto conductor = conductor_;  // closing drops this popout
        conductor->ClosePanel();
        conductor->OpenCollectPanel(std::nullopt, -1, std::nullopt);
        break;
    }
    }
}

void PopupLobbyPanelViewUI::InjectDependencies(DI::DiContainer& container) { tweens = Tweens(container); }

void PopupLobbyPanelViewUI::Show() {
    // A sequence still running from an earlier Show would go on writing the scale and alpha that
    // are reset below.
    if (sequence) sequence->Kill();
    sequence.reset();
    if (_popupRectTransform) _popupRectTransform->SetLocalScale({0.2f, 0.2f, 0.2f});
    if (_popupCanvasGroup) _popupCanvasGroup->alpha = 0;
    if (!tweens) return;
    sequence = tweens->Sequence();
    if (_popupRectTransform) {
        auto scale = tweens->DOScale(*_popupRectTransform, 1.0f, 0.2f);
        scale->ease = Engine::Ease::OutBack;
        sequence->Append(scale);
    }
    // Join runs the fade alongside the scaling instead of after it. The lambdas keep the raw group
    // pointer, which is why OnDestroy kills the sequence.
    if (Halvrek::UI::CanvasGroup* group = _popupCanvasGroup)
        sequence->Join(tweens->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, 0.15f));
}

void PopupLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) view->OnAction.AddListener([this](PopupAction action) { ProceedPopupAction(action); });
}

void PopupLobbyPanelMediatorUI::ProceedPopupAction(PopupAction action) {
    if (action == PopupAction::OnClickClose && conductor_) conductor_->ClosePanel();
}

// No time passes in a clip: its name is stored and its end pose applied before the call returns.
// Play without a name and Stop therefore apply the stored clip's pose again. A name other than the
// three constants is stored but leaves the object as it is.
void MenuPanelAnimationUI::Play(const std::string& clip) {
    clip_ = clip;
    if (clip == OpenClip) gameObject().SetActive(true);
    Sample();
}

void MenuPanelAnimationUI::Sample() {
    // Its pose at the clip's end: open shown, the others hidden.
    if (clip_ == OpenClip)
        gameObject().SetActive(true);
    else if (clip_ == CloseClip || clip_ == ResetClip)
        gameObject().SetActive(false);
}

void MenuLobbyPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    BindChild(r, "_animation", _animation);
    BindChild(r, "_versionText", _versionText);
    BindChild(r, "_blurCanvasGroup", _blurCanvasGroup);
    BindObjects(r, "_changingGraphicsNotificationsGO", _changingGraphicsNotificationsGO);
    menuButtons.clear();
    CollectComponents(r, menuButtons);
}

// Relies on Awake having filled menuButtons. Each run adds one more listener per button, so a
// second run would raise every action twice.
void MenuLobbyPanelViewUI::Start() {
    for (MenuButton* button : menuButtons)
        button->Actions.AddListener([this](MenuAction action) { OnClickOpenPanel.Invoke(action); });
}

void MenuLobbyPanelViewUI::SetupMenu(const std::string& applicationVersion) {
    if (_versionText) _versionText->text = Localize("Version") + " " + applicationVersion;
}

void MenuLobbyPanelViewUI::ResetMenuAnimation() {
    if (!_animation) return;
    // The name has to match MenuPanelAnimationUI::ResetClip, or that player would leave the menu
    // as it is.
    _animation->Play("ResetMenuAnimation");
    _animation->Sample();
}

void MessageDisplayUI::InjectDependencies(DI::DiContainer& container) { tweens = Tweens(container); }

void MessageDisplayUI::KillTweens() {
    // The loop goes over the members' addresses so that reset clears the members themselves and
    // not copies of the handles.
    for (Engine::TweenHandle* tween : {&sequence, &fadeTween, &localMoveTween}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

void MessageDisplayUI::ShowMessage(const std::string& message) {
    if (!_MessageText) return;
    Halvrek::UI::Text* label = _MessageText;
    label->text = message;
    Engine::GameObject& object = label->gameObject();
    object.SetActive(true);
    // Has to precede the new start values: an older message's sequence would otherwise fade this
    // one out and switch the label off early.
    KillTweens();
    Engine::Transform& t = object.transform();
    t.SetLocalScale({0, 0, 0});
    t.SetLocalPosition({0, 0, 0});
    label->color.a = 0;
    if (!tweens) return;
    auto alpha = [label] { return label->color.a; };
    auto setAlpha = [label](float a) { label->color.a = a; };
    fadeTween = tweens->To(alpha, setAlpha, 1.0f, 0.5f);
    localMoveTween = tweens->To([&t] { return t.localPosition().y; },
                                [&t](float y) { t.SetLocalPosition({t.localPosition().x, y, t.localPosition().z}); }, 20.0f, 2.0f);
    // Runs beside the two tweens above. The scaling ends at 0.2 s, the pause at 1.7 s, and the
    // fade-out at 2.2 s, when the label is switched off. The fade-in is over at 0.5 s, so the two
    // fades never write the alpha at the same time, and the rise to 20 ends at 2 s.
    sequence = tweens->Sequence();
    sequence->Append(tweens->DOScale(t, 1.0f, 0.2f));
    sequence->AppendInterval(1.5f);
    sequence->Append(tweens->To(alpha, setAlpha, 0.0f, 0.5f));
    sequence->AppendCallback([&object] { object.SetActive(false); });
}

void NotificationPopUpUI::Awake() {
    const Engine::Transform& r = transform();
    BindObject(r, "cardUi", cardObject);
    // Stays null when the object is not found or carries no small card; ShowCards then skips the
    // setup.
    cardUi = cardObject ? cardObject->GetComponent<ISmallCard>() : nullptr;
    BindObject(r, "IconImage", IconImage);
    BindChild(r, "CountText", CountText);
    BindObject(r, "rightPlaceGo", rightPlaceGo);
    animation = gameObject().GetComponent<IAnimationPlayer>();
}

std::string NotificationPopUpUI::AmountText(float amount) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, amount);
    // to_chars writes no terminating zero, so the end pointer sets the length. An amount of 5
    // gives "+5" and 2.5 gives "+2.5".
    return "+" + std::string(buffer, result.ptr);
}

void NotificationPopUpUI::Play() {
    if (!animation) return;
    // Rewinding first lets a notification that arrives during another start from the beginning of
    // the clip.
    animation->Rewind();
    animation->Play(Clip);
}

void NotificationPopUpUI::ShowSimpleMessage(const std::string& message) {
    if (CountText) CountText->text = message;
    if (rightPlaceGo) rightPlaceGo->SetActive(false);
    Play();
    if (animation) animation->SetSpeed(Clip, 2);
}

void NotificationPopUpUI::ShowCards(const std::string& card, float amount) {
    // ShowCards and ShowGold set the icon and the card to opposite states, so either may follow
    // the other on the same popup.
    if (IconImage) IconImage->SetActive(false);
    if (cardObject) cardObject->SetActive(true);
    if (cardUi) cardUi->Setup(card);
    if (rightPlaceGo) rightPlaceGo->SetActive(true);
    if (CountText) CountText->text = AmountText(amount);
    Play();
}

void NotificationPopUpUI::ShowGold(float amount) {
    if (IconImage) IconImage->SetActive(true);
    if (cardObject) cardObject->SetActive(false);
    if (rightPlaceGo) rightPlaceGo->SetActive(true);
    if (CountText) CountText->text = AmountText(amount);
    Play();
}

}  // namespace Halvrek::Client::Lobby
