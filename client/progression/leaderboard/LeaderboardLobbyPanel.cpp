/*
 * Shows the trophy leaderboard in two boards, global and regional, with the player's own row
 * pinned beside the list. The mediator loads both boards once, turns each into a list of rows and
 * points currentDisplayedPlayersData at the one on show; the scroller then asks the mediator for
 * cells and reads through that pointer. The view fades the jump buttons and the pinned row in and
 * out as the list scrolls past the player's place. Presses on rows are told apart as taps, which
 * open a profile, or drags, which scroll the list.
 */
#include "client/progression/leaderboard/LeaderboardLobbyPanel.h"

#include <algorithm>
#include <charconv>

#include "client/shell/util/StringExtensions.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/engine/CloneMap.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;

std::string Text(const SharedLogic::NullableString& s) { return s ? *s : std::string(); }

// The whole text must be a number that fits: "12" gives 12, while "", "12a" and an overflowing
// value all give 0.
int32_t ParseAvatar(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}
}  // namespace

void LeaderboardButton::Awake() {
    if (!_button) _button = gameObject().GetComponent<::Halvrek::UI::Button>();
    if (_button) _button->onClick.AddListener([this] { OnLobbyLeaderboardActions.Invoke(_action); });
}

// --- row ---

void LeaderboardPlayerItemUI::SetupPlayerView(const LeaderboardPlayerData& row, int32_t maxEntries) {
    // The row is kept because a tap reads it back through Data() to know whose profile to open.
    data_ = row;
    // The player's own row shows Dashes at exactly maxEntries, the place GeneratePlayersData gives
    // a player who is missing from a board of that size.
    if (_positionText)
        _positionText->text = row.isLocalPlayer && row.position == maxEntries ? std::string(Dashes) : std::to_string(row.position);
    if (_nicknameText) _nicknameText->text = row.name;
    // The short level text carries the number at its "{0}"; one without a place for it gets it after a space.
    if (_levelText) {
        std::string level = Localize("LevelShort");
        if (const size_t at = level.find("{0}"); at != std::string::npos)
            level.replace(at, 3, std::to_string(row.level));
        else
            level += " " + std::to_string(row.level);
        _levelText->text = level;
    }
    if (_arenaText) _arenaText->text = Localize("Arena") + " " + std::to_string(row.arena);
    if (_trophyText) _trophyText->text = std::to_string(row.trophy);
    if (_foregroundImage) _foregroundImage->sprite = row.isLocalPlayer ? _activeForegroundSprite : _inactiveForegroundSprite;
    if (_avatarImage) _avatarImage->sprite = row.avatar;
    // Places 1 to 3 use sprites 0 to 2, even for the local player; the local player anywhere else
    // uses sprite 3. The lower bound matters because a pinned row without a place arrives with
    // position 0, which would otherwise index sprite -1.
    const bool framed = row.position <= 3 || row.isLocalPlayer;
    if (_frameObject) _frameObject->SetActive(framed);
    if (!_frameImage || _frameSprites.size() < 4) return;
    if (row.position >= 1 && row.position <= 3) {
        _frameImage->sprite = _frameSprites[static_cast<size_t>(row.position - 1)];
    } else if (row.isLocalPlayer) {
        _frameImage->sprite = _frameSprites[3];
    }
}

// --- view ---

void LeaderboardLobbyPanelViewUI::Start() {
    // A second Start would subscribe everything again, and one click would then be reported twice.
    if (started_) return;
    started_ = true;
    if (_regionSlider) _regionSlider->onValueChanged.AddListener([this](float v) { OnRegionSwitched.Invoke(v); });
    if (_scroller)
        if (auto* scroll = _scroller->ScrollRect()) scroll->onValueChanged.AddListener([this](Engine::Vector2) { PositionCalculation(); });
    for (auto* b : leaderboardButtons)
        if (b) b->OnLobbyLeaderboardActions.Subscribe([this](LeaderboardAction a) { OnClickButton.Invoke(a); });
}

void LeaderboardLobbyPanelViewUI::OnDestroy() {
    // The fades hold plain pointers to their canvas groups, so they must not outlive the view.
    for (auto* s : {&backToSequence, &goToSequence, &playerViewSequence})
        if (*s) (*s)->Kill();
}

// The background label names the local region in both states; only the current label changes.
// regionName has to be set before this runs.
void LeaderboardLobbyPanelViewUI::SetSwitchRegionText(bool isLocal) {
    const std::string local = Localize("Leaderboard/LocalRegion") + " [" + regionName + "]";
    if (_backgroundRegionText) _backgroundRegionText->text = local;
    if (_currentRegionText) _currentRegionText->text = isLocal ? local : Localize("Leaderboard/GlobalRegion");
}

