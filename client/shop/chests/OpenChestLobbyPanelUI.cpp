/*
 * Drives the reward-opening screen: a view that plays one reward sequence at a time and a mediator
 * that turns reward data into the objects the sequence shows. The mediator's Show overloads build
 * inactive reward views under the view's card root, then call a Play method, which bundles the
 * scene references and starts a matching animator. The animator's end event comes back through
 * CompletedOpening to the mediator, which fires the completion signal, may close the panel and
 * then releases whoever awaits the completion task. Paths with nothing to play still raise
 * CompletedOpening, one frame later, so that a waiting caller is not left hanging. Initialize has
 * to run before Show, because it makes the subscriptions and creates the completion source.
 */
#include "client/shop/chests/OpenChestLobbyPanelUI.h"

#include <algorithm>
#include <random>

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/audio/AudioControllers.h"
#include "client/shell/util/LocalizationTable.h"
#include "client/shell/util/RewardIssueSignals.h"
#include "client/shell/util/StringExtensions.h"
#include "client/shop/chests/UIRewardFactory.h"
#include "client/social/emoji/ChestEmojiUI.h"
#include "client/ui/ConductorUI.h"
#include "meta/rules/settings/cards/Rarity.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Shop {

using Extensions::StringExtensions::Localize;
using SharedLogic::Source::RewardData::RewardType;

namespace {

// Shared by the fade and the scale of the hint. HideNotification switches the object off when the
// scale ends, and equal durations mean the fade has run its course by then.
constexpr float NotificationTweenSeconds = 0.5f;

// A reward without a code yields an empty string, so lookups below need no separate branch for a
// missing code.
std::string CodeOf(const BaseReward& reward) { return reward.Code.value_or(std::string()); }

// Switches off the whole game object that carries the component; null is accepted and ignored.
void Deactivate(Engine::Component* view) {
    if (view) view->gameObject().SetActive(false);
}

// Returns a generator giving 0 to bound - 1, so a bound of 3 gives 0, 1 or 2. Bounds of 1 or less
// give 0 without touching the distribution, whose upper limit must not be below its lower one. The
// engine sits behind a shared pointer, so copies of the function advance one common sequence
// instead of each replaying the same numbers.
std::function<int32_t(int32_t)> FreshRandom() {
    auto engine = std::make_shared<std::mt19937>(std::random_device{}());
    return [engine](int32_t bound) { return bound <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, bound - 1)(*engine); };
}

}  // namespace

// ---- view ----

OpenChestLobbyPanelViewUI::OpenChestLobbyPanelViewUI(const OpenChestLobbyPanelViewUI& other)
    : Cloneable(other),
      _chestNameText(other._chestNameText),
      _goldRewardText(other._goldRewardText),
      _goldOnCardText(other._goldOnCardText),
      _gemRewardText(other._gemRewardText),
      _countRevards(other._countRevards),
      _nextCardNewEffectGO(other._nextCardNewEffectGO),
      _notificationGO(other._notificationGO),
      _notificationText(other._notificationText),
      _chestSkeleton(other._chestSkeleton),
      _rootChestGO(other._rootChestGO),
      _chestAnimation(other._chestAnimation),
      _cardsRoot(other._cardsRoot),
      _goldItemTransform(other._goldItemTransform),
      _backgroundEffects(other._backgroundEffects),
      _backgroundEffectAnimation(other._backgroundEffectAnimation),
      tweens(other.tweens),
      random(other.random) {}

