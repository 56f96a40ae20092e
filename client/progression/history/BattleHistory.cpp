/*
 * Loads the player's past battles and shows them as a sideways list of recycled cells, each with
 * the two sides, their cards, the result and the time since the battle. The mediator is the list's
 * source: it turns a stored record into plain cell data, and the cell view writes that data into
 * whatever widgets it found by name. Presses on a cell come back to the mediator, which decides
 * between a tap (open a profile, send a friend invite) and a drag handed on to the list. Loading
 * and inviting are coroutines that check a cancellation token after each wait, so that a disposed
 * panel is not touched. The local player's name and avatar are refreshed in the records before
 * cells are built from them.
 */
#include "client/progression/history/BattleHistory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/lobby/conductor/LobbyConductorUI.h"
#include "platform/ui/ScreenRect.h"
#include "platform/engine/World.h"

#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"
#include "client/ui/common/AppearAndHide.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

namespace {
// Returns the first player whose id equals userId when local is true, and the first whose id
// differs when it is false. A missing id counts as an empty string, so a bot without an id is
// still found as the opponent of a player who has one. The pointer leads into the record and is
// good only as long as its player list is unchanged.
const PlayerBattleData* Find(const BattleResultData& record, const std::string& userId, bool local) {
    if (!record.players) return nullptr;
    for (const auto& box : *record.players) {
        if (!box) continue;
        const PlayerBattleData& player = *box;
        if ((player.userId.value_or(std::string()) == userId) == local) return &player;
    }
    return nullptr;
}
// Missing, empty, non-numeric and out-of-range text all give avatar 0. std::stoi reads leading
// digits, so "12x" gives 12.
int32_t ParseAvatar(const std::optional<std::string>& text) {
    try {
        return text && !text->empty() ? std::stoi(*text) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}
const char* ResultName(BattleResult result) {
    switch (result) {
    case BattleResult::Victory: return "Victory";
    case BattleResult::Defeat: return "Defeat";
    case BattleResult::Draw: return "Draw";
    }
    return "";
}
}  // namespace

// A winnerId of 2 means a draw, whichever side is asked about. Otherwise the side wins when its
// teamId equals winnerId; a side missing from the record counts as defeated.
BattleResult SideResult(const BattleResultData& record, const PlayerBattleData* side) {
    if (record.winnerId == 2) return BattleResult::Draw;
    return side && side->teamId == record.winnerId ? BattleResult::Victory : BattleResult::Defeat;
}

// No change gives an empty text rather than "0"; 30 gives "+30" and -12 gives "-12".
std::string TrophyChangeText(int32_t trophyGained) {
    if (trophyGained == 0) return {};
    return (trophyGained > 0 ? "+" : "-") + std::to_string(std::abs(trophyGained));
}

// Minutes are not carried into hours: 185 seconds give "03:05" and 3725 seconds give "62:05".
// Parts of a second are cut off.
std::string BattleLengthText(Wire::TimeSpan length) {
    const int64_t total = length.Ticks() / Wire::TimeSpan::TicksPerSecond;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(total / 60), static_cast<long long>(total % 60));
    return buffer;
}

// The content's translation carries the place of the time ("{0} ago"); one without it follows the time.
std::string BattleHistoryItemViewUI::TimeAgoText(int64_t elapsedSeconds) {
    const std::string time = Extensions::StringExtensions::GetTimeLeftText(Wire::TimeSpan::FromSeconds(static_cast<double>(elapsedSeconds)));
    const std::string ago = Localize("BattleHistory/Ago");
    if (ago.find("{0}") != std::string::npos) return LocalizationTable::Format(ago, {time});
    return time + " " + ago;
}

// The rich-text tags draw the fraction smaller and raised beside the whole part, so the target
// text must have rich text enabled.
std::string BattleHistoryItemViewUI::AverageCostText(const std::string& averageCost, const std::string& fraction) {
    return averageCost + "<voffset=9><size=20>" + fraction + "</size></voffset>";
}

