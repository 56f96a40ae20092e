/*
 * Fills and drives a player profile screen and the avatar popup that opens over it. The profile
 * mediator gathers a ProfileData, from local models for the signed-in player or from an awaited
 * server load for someone else, and UpdatePanel turns it into texts, sprites and a deck strip on
 * the view. The view holds widget pointers and raises events for presses and edits, which the
 * mediators subscribe to in Initialize. That call also injects the tweens and routines the copy
 * notification runs on. The deck last shown is remembered in displayedDeck, so the copy button
 * acts on what is on screen.
 */
#include "client/progression/profile/ProfileLobbyPanel.h"

#include "client/progression/trophy_road/TrophyRoadWidgets.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>

#include "client/services/MetaSignals.h"
#include "platform/engine/CloneMap.h"
#include "client/shell/util/MathExtended.h"
#include "client/shell/util/StringExtensions.h"
#include "meta/model/MetaModel.h"
#include "meta/rules/settings/GameSettings.h"
#include "platform/log/EngineLog.h"

namespace Halvrek::Client::Progression {

namespace {
using Extensions::StringExtensions::Localize;

std::string Text(const SharedLogic::NullableString& s) { return s ? *s : std::string(); }

// Accepts the text only when all of it is a number that fits: "12" gives 12, while "12a", an empty
// text or an overflowing number gives 0.
int32_t ParseInt(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Widget pointers may be null, so this helper and SetActive skip a missing widget instead of
// making each caller check.
void SetText(::Halvrek::UI::Text* t, const std::string& value) {
    if (t) t->text = value;
}
void SetActive(Engine::GameObject* o, bool value) {
    if (o) o->SetActive(value);
}

// The byte length of the UTF-8 sequence that starts with this byte.
size_t SequenceLength(unsigned char c) {
    if (c < 0x80) return 1;
    // The leading bits give the length: 0xC3 >> 5 is 0x6, so 2 bytes; 0xE2 >> 4 is 0xE, so 3; 0xF0
    // >> 3 is 0x1E, so 4.
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one, so a loop stepping by this length still moves
    // forward on malformed text.
    return 1;
}
}  // namespace

// --- view ---

void ProfileLobbyPanelViewUI::Start() {
    // A second Start would add every listener again and raise each event twice per press.
    if (started_) return;
    started_ = true;
    if (_avatarButton) _avatarButton->onClick.AddListener([this] { OnClickChangeAvatar.Invoke(); });
    if (_nicknameField) _nicknameField->onEndEdit.AddListener([this](const std::string&) { OnEndEditPlayerName.Invoke(); });
    if (_copyButton)
        if (auto* b = _copyButton->GetComponent<::Halvrek::UI::Button>()) b->onClick.AddListener([this] { OnClickCopyDeck.Invoke(); });
    for (auto* leave : {_backButton, _homeButton})
        if (leave) leave->onClick.AddListener([this] { OnClickBack.Invoke(); });
}

// Every widget pointer of the view has to be listed here. One left out would keep pointing at the
// source's object, and the copy would then write to the wrong panel.
void ProfileLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(_battlesText, _winStrikeText, _wonText, _loseText, _drawText, _accountText);
    map.Remap(_rankValueText, _experienceText, _trophyText, _highestTrophyText, _avatarImage, _avatarButton);
    map.Remap(_nicknameField, _editMarker, _experienceBar, _arenaIdText, _arenaNameText, _progressText);
    map.Remap(_awardsText, _allAwardsText, _cardsText, _allCardsText, _rankNameText, _themedArenaImage);
    map.Remap(_arenaImage, _arenaImageRoot, _armyCostRoot, _averageCostRoot, _armyCostText, _averageCostText);
    map.Remap(_copyButton, _bottom, _loader, _copyNotification, _notificationObject, _notificationText);
    map.Remap(_deckView, _backButton, _homeButton);
}

// The tween callbacks hold raw pointers to the notification and the routine uses this view, so
// both are stopped before those objects go away.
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
    // The bar is moved by code here, not by the player, so its listeners are not notified.
    if (_experienceBar) _experienceBar->SetValueWithoutNotify(fill);
    SetText(_trophyText, std::to_string(trophy));
    SetText(_highestTrophyText, std::to_string(highestTrophy));
}