// The copy constructor takes its references from the source view, so they are bound again here
// against this object's own transform. The strings are child names in the hierarchy: renaming a
// child there means changing it here too.
void OpenChestLobbyPanelViewUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "_chestNameText", _chestNameText);
    Lobby::RebindChild(r, "_goldRewardText", _goldRewardText);
    Lobby::RebindChild(r, "_goldOnCardText", _goldOnCardText);
    Lobby::RebindChild(r, "_gemRewardText", _gemRewardText);
    Lobby::RebindChild(r, "_countRevards", _countRevards);
    Lobby::RebindObject(r, "_nextCardNewEffectGO", _nextCardNewEffectGO);
    Lobby::RebindObject(r, "_notificationGO", _notificationGO);
    Lobby::RebindChild(r, "_notificationText", _notificationText);
    Lobby::RebindChild(r, "_chestSkeleton", _chestSkeleton);
    Lobby::RebindObject(r, "_rootChestGO", _rootChestGO);
    Lobby::RebindChild(r, "_chestAnimation", _chestAnimation);
    Lobby::RebindChild(r, "_cardsRoot", _cardsRoot);
    Lobby::RebindObject(r, "_goldItemTransform", _goldItemTransform);
    Lobby::RebindChild(r, "_backgroundEffectAnimation", _backgroundEffectAnimation);
    // A new card's backdrop of each rarity: the children of the backdrop's animation named after a rarity.
    _backgroundEffects.clear();
    // The index in RarityNames is cast straight to Rarity, so the order of that table must match
    // the enum. Children with other names are skipped, and the list stays empty when there is no
    // backdrop animation.
    if (_backgroundEffectAnimation)
        for (Engine::Transform* child : _backgroundEffectAnimation->transform().children())
            for (size_t i = 0; i < SharedLogic::Source::GameSettings::CardsSettings::RarityNames.size(); ++i)
                if (child->gameObject().name() == SharedLogic::Source::GameSettings::CardsSettings::RarityNames[i])
                    _backgroundEffects.push_back({static_cast<Rarity>(i), &child->gameObject()});
}

// Leaves everything as it is, the chest root included, until the skeleton has an animation state
// to clear.
void OpenChestLobbyPanelViewUI::ResetGraphic() {
    if (!_chestSkeleton || !_chestSkeleton->HasAnimationState()) return;
    _chestSkeleton->SetEmptyAnimation(0, 0);
    if (_rootChestGO) _rootChestGO->SetActive(false);
}

// Hides the parent of the name text rather than the text itself, so anything else under that
// parent disappears with it.
void OpenChestLobbyPanelViewUI::HideHeader() {
    if (!_chestNameText) return;
    if (Engine::Transform* header = _chestNameText->transform().parent()) header->gameObject().SetActive(false);
}

// The assets must be assigned before Initialize. A skeleton that is already initialized keeps the
// assets it has, and later calls change nothing.
void OpenChestLobbyPanelViewUI::SetupChestSkeleton(const std::string& skeletonData, const std::string& material) {
    if (!_chestSkeleton || _chestSkeleton->Initialized()) return;
    _chestSkeleton->skeletonDataAsset = skeletonData;
    _chestSkeleton->material = material;
    _chestSkeleton->Initialize();
}

// The same gold string goes to the header counter and to the gold card. The gem part comes last
// because it is skipped entirely when the gem text is absent.
void OpenChestLobbyPanelViewUI::SetupReward(const std::string& chestName, int32_t goldReward, int32_t gemReward) {
    if (_chestNameText) _chestNameText->text = chestName;
    const std::string gold = "<sprite=1> " + std::to_string(goldReward);
    if (_goldRewardText) _goldRewardText->text = gold;
    if (_goldOnCardText) _goldOnCardText->text = gold;
    if (!_gemRewardText) return;
    _gemRewardText->text = "+" + std::to_string(gemReward);
    // A chest without gems shows no "+0": the counter's plate goes with its text.
    Engine::Transform* plate = _gemRewardText->transform().parent();
    // When the counter hangs directly under the screen root, its parent is this view's own
    // transform, and hiding that would hide the whole screen.
    if (plate && plate != &transform()) plate->gameObject().SetActive(gemReward > 0);
}