namespace {
// Finds the widgets of one side of the cell by name. The side is cleared first, so a missing root
// or child leaves null pointers, which the filling code and the hit tests check for.
void BindSide(const Engine::Transform& cell, const char* name, BattleHistoryPersonDataUI& side) {
    side = {};
    Engine::GameObject* root = FindDescendant(cell, name);
    if (!root) return;
    const Engine::Transform& r = root->transform();
    BindChild(r, "avatar", side.avatar);
    BindChild(r, "nickname", side.nickname);
    BindChild(r, "level", side.level);
    BindChild(r, "rating", side.rating);
    BindChild(r, "additionalTrophy", side.additionalTrophy);
    BindChild(r, "armyCostText", side.armyCostText);
    BindChild(r, "averageCostText", side.averageCostText);
    BindChild(r, "gridLayoutGroup", side.gridLayoutGroup);
    side.rootPersonInfo = dynamic_cast<Engine::RectTransform*>(&root->transform());
    std::vector<Engine::GameObject*> pressed;
    BindObjects(r, "pressedAnimation", pressed);
    for (auto* p : pressed) side.pressedAnimation.push_back(&p->transform());
    // A slot that is not found is skipped and the later ones move up: without Slot3, Slot4 gets
    // index 2 and shows the third card.
    for (int i = 1; i <= 8; ++i)
        if (Engine::GameObject* slot = FindDescendant(r, "Slot" + std::to_string(i))) side.slots.push_back(slot);
}
// The edges count as inside. A missing rect is never hit, so a side without its root takes no
// taps.
bool InRect(const Engine::RectTransform* rect, Engine::Vector2 p) {
    if (!rect) return false;
    const Engine::Rect r = Halvrek::UI::ScreenRectOf(*rect, nullptr);
    return p.x >= r.x && p.x <= r.xMax() && p.y >= r.y && p.y <= r.yMax();
}
void SetText(Halvrek::UI::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void BattleHistoryItemViewUI::Awake() {
    const Engine::Transform& r = transform();
    BindChild(r, "_topSprite", _topSprite);
    BindChild(r, "_iconGameMode", _iconGameMode);
    BindChild(r, "_battleResult", _battleResult);
    BindChild(r, "_battlePastTime", _battlePastTime);
    BindChild(r, "_typeGameModeText", _typeGameModeText);
    BindChild(r, "_mapNameText", _mapNameText);
    BindChild(r, "_timeLenght", _timeLenght);
    BindObject(r, "_addFriendButtonRoot", _addFriendButtonRoot);
    BindSide(r, "_playerData", _playerData);
    BindSide(r, "_opponentData", _opponentData);
    _rootCanvasGroup = gameObject().GetComponent<Halvrek::UI::CanvasGroup>();
}


// Advances the two running animations. A negative elapsed time means the animation is idle;
// setting it to 0 starts it.
void BattleHistoryItemViewUI::Update() {
    const float dt = world().loop().DeltaTime();
    if (fadeElapsed_ >= 0 && _rootCanvasGroup) {
        fadeElapsed_ += dt;
        // A duration of 0 goes straight to full alpha, which also avoids a division by zero.
        _rootCanvasGroup->alpha = _fadeDuration > 0 ? std::min(1.0f, fadeElapsed_ / _fadeDuration) : 1.0f;
        if (_rootCanvasGroup->alpha >= 1) fadeElapsed_ = -1;
    }
    if (scaleElapsed_ >= 0) {
        scaleElapsed_ += dt;
        const float t = _scaleDuration > 0 ? std::min(1.0f, scaleElapsed_ / _scaleDuration) : 1.0f;
        // A straight blend between the two scales. As t is capped at 1, the last step lands
        // exactly on the target even after a long frame.
        const float k = scaleFrom_ + (scaleTo_ - scaleFrom_) * t;
        for (Engine::Transform* part : scaling_) part->SetLocalScale({k, k, 1});
        if (t >= 1) scaleElapsed_ = -1;
    }
    // The time-ago text follows the clock while the cell is shown: read from the timestamp each time,
    // so it never drifts.
    ShowTimeAgo();
}

// Writes the time-ago text when the whole number of elapsed seconds has changed, so calling it
// each frame costs little. Nothing is shown until a timestamp has been given.
void BattleHistoryItemViewUI::ShowTimeAgo() {
    if (!timeKnown_ || !_battlePastTime) return;
    // A battle stamped ahead of the local clock counts as 0 seconds ago instead of giving a
    // negative time.
    const int64_t elapsed = std::max<int64_t>(0, (world().loop().UtcNow() - data_.timeStamp).Ticks() / Wire::TimeSpan::TicksPerSecond);
    if (elapsed == shownSeconds_) return;
    shownSeconds_ = elapsed;
    _battlePastTime->text = TimeAgoText(elapsed);
}

void BattleHistoryItemViewUI::UpdatePassTime(Wire::DateTime battleTimestamp) {
    data_.timeStamp = battleTimestamp;
    timeKnown_ = true;
    // Elapsed seconds are never below 0, so -1 matches none of them and the text is written again.
    // Without it, a recycled cell whose new battle has the same age would skip the update.
    shownSeconds_ = -1;
    ShowTimeAgo();
}

void BattleHistoryItemViewUI::RefreshCellView() {
    shownSeconds_ = -1;
    ShowTimeAgo();
    SetText(_playerData.nickname, data_.player.nickname);
}

const BattleResultInfo* BattleHistoryItemViewUI::ResultInfo(BattleResult type) const {
    for (const auto& info : _resultSettings)
        if (info.type == type) return &info;
    return nullptr;
}

// A result without settings clears the sprite and the colour, so a recycled cell does not keep the
// look of its last battle.
void BattleHistoryItemViewUI::SetBattleResult(const std::string& result, BattleResult type) {
    SetText(_battleResult, result);
    const BattleResultInfo* info = ResultInfo(type);
    if (_topSprite) _topSprite->sprite = info ? info->topBackground : std::string();
    if (_battleResult) _battleResult->color = info ? info->textBattleResultColor : Mathf::Color{0, 0, 0, 0};
}

// Writes one side's data into its widgets. It must cover both filled and empty slots, because a
// recycled cell still holds the cards of the record it showed before.
void BattleHistoryItemViewUI::FillSide(BattleHistoryPersonDataUI& side, const HistorySide& data) {
    if (side.avatar) side.avatar->sprite = data.avatarSprite;
    SetText(side.nickname, data.nickname);
    SetText(side.level, std::to_string(data.level));
    SetText(side.rating, std::to_string(data.rating));
    if (side.additionalTrophy) {
        if (const BattleResultInfo* info = ResultInfo(data.result)) side.additionalTrophy->color = info->trophyDifferenceColor;
        side.additionalTrophy->text = data.trophyChange;
    }
    SetText(side.armyCostText, std::to_string(data.armyCost));
    SetText(side.averageCostText, AverageCostText(data.averageCost, data.averageCostFraction));
    // Slots past the last card are switched off, and cards past the last slot are not shown. With
    // 6 cards and 8 slots, the slots at index 6 and 7 go dark.
    for (size_t i = 0; i < side.slots.size(); ++i) {
        Engine::GameObject* slot = side.slots[i];
        const bool filled = i < data.cards.size();
        slot->SetActive(filled);
        if (!filled) continue;
        Halvrek::UI::GameResultCardUI* face = nullptr;
        BindChild(slot->transform(), "card", face);
        // A slot with a card face is drawn by the card service; without the service the face is
        // hidden. A slot without a face falls back to plain texts for the card's code and level.
        if (face) {
            // An unknown card leaves its slot empty rather than showing the last card of a recycled cell.
            face->gameObject().SetActive(cardFaces && cardFaces->SetupCard(*face, data.cards[i]));
            continue;
        }
        Halvrek::UI::Text* code = nullptr;
        Halvrek::UI::Text* level = nullptr;
        BindChild(slot->transform(), "card", code);
        BindChild(slot->transform(), "cardLevel", level);
        SetText(code, data.cards[i].cardCode);
        SetText(level, std::to_string(data.cards[i].level));
    }
}

// Both sides get the same settings, so their cards keep one size even when just one side needs the
// larger layout. The rebuild comes after all values are set.
void BattleHistoryItemViewUI::ApplyGrid(const GridSettings& settings) {
    for (auto* grid : {_playerData.gridLayoutGroup, _opponentData.gridLayoutGroup}) {
        if (!grid) continue;
        grid->cellSize = settings.cellSize;
        grid->spacing = settings.spacing;
        grid->constraintCount = settings.constraintCount;
        grid->Rebuild();
    }
}

// Fills the whole cell from one record's data, whether the cell is new or recycled. A copy of the
// data is kept, because later taps and the running time text read it.
void BattleHistoryItemViewUI::Apply(const BattleHistoryCellData& data) {
    // Faded in once, when the list first fills the cell; a recycled cell is shown at once.
    if (!fadedIn_ && _rootCanvasGroup) {
        fadedIn_ = true;
        _rootCanvasGroup->alpha = 0;
        fadeElapsed_ = 0;
    }
    // Stored before the texts are filled, since the time update and the tap handlers work from
    // this copy and not from the argument.
    data_ = data;
    SetText(_typeGameModeText, data.modeText);
    SetText(_mapNameText, data.mapName);
    SetText(_timeLenght, data.lengthText);
    if (_iconGameMode) _iconGameMode->sprite = data.modeIcon;
    // The headline takes the local player's result, while the trophy colour of each side follows
    // that side's own result.
    SetBattleResult(data.resultText, data.player.result);
    if (_addFriendButtonRoot) _addFriendButtonRoot->SetActive(data.showAddFriend);
    eightCards_ = data.eightCardLayout;
    ApplyGrid(eightCards_ ? _cardSettings8 : _cardSettings6);
    FillSide(_playerData, data.player);
    FillSide(_opponentData, data.opponent);
    // Comes last and resets the shown time, so the text belongs to the new record at once.
    UpdatePassTime(data.timeStamp);
}

bool BattleHistoryItemViewUI::PositionInPlayerRect(Engine::Vector2 position) const { return InRect(_playerData.rootPersonInfo, position); }
bool BattleHistoryItemViewUI::PositionInOpponentRect(Engine::Vector2 position) const { return InRect(_opponentData.rootPersonInfo, position); }
// A hidden button keeps its rect, so it must also be active in the hierarchy to count as hit.
bool BattleHistoryItemViewUI::PositionInAddFriendButton(Engine::Vector2 position) const {
    return _addFriendButtonRoot && _addFriendButtonRoot->activeInHierarchy() &&
           InRect(dynamic_cast<const Engine::RectTransform*>(&_addFriendButtonRoot->transform()), position);
}

// A new press or release first ends the running scale, so the parts start from where they are.
void BattleHistoryItemViewUI::Press(bool player, bool down) {
    (player ? playerPressed_ : opponentPressed_) = down;
    scaling_ = (player ? _playerData : _opponentData).pressedAnimation;
    // The scale of the first part stands for all of them, as the parts of a side are scaled
    // together. A side without parts starts from 1 and the animation moves nothing.
    scaleFrom_ = scaling_.empty() ? 1.0f : scaling_.front()->localScale().x;
    scaleTo_ = down ? PressedScale : 1.0f;
    scaleElapsed_ = 0;
}

void BattleHistoryPanelViewUI::Awake() {
    ActionView::Awake();
    BindChild(transform(), "_battleHistoryScroller", _battleHistoryScroller);
    BindObject(transform(), "_emptyLogInformationText", _emptyLogInformationText);
    BindObject(transform(), "_loader", _loader);
    BindObject(transform(), "_completedInviteSentNotification", _completedInviteSentNotification);
    BindChild(transform(), "_messageUi", _messageUi);
    // Created here because the routines run on the world's loop; the notification does nothing
    // until they exist.
    routines_ = std::make_unique<Tasks::StepRoutines>(world().loop());
}

// The notification routine holds a plain pointer to this view, so it must not resume after the
// view is gone.
void BattleHistoryPanelViewUI::OnDestroy() {
    if (routines_) routines_->StopAll();
}

// The one cell in the middle of the list: the padding before and after it fills the list's width, so
// the content is exactly the list and nothing scrolls.
void BattleHistoryPanelViewUI::SetAsOneElement() {
    Progression::RecycledCellScroller* list = _battleHistoryScroller;
    auto* view = list && list->scrollRect ? dynamic_cast<const Engine::RectTransform*>(&list->scrollRect->transform()) : nullptr;
    // The list must already have its source and be loaded, or its cell count is not yet 1 and
    // nothing is changed.
    if (!view || list->NumberOfCells() != 1) return;
    // The difference between the two scroll positions of cell 0 is taken as its width. A list 1000
    // wide with a cell of 400 gets a padding of 300 on each side; a cell wider than the list gets
    // 0.
    const float cell = list->GetScrollPositionForDataIndex(0, false) - list->GetScrollPositionForDataIndex(0, true);
    list->padding = std::max(0.0f, (view->sizeDelta.x - cell) / 2);
    // The list is laid out again so that the new padding takes effect.
    list->ReloadData(0);
}

// Shows the notice, waits, hides it and then calls completeAction. A call during the wait stops
// the earlier routine, whose action is then not run, and starts the time again.
void BattleHistoryPanelViewUI::ShowInviteSentNotification(std::function<void()> completeAction) {
    if (!routines_) return;
    if (notification_ != 0) routines_->Stop(notification_);
    // The lambda captures nothing and takes the view and the action as parameters: parameters are
    // copied into the coroutine's frame, while captures would die with the temporary lambda at the
    // first wait.
    notification_ = routines_->Start([](BattleHistoryPanelViewUI* view, std::function<void()> done) -> Tasks::Task<void> {
        Engine::GameObject* notice = view->_completedInviteSentNotification;
        auto* animation = notice ? notice->GetComponent<Client::UI::Common::IAppearAndHide>() : nullptr;
        if (notice) notice->SetActive(true);
        if (animation) animation->Appear(0, true, false);
        co_await view->world().loop().Delay(std::chrono::milliseconds(static_cast<int>(InviteNotificationSeconds * 1000)));
        // Without an animation there is no end to wait for, so the notice is switched off and the
        // action runs right here.
        if (!animation) {
            if (notice) notice->SetActive(false);
            if (done) done();
            co_return;
        }
        // The hide animation ends later, when the notice may already be destroyed; the reference
        // is asked again then instead of using the plain pointer.
        Engine::Ref<Engine::GameObject> shown(notice);
        animation->HideInTheCenter([shown, done] {
            if (auto* object = shown.Get()) object->SetActive(false);
            if (done) done();
        });
    }(this, std::move(completeAction)));
}

BattleHistoryPanelMediatorUI::BattleHistoryPanelMediatorUI(BattleHistoryPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                                                           std::shared_ptr<IBattleHistoryServices> services)
    : BaseMediatorUI(view), conductor_(std::move(conductor)), services_(std::move(services)),
      routines_(std::make_unique<Tasks::StepRoutines>(view.world().loop())) {}

BattleHistoryPanelMediatorUI::~BattleHistoryPanelMediatorUI() = default;

// The empty-list text is hidden until the answer shows that there are no battles. Loading starts
// even when the view is gone.
void BattleHistoryPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) {
        view->OnAction.AddListener([this](UINavigationAction a) { OnClickBackButton(a); });
        view->SetActiveEmptyLogText(false);
    }
    routines_->Start(Load());
}