void LeaderboardLobbyPanelViewUI::SetupLocalPlayerData(const LeaderboardPlayerData& row, int32_t maxEntries) {
    // Turns the place back into a list index for PositionCalculation: place 5 becomes 4, and place
    // 0 (no row in the list) becomes -1, which lies outside the visible range.
    myIndex = row.position - 1;
    if (_playerView) _playerView->SetupPlayerView(row, maxEntries);
}

void LeaderboardLobbyPanelViewUI::HideLoader() {
    if (_loader) _loader->SetActive(false);
}

void LeaderboardLobbyPanelViewUI::SetBottomLayoutGroupStatus(bool enabled) {
    if (_bottomLayoutGroup) _bottomLayoutGroup->SetEnabled(enabled);
}

// Compares the player's index with the visible range. With rows 5 to 12 on screen, index 7 shows
// only the back-to-top button, while index 3 also brings up the go-to-position button and the
// pinned row.
void LeaderboardLobbyPanelViewUI::PositionCalculation() {
    if (!_scroller) return;
    const int32_t start = _scroller->StartDataIndex(), end = _scroller->EndDataIndex();
    const bool away = myIndex < start || myIndex > end;
    SetButtonState(start != 0, away, away);
}

void LeaderboardLobbyPanelViewUI::SetButtonState(bool backToTop, bool goToCurrent, bool playerView) {
    backToTop ? ShowBackToTopButton() : HideBackToTopButton();
    goToCurrent ? ShowGoToCurrentPositionButton() : HideGoToCurrentPositionButton();
    playerView ? ShowPlayerView() : HidePlayerView();
}

void LeaderboardLobbyPanelViewUI::Fade(::Halvrek::UI::CanvasGroup* group, Engine::TweenHandle& sequence, bool show) {
    // The previous fade goes first, so that two tweens never write the same alpha and an earlier
    // hide does not switch off a group that is being shown again.
    if (sequence) sequence->Kill();
    sequence.reset();
    if (!group) return;
    if (show) group->gameObject().SetActive(true);
    const float target = show ? 1.0f : 0.0f;
    // Without a tween service the end state is set at once, including the switch-off that a fade
    // does on completion.
    if (!tweens_) {
        group->alpha = target;
        if (!show) group->gameObject().SetActive(false);
        return;
    }
    sequence = tweens_->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, target, duration);
    sequence->target = group;
    // A hidden group stays active until its fade ends; switching it off earlier would cut the fade
    // short.
    if (!show) sequence->onComplete = [group] { group->gameObject().SetActive(false); };
}

// --- mediator ---