// Shrinks the card grid for seven or eight items; up to six leave the scale untouched. On a 1920
// by 1080 screen the aspect is about 1.78, which counts as narrow, so eight items get 0.8 and
// seven get 0.85. Outside the 1.7 to 1.8 band the same counts get 0.9 and 0.95.
void OpenChestLobbyPanelViewUI::SetupRewardGridScale(int32_t amountRewards) {
    if (amountRewards <= 6 || !_cardsRoot) return;
    const float r = world().screen.aspect();
    const bool narrow = r > 1.7f && r < 1.8f;
    float factor = 1;
    if (amountRewards == 8)
        factor = narrow ? 0.8f : 0.9f;
    else if (amountRewards == 7)
        factor = narrow ? 0.85f : 0.95f;
    _cardsRoot->SetLocalScale({factor, factor, factor});
}

// Gathers what an animator needs in one object. The pointers are borrowed from this view's scene,
// and screenLife lets their user find out whether the screen still exists. animationReference is
// read here, so it must be set before a Play method is called.
std::shared_ptr<IssueRewardAnimationData> OpenChestLobbyPanelViewUI::CreateIssueRewardAnimationData() {
    auto data = std::make_shared<IssueRewardAnimationData>();
    data->ChestAnimation = _chestAnimation;
    data->ChestSkeleton = _chestSkeleton;
    data->RootChestGO = _rootChestGO;
    data->AnimationReference = animationReference;
    data->CountRevards = _countRevards;
    data->GoldItemTransform = _goldItemTransform;
    data->BackgroundEffects = _backgroundEffects;
    data->BackgroundEffectAnimation = _backgroundEffectAnimation;
    data->cardsRootTransform = _cardsRoot;
    data->Header = _chestNameText;
    data->OnTapNotificationView = this;
    data->NewCardEffect = _nextCardNewEffectGO;
    data->screenLife = gameObject().LifeToken();
    // A generator that was already supplied is kept; otherwise one is made on first use and reused
    // for later sequences.
    if (!random) random = FreshRandom();
    data->random = random;
    return data;
}

// Common body of the Play methods, which differ in the animator type and in which arguments they
// fill. Storing the new animator in run_ destroys the previous one and keeps this one alive after
// the call returns.
template <class TAnimator>
void OpenChestLobbyPanelViewUI::StartSequence(int32_t gold, const std::vector<RuneReward>& runes, const std::vector<EmojiReward>& emojis,
                                              const std::vector<AccessMap>& maps, Engine::GameObject* accessToQuests,
                                              const std::vector<ChestRewardCard>& cards) {
    issueRewardAnimationData = CreateIssueRewardAnimationData();
    run_.currentAnimator = std::make_unique<TAnimator>(world().loop());
    // Subscribed before Play: a sequence with nothing to show ends inside it and must still end the opening.
    run_.currentAnimator->SubscribeToOnEndEvent([this] { RaiseCompleted(); });
    run_.currentAnimator->SubscribeToOnPlaySoundEvent([this](ItemSound sound) { PlaySound.Invoke(sound); });
    // While this flag is up, an end raised inside Play is only recorded by RaiseCompleted. It is
    // delivered afterwards through EndWithoutSequence, so CompletedOpening does not fire while the
    // caller is still inside Show.
    run_.starting = true;
    run_.currentAnimator->Play(gold, runes, emojis, maps, accessToQuests, cards, issueRewardAnimationData);
    run_.starting = false;
    if (run_.endedWhileStarting) EndWithoutSequence();
}

void OpenChestLobbyPanelViewUI::RaiseCompleted() {
    if (run_.starting) {
        run_.endedWhileStarting = true;
        return;
    }
    CompletedOpening.Invoke();
}

// Also called directly by the mediator when there is no chest or no reward object to animate.
void OpenChestLobbyPanelViewUI::EndWithoutSequence() {
    // The opener finishes setting the screen up in this frame; the end comes on the next one.
    auto life = gameObject().LifeToken();
    // The posted call holds a bare this, so the life token is checked first: an expired token or a
    // false value means the object is gone and nothing may be touched.
    world().loop().Post([this, life] {
        const auto alive = life.lock();
        if (alive && *alive) CompletedOpening.Invoke();
    });
}