// Fetches the battles, then the friends, and fills the list. Records are appended to the displayed
// ones, so this is meant to run once per mediator.
Tasks::Task<void> BattleHistoryPanelMediatorUI::Load() {
    // The services and the token are copied into the coroutine's frame, so the check after a wait
    // needs nothing from the mediator.
    auto services = services_;
    const Tasks::CancellationToken token = cancellationTokenSource.Token();
    cellTemplate_ = services->LoadCellTemplate();
    // Loading goes on without a template, but the list then reports no cells.
    if (!cellTemplate_) Logger::LogError(std::string("The battle history has no cell template ") + BattleHistoryItemUIAddress);
    std::optional<SharedLogic::Messages::BattleResults> results = co_await services->LoadBattleResults();
    if (token.IsCancellationRequested()) co_return;
    // A failed answer, a missing list and an empty list are treated alike: the empty text appears
    // and the friends are not asked for.
    const bool any = results && results->values && !results->values->empty();
    if (!any) {
        if (auto* view = View.Get()) {
            view->SetActiveEmptyLogText(true);
            view->DisableLoader();
        }
        co_return;
    }
    std::optional<SharedLogic::Messages::FriendStates> friends = co_await services->GetFriends();
    if (token.IsCancellationRequested()) co_return;
    // The friend list stays unset when the answer fails. Nobody then counts as a friend, and the
    // add-friend button is offered as for a stranger.
    currentFriends.reset();
    if (friends && friends->friendStates) {
        currentFriends.emplace();
        for (const auto& state : *friends->friendStates)
            if (state) currentFriends->push_back(state->userId.value_or(std::string()));
    }
    for (const auto& box : *results->values)
        if (box) currentDisplayedPlayersData.push_back(*box);
    // Must run before the list is loaded, as the cells are built from these records.
    UpdateLocalPlayerData();
    if (auto* view = View.Get()) {
        if (auto* list = view->BattleHistoryScroller()) {
            // The source is set before the reload, which asks it for the count, size and content
            // of the cells.
            list->SetSource(this);
            list->ClearAll();
            list->ReloadData(0);
        }
        // Runs after the reload, because the centring reads the list's cell count and positions.
        if (currentDisplayedPlayersData.size() == 1) view->SetAsOneElement();
        view->DisableLoader();
    }
}