void ProfileLobbyPanelViewUI::UpdatePlayerProgress(int32_t arenaId, const std::string& arenaName, const std::string& arenaImage,
                                                   bool isThemedArena, int32_t percent, int32_t awardsObtained, int32_t allAwards,
                                                   int32_t cardsUnlocked, int32_t allCards, const std::string& rankName) {
    SetText(_arenaIdText, Localize("Arena") + " " + std::to_string(arenaId));
    SetText(_arenaNameText, arenaName);
    // Both images get the same sprite, and the themed flag then decides which of the two is
    // visible.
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

// The cost blocks are switched on first, because SetupPlayerDeck hides them for a profile without
// decks or cards. The fraction follows the whole part in smaller, raised type through rich-text
// tags.
void ProfileLobbyPanelViewUI::SetupPlayerDeckData(int32_t armyCost, const std::string& averageCost, const std::string& fraction) {
    SetActiveArmyCost(true);
    SetText(_armyCostText, std::to_string(armyCost));
    SetText(_averageCostText, averageCost + "<voffset=9><size=20>" + fraction + "</size></voffset>");
    // The new texts change the width of each block. The block is laid out before its parent, since
    // the parent's layout depends on the child's size.
    for (auto* root : {_armyCostRoot, _averageCostRoot})
        if (root)
            if (auto* rect = dynamic_cast<Engine::RectTransform*>(&root->transform())) {
                ::Halvrek::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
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

// Unlocks the nickname field and the avatar button together and shows the edit marker.
// DisableKeyboard undoes all three, so a control added to one belongs in the other too.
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

// The loader and the bottom block take each other's place. HideLoader must follow once the data
// has arrived, or the profile stays hidden.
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
    // The object is made active before its clip is played.
    _notificationObject->SetActive(true);
    if (clip) clip->Play();
}

void ProfileLobbyPanelViewUI::HideNotification() { SetActive(_notificationObject, false); }

// The count is capped at the strip's own slots, so callers can pass 8 even when the strip was set
// up with 6.
void ProfileLobbyPanelViewUI::ObscureCards(int32_t countSlots, bool status) {
    if (!_deckView) return;
    for (int32_t i = 0; i < std::min(countSlots, _deckView->SlotCount()); ++i) _deckView->Obscure(i, status);
}

// Covers the cards at once and sets the notification to half size, from which the first fade grows
// it to full size. Call StopCompletedCopyNotification first, as the mediator does, so that two
// routines never animate the same group.
void ProfileLobbyPanelViewUI::ShowCompletedCopyNotification(int32_t countSlots) {
    ObscureCards(countSlots, true);
    if (_copyNotification) _copyNotification->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    if (routines_) notification_ = routines_->Start(CopyNotification(countSlots));
}

// Runs for about 800 ms: 150 to fade in, 500 to hold and 150 to fade out, after which the cards
// are uncovered. It needs routines_ for its delays, which holds because it is only started through
// routines_.
Tasks::Task<void> ProfileLobbyPanelViewUI::CopyNotification(int32_t countSlots) {
    ObscureCards(countSlots, true);
    auto* group = _copyNotification;
    // Starts an alpha tween and a scale tween side by side, each from the current value to the
    // target in 0.15 s. The handles are kept in members so that other methods can kill them.
    const auto fade = [this, group](float alpha, float scale) {
        if (!group || !tweens_) return;
        fadeTween = tweens_->To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, 0.15f);
        auto& t = group->transform();
        scaleTween = tweens_->To([&t] { return t.localScale().x; }, [&t](float s) { t.SetLocalScale({s, s, s}); }, scale, 0.15f);
    };
    fade(1, 1);
    // Matches the 0.15 s tween, so the hold begins when the fade-in is done.
    co_await routines_->Loop().Delay(std::chrono::milliseconds(150));
    co_await routines_->Loop().Delay(std::chrono::milliseconds(500));
    fade(0, 0.5f);
    co_await routines_->Loop().Delay(std::chrono::milliseconds(150));
    ObscureCards(countSlots, false);
}

// A stopped routine never reaches its last step, so the cards are uncovered here. The fade is
// killed before alpha is set to 0, because a live tween would overwrite the zero. Calling this
// with nothing running is harmless.
void ProfileLobbyPanelViewUI::StopCompletedCopyNotification(int32_t countSlots) {
    ObscureCards(countSlots, false);
    if (fadeTween) fadeTween->Kill();
    if (_copyNotification) _copyNotification->alpha = 0;
    if (notification_ && routines_) routines_->Stop(*notification_);
    notification_.reset();
}

bool ProfileLobbyPanelViewUI::NotificationRunning() const { return notification_ && routines_ && routines_->IsRunning(*notification_); }

void ProfileLobbyPanelViewUI::UpdatePlayerName(const std::string& nickname) {
    if (_nicknameField) _nicknameField->SetTextWithoutNotify(nickname);
}

std::string ProfileLobbyPanelViewUI::GetNickName() const { return _nicknameField ? _nicknameField->text() : std::string(); }

// --- mediator ---

ProfileLobbyPanelMediatorUI::ProfileLobbyPanelMediatorUI(ProfileLobbyPanelViewUI& view, Services services)
    : BaseMediatorUI(view), s_(services) {}

// The load routine works on this mediator's members, so it is stopped before they are destroyed.
ProfileLobbyPanelMediatorUI::~ProfileLobbyPanelMediatorUI() {
    *alive_ = false;
    if (loading_) s_.routines.Stop(*loading_);
}

// The id in loading_ is kept after the load ends, so having one is not enough and the scheduler is
// asked as well.
bool ProfileLobbyPanelMediatorUI::Loading() const { return loading_ && s_.routines.IsRunning(*loading_); }

// Needs a live view, since it is dereferenced unchecked. The injection has to happen before a deck
// is copied, because the view skips the copy notification without its tweens and routines.
void ProfileLobbyPanelMediatorUI::Initialize() {
    auto& view = *View.Get();
    view.Inject(s_.tweens, s_.routines);
    view.OnEndEditPlayerName.Subscribe([this] { SetNewName(); });
    view.OnClickChangeAvatar.Subscribe([this] { s_.lobbyConductor.OpenAvatarChangePanel(); });
    view.OnClickBack.Subscribe([this] { s_.lobbyConductor.OpenMainPanel(); });
    view.OnClickCopyDeck.Subscribe([this] { OnClickCopyDeckButton(); });
}

void ProfileLobbyPanelMediatorUI::Show() {
    auto* view = View.Get();
    if (!view) return;
    const auto& screen = view->world().screen;
    // The casts keep this from being an integer division, which would turn 1920 / 1080 into 1.
    const float ratio = static_cast<float>(screen.width) / static_cast<float>(screen.height);
    // Picks out screens near 16:9: 1920 x 1080 gives about 1.78 and shrinks the bottom block to
    // 0.9. At other ratios, such as 4:3 or 2:1, the scale is left as it is.
    if (ratio >= 1.7f && ratio < 1.8f) view->SetBottomScale(0.9f);
    view->StopCompletedCopyNotification(8);
}

// Each model is optional, and whatever is absent keeps its ProfileData default, so the panel can
// be drawn with zeros and without a deck before the meta model exists.
void ProfileLobbyPanelMediatorUI::ShowLocalPlayer() {
    ProfileData data;
    data.isLocalPlayer = true;
    data.userId = s_.backendDirector.GetPlayerId().value_or(std::string());
    data.avatar = s_.avatars.GetAvatarIcon(s_.playerData.IdAvatar);
    data.nickname = s_.playerData.Name;
    if (auto* model = s_.metaModelDirector.CurrentMetaModel()) {
        if (model->gameProgression) {
            const auto& p = *model->gameProgression;
            if (p.ExperienceModel) data.exp = p.ExperienceModel->points;
            if (p.TrophyRoadModel) {
                const auto& road = *p.TrophyRoadModel;
                if (road.Trophies) data.trophyPoints = road.Trophies->Value;
                if (road.MaximumAchievedTrophies) data.maxTrophies = road.MaximumAchievedTrophies->Value;
                data.arenaModels = road.ArenaModels;
            }
        }
        if (model->gameStatistics) data.gameStatistics = *model->gameStatistics;
        if (model->deckSets) data.deckSetModels = model->deckSets->DeckSets;
        if (model->collection) data.cardModels = model->collection->Cards;
    }
    // Copying is only offered on other players' decks.
    if (auto* view = View.Get()) view->SetActiveCopyButton(false);
    UpdatePanel(data);
}

void ProfileLobbyPanelMediatorUI::ShowRemotePlayer(const std::string& userId) {
    // The player's own id, for example picked from a list, is shown from local data without a
    // server request. An unknown own id counts as no match.
    if (const auto mine = s_.backendDirector.GetPlayerId(); mine && *mine == userId) {
        ShowLocalPlayer();
        return;
    }
    if (auto* view = View.Get()) view->OpenLoader();
    loading_ = s_.routines.Start(LoadRemote(userId));
}

// The id is taken by value because the coroutine can outlive the string the caller passed by
// reference.
Tasks::Task<void> ProfileLobbyPanelMediatorUI::LoadRemote(std::string userId) {
    // This weak pointer lives in the coroutine's own frame, so after the wait it can tell whether
    // the mediator still exists before any member is touched.
    std::weak_ptr<bool> alive = alive_;
    auto profile = co_await s_.leaderboardDirector.LoadPlayerData(userId);
    // A failed load leaves the loader showing.
    if (alive.expired() || !profile || !View.Get()) co_return;
    ProfileData data;
    data.isLocalPlayer = false;
    data.userId = userId;
    // The server sends the avatar as text; a missing or malformed one becomes avatar 0.
    data.avatar = s_.avatars.GetAvatarIcon(ParseInt(Text(profile->avatar)));
    data.arenaModels = profile->arenaModels;
    if (profile->gameStatistics.HasValue()) data.gameStatistics = *profile->gameStatistics;
    data.exp = profile->experience;
    data.trophyPoints = profile->trophyPoints;
    data.maxTrophies = profile->maxTrophyPoints;
    data.nickname = Text(profile->nickname);
    data.deckSetModels = profile->deckSets;
    data.cardModels = profile->cards;
    auto* view = View.Get();
    view->HideLoader();
    view->SetActiveCopyButton(true);
    UpdatePanel(data);
}

// Shared end of the local and remote paths. It can run without settings: the level, arena and
// award values then stay at their zero defaults, while statistics, cards and deck are still drawn.
void ProfileLobbyPanelMediatorUI::UpdatePanel(const ProfileData& data) {
    auto* view = View.Get();
    if (!view) return;
    const auto& st = data.gameStatistics;
    // Losses are not stored but derived: 100 battles with 55 victories and 5 draws show 40 losses.
    view->UpdatePlayerStatistics(st.TotalBattles, st.VictoriesStrike, st.TotalVictories, st.TotalBattles - st.TotalVictories - st.TotalDraw,
                                 st.TotalDraw);
    const std::string account = Localize("Profile/Account") + ": #" + data.userId;
    const auto* settings = s_.settingsProvider.CurrentGameSettings();
    int32_t rank = 0, progress = 0, span = 0;
    std::string rankName;
    if (settings && settings->experienceSettings.HasValue()) {
        const auto& exp = *settings->experienceSettings;
        if (const auto* level = exp.GetLevel(data.exp)) {
            rank = level->Level();
            // Experience is shown within the level. If the level starts at 100 and the next at
            // 300, 150 points give progress 50 and span 200, so the text is "50/200" and the bar
            // is a quarter full.
            progress = data.exp - level->MinExperience;
            if (const auto* next = exp.GetNextLevel(data.exp)) span = next->MinExperience - level->MinExperience;
            rankName = Localize(Text(level->LevelRank));
            // The unsigned char parameter matters: toupper does not accept the negative values
            // that bytes above 127 can have as plain char.
            std::transform(rankName.begin(), rankName.end(), rankName.begin(), [](unsigned char c) { return std::toupper(c); });
        }
    }
    // At the highest level the span is 0 and the bar is full.
    const float fill = span > 0 ? static_cast<float>(progress) / static_cast<float>(span) : 1.0f;
    view->UpdatePlayerInfo(account, data.avatar, data.nickname, rank, std::to_string(progress) + "/" + std::to_string(span), fill,
                           data.trophyPoints, data.maxTrophies);

    int32_t arenaLevel = 0, percent = 0, obtained = 0, all = 0;
    std::string picture;
    bool themed = false;
    if (settings && settings->TrophyRoadSettings.HasValue()) {
        const auto& road = *settings->TrophyRoadSettings;
        // The arena follows the current trophies, whereas the percentage and the awards below
        // follow the highest count ever reached, so they do not drop after defeats.
        if (const auto* arena = road.GetArenaByTrophies(data.trophyPoints)) {
            arenaLevel = arena->Level;
            // A themed arena supplies its own picture. Otherwise the sprite is looked up by the
            // arena's last location, or by an empty name when it has none.
            themed = s_.uiDataProvider.TryGetArena(arena->Level, picture);
            if (!themed) {
                std::string location;
                if (arena->Locations && !arena->Locations->empty()) location = Text(arena->Locations->back());
                picture = s_.spritesProvider.GetTrophyRoadArenaSprite(location);
            }
        }
        const int32_t m = road.Endless.HasValue() ? road.Endless->MinTrophies : 0;
        // Skips the division when there is no endless threshold, leaving 0 percent. The clamp
        // below keeps the result within 0 to 100: a best of 1500 against a threshold of 6000 shows
        // 25.
        if (m > 0) {
            const float p = static_cast<float>(std::clamp(data.maxTrophies, 0, m));
            percent = static_cast<int32_t>(MathExtended::Round(p / static_cast<float>(m) * 100.0f, 1));
        }
        road.GetObtainedRewards(data.maxTrophies, data.arenaModels, obtained, all);
    }
    const auto [found, allCards] = s_.decks.GetFoundedAndAllCardsCount(data.cardModels);
    // Arena levels count from 0 but are shown from 1, so level 0 reads as arena 1 and uses the key
    // "Arena/arena1".
    view->UpdatePlayerProgress(arenaLevel + 1, Localize("Arena/arena" + std::to_string(arenaLevel + 1), std::string()), picture, themed,
                               percent, obtained, all, found, allCards, rankName);
    SetupPlayerDeck(data);
    if (data.isLocalPlayer) {
        ShowKeyboardIfNeeded();
    } else {
        view->DisableKeyboard();
    }
}

// Unlocks renaming and the avatar change only while the notice is not marked as viewed, and sends
// the signal that it has been. In the other cases the controls keep the state they had.
void ProfileLobbyPanelMediatorUI::ShowKeyboardIfNeeded() {
    auto* model = s_.metaModelDirector.CurrentMetaModel();
    if (!model || !model->gameStatistics || model->gameStatistics->NoticeChangeNameViewed) return;
    if (auto* view = View.Get()) view->ShowKeyboard();
    s_.metaSignals.FireMetaSignal("NoticeChangeNameViewedMetaSignal", {});
}

void ProfileLobbyPanelMediatorUI::SetupPlayerDeck(const ProfileData& data) {
    auto* view = View.Get();
    if (!view) return;
    // Cleared first, so each early return below leaves nothing to copy and the copy button does
    // nothing, rather than copying the previous profile's deck.
    displayedDeck.reset();
    if (!data.deckSetModels || data.deckSetModels->empty() || !data.cardModels || data.cardModels->empty()) {
        view->SetActiveArmyCost(false);
        return;
    }
    const DeckSetModel* set = nullptr;
    const int32_t defaultMode = s_.decks.DefaultBattleMode();
    // The outer loop sets the priority: a set for the default battle mode wins wherever it stands
    // in the list, and mode 1 is only the fallback. The check on set keeps the first match.
    for (int32_t mode : {defaultMode, 1})
        for (const auto& s : *data.deckSetModels)
            if (!set && s.HasValue() && s->BattleModeId == mode) set = &*s;
    if (!set || !set->Decks || set->SelectedDeck < 0 || set->SelectedDeck >= static_cast<int32_t>(set->Decks->size())) return;
    const auto& deck = (*set->Decks)[static_cast<size_t>(set->SelectedDeck)];
    if (!deck.HasValue()) return;
    const auto slotCount = static_cast<int32_t>(deck->Slots ? deck->Slots->size() : 0);
    // Holds only the slots with cards, closed up: card, empty, card becomes positions 0 and 1.
    // Both the cost and the strip use this list, so strip positions can differ from the deck's own
    // slots.
    DeckModel filled(0);
    if (deck->Slots)
        for (const auto& slot : *deck->Slots)
            if (slot.HasValue() && slot->Amount != 0) filled.Slots->emplace_back(*slot);
    int32_t cost = 0;
    float average = 0;
    s_.decks.GetDeckCost(filled, cost, average);
    // Remembers the whole set because the copy press comes later and needs the battle mode and the
    // selected index along with the deck.
    displayedDeck = *set;
    if (auto* deckView = view->_deckView) {
        // The strip size comes from the deck's full slot count, empty ones included, held to 6 to
        // 8: a deck of 4 slots still shows 6.
        deckView->Setup(std::clamp(slotCount, 6, 8));
        for (size_t i = 0; i < filled.Slots->size(); ++i) {
            if (static_cast<int32_t>(i) >= deckView->SlotCount()) break;
            const auto& slot = *(*filled.Slots)[i];
            const std::string code = Text(slot.CardCode);
            // The deck slot has no grade of its own here, so it is looked up by code among the
            // player's cards. Without a match it stays unset and the card is placed with no grade.
            std::optional<int32_t> grade;
            for (const auto& c : *data.cardModels)
                if (c.HasValue() && Text(c->Code) == code) {
                    grade = c->Grade;
                    break;
                }
            (void)deckView->TryPutCard(static_cast<int32_t>(i), code, slot.Amount, grade);
        }
    }
    const auto [whole, fraction] = Extensions::StringExtensions::AverageDeckCost(average);
    view->SetupPlayerDeckData(cost, whole, fraction);
}

// Walks the text one UTF-8 sequence at a time, so a cut never falls inside a character. With 19
// plain letters and then an emoji, the emoji would make 21 units, so it is dropped whole and the
// 19 letters are sent.
std::optional<std::string> ProfileLobbyPanelMediatorUI::NameToSend(const std::string& typed) {
    std::string out;
    int32_t units = 0, total = 0;
    for (size_t i = 0; i < typed.size();) {
        // A sequence broken off at the end of the text is limited to the bytes that are left.
        const size_t n = std::min(SequenceLength(static_cast<unsigned char>(typed[i])), typed.size() - i);
        const int32_t u = n == 4 ? 2 : 1;  // four-byte sequences are a surrogate pair
        total += u;
        if (units + u <= MaxNameLength) {
            out.append(typed, i, n);
            units += u;
        } else {
            // Marking the name as full keeps a later one-unit character from slipping into the
            // space that a dropped pair left.
            units = MaxNameLength;  // nothing after a cut
        }
        i += n;
    }
    // The length test uses the whole typed text in 16-bit units: a single emoji counts 2 and is
    // refused, while "abc" counts 3 and passes.
    if (total <= 2) return std::nullopt;
    return out;
}

// Runs when editing of the name field ends. A name that is too short changes and saves nothing;
// the field's text is not touched in either case.
void ProfileLobbyPanelMediatorUI::SetNewName() {
    auto* view = View.Get();
    if (!view) return;
    const auto name = NameToSend(view->GetNickName());
    if (!name) return;
    s_.playerData.ChangeName(*name);
    s_.leaderboardDirector.SaveResult();
}

// Returns true when the tutorial lock applies and the player has been told, which means the caller
// must stop.
bool ProfileLobbyPanelMediatorUI::TryProceedTutorialLock() {
    if (s_.decks.CanChangeDeck()) return false;
    if (auto* view = View.Get()) view->ShowNotification(Localize("LockedInBattleTutorial"));
    Log::EngineLog::Info("Can't copy deck in tutorial");
    return true;
}

void ProfileLobbyPanelMediatorUI::OnClickCopyDeckButton() {
    if (TryProceedTutorialLock() || !displayedDeck || !displayedDeck->Decks) return;
    const auto index = displayedDeck->SelectedDeck;
    // The selected index comes from another player's data, so it is checked against the deck list,
    // and the entry for null, before use.
    if (index < 0 || index >= static_cast<int32_t>(displayedDeck->Decks->size()) || !(*displayedDeck->Decks)[static_cast<size_t>(index)].HasValue())
        return;
    s_.decks.CopyDeck(displayedDeck->BattleModeId, *(*displayedDeck->Decks)[static_cast<size_t>(index)]);
    // The notification appears only if a saved deck exists after the copy.
    if (!s_.decks.HasSavedDeck()) return;
    if (auto* view = View.Get()) {
        // A quick second press would otherwise start a new notification while the first still
        // runs; stopping first restarts it.
        view->StopCompletedCopyNotification(8);
        view->ShowCompletedCopyNotification(8);
    }
}

// --- avatar popup ---

void ChangeAvatarLobbyPanelViewUI::RemapReferences(const Engine::CloneMap& map) { map.Remap(_availableAvatars, _selectionGO, navigationButtons); }

void ChangeAvatarLobbyPanelViewUI::Start() {
    if (started_) return;
    started_ = true;
    for (auto* b : navigationButtons)
        if (b) b->NavigationActions.Subscribe([this](UINavigationAction a) { OnNavigation.Invoke(a); });
    for (size_t i = 0; i < _availableAvatars.size(); ++i)
        if (_availableAvatars[i])
            if (auto* button = _availableAvatars[i]->GetComponent<::Halvrek::UI::Button>())
                button->onClick.AddListener([this, i] { SelectAvatar(static_cast<int32_t>(i)); });
}

// Moves the marker onto the chosen avatar by making it a child, slightly above the centre. An id
// outside the list leaves the marker where it is, but the event is still raised.
void ChangeAvatarLobbyPanelViewUI::SelectAvatar(int32_t id) {
    if (_selectionGO && id >= 0 && id < static_cast<int32_t>(_availableAvatars.size()) && _availableAvatars[static_cast<size_t>(id)]) {
        _selectionGO->SetParent(&_availableAvatars[static_cast<size_t>(id)]->transform());
        _selectionGO->SetLocalPosition({0, 2, 0});
    }
    OnSelectAvatar.Invoke(id);
}

void ChangeAvatarLobbyPanelMediatorUI::Initialize() {
    auto& view = *View.Get();
    view.OnNavigation.Subscribe([this](UINavigationAction a) { OnNavigation(a); });
    // A press only notes the choice; the player's data changes on confirm.
    view.OnSelectAvatar.Subscribe([this](int32_t id) { temporaryId = id; });
}

void ChangeAvatarLobbyPanelMediatorUI::Show() {
    if (auto* view = View.Get()) view->SelectAvatar(playerData_.IdAvatar);
    // SelectAvatar already sets this through its event once Initialize has subscribed; the
    // assignment also covers a missing view and drops any choice left from an earlier cancel.
    temporaryId = playerData_.IdAvatar;
}

void ChangeAvatarLobbyPanelMediatorUI::OnNavigation(UINavigationAction action) {
    switch (action) {
        case UINavigationAction::OnClickConfirm:
            // The new avatar is stored before the save and the refresh, because ShowLocalPlayer
            // reads it from the player data. The popup closes last.
            playerData_.ChangeIdAvatar(temporaryId);
            leaderboardDirector_.SaveResult();
            if (refreshProfile_) refreshProfile_();
            lobbyConductor_.ClosePanel();
            break;
        // The choice in temporaryId is simply abandoned, and the next Show overwrites it.
        case UINavigationAction::OnClickCancel: lobbyConductor_.ClosePanel(); break;
        default: break;
    }
}

}  // namespace Halvrek::Client::Progression