// The only sequence started with gold, and the only one that mixes runes and cards; the others
// pass zero gold and a single kind of reward.
void OpenChestLobbyPanelViewUI::PlayOpenChestAnimation(int32_t gold, const std::vector<RuneReward>& runes,
                                                       const std::vector<ChestRewardCard>& cards) {
    StartSequence<OpenChestAnimatorUI>(gold, runes, {}, {}, nullptr, cards);
}
void OpenChestLobbyPanelViewUI::PlayIssueWildCardAnimation(const std::vector<ChestRewardCard>& cards) {
    StartSequence<IssueWildCardAnimatorUI>(0, {}, {}, {}, nullptr, cards);
}
void OpenChestLobbyPanelViewUI::PlayIssueOneCardAnimation(const ChestRewardCard& card) {
    StartSequence<IssueOneCardAnimatorUI>(0, {}, {}, {}, nullptr, {card});
}
void OpenChestLobbyPanelViewUI::PlayIssueOneEmojiAnimation(const EmojiReward& emoji) {
    StartSequence<IssueOneEmojiAnimatorUI>(0, {}, {emoji}, {}, nullptr, {});
}
void OpenChestLobbyPanelViewUI::PlayIssueRuneAnimation(const RuneReward& rune) {
    StartSequence<IssueRuneAnimatorUI>(0, {rune}, {}, {}, nullptr, {});
}
void OpenChestLobbyPanelViewUI::PlayIssueAccessMapAnimation(const AccessMap& map) {
    StartSequence<IssueAccessMapAnimatorUI>(0, {}, {}, {map}, nullptr, {});
}
void OpenChestLobbyPanelViewUI::PlayIssueAccessToQuestsAnimation(Engine::GameObject* accessToQuests) {
    StartSequence<IssueAccessToQuestsAnimatorUI>(0, {}, {}, {}, accessToQuests, {});
}

void OpenChestLobbyPanelViewUI::ShowNotification() {
    if (!_notificationGO) return;
    // Activated before the tween check, so without a tween service the hint still appears, just
    // without the fade and scale.
    _notificationGO->SetActive(true);
    if (!tweens || !_notificationText) return;
    run_.notificationFade = Halvrek::UI::DOFade(*tweens, *_notificationText, 1, NotificationTweenSeconds);
    run_.notificationScale = tweens->DOScale(_notificationText->transform(), 1, NotificationTweenSeconds);
}

// Does nothing when the hint is already inactive. Without tweens or a text it is switched off at
// once; otherwise it stays active until the scale tween completes.
void OpenChestLobbyPanelViewUI::HideNotification() {
    if (!_notificationGO || !_notificationGO->activeInHierarchy()) return;
    if (!tweens || !_notificationText) {
        _notificationGO->SetActive(false);
        return;
    }
    run_.notificationFade = Halvrek::UI::DOFade(*tweens, *_notificationText, 0, NotificationTweenSeconds);
    run_.notificationScale = tweens->DOScale(_notificationText->transform(), 0, NotificationTweenSeconds);
    Engine::GameObject* hint = _notificationGO;
    // The tween's callback may run after the hint has been destroyed, so it carries the hint's own
    // life token beside the raw pointer.
    auto life = hint->LifeToken();
    run_.notificationScale->onComplete = [hint, life] {
        const auto alive = life.lock();
        if (alive && *alive) hint->SetActive(false);
    };
}

// Listeners of PointerDown hear every press, even when no sequence has been started and there is
// nothing to tap.
void OpenChestLobbyPanelViewUI::OnPointerDown(const Halvrek::UI::PointerEventData&) {
    PointerDown.Invoke();
    if (run_.currentAnimator) run_.currentAnimator->Tap();
}

// Both tweens work on the notification text, so they are stopped before they can write to it after
// the screen is destroyed.
void OpenChestLobbyPanelViewUI::OnDestroy() {
    if (run_.notificationFade) run_.notificationFade->Kill();
    if (run_.notificationScale) run_.notificationScale->Kill();
}