// Without a template no cell can be made, so the count is 0 whatever was loaded.
int32_t BattleHistoryPanelMediatorUI::GetNumberOfCells(Progression::RecycledCellList&) {
    return cellTemplate_ ? static_cast<int32_t>(currentDisplayedPlayersData.size()) : 0;
}

// The list runs sideways, so the size is the template's width, the same for each index.
float BattleHistoryPanelMediatorUI::GetCellViewSize(Progression::RecycledCellList&, int32_t) {
    const auto* rect = cellTemplate_ ? dynamic_cast<const Engine::RectTransform*>(&cellTemplate_->transform()) : nullptr;
    return rect ? rect->sizeDelta.x : 0;
}

// Takes a cell from the list, new or recycled, and fills it for the given index. An index out of
// range, or a template that is not a history cell, gives null.
Progression::RecycledCellView* BattleHistoryPanelMediatorUI::GetCellView(Progression::RecycledCellList& list, int32_t dataIndex, int32_t) {
    if (!cellTemplate_ || dataIndex < 0 || static_cast<size_t>(dataIndex) >= currentDisplayedPlayersData.size()) return nullptr;
    auto* cell = dynamic_cast<BattleHistoryItemViewUI*>(list.GetCellView(*cellTemplate_));
    if (!cell) return nullptr;
    cell->gameObject().SetName("Cell " + std::to_string(dataIndex));
    // Set before the data is applied, because filling the slots already draws the card faces
    // through it.
    cell->cardFaces = services_.get();
    cell->Apply(SetupBattleHistoryItem(currentDisplayedPlayersData[static_cast<size_t>(dataIndex)]));
    // A recycled cell keeps its events: the press handler is replaced, never added twice.
    Tracked& track = TrackOf(*cell);
    // An id of 0 means that there is no subscription yet.
    if (track.down != 0) cell->OnPointerDownEvent.Unsubscribe(track.down);
    track.down = cell->OnPointerDownEvent.Subscribe(
        [this](const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& c) { OnCellPointerDown(e, c); });
    return cell;
}

