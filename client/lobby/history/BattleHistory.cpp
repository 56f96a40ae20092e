/*
 * Loads the player's recent battles once, turns each record into cell data and keeps the cells in
 * step with the current profile. Initialize starts Load, which fetches the results and then the
 * friend list; Refill then builds one cell per record through createCell. Show does not load
 * again: it patches the player's own name and avatar into the stored records and applies them to
 * the existing cells. Taps go to the conductor or to an invite coroutine. Dispose cancels the
 * token that the coroutines test after a server reply.
 */
#include "client/lobby/history/BattleHistory.h"

#include <cmath>
#include <cstdio>

#include "client/lobby/variants/BattleVariantsScreen.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/Logger.h"
#include "client/shell/util/StringExtensions.h"

namespace Halvrek::Client::Lobby {

using Extensions::StringExtensions::Localize;

namespace {
// With local true this finds the entry whose id equals userId, with local false the first entry
// whose id differs. A missing id compares as an empty string, so an entry without one is found as
// the opponent. The result points into the record and is valid only as long as its player list is
// unchanged.
const PlayerBattleData* Find(const BattleResultData& record, const std::string& userId, bool local) {
    if (!record.players) return nullptr;
    for (const auto& box : *record.players) {
        if (!box) continue;
        const PlayerBattleData& player = *box;
        if ((player.userId.value_or(std::string()) == userId) == local) return &player;
    }
    return nullptr;
}
// Absent, empty, non-numeric or out-of-range text gives 0, because std::stoi reports the last two
// by throwing. Text that starts with a number gives that number: "12a" becomes 12.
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

// The draw is tested first, so it holds even when the side is null. Otherwise a null side counts
// as defeated. With winnerId 1, a side of team 1 gets Victory and a side of team 0 gets Defeat.
BattleResult SideResult(const BattleResultData& record, const PlayerBattleData* side) {
    if (record.winnerId == 2) return BattleResult::Draw;
    return side && side->teamId == record.winnerId ? BattleResult::Victory : BattleResult::Defeat;
}

// The sign is written by hand in front of the absolute value, so gains show a plus; zero gives an
// empty text.
std::string TrophyChangeText(int32_t trophyGained) {
    if (trophyGained == 0) return {};
    return (trophyGained > 0 ? "+" : "-") + std::to_string(std::abs(trophyGained));
}

// Fractions of a second are cut off and minutes do not roll over into hours: 3725 seconds give
// "62:05".
std::string BattleLengthText(Wire::TimeSpan length) {
    const int64_t total = length.Ticks() / Wire::TimeSpan::TicksPerSecond;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", static_cast<long long>(total / 60), static_cast<long long>(total % 60));
    return buffer;
}

std::string BattleHistoryItemViewUI::TimeAgoText(int64_t elapsedSeconds) {
    return Extensions::StringExtensions::GetTimeLeftText(Wire::TimeSpan::FromSeconds(static_cast<double>(elapsedSeconds))) + " " +
           Localize("BattleHistory/Ago");
}

void BattleHistoryItemViewUI::Apply(const BattleHistoryCellData& data) {
    // The whole data is kept, not just the texts, so Data() can return the ids and the time stamp
    // behind what is shown.
    data_ = data;
    if (_battleResult) _battleResult->text = data.resultText;
    if (_typeGameModeText) _typeGameModeText->text = data.modeText;
    if (_mapNameText) _mapNameText->text = data.mapName;
    if (_timeLenght) _timeLenght->text = data.lengthText;
    if (_addFriendButtonRoot) _addFriendButtonRoot->SetActive(data.showAddFriend);
}

void BattleHistoryPanelViewUI::Awake() {
    ActionView::Awake();
    BindTransform(transform(), "_content", _content);
    BindObject(transform(), "_emptyLogInformationText", _emptyLogInformationText);
    BindObject(transform(), "_loader", _loader);
    BindObject(transform(), "_completedInviteSentNotification", _completedInviteSentNotification);
    BindChild(transform(), "_messageUi", _messageUi);
}

BattleHistoryPanelMediatorUI::BattleHistoryPanelMediatorUI(BattleHistoryPanelViewUI& view, std::shared_ptr<LobbyConductorUI> conductor,
                                                           std::shared_ptr<IBattleHistoryServices> services)
    : BaseMediatorUI(view), conductor_(std::move(conductor)), services_(std::move(services)),
      routines_(std::make_unique<Tasks::StepRoutines>(view.world().loop())) {}

BattleHistoryPanelMediatorUI::~BattleHistoryPanelMediatorUI() = default;

void BattleHistoryPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) {
        view->OnAction.AddListener([this](UINavigationAction a) { OnClickBackButton(a); });
        view->SetActiveEmptyLogText(false);
    }
    routines_->Start(Load());
}