LeaderboardLobbyPanelMediatorUI::LeaderboardLobbyPanelMediatorUI(LeaderboardLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(std::move(services)) {
    if (view._scroller) view._scroller->SetSource(this);
}

LeaderboardLobbyPanelMediatorUI::~LeaderboardLobbyPanelMediatorUI() {
    *alive_ = false;
    // Load goes on to use this object's members after its await, so its routine is stopped here.
    if (loading_) s_.routines.Stop(*loading_);
    // The scroller holds a plain pointer to this source and may outlive it, so the link made in
    // the constructor is undone.
    if (auto* view = View.Get(); view && view->_scroller) view->_scroller->SetSource(nullptr);
}

// The id stays set after the load has finished, so the routine itself is asked as well.
bool LeaderboardLobbyPanelMediatorUI::Loading() const { return loading_ && s_.routines.IsRunning(*loading_); }

void LeaderboardLobbyPanelMediatorUI::Initialize() {
    auto& view = *View.Get();
    view.Inject(s_.tweens);
    view.regionName = s_.device.regionName;
    view.OnClickButton.Subscribe([this](LeaderboardAction a) { ClickButton(a); });
    view.OnRegionSwitched.Subscribe([this](float v) { RegionSwitched(v); });
    if (s_.loadRowTemplate) rowTemplate_ = s_.loadRowTemplate();
    view.SetSwitchRegionText(false);
    if (view._currencyDisplayUi) view._currencyDisplayUi->UpdateView(s_.playerResources.Gold(), s_.playerResources.Gems());
    if (view._playerView)
        view._playerView->OnPointerDown.Subscribe([this](const PointerEventData&, LeaderboardPlayerItemUI*) { PinnedPointerDown(); });
    // Started last, so that the tweens, region name, row template and handlers are in place when
    // the answer fills the list.
    loading_ = s_.routines.Start(Load());
}

Tasks::Task<void> LeaderboardLobbyPanelMediatorUI::Load() {
    std::weak_ptr<bool> alive = alive_;
    auto boards = co_await s_.leaderboardDirector.LoadLeaderboards();
    auto* view = View.Get();
    if (alive.expired() || !view) co_return;  // closed meanwhile: the answer is dropped
    // The loader goes away before the answer is checked, so a failed or empty load does not leave
    // it turning.
    view->HideLoader();
    view->ShowPlayerView();
    if (!boards || boards->size() == 0) co_return;
    const auto* global = boards->TryGet("Global");
    const auto* local = boards->TryGet(s_.device.regionName);
    // Both boards are needed: if either is missing, neither list is filled.
    if (!global || !local) co_return;
    const auto myEntry = s_.leaderboardDirector.GetMyEntry();
    // Empty records are dropped and places are counted over what remains: A, empty, B puts B in
    // place 2. An absent array gives an empty list, which still ends up with the player's own row.
    const auto entries = [](const SharedLogic::RecordArray<LeaderboardEntry>& a) {
        std::vector<LeaderboardEntry> out;
        if (!a) return out;
        for (const auto& e : *a)
            if (e.HasValue()) out.push_back(*e);
        return out;
    };
    GeneratePlayersData(myEntry, entries(*global), globalPlayersData);
    GeneratePlayersData(myEntry, entries(*local), localPlayersData);
    SwitchToGlobalLeaderboard();
}

// Appends to target, which must come in empty. Every filled list gets a row for the local player.
// With maxEntries at 100, for example, 40 entries without the player gain a 41st row, while 100
// entries without the player keep the first 99 and give the last row to the player.
void LeaderboardLobbyPanelMediatorUI::GeneratePlayersData(const LeaderboardEntry& myEntry, const std::vector<LeaderboardEntry>& entries,
                                                          std::vector<LeaderboardPlayerData>& target) const {
    const auto n = static_cast<int32_t>(entries.size());
    if (n == 0) {
        target.push_back(CreateLeaderboardPlayerData(1, true, myEntry));
        return;
    }
    bool found = false;
    for (int32_t c = 0; c < n; ++c) {
        const auto& entry = entries[static_cast<size_t>(c)];
        const bool isLocal = entry.userId == myEntry.userId;
        // Updated before the last-place check, so a player who really is the last entry keeps that
        // entry.
        found = found || isLocal;
        if (c == n - 1 && !found && n >= maxEntries) {
            // A full board without the player: the player takes the last place.
            target.push_back(CreateLeaderboardPlayerData(n, true, myEntry));
        } else {
            target.push_back(CreateLeaderboardPlayerData(c + 1, isLocal, entry));
        }
    }
    // The exact complement of the full-board case above, so the player is added by one of the two
    // and not by both.
    if (n <= maxEntries - 1 && !found)
        target.push_back(CreateLeaderboardPlayerData(static_cast<int32_t>(target.size()) + 1, true, myEntry));
}

// Level and arena keep the row's defaults when the settings or the matching step are missing. The
// arena is shown one above its Level, so Level 0 reads as 1. An unreadable avatar text falls back
// to the icon of id 0.
LeaderboardPlayerData LeaderboardLobbyPanelMediatorUI::CreateLeaderboardPlayerData(int32_t position, bool isLocalPlayer,
                                                                                   const LeaderboardEntry& entry) const {
    LeaderboardPlayerData row;
    const auto* settings = s_.settingsProvider.CurrentGameSettings();
    if (settings && settings->experienceSettings.HasValue())
        if (const auto* level = settings->experienceSettings->GetLevel(entry.experience)) row.level = level->Level();
    if (settings && settings->TrophyRoadSettings.HasValue())
        if (const auto* arena = settings->TrophyRoadSettings->GetArenaByTrophies(entry.trophyPoints)) row.arena = arena->Level + 1;
    row.trophy = entry.trophyPoints;
    row.avatar = s_.uiDataProvider.GetAvatarIcon(ParseAvatar(Text(entry.avatar)));
    row.name = Text(entry.nickname);
    row.userId = Text(entry.userId);
    row.position = position;
    row.isLocalPlayer = isLocalPlayer;
    row.leaderboardEntry = entry;
    return row;
}

// Returns -1 when no row is the player's. Callers rely on that: adding 1 gives place 0, and
// clamping to 0 gives the top row.
int32_t LeaderboardLobbyPanelMediatorUI::FirstLocalIndex() const {
    const auto& rows = *currentDisplayedPlayersData;
    const auto it = std::find_if(rows.begin(), rows.end(), [](const auto& r) { return r.isLocalPlayer; });
    return it == rows.end() ? -1 : static_cast<int32_t>(it - rows.begin());
}

void LeaderboardLobbyPanelMediatorUI::InitData(std::vector<LeaderboardPlayerData>& list) {
    // Must change before the reload, since the scroller gets its row count and cells through this
    // pointer.
    currentDisplayedPlayersData = &list;
    if (auto* view = View.Get(); view && view->_scroller) {
        view->_scroller->ClearAll();
        // Goes back to the position saved when a profile was last opened; both boards share that
        // one value.
        view->_scroller->ReloadData(lastScrollNormalizedPosition);
    }
    SetupLocalPlayer();
}

// The pinned row takes its place from the list on show but its other values from the player's own
// entry, so it has to be redone after each switch of board.
void LeaderboardLobbyPanelMediatorUI::SetupLocalPlayer() {
    auto* view = View.Get();
    if (!view) return;
    const auto myEntry = s_.leaderboardDirector.GetMyEntry();
    view->SetupLocalPlayerData(CreateLeaderboardPlayerData(FirstLocalIndex() + 1, true, myEntry), maxEntries);
}

void LeaderboardLobbyPanelMediatorUI::SwitchToLocalLeaderboard() {
    InitData(localPlayersData);
    if (auto* view = View.Get()) view->SetSwitchRegionText(true);
}

void LeaderboardLobbyPanelMediatorUI::SwitchToGlobalLeaderboard() {
    InitData(globalPlayersData);
    if (auto* view = View.Get()) view->SetSwitchRegionText(false);
}

void LeaderboardLobbyPanelMediatorUI::RegionSwitched(float value) {
    // Slider value 0 is the regional board, any other value the global one.
    if (value == 0) {
        SwitchToLocalLeaderboard();
    } else {
        SwitchToGlobalLeaderboard();
    }
}

void LeaderboardLobbyPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view) return;
    const auto& screen = view->world().screen;
    // The sizes are cast before dividing because an integer division would drop the fraction.
    // 1920x1080 gives about 1.78 and enables the bottom layout group; 2400x1080 gives about 2.22
    // and disables it.
    view->SetBottomLayoutGroupStatus(static_cast<float>(screen.width) / static_cast<float>(screen.height) < 1.8f);
    // Before the load has answered there is nothing to show, and Load fills the list itself. On a
    // later Show the reload brings back the saved scroll position.
    if (!currentDisplayedPlayersData->empty()) InitData(*currentDisplayedPlayersData);
}