// The entry is made on first use and kept by the cell's address, so a recycled cell finds its
// earlier subscription ids again.
BattleHistoryPanelMediatorUI::Tracked& BattleHistoryPanelMediatorUI::TrackOf(BattleHistoryItemViewUI& cell) { return tracked_[&cell]; }

// Starts a press: the list stops moving, and the cell listens for what follows, a release (a tap)
// or the start of a drag. Whichever comes first removes both handlers.
void BattleHistoryPanelMediatorUI::OnCellPointerDown(const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& cell) {
    auto* view = View.Get();
    auto* list = view ? view->BattleHistoryScroller() : nullptr;
    if (list && list->scrollRect) list->scrollRect->StopMovement();
    Tracked& track = TrackOf(cell);
    // A press may have ended without a release or a drag reaching the cell. Its handlers are
    // removed here, or one tap would open a panel twice.
    cell.OnBeginDragEvent.Unsubscribe(track.beginDrag);
    cell.OnPointerUpEvent.Unsubscribe(track.up);
    track.beginDrag = cell.OnBeginDragEvent.Subscribe(
        [this](const Halvrek::UI::PointerEventData& ev, BattleHistoryItemViewUI& c) { OnCellBeginDrag(ev, c); });
    track.up = cell.OnPointerUpEvent.Subscribe([this](const Halvrek::UI::PointerEventData& ev, BattleHistoryItemViewUI& c) { OnCellPointerUp(ev, c); });
    if (cell.PositionInOpponentRect(e.position)) cell.OnOpponentScaleDown();
    if (cell.PositionInPlayerRect(e.position)) cell.OnPlayerScaleDown();
}