// Runs in two waits, results first and friends second, so an empty history ends without asking for
// friends.
Tasks::Task<void> BattleHistoryPanelMediatorUI::Load() {
    // The local copies keep the services alive and the token readable while the coroutine is
    // suspended, whatever happens to this object's members.
    auto services = services_;
    const Tasks::CancellationToken token = cancellationTokenSource.Token();
    std::optional<SharedLogic::Messages::BattleResults> results = co_await services->LoadBattleResults();
    // This test has to come before anything below touches a member, since the panel may have been
    // disposed during the wait.
    if (token.IsCancellationRequested()) co_return;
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
    // An absent list means the friends could not be read, an empty one means there are none. In
    // both cases nobody is recognised as a friend.
    currentFriends.reset();
    if (friends && friends->friendStates) {
        currentFriends.emplace();
        for (const auto& state : *friends->friendStates)
            if (state) currentFriends->push_back(state->userId.value_or(std::string()));
    }
    // Null entries are dropped here, so later code can index the records directly. The records are
    // appended, which relies on Load being started once, from Initialize.
    for (const auto& box : *results->values)
        if (box) currentDisplayedPlayersData.push_back(*box);
    // Has to precede Refill, or the new cells would show the name and avatar stored with the
    // battle.
    UpdateLocalPlayerData();
    Refill();
    if (auto* view = View.Get()) view->DisableLoader();
}

// Throws away the old cells and builds new ones in record order, so cell i shows record i. It does
// nothing until createCell has been set.
void BattleHistoryPanelMediatorUI::Refill() {
    auto* view = View.Get();
    if (!view || !createCell) return;
    for (BattleHistoryItemViewUI* cell : cells_) view->world().Destroy(cell->gameObject());
    cells_.clear();
    for (size_t i = 0; i < currentDisplayedPlayersData.size(); ++i) {
        BattleHistoryItemViewUI* cell = createCell(view->_content);
        if (!cell) continue;
        cell->gameObject().SetName("Cell " + std::to_string(i));
        cell->Apply(SetupBattleHistoryItem(currentDisplayedPlayersData[i]));
        cells_.push_back(cell);
    }
}

// Refreshes the cells in place, which is enough because the records change only in Load. An empty
// list means that Load has not finished or found nothing.
void BattleHistoryPanelMediatorUI::Show() {
    if (currentDisplayedPlayersData.empty()) return;
    UpdateLocalPlayerData();
    for (size_t i = 0; i < cells_.size() && i < currentDisplayedPlayersData.size(); ++i)
        cells_[i]->Apply(SetupBattleHistoryItem(currentDisplayedPlayersData[i]));
}

void BattleHistoryPanelMediatorUI::Dispose() {
    // Cancelling comes first, so a coroutine that still resumes sees the token and leaves.
    cancellationTokenSource.Cancel();
    routines_->StopAll();
    BaseMediatorUI::Dispose();
}

void BattleHistoryPanelMediatorUI::OnClickBackButton(UINavigationAction action) {
    if (action == UINavigationAction::OnClickBack || action == UINavigationAction::OnClickHome) conductor_->ClosePanel();
}