void LeaderboardLobbyPanelMediatorUI::ClickButton(LeaderboardAction action) {
    auto* view = View.Get();
    switch (action) {
        case LeaderboardAction::OnClickBack:
        case LeaderboardAction::OnClickHome: s_.lobbyConductor.ClosePanel(); break;
        case LeaderboardAction::OnClickBackToTop:
            if (view && view->_scroller) view->_scroller->JumpToDataIndex(0, 0, 0, true, 1);
            break;
        case LeaderboardAction::OnClickGoToCurrentPosition:
            // Without a row of the player's own, the jump goes to the first row.
            if (view && view->_scroller) view->_scroller->JumpToDataIndex(std::max(FirstLocalIndex(), 0), 0.5f, 0, true, 1);
            break;
    }
}

// --- the list ---

int32_t LeaderboardLobbyPanelMediatorUI::GetNumberOfCells(RecycledCellList&) {
    return static_cast<int32_t>(currentDisplayedPlayersData->size());
}

float LeaderboardLobbyPanelMediatorUI::GetCellViewSize(RecycledCellList&, int32_t) {
    // All rows share the template's height; without a template they have none, and GetCellView
    // gives no cells either.
    return rowTemplate_ && rowTemplate_->_rect ? rowTemplate_->_rect->sizeDelta.y : 0;
}

RecycledCellView* LeaderboardLobbyPanelMediatorUI::GetCellView(RecycledCellList& list, int32_t dataIndex, int32_t) {
    auto& rows = *currentDisplayedPlayersData;
    if (!rowTemplate_ || dataIndex < 0 || dataIndex >= static_cast<int32_t>(rows.size())) return nullptr;
    auto* cell = dynamic_cast<LeaderboardPlayerItemUI*>(list.GetCellView(*rowTemplate_));
    if (!cell) return nullptr;
    cell->gameObject().SetName("Cell " + std::to_string(dataIndex));
    auto& row = rows[static_cast<size_t>(dataIndex)];
    // A rename or a new avatar shows at once, whatever the server row says.
    if (const auto id = s_.playerData.UserId(); id && row.userId == *id) {
        row.name = s_.playerData.Name();
        row.avatar = s_.uiDataProvider.GetAvatarIcon(s_.playerData.IdAvatar());
    }
    cell->SetupPlayerView(row, maxEntries);
    // Cells are reused for other rows, so the handler from the last use is removed first;
    // otherwise one press would be handled several times.
    cell->OnPointerDown.Clear();
    cell->OnPointerDown.Subscribe([this](const PointerEventData&, LeaderboardPlayerItemUI* r) { RowPointerDown(r); });
    return cell;
}