// Turns the press into a scroll. The cell receives the pointer events, so the drag is passed on to
// the list by hand until it ends.
void BattleHistoryPanelMediatorUI::OnCellBeginDrag(const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& cell) {
    auto* view = View.Get();
    auto* list = view ? view->BattleHistoryScroller() : nullptr;
    Tracked& track = TrackOf(cell);
    if (list) {
        list->OnBeginDrag(Progression::PointerEventData{e.position});
        track.drag = cell.OnDragEvent.Subscribe([list](const Halvrek::UI::PointerEventData& ev, BattleHistoryItemViewUI&) { list->OnDrag(Progression::PointerEventData{ev.position}); });
        // The drag handlers serve a single drag and are removed at its end; the next drag
        // subscribes new ones.
        track.endDrag = cell.OnEndDragEvent.Subscribe([this, list](const Halvrek::UI::PointerEventData& ev, BattleHistoryItemViewUI& c) {
            Tracked& t = TrackOf(c);
            c.OnDragEvent.Unsubscribe(t.drag);
            c.OnEndDragEvent.Unsubscribe(t.endDrag);
            t.drag = t.endDrag = 0;
            list->OnEndDrag(Progression::PointerEventData{ev.position});
        });
    }
    // With the release handler gone, letting go after a drag does not count as a tap.
    cell.OnPointerUpEvent.Unsubscribe(track.up);
    cell.OnBeginDragEvent.Unsubscribe(track.beginDrag);
    track.up = track.beginDrag = 0;
    // Just a side that was pressed down springs back.
    if (cell.HasOpponentScaleDown()) cell.OnOpponentScaleUp();
    if (cell.HasPlayerScaleDown()) cell.OnPlayerScaleUp();
}