// Overwrites the avatar and nickname in the stored records themselves, so Displayed() shows the
// current values as well. Opponents stay as the server sent them.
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

BattleHistoryCellData BattleHistoryPanelMediatorUI::SetupBattleHistoryItem(const BattleResultData& record) const {
    BattleHistoryCellData cell;
    const std::string userId = services_->GetUserId();
    const PlayerBattleData* local = Find(record, userId, true);
    const PlayerBattleData* opponent = Find(record, userId, false);
    // Fills one side. The result is set before the null check, so a record without an opponent
    // entry still gets a result for that side.
    auto side = [&](const PlayerBattleData* entry, HistorySide& out) {
        out.result = SideResult(record, entry);
        if (!entry) return;
        out.nickname = entry->nickname.value_or(std::string());
        out.userId = entry->userId.value_or(std::string());
        out.avatarId = ParseAvatar(entry->avatar);
        out.level = services_->GetLevel(entry->experience);
        out.rating = entry->trophy;
        out.trophyChange = TrophyChangeText(entry->trophyGained);
        out.armyCost = static_cast<int32_t>(entry->armyCost);
        std::tie(out.averageCost, out.averageCostFraction) = Extensions::StringExtensions::AverageDeckCost(entry->armyCostAvg);
        if (entry->selectedCards)
            for (const auto& card : *entry->selectedCards)
                if (card) out.cards.push_back({card->cardCode.value_or(std::string()), card->cardSlotAmount, card->grade + 1});
    };
    side(local, cell.player);
    side(opponent, cell.opponent);
    // Empty when the opponent entry is missing or has no id; such an opponent can be neither
    // invited nor recognised as a friend.
    const std::string opponentId = cell.opponent.userId;
    bool isFriend = false;
    if (currentFriends) isFriend = std::find(currentFriends->begin(), currentFriends->end(), opponentId) != currentFriends->end();
    cell.showAddFriend = !opponentId.empty() && !record.isFriendlyBattle && !isFriend;
    cell.timeStamp = record.timeStamp;
    // One side with eight or more cards switches the layout for both, so the two decks of a cell
    // are drawn alike.
    cell.eightCardLayout = cell.player.cards.size() > 7 || cell.opponent.cards.size() > 7;
    const std::string mode = BattleModeName(record.battleMode);
    cell.modeText = Localize("BattleMode/" + mode + "/Name");
    cell.modeIcon = services_->GetBattleVariantSprite(mode);
    cell.mapName = Localize("MainMap/" + record.map.value_or(std::string()));
    // The text is told from the local player's side. A friendly battle gets its label in front,
    // giving the form "label - result".
    cell.resultText = Localize(ResultName(cell.player.result));
    if (record.isFriendlyBattle) cell.resultText = Localize(FriendlyBattleLocalizationKey) + " - " + cell.resultText;
    cell.lengthText = BattleLengthText(record.battleTimeLength);
    return cell;
}

// An empty id marks an opponent without a profile, so the tap is only logged.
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
    routines_->Start(SendFriendInvite(cell.opponent.userId));
}

// The id is taken by value because the cell it came from may be gone while the request is pending.
Tasks::Task<void> BattleHistoryPanelMediatorUI::SendFriendInvite(std::string userId) {
    auto services = services_;
    const Tasks::CancellationToken token = cancellationTokenSource.Token();
    const IBattleHistoryServices::InviteResult result = co_await services->SendFriendInvite(std::move(userId));
    if (token.IsCancellationRequested()) co_return;
    auto* view = View.Get();
    if (!view) co_return;
    // errorCode is a localisation key, so it is translated before being shown.
    if (!result.success)
        view->ShowNotification(Localize(result.errorCode));
    else if (view->_completedInviteSentNotification)
        view->_completedInviteSentNotification->SetActive(true);
}

}  // namespace Halvrek::Client::Lobby