// ---- conductor ----

bool ConductorChestScreens::HasActiveChestScreen() const { return conductor_.GetActivePanel<OpenChestLobbyPanelMediatorUI>() != nullptr; }
// Takes no panel type, so the caller first asks HasActiveChestScreen; otherwise a different panel
// could be closed.
void ConductorChestScreens::ClosePanel() { conductor_.ClosePanel(); }

// ---- mediator ----

void OpenChestLobbyPanelMediatorUI::Initialize() {
    if (auto* view = View.Get()) {
        view->PlaySound.Subscribe([this](ItemSound sound) { OnPlaySound(sound); });
        view->CompletedOpening.Subscribe([this] { OnClickBackButton(); });
    }
    // Until this runs, GetCompletionTask has nothing to wait on and returns nullopt.
    animationCompleted.emplace();
}

std::optional<Tasks::Task<bool>> OpenChestLobbyPanelMediatorUI::GetCompletionTask(Tasks::FrameLoop& loop) const {
    if (!animationCompleted) return std::nullopt;
    return animationCompleted->Wait(loop);
}

// Opens a whole chest. The order matters: the skeleton and the animation references are set before
// a Play method, since the animation data is built inside it. autoHideInEnd is left as it stands
// here; the single-reward overload is the one that sets it.
void OpenChestLobbyPanelMediatorUI::Show(const std::optional<RewardGroup>& rewardGroup, bool hideHeader) {
    auto* view = View.Get();
    if (!view) return;
    if (hideHeader) view->HideHeader();
    std::shared_ptr<const ChestViewSO> chest;
    const std::string code = rewardGroup ? rewardGroup->code.value_or(std::string()) : std::string();
    // Without a reward group, settings or a matching chest there is nothing to animate, yet the
    // opening is still ended so that the completion task resolves.
    if (!rewardGroup || !s_.lobbySettings || !s_.lobbySettings->TryGetChest(code, chest) || !chest) {
        view->EndWithoutSequence();
        return;
    }
    view->SetupChestSkeleton(chest->_skeletonData._sceletonDataAsset, chest->_skeletonData._material);
    view->animationReference = chest->_skeletonData._animationReferences;
    // Chest codes double as localization keys; a code with no entry shows the literal ChestName.
    const std::string name = LocalizationTable::Current().Text(code).value_or("ChestName");
    int32_t gold = 0, gems = 0, tokenDoublers = 0;
    rewardGroup->GetCurrencyReward(gold, gems, tokenDoublers);
    view->SetupReward(name, gold, gems);
    const std::vector<RuneReward> runes = GenerateRuneView(rewardGroup->GetRuneRewards());
    const std::vector<ChestRewardCard> cards = GenerateCardView(rewardGroup->GetCardRewards());
    // The extra one is the gold item, which takes a place in the grid. Two runes and five cards
    // make 2 + 5 + 1 = 8 and get the eight-item scale.
    view->SetupRewardGridScale(static_cast<int32_t>(runes.size() + cards.size()) + 1);
    switch (chest->_type) {
        case ChestType::Random:
        case ChestType::Static: view->PlayOpenChestAnimation(gold, runes, cards); break;
        case ChestType::WildCard: view->PlayIssueWildCardAnimation(cards); break;
        // The one-card sequence needs exactly one card. Any other number, including none after
        // failed lookups, goes to the sequence that takes a list.
        case ChestType::StaticCard:
            if (cards.size() == 1)
                view->PlayIssueOneCardAnimation(cards.front());
            else
                view->PlayIssueWildCardAnimation(cards);
            break;
        default: view->EndWithoutSequence(); break;
    }
}