// A release without a drag is a tap, judged by where the pointer was let go. The sides are tested
// before the button, so where they overlap the tap goes to the side.
void BattleHistoryPanelMediatorUI::OnCellPointerUp(const Halvrek::UI::PointerEventData& e, BattleHistoryItemViewUI& cell) {
    Tracked& track = TrackOf(cell);
    cell.OnPointerUpEvent.Unsubscribe(track.up);
    cell.OnBeginDragEvent.Unsubscribe(track.beginDrag);
    track.up = track.beginDrag = 0;
    if (cell.PositionInOpponentRect(e.position)) {
        cell.OnOpponentScaleUp();
        OnOpponentTap(cell.Data());
    } else if (cell.PositionInPlayerRect(e.position)) {
        cell.OnPlayerScaleUp();
        OnPlayerTap();
    } else if (cell.PositionInAddFriendButton(e.position)) {
        OnAddFriendTap(cell.Data());
    }
}

void BattleHistoryPanelMediatorUI::Show() {
    // Before the battles have arrived there is nothing to refresh; the load fills the list by
    // itself.
    if (currentDisplayedPlayersData.empty()) return;
    UpdateLocalPlayerData();
    auto* view = View.Get();
    auto* list = view ? view->BattleHistoryScroller() : nullptr;
    if (!list) return;
    // The shown cells take the records as they are now (the player's new name and avatar), then restart
    // their time-ago texts.
    for (int32_t i = list->StartDataIndex(); i <= list->EndDataIndex() && static_cast<size_t>(i) < currentDisplayedPlayersData.size(); ++i)
        if (auto* cell = dynamic_cast<BattleHistoryItemViewUI*>(list->GetCellViewAtDataIndex(i))) {
            cell->cardFaces = services_.get();
            cell->Apply(SetupBattleHistoryItem(currentDisplayedPlayersData[static_cast<size_t>(i)]));
        }
    list->RefreshActiveCellViews();
}

// Cancels first, so that a coroutine still resumed by a late answer stops at its token check, then
// ends the routines before the base class lets go of the view.
void BattleHistoryPanelMediatorUI::Dispose() {
    cancellationTokenSource.Cancel();
    routines_->StopAll();
    BaseMediatorUI::Dispose();
}

void BattleHistoryPanelMediatorUI::OnClickBackButton(UINavigationAction action) {
    if (action == UINavigationAction::OnClickBack || action == UINavigationAction::OnClickHome) conductor_->ClosePanel();
}

// Overwrites the name and avatar that were saved with each battle by the player's present ones.
// The avatar goes back as text, the form in which the records carry it.
void BattleHistoryPanelMediatorUI::UpdateLocalPlayerData() {
    const std::string userId = services_->GetUserId();
    for (BattleResultData& record : currentDisplayedPlayersData) {
        if (!record.players) continue;
        for (auto& box : *record.players)
            if (box && box->userId.value_or(std::string()) == userId) {
                box->avatar = std::to_string(services_->IdAvatar());
                box->nickname = services_->Name();
            }
    }
}

