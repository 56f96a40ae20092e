/*
 * Runs the matchmaking screen from opening to the opponent's reveal or a cancelled search. The
 * view binds the scene objects and draws, while the mediator turns game, service and signal events
 * into calls on it. Show starts a coroutine that fills the screen, checks the server and then
 * starts the clock and the optional timeout; SetupEnemyInfo stops that clock and starts the
 * reveal. The friendly setup has to come before Show, because the opening branches on
 * isFriendlyBattle. Coroutines fetch the view again after a wait, since it may have gone
 * meanwhile.
 */
#include "client/lobby/matchmaking/NetworkLobbyPanel.h"

#include <algorithm>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;
using SharedLogic::Messages::CancelFriendlyBattleReason;

namespace {
// A mode outside 0 to 5 gives an empty name instead of reading past the table. The order of the
// names is the mode's number, so mode 1 is "WinPoints".
const char* BattleModeName(int32_t mode) {
    static constexpr const char* names[] = {"FlagCapture", "WinPoints", "FlagPoints", "EndlessDeck", "KingOfTheHill", "AutoBattle"};
    return mode >= 0 && mode < 6 ? names[mode] : "";
}
// Missing, empty, non-numeric or out-of-range text gives avatar 0. std::stoi accepts leading
// digits, so "12x" gives 12.
int32_t ParseAvatar(const std::optional<std::string>& text) {
    try {
        return text && !text->empty() ? std::stoi(*text) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
// The getter and setter hold a bare pointer to the group, so the tween has to be killed before the
// group is destroyed.
Engine::TweenHandle FadeGroup(Engine::TweenManager& tweens, Halvrek::UI::CanvasGroup& group, float to, float seconds) {
    Halvrek::UI::CanvasGroup* g = &group;
    return tweens.To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, to, seconds);
}
}  // namespace

// ---- view ----

void NetworkLobbyPanelViewUI::InjectDependencies(DI::DiContainer& container) {
    // Only a bare pointer is kept, so the manager's lifetime is up to its owner. Without a manager
    // tweens stays as it was, and the fades below check it for null.
    if (auto t = container.TryResolve<Engine::TweenManager>()) tweens = t.get();
}

void NetworkLobbyPanelViewUI::Bind() {
    const Engine::Transform& r = transform();
    BindChild(r, "_playerInfoUI", _playerInfoUI);
    BindChild(r, "_EnemyInfoUI", _EnemyInfoUI);
    BindChild(r, "_backButton", _backButton);
    // The same object supplies both the button and the canvas group that fades it, hence the
    // repeated name. The advices carousel and the opponent timer are likewise bound twice, as
    // component and as object.
    BindChild(r, "_backButton", _backButtonCanvasGroup);
    BindChild(r, "_carousel", _carousel);
    BindChild(r, "_minText", _minText);
    BindChild(r, "_secText", _secText);
    BindChild(r, "_networkStatusText", _networkStatusText);
    BindChild(r, "_headerText", _headerText);
    BindObject(r, "_timerRoot", _timerRoot);
    BindChild(r, "_advicesCarousel", _advicesCarousel);
    BindObject(r, "_advicesCarousel", _advicesObject);
    BindChild(r, "_arenaUi", _arenaUi);
    BindObject(r, "_opponetInfoGO", _opponetInfoGO);
    std::vector<Engine::GameObject*> fades;
    BindObjects(r, "_FadeCanvasGroup", fades);
    // Cleared first so that binding again does not list a group twice. Objects without a
    // CanvasGroup are left out, so Reveal can use the entries without a null check.
    _FadeCanvasGroup.clear();
    for (Engine::GameObject* fade : fades)
        if (auto* group = fade->GetComponent<Halvrek::UI::CanvasGroup>()) _FadeCanvasGroup.push_back(group);
    BindChild(r, "_centerCanvasGroup", _centerCanvasGroup);
    BindChild(r, "_opponentTimer", _opponentTimer);
    BindObject(r, "_opponentTimer", _opponentTimerObject);
}

void NetworkLobbyPanelViewUI::Start() {
    // The view only passes the click on; the mediator attaches the cancelling in Initialize.
    if (_backButton) _backButton->onClick.AddListener([this] { OnClickBack.Invoke(); });
}

void NetworkLobbyPanelViewUI::OnDestroy() {
    // Both handles may be empty, as each is created only when its fade is first asked for.
    for (Engine::TweenHandle* t : {&hideBackButtonAnimationSequence, &hideCenterAnimationSequence})
        if (*t) (*t)->Kill();
}

// Sets the alpha at once but does not stop a fade already running, so it suits the opening, before
// UpdateBackButton has started one.
void NetworkLobbyPanelViewUI::UpdateBackButtonImmediately(bool status) {
    if (_backButton) _backButton->interactable = status;
    if (_backButtonCanvasGroup) _backButtonCanvasGroup->alpha = status ? 1.0f : 0.0f;
}

// Clicks are allowed or blocked at once, while the alpha takes one second to follow. A button that
// is fading out therefore no longer reacts.
void NetworkLobbyPanelViewUI::UpdateBackButton(bool status) {
    if (_backButton) _backButton->interactable = status;
    // The earlier fade is killed first, otherwise two tweens would write the same alpha when the
    // status flips within a second.
    if (hideBackButtonAnimationSequence) hideBackButtonAnimationSequence->Kill();
    hideBackButtonAnimationSequence.reset();
    if (!_backButtonCanvasGroup) return;
    // Without a tween manager the alpha jumps to its end value, so the button still ends in the
    // right state.
    if (!tweens) {
        _backButtonCanvasGroup->alpha = status ? 1.0f : 0.0f;
        return;
    }
    hideBackButtonAnimationSequence = FadeGroup(*tweens, *_backButtonCanvasGroup, status ? 1.0f : 0.0f, 1.0f);
}

// The centre stays for three seconds and then fades for one, so the fade begins about when Reveal
// ends its own three-second wait. Change the two delays together. Without a tween manager the
// centre keeps its alpha.
void NetworkLobbyPanelViewUI::HideCenter() {
    if (hideCenterAnimationSequence) hideCenterAnimationSequence->Kill();
    hideCenterAnimationSequence.reset();
    if (!_centerCanvasGroup || !tweens) return;
    hideCenterAnimationSequence = tweens->Sequence();
    hideCenterAnimationSequence->AppendInterval(3.0f);
    hideCenterAnimationSequence->Append(FadeGroup(*tweens, *_centerCanvasGroup, 0.0f, 1.0f));
}

void NetworkLobbyPanelViewUI::SetActiveCancelButton(bool status) {
    if (_backButton) _backButton->gameObject().SetActive(status);
}

void NetworkLobbyPanelViewUI::SetTimerData(const std::string& minutes, const std::string& seconds) {
    if (_minText) _minText->text = minutes;
    if (_secText) _secText->text = seconds;
}

void NetworkLobbyPanelViewUI::SetPlayerInfo(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level,
                                            const std::string& rankKey) {
    if (_playerInfoUI) _playerInfoUI->Setup(rating, nickName, idAvatar, level, rankKey);
}

void NetworkLobbyPanelViewUI::SetEnemyInfo(int32_t rating, const std::string& nickName, int32_t idAvatar, int32_t level,
                                           const std::string& rankKey) {
    if (_EnemyInfoUI) _EnemyInfoUI->Setup(rating, nickName, idAvatar, level, rankKey);
}

void NetworkLobbyPanelViewUI::SetArenaInfo(const std::string& gameMode, int32_t currentArena, const std::string& mapSprite,
                                           LobbyGameType gameType) {
    if (_arenaUi) _arenaUi->UpdateNetworkArena(gameMode, currentArena, mapSprite, gameType);
}

void NetworkLobbyPanelViewUI::SetHeaderText(const std::string& text) {
    if (_headerText) _headerText->text = text;
}
void NetworkLobbyPanelViewUI::SetNetworkStatusText(const std::string& text) {
    if (_networkStatusText) _networkStatusText->text = text;
}
void NetworkLobbyPanelViewUI::SetActiveTimer(bool active) {
    if (_timerRoot) _timerRoot->SetActive(active);
}
void NetworkLobbyPanelViewUI::ShowAdvices(bool status) {
    if (_advicesObject) _advicesObject->SetActive(status);
    if (!_advicesCarousel) return;
    if (status)
        _advicesCarousel->Show();
    else
        _advicesCarousel->Hide();
}

// Cancellation and timeout share the unsuccessful look and pass the reason on to the plate.
// InBattle leaves the plate as it is.
void NetworkLobbyPanelViewUI::SetupFriendlyResult(CancelFriendlyBattleReason reason) {
    if (!_EnemyInfoUI) return;
    switch (reason) {
    case CancelFriendlyBattleReason::Success: _EnemyInfoUI->SetupSuccessFriendlyInvite(); break;
    case CancelFriendlyBattleReason::UserCancelled:
    case CancelFriendlyBattleReason::TimeOut: _EnemyInfoUI->SetupUnsuccessFriendlyInvite(reason); break;
    case CancelFriendlyBattleReason::InBattle: break;
    }
}

std::string NetworkLobbyPanelViewUI::DotsText(const std::string& message, int step) {
    // 3, 2, 1, 0, 1, 2, 3, 2 ...: a period of six steps.
    const int phase = step % 6;
    // Step 1 gives 2 dots, step 3 none and step 4 one; step 7 has phase 1 again and gives 2. Steps
    // count up from 0, as a negative phase would give more than three dots.
    const int dots = phase <= 3 ? 3 - phase : phase - 3;
    return message + std::string(static_cast<size_t>(dots), '.');
}

// Has no end of its own: it runs until its routine is stopped. The message is taken by value
// because the coroutine goes on using it after the caller's string may have changed or gone.
Tasks::Task<void> NetworkLobbyPanelViewUI::DotsAnimation(std::string message) {
    Tasks::FrameLoop& loop = world().loop();
    for (int step = 0;; ++step) {
        SetNetworkStatusText(DotsText(message, step));
        co_await loop.Delay(std::chrono::milliseconds(500));
    }
}

// ---- mediator ----

NetworkLobbyPanelMediatorUI::NetworkLobbyPanelMediatorUI(NetworkLobbyPanelViewUI& view, std::shared_ptr<Signals::SignalHub> signalBus,
                                                         std::shared_ptr<LobbyConductorUI> conductor,
                                                         std::shared_ptr<IMatchmakingGame> game,
                                                         std::shared_ptr<IMatchmakingPlayer> player,
                                                         std::shared_ptr<IMatchmakingServices> services)
    : BaseMediatorUI(view), hub_(std::move(signalBus)), signalBus_(*hub_), loop_(view.world().loop()),
      conductor_(std::move(conductor)), game_(std::move(game)), player_(std::move(player)), services_(std::move(services)),
      routines_(loop_) {
    // The search may fail inside a signal call, which cannot wait, so the follow-up runs as a
    // routine.
    subscriptions_.push_back(signalBus_.Subscribe<MatchSearchFailSignal>(std::function<void()>([this] {
        routines_.Start(AfterSearchFailed());
    })));
    subscriptions_.push_back(signalBus_.SubscribeId<bool>(
        "OnApplicationFocus", std::function<void(const bool&)>([this](const bool& focus) { OnApplicationFocusChange(focus); })));
}

NetworkLobbyPanelMediatorUI::~NetworkLobbyPanelMediatorUI() { *alive_ = false; }

void NetworkLobbyPanelMediatorUI::Initialize() {
    // The back button asks for the invitation to be revoked too, which matters in friendly games
    // only.
    if (auto* view = View.Get()) view->OnClickBack.AddListener([this] { CancelMatchSearch(true); });
    if (services_) {
        services_->PlayNetworkPanelMusic();
        // The returned handles are kept in members because they hold the subscriptions; Dispose
        // resets them.
        friendlyCancelled_ = services_->SubscribeFriendlyBattleCancelled(
            [this](CancelFriendlyBattleReason reason) { OnFriendlyBattleCancelled(reason); });
    }
    if (game_) joinFailed_ = game_->SubscribeJoinRoomFailed([this] { OnJoinRoomFailed(); });
}

void NetworkLobbyPanelMediatorUI::Show() { routines_.Start(OpeningSequence()); }

Tasks::Task<void> NetworkLobbyPanelMediatorUI::OpeningSequence() {
    auto* view = View.Get();
    if (!view) co_return;
    // The button starts hidden and blocked, and is enabled only once the game says that the search
    // can be cancelled.
    view->UpdateBackButtonImmediately(false);
    if (view->_carousel) view->_carousel->StartActions();
    view->ShowAdvices(true);
    // An unknown opponent's block is hidden until Reveal shows it. In a friendly battle the
    // opponent is known already, so the block stays.
    if (!isFriendlyBattle && view->_opponetInfoGO) view->_opponetInfoGO->SetActive(false);
    // Subscribed before the first wait, so that an opponent reported during the server check is
    // not missed.
    SubscribeEnemyInfo();
    view->SetPlayerInfo(player_->Trophies(), player_->Name(), player_->IdAvatar(), player_->Level(), player_->RankKey());
    // These texts are kept in members for ShowNetworkStatus, which picks one of them by status.
    connecting = Localize("Connecting");
    lookingForAnOpponent = Localize("LookingForAnOpponent");
    networkError = Localize("NetworkError");
    const int32_t mode = isFriendlyBattle ? game_->CurrentBattleMode() : player_->CurrentSimulationBattleMode();
    const LobbyGameType gameType = game_->CurrentGameType();
    // Mode 1 asks for the key "BattleMode/WinPoints/Name". The arena number is the level plus one,
    // so level 0 is shown as arena 1.
    view->SetArenaInfo(Localize(std::string("BattleMode/") + BattleModeName(mode) + "/Name"), player_->CurrentArenaLevel() + 1,
                       player_->CurrentArenaSprite(), gameType);
    // The button object is removed only for a tutorial game whose player can start the battle
    // fast; otherwise it stays and its alpha and interactable flag decide.
    view->SetActiveCancelButton(!(gameType == LobbyGameType::Tutorial && player_->CanFastStartBattle()));
    const bool reachable = co_await services_->CheckServerAvailability();
    view = View.Get();
    // The clock, the back button and the timeout are set up only after the server has answered as
    // reachable.
    if (!reachable || !view) co_return;
    elapsedRoutine = routines_.Start(ElapsedTime());
    // Polls until the game allows cancelling; only then is the button shown and the later changes
    // followed.
    co_await loop_.WaitUntil(CanCancel());
    view = View.Get();
    if (!view) co_return;
    view->UpdateBackButton(true);
    SubscribeCancellability();
    // Zero means no timeout. Otherwise five seconds are added, so 30 cancels after about 35
    // seconds, counted from the moment cancelling became possible.
    if (timeoutSearchSec != 0) timeoutRoutine = routines_.Start(Timeout(timeoutSearchSec + 5));
    // The friendly header was already set by SetupFriendlyOpponent, so only the ordinary search
    // writes one here.
    if (isFriendlyBattle)
        services_->StartNewTimerByUserId(opponentUserId.value_or(std::string()));
    else
        view->SetHeaderText(Localize("LookingForAnOpponent"));
}

// The callbacks are made here, outside the opening coroutine.
void NetworkLobbyPanelMediatorUI::SubscribeEnemyInfo() {
    enemyInfo_ = game_->SubscribeEnemyInfo([this](const OpponentInfo& info) { SetupEnemyInfo(info); });
}
void NetworkLobbyPanelMediatorUI::SubscribeCancellability() {
    cancellability_ = game_->SubscribeCancellability([this](bool status) {
        if (auto* v = View.Get()) v->UpdateBackButton(status);
    });
}
std::function<bool()> NetworkLobbyPanelMediatorUI::CanCancel() const {
    // Captures the game by shared pointer instead of this, so the predicate does not depend on the
    // mediator while it is polled.
    return [game = game_] { return game->CanCancelMatchSearch(); };
}

// Seconds are padded to two digits and minutes are not: 65 gives "1" and "05". There is no hour
// part, so 3600 gives "60" and "00".
std::pair<std::string, std::string> NetworkLobbyPanelMediatorUI::ElapsedText(int32_t seconds) {
    const int32_t s = seconds % 60;
    return {std::to_string(seconds / 60), (s < 10 ? "0" : "") + std::to_string(s)};
}

Tasks::Task<void> NetworkLobbyPanelMediatorUI::ElapsedTime() {
    // Counts its own one-second waits instead of reading a clock, so the shown time can lag
    // slightly behind real time. It ends only when the routine is stopped.
    for (int32_t t = 0;; ++t) {
        if (auto* view = View.Get()) {
            const auto [minutes, seconds] = ElapsedText(t);
            view->SetTimerData(minutes, seconds);
        }
        co_await loop_.Delay(std::chrono::seconds(1));
    }
}

Tasks::Task<void> NetworkLobbyPanelMediatorUI::Timeout(int32_t seconds) {
    while (seconds >= 1) {
        co_await loop_.Delay(std::chrono::seconds(1));
        --seconds;
    }
    // CancelMatchSearch checks again whether cancelling is allowed, so a timeout that ends when it
    // is not leaves the match alone.
    CancelMatchSearch(true);
}

// Turns the screen from searching to found. The carousel gets its target avatar and the plate is
// filled at once, while the opponent's block waits for Reveal.
void NetworkLobbyPanelMediatorUI::SetupEnemyInfo(const OpponentInfo& enemyInfo) {
    // Only the first report counts; dropping the subscription keeps a second one from restarting
    // the reveal.
    enemyInfo_.reset();
    auto* view = View.Get();
    if (!view) return;
    if (view->_carousel) view->_carousel->SetTargetIdAvatar(enemyInfo.AvatarId);
    view->SetEnemyInfo(enemyInfo.Rating, enemyInfo.NickName, enemyInfo.AvatarId, enemyInfo.Level, enemyInfo.RankKey);
    view->UpdateBackButton(false);
    view->HideCenter();
    if (elapsedRoutine) routines_.Stop(elapsedRoutine);
    // Zero stands for no running routine, here and in Hide, so the id is not stopped twice.
    elapsedRoutine = 0;
    routines_.Start(Reveal());
    services_->PlayNetworkOpponentFound();
    if (isFriendlyBattle) {
        if (view->_EnemyInfoUI) view->_EnemyInfoUI->SetupSuccessFriendlyInvite();
        if (view->_opponentTimer) view->_opponentTimer->SetupNormalState();
    }
    services_->StopTimerByUserId(opponentUserId.value_or(std::string()), true);
    // The ring was added as an observer under the opponent's id in SetFriendlyBattlePanel, so it
    // is removed under the same id.
    if (view->_opponentTimer) services_->RemoveProfileTimerObserver(*view->_opponentTimer, opponentUserId.value_or(std::string()));
}

Tasks::Task<void> NetworkLobbyPanelMediatorUI::Reveal() {
    co_await loop_.Delay(std::chrono::seconds(3));
    auto* view = View.Get();
    if (!view) co_return;
    if (view->_opponetInfoGO) view->_opponetInfoGO->SetActive(true);
    for (double elapsed = 0; elapsed < 0.5;) {
        // The groups fade linearly over half a second: after 0.25 seconds the alpha is 0.5.
        for (auto* group : view->_FadeCanvasGroup) group->alpha = static_cast<float>(1 - elapsed / 0.5);
        co_await loop_.NextFrame();
        elapsed += loop_.DeltaTime();
        view = View.Get();
        if (!view) co_return;
    }
    // The last step of the loop usually falls short of half a second, so the end value is set
    // explicitly.
    for (auto* group : view->_FadeCanvasGroup) group->alpha = 0;
}

void NetworkLobbyPanelMediatorUI::Hide() {
    // Dropped before the view check, so no opponent is reported to a hidden screen even when its
    // view has gone.
    enemyInfo_.reset();
    if (services_) services_->StopBackgroundSound();
    auto* view = View.Get();
    if (!view) return;
    if (elapsedRoutine) routines_.Stop(elapsedRoutine);
    elapsedRoutine = 0;
    view->ShowAdvices(false);
    if (timeoutRoutine) routines_.Stop(timeoutRoutine);
    timeoutRoutine = 0;
    if (view->_carousel) view->_carousel->StopActions();
}

void NetworkLobbyPanelMediatorUI::Dispose() {
    // The event sources are cut off first, so that none of these handlers runs on a mediator whose
    // base part is already disposed.
    enemyInfo_.reset();
    cancellability_.reset();
    friendlyCancelled_.reset();
    joinFailed_.reset();
    subscriptions_.clear();
    if (auto* view = View.Get(); services_ && view && view->_opponentTimer)
        services_->RemoveProfileTimerObserver(*view->_opponentTimer, "GLOBAL_USERS_OBSERVERS");
    // AfterFriendlyCancel and AfterSearchFailed test this token after their waits, so neither
    // closes a panel on behalf of a disposed screen.
    cancellationToken.Cancel();
    BaseMediatorUI::Dispose();
}

// Detaches the ring from the opponent's countdown before drawing it as normal, so that countdown
// has no hold on it afterwards.
void NetworkLobbyPanelMediatorUI::ResetOpponentRing() {
    auto* view = View.Get();
    if (!view || !view->_opponentTimer) return;
    if (services_) services_->RemoveProfileTimerObserver(*view->_opponentTimer, opponentUserId.value_or(std::string()));
    view->_opponentTimer->SetupNormalState();
}

void NetworkLobbyPanelMediatorUI::ClosePanel() {
    ResetOpponentRing();
    // Closing may let go of this mediator, so what is needed afterwards is copied to locals and no
    // member is read after the close.
    auto conductor = conductor_;
    auto services = services_;
    // This screen's own routine may be the caller: its layer keeps it until the next frame.
    conductor->ClosePanel();
    if (services) services->PlayBackgroundSound();
}

// Does nothing while the game refuses to cancel. The revocation goes out before the search is
// cancelled, and only for a friendly game whose caller permits it; the back button and the timeout
// both do.
void NetworkLobbyPanelMediatorUI::CancelMatchSearch(bool permissionToRevoke) {
    if (!game_ || !game_->CanCancelMatchSearch()) return;
    if (game_->CurrentGameType() == LobbyGameType::Friendly && permissionToRevoke)
        services_->RevokeFriendlyBattle(opponentUserId.value_or(std::string()));
    game_->CancelMatchSearch();
    ClosePanel();
}

void NetworkLobbyPanelMediatorUI::SetupFriendlyOpponent(int32_t trophies, const std::string& nickname, const std::string& avatar) {
    // Set before the view check, because the opening picks its battle mode, header and timer by
    // this flag.
    isFriendlyBattle = true;
    auto* view = View.Get();
    if (!view) return;
    if (view->_carousel) view->_carousel->gameObject().SetActive(false);
    view->SetEnemyInfo(trophies, nickname, ParseAvatar(avatar), player_->Level(), player_->RankKey());
    if (view->_EnemyInfoUI) view->_EnemyInfoUI->SetupStartFriendlyInvite();
    view->SetActiveTimer(false);
    view->SetHeaderText(Localize("Friends/FriendlyBattle"));
}

void NetworkLobbyPanelMediatorUI::SetFriendlyBattlePanel(const SharedLogic::Messages::PlayerProfileData& profileData) {
    opponentUserId = profileData.userId.value_or(std::string());
    SetupFriendlyOpponent(profileData.trophyPoints, profileData.nickname.value_or(std::string()),
                          profileData.avatar.value_or(std::string()));
    auto* view = View.Get();
    if (view && view->_opponentTimerObject) view->_opponentTimerObject->SetActive(true);
    if (view && view->_opponentTimer) view->_opponentTimer->SetupNormalState();
    // An earlier countdown for this friend is stopped before the ring is attached, so the ring
    // follows the one that the opening starts later.
    services_->StopTimerByUserId(*opponentUserId, true);
    if (view && view->_opponentTimer) services_->AddProfileTimerObserver(*view->_opponentTimer, *opponentUserId);
}

// Fills the plate from an invitation alone: it sets neither opponentUserId nor the ring.
void NetworkLobbyPanelMediatorUI::SetFriendlyBattlePanel(const OpenFriendlyBattleNetworkPanelSignal& signal) {
    SetupFriendlyOpponent(signal.invite.trophyPoints, signal.invite.nickname.value_or(std::string()),
                          signal.invite.avatarId.value_or(std::string()));
}

void NetworkLobbyPanelMediatorUI::OnFriendlyBattleCancelled(CancelFriendlyBattleReason reason) {
    // Cancels without asking CanCancelMatchSearch, as the friendly battle has already been called
    // off.
    game_->CancelMatchSearch();
    if (auto* view = View.Get()) {
        view->SetupFriendlyResult(reason);
        view->UpdateBackButton(false);
    }
    ResetOpponentRing();
    routines_.Start(AfterFriendlyCancel(reason));
}

Tasks::Task<void> NetworkLobbyPanelMediatorUI::AfterFriendlyCancel(CancelFriendlyBattleReason reason) {
    // Leaves the result on the plate for two and a half seconds before the panel closes.
    co_await loop_.DelayMilliseconds(2500);
    if (cancellationToken.IsCancellationRequested()) co_return;
    // The conductor is needed after the close to find the friends panel, so it is held in a local
    // of the coroutine.
    auto conductor = conductor_;
    ClosePanel();
    if (auto friends = conductor->FindActive<IFriendsPanel>())
        if (auto* panel = As<IFriendsPanel>(friends)) panel->ShowBattleCancelledNotification(reason);
}

Tasks::Task<void> NetworkLobbyPanelMediatorUI::AfterSearchFailed() {
    // Only the wait matters here; the answer is not used. The screen may have been closed
    // meanwhile, hence the two checks that follow.
    co_await services_->CheckServerAvailability();
    if (cancellationToken.IsCancellationRequested()) co_return;
    if (IsActive()) ClosePanel();
}

void NetworkLobbyPanelMediatorUI::OnJoinRoomFailed() {
    // Held in a local because the modal is opened after ClosePanel, when the mediator may be on
    // its way out.
    auto services = services_;
    ClosePanel();
    services->OpenInfoModal(Localize("FriendlyBattle/Matchmaking"), Localize("FriendlyBattle/Matchmaking/RoomAlreadyNotExists"), "OK");
}

void NetworkLobbyPanelMediatorUI::OnApplicationFocusChange(bool hasFocus) {
    // Only losing the focus during a running search cancels it; gaining the focus, or losing it
    // outside a search, changes nothing.
    if (hasFocus || !game_ || !game_->IsSearchMatch()) return;
    game_->CancelMatchSearch();
    ClosePanel();
}

void NetworkLobbyPanelMediatorUI::ShowNetworkStatus(NetworkStatus networkStatus) {
    auto* view = View.Get();
    if (!view) return;
    // A repeated status keeps its animation, so the dots do not jump back to the start; a
    // different one stops it before writing its own text.
    if (statusRoutine && networkStatus != preNetworkStatus) {
        routines_.Stop(statusRoutine);
        statusRoutine = 0;
    }
    if (networkStatus == NetworkStatus::Error) {
        // The error text stands still, without dots. The animation had to be stopped first, or its
        // next step would overwrite the text within half a second.
        view->SetNetworkStatusText(networkError);
    } else if (networkStatus != preNetworkStatus) {
        statusRoutine = routines_.Start(view->DotsAnimation(networkStatus == NetworkStatus::Ready ? lookingForAnOpponent : connecting));
    }
    preNetworkStatus = networkStatus;
}

}  // namespace Halvrek::Client::Lobby