// A tap opens the profile; a drag scrolls the list.
void LeaderboardLobbyPanelMediatorUI::RowPointerDown(LeaderboardPlayerItemUI* row) {
    auto* view = View.Get();
    if (!row || !view || !view->_scroller) return;
    auto* list = view->_scroller;
    if (auto* scroll = list->ScrollRect()) scroll->StopMovement();
    // Handlers left from an earlier press go first, so that one release cannot open a profile
    // twice.
    row->OnPointerUp.Clear();
    row->OnBeginDrag.Clear();
    // The handler clears the very list that is running it and then still uses its captured
    // pointer, so HandlerList has to keep a running handler alive through Clear.
    row->OnPointerUp.Subscribe([this](LeaderboardPlayerItemUI* r) {
        r->OnPointerUp.Clear();
        r->OnBeginDrag.Clear();
        OnClickPlayer(r->Data());
    });
    // Once a drag begins, the row passes it on to the list: the begin event at once, then each
    // move and the end through handlers that live for this one drag.
    row->OnBeginDrag.Subscribe([list](const PointerEventData& e, LeaderboardPlayerItemUI* r) {
        list->OnBeginDrag(e);
        r->OnDrag.Clear();
        r->OnEndDrag.Clear();
        r->OnDrag.Subscribe([list](const PointerEventData& d, LeaderboardPlayerItemUI*) { list->OnDrag(d); });
        r->OnEndDrag.Subscribe([list](const PointerEventData& d, LeaderboardPlayerItemUI* rr) {
            rr->OnDrag.Clear();
            rr->OnEndDrag.Clear();
            list->OnEndDrag(d);
        });
        // Removing the release handler is what stops a drag from ending as a tap.
        r->OnPointerUp.Clear();
        r->OnBeginDrag.Clear();
    });
}

void LeaderboardLobbyPanelMediatorUI::PinnedPointerDown() {
    auto* view = View.Get();
    if (!view || !view->_playerView) return;
    auto* pinned = view->_playerView;
    pinned->OnPointerUp.Clear();
    pinned->OnBeginDrag.Clear();
    pinned->OnPointerUp.Subscribe([this](LeaderboardPlayerItemUI* r) {
        r->OnPointerUp.Clear();
        r->OnBeginDrag.Clear();
        OnClickPlayer(r->Data());
    });
    // The pinned row is not part of the list, so a drag on it scrolls nothing and just cancels the
    // tap.
    pinned->OnBeginDrag.Subscribe([](const PointerEventData&, LeaderboardPlayerItemUI* r) { r->OnPointerUp.Clear(); });
}

void LeaderboardLobbyPanelMediatorUI::OnClickPlayer(const LeaderboardPlayerData& row) {
    // Saved before the profile opens, so that the next InitData can return the list to this spot.
    if (auto* view = View.Get(); view && view->_scroller) lastScrollNormalizedPosition = view->_scroller->NormalizedScrollPosition();
    Log::EngineLog::Info("Leaderboard scroll position " + std::to_string(lastScrollNormalizedPosition));
    s_.lobbyConductor.OpenRemotePlayerProfilePanel(row.userId);
}

void LeaderboardButton::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_button);
}

// Points a cloned row at its own widgets instead of those of the row it was copied from. A widget
// pointer added to the class belongs in this list too; the sprites are left out because they are
// pictures shared by all rows.
void LeaderboardPlayerItemUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_positionText, _nicknameText, _levelText, _arenaText, _trophyText);
    map.Remap(_foregroundImage, _frameObject, _frameImage, _avatarImage, _rect);
}

void LeaderboardLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_regionSlider, _backgroundRegionText, _currentRegionText, _playerView, _playerViewGroup,
              _backToTopGroup, _goToCurrentPositionGroup, _loader, _bottomLayoutGroup, _currencyDisplayUi, _scroller,
              leaderboardButtons);
}

}  // namespace Halvrek::Client::Progression