// Shows a single reward without a chest. Each case returns once its sequence has started; an
// unsupported type or a view that could not be created falls out of the switch to the plain ending
// at the bottom.
void OpenChestLobbyPanelMediatorUI::Show(const BaseReward& reward, bool autoHide) {
    auto* view = View.Get();
    if (!view) return;
    // Stored before anything can end the opening, because OnClickBackButton reads it to decide
    // whether to close the panel.
    autoHideInEnd = autoHide;
    view->HideHeader();
    // The Generate methods work on lists, so the one reward is wrapped. The pointer refers to the
    // caller's object and is used only during this call.
    const std::vector<const BaseReward*> one{&reward};
    switch (reward.RewardType) {
        case RewardType::Card:
            if (auto cards = GenerateCardView(one); !cards.empty()) return view->PlayIssueOneCardAnimation(cards.front());
            break;
        case RewardType::AccessToQuests:
            if (Engine::GameObject* quests = GenerateAccessToQuestView(reward)) return view->PlayIssueAccessToQuestsAnimation(quests);
            break;
        case RewardType::AccessMap:
            if (auto maps = GenerateMapView(one); !maps.empty()) return view->PlayIssueAccessMapAnimation(maps.front());
            break;
        case RewardType::Emoji:
            if (auto emojis = GenerateEmojiView(one); !emojis.empty()) return view->PlayIssueOneEmojiAnimation(emojis.front());
            break;
        case RewardType::Rune:
            if (auto runes = GenerateRuneView(one); !runes.empty()) return view->PlayIssueRuneAnimation(runes.front());
            break;
        default: break;
    }
    view->EndWithoutSequence();
}

// Clears the chest on the way in as well as in Hide, so a pose from an earlier opening is not seen
// before the next sequence starts.
void OpenChestLobbyPanelMediatorUI::Show() {
    if (auto* view = View.Get()) view->ResetGraphic();
}

void OpenChestLobbyPanelMediatorUI::Hide() {
    if (auto* view = View.Get()) view->ResetGraphic();
}

// Creates a view under the card root for each reward whose card is known. Rewards that fail a
// lookup or creation are skipped, so the result can be shorter than the input. The views are
// handed over inactive, leaving it to the sequence to reveal them.
std::vector<ChestRewardCard> OpenChestLobbyPanelMediatorUI::GenerateCardView(const std::vector<const BaseReward*>& rewards) {
    std::vector<ChestRewardCard> cards;
    auto* view = View.Get();
    if (!view || !s_.cards) return cards;
    for (const BaseReward* reward : rewards) {
        Cards::Card* card = nullptr;
        if (!reward || !s_.cards->TryGetCard(CodeOf(*reward), card) || !card) continue;
        ChestCardUI* cardView = nullptr;
        if (!s_.cards->TryCreateChestCardUI(*card, reward->Value, view->_cardsRoot, cardView) || !cardView) continue;
        cards.push_back({reward->Value, card, cardView});
        Deactivate(cardView);
    }
    // Cards that need the new-card animation move to the end, and both groups keep their order.
    // New A, known B, new C, known D becomes B, D, A, C.
    std::stable_partition(cards.begin(), cards.end(), [](const ChestRewardCard& c) { return !c.Card->NeedShowNewAnimation; });
    return cards;
}

std::vector<RuneReward> OpenChestLobbyPanelMediatorUI::GenerateRuneView(const std::vector<const BaseReward*>& rewards) {
    std::vector<RuneReward> runes;
    auto* view = View.Get();
    if (!view || !s_.rewardFactory) return runes;
    for (const BaseReward* reward : rewards) {
        ChestRuneUI* rune = nullptr;
        if (!reward || !s_.rewardFactory->TryCreateChestRuneUI(*reward, view->_cardsRoot, rune) || !rune) continue;
        const std::string code = CodeOf(*reward);
        // Without a data provider the rune is still shown, using the default icon and colour of an
        // empty RuneData.
        const UI::Common::RuneData data = s_.uiDataProvider ? s_.uiDataProvider->GetRuneData(code) : UI::Common::RuneData{};
        rune->SetupRune(reward->Value, Localize("Rune/" + code), data._runeIcon, data._textColor);
        runes.push_back({rune});
        Deactivate(rune);
    }
    return runes;
}