// Builds the cell's data from a record without changing either the record or the view, so it can
// be called again whenever a cell is shown.
BattleHistoryCellData BattleHistoryPanelMediatorUI::SetupBattleHistoryItem(const BattleResultData& record) const {
    BattleHistoryCellData cell;
    const std::string userId = services_->GetUserId();
    const PlayerBattleData* local = Find(record, userId, true);
    const PlayerBattleData* opponent = Find(record, userId, false);
    auto side = [&](const PlayerBattleData* entry, HistorySide& out) {
        // The result is set even for a side missing from the record, which keeps its other fields
        // at their defaults.
        out.result = SideResult(record, entry);
        if (!entry) return;
        out.nickname = entry->nickname.value_or(std::string());
        out.userId = entry->userId.value_or(std::string());
        out.avatarId = ParseAvatar(entry->avatar);
        out.avatarSprite = services_->AvatarSprite(out.avatarId);
        out.level = services_->GetLevel(entry->experience);
        out.rating = entry->trophy;
        out.trophyChange = TrophyChangeText(entry->trophyGained);
        out.armyCost = static_cast<int32_t>(entry->armyCost);
        std::tie(out.averageCost, out.averageCostFraction) = Extensions::StringExtensions::AverageDeckCost(entry->armyCostAvg);
        // Empty entries are dropped, so the cards close up. The stored grade counts from 0 and the
        // shown level from 1: grade 0 becomes level 1.
        if (entry->selectedCards)
            for (const auto& card : *entry->selectedCards)
                if (card) out.cards.push_back({card->cardCode.value_or(std::string()), card->cardSlotAmount, card->grade + 1});
    };
    side(local, cell.player);
    side(opponent, cell.opponent);
    const std::string opponentId = cell.opponent.userId;
    bool isFriend = false;
    if (currentFriends) isFriend = std::find(currentFriends->begin(), currentFriends->end(), opponentId) != currentFriends->end();
    // The button needs an opponent with an id, a battle that was not a friendly one, and someone
    // who is not yet a friend. A bot has no id and never gets it.
    cell.showAddFriend = !opponentId.empty() && !record.isFriendlyBattle && !isFriend;
    cell.timeStamp = record.timeStamp;
    // Six cards fill the 6-card grid's two rows; a seventh needs the 8-card grid.
    cell.eightCardLayout = cell.player.cards.size() > 6 || cell.opponent.cards.size() > 6;
    // The mode's name serves both as part of the translation key and as the key of the icon.
    const std::string mode = BattleModeName(record.battleMode);
    cell.modeText = Localize("BattleMode/" + mode + "/Name");
    cell.modeIcon = services_->GetBattleVariantSprite(mode);
    cell.mapName = Localize("MainMap/" + record.map.value_or(std::string()));
    cell.resultText = Localize(ResultName(cell.player.result));
    // The friendly-battle label goes in front of the translated result, joined by a dash.
    if (record.isFriendlyBattle) cell.resultText = Localize(FriendlyBattleLocalizationKey) + " - " + cell.resultText;
    cell.lengthText = BattleLengthText(record.battleTimeLength);
    return cell;
}

// An opponent without an id has no profile to open, so the tap is only logged.
void BattleHistoryPanelMediatorUI::OnOpponentTap(const BattleHistoryCellData& cell) {
    if (cell.opponent.userId.empty()) {
        Logger::Log("Attempting open bot profile, but profile not set");
        return;
    }
    conductor_->OpenRemotePlayerProfilePanel(cell.opponent.userId);
}

void BattleHistoryPanelMediatorUI::OnPlayerTap() { conductor_->OpenProfilePanel(); }

void BattleHistoryPanelMediatorUI::OnAddFriendTap(const BattleHistoryCellData& cell) {
    if (cell.opponent.userId.empty()) {
        Logger::Log("Trying to add a bot as a friend");
        return;
    }
    // The invite runs as a routine of the mediator, so disposing the panel also stops it.
    routines_->Start(SendFriendInvite(cell.opponent.userId));
}

// The id is taken by value: the cell it came from may be recycled for another battle while the
// answer is awaited.
Tasks::Task<void> BattleHistoryPanelMediatorUI::SendFriendInvite(std::string userId) {
    auto services = services_;
    const Tasks::CancellationToken token = cancellationTokenSource.Token();
    const IBattleHistoryServices::InviteResult result = co_await services->SendFriendInvite(std::move(userId));
    if (token.IsCancellationRequested()) co_return;
    // The view is fetched after the wait, as it may have been destroyed in the meantime.
    auto* view = View.Get();
    if (!view) co_return;
    // The error code doubles as the translation key of the message shown to the player.
    if (!result.success)
        view->ShowNotification(Localize(result.errorCode));
    else
        view->ShowInviteSentNotification();
}

}  // namespace Halvrek::Client::Lobby