std::vector<EmojiReward> OpenChestLobbyPanelMediatorUI::GenerateEmojiView(const std::vector<const BaseReward*>& rewards) {
    std::vector<EmojiReward> emojis;
    auto* view = View.Get();
    if (!view || !s_.emojis) return emojis;
    for (const BaseReward* reward : rewards) {
        // Evaluated before the null check in the condition below, hence the guard on reward here.
        const std::string code = reward ? CodeOf(*reward) : std::string();
        Social::ChestEmojiUI* emoji = nullptr;
        // Settings are checked before creation, so an unknown code leaves no stray object under
        // the card root.
        if (!reward || !s_.emojis->HasSettings(code) || !s_.emojis->TryCreateChestEmojiUI(code, view->_cardsRoot, emoji) || !emoji) continue;
        emojis.push_back({code, emoji});
        emoji->gameObject().SetActive(false);
    }
    return emojis;
}

std::vector<AccessMap> OpenChestLobbyPanelMediatorUI::GenerateMapView(const std::vector<const BaseReward*>& rewards) {
    std::vector<AccessMap> maps;
    auto* view = View.Get();
    if (!view || !s_.rewardFactory) return maps;
    for (const BaseReward* reward : rewards) {
        ChestAccessMapUI* map = nullptr;
        if (!reward || !s_.rewardFactory->TryCreateChestAccessMapViewUI(*reward, view->_cardsRoot, map) || !map) continue;
        const std::string code = CodeOf(*reward);
        // With no sprite source the map is set up with an empty background name instead of being
        // dropped.
        map->Setup(code, s_.lobbySprites ? s_.lobbySprites->GetChestAccessMapBgSprite(code) : std::string());
        maps.push_back({map});
        Deactivate(map);
    }
    return maps;
}

// Returns a bare game object rather than a list, and null on any failure, which the caller takes
// as nothing to play.
Engine::GameObject* OpenChestLobbyPanelMediatorUI::GenerateAccessToQuestView(const BaseReward& reward) {
    auto* view = View.Get();
    Engine::GameObject* quests = nullptr;
    if (!view || !s_.rewardFactory || !s_.rewardFactory->TryCreateChestAccessToQuestsViewUI(reward, view->_cardsRoot, quests) || !quests)
        return nullptr;
    quests->SetActive(false);
    return quests;
}

// Gold and gems share one sound; values not listed stay silent.
void OpenChestLobbyPanelMediatorUI::OnPlaySound(ItemSound sound) {
    if (!s_.uiAudio) return;
    switch (sound) {
        case ItemSound::Gold:
        case ItemSound::Gem: s_.uiAudio->PlayOpenChestGoldItem(); break;
        case ItemSound::Card: s_.uiAudio->PlayOpenChestCardItem(); break;
        case ItemSound::NewCard: s_.uiAudio->PlayOpenChestNewCardItem(); break;
        case ItemSound::OpenChest: s_.uiAudio->PlayOpenChestOpen(); break;
        default: break;
    }
}

// Runs whenever the view raises CompletedOpening. The signal and the sound go out while the screen
// still exists, then the panel closes, and the completion is set last so that waiting code resumes
// with the panel already closed.
void OpenChestLobbyPanelMediatorUI::OnClickBackButton() {
    // Closing disposes this screen: what runs after it is held here.
    auto completion = animationCompleted;
    IChestScreenConductor* conductor = s_.lobbyConductor;
    const bool close = autoHideInEnd;
    if (s_.signalBus) s_.signalBus->Fire(ChestOpenCompleteSignal{});
    if (s_.uiAudio) s_.uiAudio->PlayButtonStandard();
    // Closing needs both the auto-hide request and a chest screen that is still the active panel,
    // so a panel opened in the meantime, for instance by a signal handler, is left alone.
    if (close && conductor && conductor->HasActiveChestScreen()) conductor->ClosePanel();
    if (completion) completion->TrySetResult(true);
}

}  // namespace Halvrek::Client::Shop
