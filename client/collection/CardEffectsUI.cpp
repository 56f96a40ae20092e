/*
 * Shows a card's perks as a row of items, a selector with the chosen perk's name and description,
 * a track of its levels, and a details panel that ties selector and track to the rune displays and
 * the level-up button. Clicks travel up as events, from button to item to selector to panel, and
 * the panel pushes card state back down through setup calls. The panel's setup must run first,
 * since it stores the card and rune counts that later calls read. StartLevelUp then animates a
 * purchase and keeps the button disabled until the rune animation ends.
 */
#include "client/collection/CardEffectsUI.h"

#include <algorithm>
#include <chrono>

#include "client/collection/CollectionText.h"
#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/StringExtensions.h"
#include "platform/ui/UITweens.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::Client::Collection {

using Extensions::StringExtensions::Localize;

namespace {
// Items stand side by side only once their layout has placed them.
void RebuildLayoutOf(const Engine::Transform& t) {
    if (auto* layout = t.gameObject().GetComponent<Halvrek::UI::LayoutGroup>()) layout->Rebuild();
}
}  // namespace

// ---- perk item ----

CardEffectItemUI::CardEffectItemUI(const CardEffectItemUI& other)
    : Behaviour(other), _iconImages(other._iconImages), _bgImage(other._bgImage), _currentLevelGO(other._currentLevelGO),
      _currentLevelText(other._currentLevelText), _unlockedAtlevelGO(other._unlockedAtlevelGO),
      _unlockedAtLevelText(other._unlockedAtLevelText), _upgradableGO(other._upgradableGO), _lockGO(other._lockGO),
      _button(other._button), _availablePerkUpgradeEffect(other._availablePerkUpgradeEffect),
      _perkUnlockAnimator(other._perkUnlockAnimator), _fadeGroup(other._fadeGroup), index(other.index) {}

void CardEffectItemUI::Awake() {
    const Engine::Transform& r = transform();
    using Lobby::RebindChild;
    using Lobby::RebindObject;
    Halvrek::UI::Image* icon = nullptr;
    Halvrek::UI::Image* locked = nullptr;
    RebindChild(r, "Icon", icon);
    RebindChild(r, "LockedIcon", locked);
    // The list is replaced only when the item has its own "Icon"; its second entry may then be
    // null, so users of the list test each pointer.
    if (icon) _iconImages = {icon, locked};
    if (auto* bg = gameObject().GetComponent<Halvrek::UI::Image>()) _bgImage = bg;
    if (auto* button = gameObject().GetComponent<Halvrek::UI::Button>()) _button = button;
    if (auto* fade = gameObject().GetComponent<Halvrek::UI::CanvasGroup>()) _fadeGroup = fade;
    RebindObject(r, "_currentLevelGO", _currentLevelGO);
    RebindChild(r, "_currentLevelText", _currentLevelText);
    RebindObject(r, "_unlockedAtlevelGO", _unlockedAtlevelGO);
    RebindChild(r, "_unlockedAtLevelText", _unlockedAtLevelText);
    RebindObject(r, "_upgradableGO", _upgradableGO);
    RebindObject(r, "_lockGO", _lockGO);
}

// The row and the selector may both call this, and the flag keeps the button at one listener, so a
// click raises OnClickEffect once. The slot is read at the click, so a later Setup that changes
// index needs no new listener.
void CardEffectItemUI::ListenToButton() {
    if (listening_ || !_button) return;
    listening_ = true;
    _button->onClick.AddListener([this] { OnClickEffect.Invoke(index); });
}

void CardEffectItemUI::Setup(const EffectInfo& info, int32_t slot, const Sprite& bgSprite,
                             const Sprite& maxLevelBgSprite, bool canBuyPerkGrade, int32_t perkGrade,
                             bool isLastPerkGrade, int32_t unlockedAtCardLevel, bool isUnlocked) {
    index = slot;
    // An empty icon sprite keeps the present icons. The same picture goes to both images, and the
    // second image is switched on below only for a locked perk.
    if (!info.iconSprite.empty())
        for (Halvrek::UI::Image* icon : _iconImages)
            if (icon) icon->sprite = info.iconSprite;
    const bool locked = !isUnlocked;
    if (_iconImages.size() > 1 && _iconImages[1]) _iconImages[1]->gameObject().SetActive(locked);
    if (_unlockedAtlevelGO) _unlockedAtlevelGO->SetActive(locked);
    if (_lockGO) _lockGO->SetActive(locked);
    if (_currentLevelGO) _currentLevelGO->SetActive(!locked);
    // Grades count from 0 but are shown from 1, so grade 2 reads "3"; the unlock level below is
    // shifted the same way.
    if (_currentLevelText) _currentLevelText->text = std::to_string(perkGrade + 1);
    if (_unlockedAtLevelText)
        _unlockedAtLevelText->text = Format("{0} {1}", {Localize("LevelShort"), std::to_string(unlockedAtCardLevel + 1)});
    const bool canUpgrade = isUnlocked && canBuyPerkGrade;
    if (_upgradableGO) _upgradableGO->SetActive(canUpgrade);
    for (Engine::Component* effect : _availablePerkUpgradeEffect)
        if (effect) effect->SetEnabled(canUpgrade);
    if (isUnlocked && _bgImage) _bgImage->sprite = isLastPerkGrade ? maxLevelBgSprite : bgSprite;
}

void CardEffectItemUI::PlayUnlockPerkAnimation() { unlock_ = UnlockRoutine(); }

Tasks::Task<void> CardEffectItemUI::UnlockRoutine() {
    if (!_perkUnlockAnimator) co_return;
    _perkUnlockAnimator->SetEnabled(true);
    // The time is fixed here and not read from the animator, so a longer unlock animation would be
    // stopped at 3.5 s.
    co_await world().loop().Delay(std::chrono::milliseconds(3500));
    _perkUnlockAnimator->SetEnabled(false);
}

// Gathers from the card everything the item shows for this slot, so the row and the selector draw
// a perk alike. The slot has to be the perk's index in the card, since it goes unchecked into each
// query.
void SetupEffectItem(CardEffectItemUI& item, const EffectInfo& info, int32_t slot, const Cards::Card& card,
                     const Sprite& bgSprite, const Sprite& maxLevelBgSprite) {
    item.Setup(info, slot, bgSprite, maxLevelBgSprite, card.CanBuyPerkGrade(slot), card.GetPerkGrade(slot),
               card.IsLastPerkGrade(slot), card.GetCardGradeForPerkAvailability(slot), card.IsPerkUnlocked(slot));
}

// ---- perk row ----

void LobbyCardEffectsUI::Awake() {
    std::vector<CardEffectItemUI*> items;
    Lobby::CollectComponents(transform(), items);
    if (!items.empty()) _effectItemsUI = std::move(items);
    RebuildLayoutOf(transform());
}

// Keeps the card pointer without owning it, and UpdateView reads through it on later calls, so the
// card must live until another is set.
void LobbyCardEffectsUI::Setup(std::vector<EffectInfo> effectsInfo, Sprite effectBgSprite,
                               Sprite effectMaxLevelBgSprite, Cards::Card* card) {
    effectsInfo_ = std::move(effectsInfo);
    effectBgSprite_ = std::move(effectBgSprite);
    effectMaxLevelBgSprite_ = std::move(effectMaxLevelBgSprite);
    card_ = card;
    UpdateView();
    for (size_t i = 0; i < _effectItemsUI.size() && i < effectsInfo_.size(); ++i) {
        CardEffectItemUI* item = _effectItemsUI[i];
        // Setup can run many times, and connected_ lets each item be subscribed once. If the first
        // card has 2 effects and the next has 3, the second call connects just the third item.
        if (!item || !connected_.insert(item).second) continue;
        item->ListenToButton();
        item->OnClickEffect.Subscribe([this](int32_t index) { OnClickEffect.Invoke(index); });
    }
}

// Items beyond the number of effects are hidden. Without a card the others are shown with whatever
// they held before.
void LobbyCardEffectsUI::UpdateView() {
    for (size_t i = 0; i < _effectItemsUI.size(); ++i) {
        CardEffectItemUI* item = _effectItemsUI[i];
        if (!item) continue;
        const bool has = i < effectsInfo_.size();
        item->gameObject().SetActive(has);
        if (has && card_)
            SetupEffectItem(*item, effectsInfo_[i], static_cast<int32_t>(i), *card_, effectBgSprite_, effectMaxLevelBgSprite_);
    }
    RebuildLayoutOf(transform());
}

void LobbyCardEffectsUI::PlayPerkUnlockAnimation(int32_t index) {
    if (index >= 0 && index < static_cast<int32_t>(_effectItemsUI.size()) && _effectItemsUI[static_cast<size_t>(index)])
        _effectItemsUI[static_cast<size_t>(index)]->PlayUnlockPerkAnimation();
}

// ---- perk selector ----

void EffectsDisplayUI::Awake() {
    std::vector<CardEffectItemUI*> items;
    Lobby::CollectComponents(transform(), items);
    if (!items.empty()) {
        _effectItemsUI = std::move(items);
        // The three lists are parallel, and one index means the same perk in all of them. An item
        // without a RectTransform or a "_perkSelector" still adds a null, which keeps the later
        // places in step.
        _effectItemsTransforms.clear();
        _perkSelectorsGO.clear();
        for (CardEffectItemUI* item : _effectItemsUI) {
            _effectItemsTransforms.push_back(dynamic_cast<Engine::RectTransform*>(&item->transform()));
            _perkSelectorsGO.push_back(Lobby::FindDescendant(item->transform(), "_perkSelector"));
        }
    }
    if (!_effectItemsUI.empty() && _effectItemsUI[0]->transform().parent()) RebuildLayoutOf(*_effectItemsUI[0]->transform().parent());
    Lobby::RebindChild(transform(), "_selectedEffectNameText", _selectedEffectNameText);
    Lobby::RebindChild(transform(), "_selectedEffectDescriptionText", _selectedEffectDescriptionText);
}

void EffectsDisplayUI::SetupEffects(std::vector<EffectInfo> effectsInfo, Sprite effectBgSprite,
                                    Sprite effectMaxLevelBgSprite, Cards::Card* card) {
    effectsInfo_ = std::move(effectsInfo);
    effectBgSprite_ = std::move(effectBgSprite);
    effectMaxLevelBgSprite_ = std::move(effectMaxLevelBgSprite);
    card_ = card;
    UpdateView();
}

void EffectsDisplayUI::UpdateView() {
    const size_t count = effectsInfo_.size();
    for (size_t i = 0; i < _effectItemsUI.size(); ++i) {
        const bool has = i < count;
        if (CardEffectItemUI* item = _effectItemsUI[i]) {
            item->gameObject().SetActive(has);
            if (has && card_)
                SetupEffectItem(*item, effectsInfo_[i], static_cast<int32_t>(i), *card_, effectBgSprite_, effectMaxLevelBgSprite_);
        }
        if (i < _effectItemsTransforms.size() && _effectItemsTransforms[i]) _effectItemsTransforms[i]->gameObject().SetActive(has);
    }
    // Spacer k stands between items k and k + 1, so it shows only when the latter has an effect: 3
    // effects show spacers 0 and 1, a single effect none.
    for (size_t k = 0; k < _spacers.size(); ++k)
        if (_spacers[k]) _spacers[k]->SetActive(k + 1 < count);
    if (!_effectItemsUI.empty() && _effectItemsUI[0] && _effectItemsUI[0]->transform().parent())
        RebuildLayoutOf(*_effectItemsUI[0]->transform().parent());
}

// The stored tokens also mark that the subscriptions exist, so calling this twice adds nothing.
// The items are held by plain pointer and must still exist when UnsubscribeOnClickPerk walks the
// list.
void EffectsDisplayUI::SubscribeOnClickPerk() {
    if (!clickTokens_.empty()) return;
    for (CardEffectItemUI* item : _effectItemsUI) {
        if (!item) continue;
        item->ListenToButton();
        clickTokens_.emplace_back(item, item->OnClickEffect.Subscribe([this](int32_t i) { OnClickEffectItem.Invoke(i); }));
    }
}

void EffectsDisplayUI::UnsubscribeOnClickPerk() {
    for (auto& [item, token] : clickTokens_) item->OnClickEffect.Unsubscribe(token);
    clickTokens_.clear();
}

// Shows the perk at the given grade, which may be another than the one the card has, as
// OnClickPerkLevel does for a preview. A card that is no squad, or a missing card or kinds_,
// leaves both strings empty and so clears the texts.
void EffectsDisplayUI::SetupSelectedEffect(int32_t index, int32_t perkGrade, bool showUpgrade) {
    std::string name, description;
    if (const SquadCard* squad = card_ && kinds_ ? kinds_->Squad(*card_) : nullptr)
        squad->GetInfoForPerkGrade(index, perkGrade, showUpgrade, name, description);
    if (_selectedEffectNameText) _selectedEffectNameText->text = name;
    if (_selectedEffectDescriptionText) _selectedEffectDescriptionText->text = description;
    const size_t count = std::max(_effectItemsUI.size(), _effectItemsTransforms.size());
    for (size_t k = 0; k < count; ++k) {
        const bool selected = static_cast<int32_t>(k) == index;
        if (k < _effectItemsTransforms.size() && _effectItemsTransforms[k]) {
            Engine::RectTransform& t = *_effectItemsTransforms[k];
            t.sizeDelta = selected ? _effectBaseSize : _effectBaseSize * _effectBaseScale;
            const float s = selected ? 1.0f : _effectBaseScale;
            t.SetLocalScale({s, s, s});
        }
        if (effectsInfo_.size() > 1 && k < _perkSelectorsGO.size() && _perkSelectorsGO[k]) _perkSelectorsGO[k]->SetActive(selected);
        if (k < _effectItemsUI.size() && _effectItemsUI[k] && _effectItemsUI[k]->_fadeGroup)
            _effectItemsUI[k]->_fadeGroup->alpha = selected ? 1.0f : 0.6f;
    }
    // One perk needs no selection frame.
    if (effectsInfo_.size() <= 1)
        for (Engine::GameObject* frame : _perkSelectorsGO)
            if (frame) frame->SetActive(false);
}

// Scales the item to 0.92, 1.08 and back to 1 in 0.08, 0.16 and 0.12 s, 0.36 s in all. A bounce
// cut off halfway leaves an odd scale, which a new one on the same item corrects, since its last
// step ends at 1.
void EffectsDisplayUI::PlayBounceAnimation(int32_t index) {
    if (bounceSequence_) bounceSequence_->Kill();
    bounceSequence_.reset();
    if (!tweens_ || index < 0 || index >= static_cast<int32_t>(_effectItemsUI.size())) return;
    CardEffectItemUI* item = _effectItemsUI[static_cast<size_t>(index)];
    if (!item) return;
    Engine::Transform& t = item->transform();
    auto step = [&](float scale, float seconds) {
        Engine::TweenHandle tween = tweens_->DOScale(t, scale, seconds);
        tween->ease = Engine::Ease::InOutCubic;
        return tween;
    };
    bounceSequence_ = tweens_->Sequence();
    bounceSequence_->Append(step(0.92f, 0.08f)).Append(step(1.08f, 0.16f)).Append(step(1.0f, 0.12f));
}

ParticleForceField* EffectsDisplayUI::GetPerkPSForceField(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(_killMagnetRune.size()) ? _killMagnetRune[static_cast<size_t>(index)]
                                                                              : nullptr;
}

void EffectsDisplayUI::OnDestroy() {
    if (bounceSequence_) bounceSequence_->Kill();
    // The subscriptions capture this object, so they are removed before it goes.
    UnsubscribeOnClickPerk();
}

// ---- level track ----

void EffectUpgradeDisplayUI::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindPlace(r, "_progressTransform", _progressTransform);
    Engine::GameObject* marks = Lobby::FindDescendant(r, "_levels");
    if (!marks || marks->transform().children().empty()) return;
    _effectUpgradeLevels.clear();
    int32_t index = 0;
    for (Engine::Transform* mark : marks->transform().children()) {
        EffectUpgradeLevel level;
        level._levelRootTransform = mark;
        level._backgroundImage = mark->gameObject().GetComponent<Halvrek::UI::Image>();
        level._levelButton = mark->gameObject().GetComponent<Halvrek::UI::Button>();
        Lobby::RebindChild(*mark, "Selected", level._bgImage);
        Lobby::RebindChild(*mark, "Mark", level._fgImage);
        Lobby::RebindObject(*mark, "Arrow", level._upgradeArrowGO);
        Lobby::RebindChild(*mark, "Text", level._levelText);
        if (level._levelText) level._levelText->text = std::to_string(index + 1);
        level._levelIndex = index;
        // Only the first mark uses the left-end sprites; SetupSelectedLevel picks the part by this
        // flag.
        level.isMiddleProgressPart = index > 0;
        _effectUpgradeLevels.push_back(level);
        ++index;
    }
    RebuildLayoutOf(marks->transform());
}

// Awake has to have filled the levels by now: the flag allows one pass, and marks added later get
// no listener.
void EffectUpgradeDisplayUI::ListenToLevels() {
    if (listening_) return;
    listening_ = true;
    for (const EffectUpgradeLevel& level : _effectUpgradeLevels)
        if (level._levelButton) {
            const int32_t index = level._levelIndex;
            level._levelButton->onClick.AddListener([this, index] { OnClickPerkLevel.Invoke(index); });
        }
}

// Draws the track for a level counted from 0. With segments of 40 and spacers of 10, level 2 makes
// the bar (40 + 10) * 2 = 100 wide.
void EffectUpgradeDisplayUI::SetupEffectUpgradeDisplay(int32_t currentEffectLevel, bool canUpgradeEffect,
                                                       Sprite effectLevelBgSprite) {
    effectLevelBgSprite_ = std::move(effectLevelBgSprite);
    currentEffectLevel_ = currentEffectLevel;
    // A locked perk (level -1) shows an empty bar, never a negative width.
    if (_progressTransform)
        _progressTransform->sizeDelta.x = std::max(0.0f, (_segmentLength + _spacerLength) * static_cast<float>(currentEffectLevel));
    for (size_t i = 0; i < _effectUpgradeLevels.size(); ++i) {
        EffectUpgradeLevel& level = _effectUpgradeLevels[i];
        const auto at = static_cast<int32_t>(i);
        // At level 1 marks 0 and 1 are reached and the arrow can appear on mark 2 alone. At level
        // -1 no mark is reached and the arrow belongs to mark 0.
        const bool reached = at < currentEffectLevel + 1;
        if (level._fgImage) level._fgImage->sprite = reached ? _unlockedLevelSprite : _lockedLevelSprite;
        if (level._upgradeArrowGO) level._upgradeArrowGO->SetActive(canUpgradeEffect && at == currentEffectLevel + 1);
        if (level._levelText) level._levelText->color.a = reached ? 1.0f : 0.5f;
    }
    // A locked perk has no level of its own, so the first mark is selected instead of -1.
    SetupSelectedLevel(std::max(currentEffectLevel, 0));
}

// Two separate states are drawn: _bgImage is shown on the selected mark, while the background
// sprite follows the perk's real level. Choosing another mark thus moves the selection and leaves
// the progress alone.
void EffectUpgradeDisplayUI::SetupSelectedLevel(int32_t levelIndex) {
    for (size_t j = 0; j < _effectUpgradeLevels.size(); ++j) {
        EffectUpgradeLevel& level = _effectUpgradeLevels[j];
        const auto at = static_cast<int32_t>(j);
        if (level._bgImage) {
            level._bgImage->sprite = effectLevelBgSprite_;
            level._bgImage->gameObject().SetActive(at == levelIndex);
        }
        if (level._backgroundImage) {
            const ProgressPart& part = level.isMiddleProgressPart ? _middleProgressPart : _leftProgressPart;
            level._backgroundImage->sprite = at == currentEffectLevel_ ? part._currentLevelSprite : part._anotherLevelSprite;
        }
    }
}

// Raises the shown level by one on its own, so the track must still hold the level from before the
// purchase, while canUpgradeEffect tells whether yet another upgrade can be bought.
void EffectUpgradeDisplayUI::PlayUpgradeAnimation(bool canUpgradeEffect) {
    if (upgradeSequence_) upgradeSequence_->Kill();
    upgradeSequence_.reset();
    const int32_t from = currentEffectLevel_;
    auto finish = [this, from, canUpgradeEffect] {
        SetupEffectUpgradeDisplay(from + 1, canUpgradeEffect, effectLevelBgSprite_);
        const auto next = static_cast<size_t>(from + 1);
        if (tweens_ && from + 1 >= 0 && next < _effectUpgradeLevels.size() && _effectUpgradeLevels[next]._levelRootTransform)
            PunchScale(*tweens_, *_effectUpgradeLevels[next]._levelRootTransform, {0.1f, 0.1f, 0.1f}, 0.3f);
    };
    // With no tweens or no bar the new level is shown at once.
    if (!tweens_ || !_progressTransform) return finish();
    // From level 2 with segments of 40 and spacers of 10 the bar grows to 10 * 2 + 40 * 3 = 140,
    // the end of the third segment; finish then sets 150, which takes in the next spacer.
    const float width = _spacerLength * static_cast<float>(from) + _segmentLength * static_cast<float>(from + 1);
    upgradeSequence_ = tweens_->Sequence();
    upgradeSequence_->Append(Halvrek::UI::DOSizeDelta(*tweens_, *_progressTransform,
                                                      {width, _progressTransform->sizeDelta.y}, animationTime));
    // finish works on the plain this, so the callback checks first that the display still exists.
    Engine::Ref<EffectUpgradeDisplayUI> self(this);
    upgradeSequence_->AppendCallback([self, finish] {
        if (self) finish();
    });
}

void EffectUpgradeDisplayUI::OnDestroy() {
    if (upgradeSequence_) upgradeSequence_->Kill();
}

// ---- perk details ----

void CardEffectsDetails::Awake() {
    const Engine::Transform& r = transform();
    using Lobby::RebindChild;
    RebindChild(r, "_effectsDisplayUI", _effectsDisplayUI);
    RebindChild(r, "_runesDisplayUI", _runesDisplayUI);
    RebindChild(r, "_effectUpgradeDisplayUI", _effectUpgradeDisplayUI);
    RebindChild(r, "_runeCounterDisplayUI", _runeCounterDisplayUI);
    Lobby::RebindObject(r, "_levelUpButtonGO", _levelUpButtonGO);
    RebindChild(r, "_levelUpButtonGO", _levelUpButtonImage);
    RebindChild(r, "_levelUpButtonGO", _levelUpButton);
    RebindChild(r, "_costLevelUpText", _costLevelUpText);
    RebindChild(r, "_levelUpText", _levelUpText);
}

// A token of 0 stands for no subscription, so this may run at any time and repeatedly. The rune
// animation's token is not touched here; SetRuneDisplayAndLevelUpButtonState drops that one.
void CardEffectsDetails::StopListening() {
    if (_levelUpButton && levelUpListener_) _levelUpButton->onClick.RemoveListener(levelUpListener_);
    levelUpListener_ = 0;
    if (_effectUpgradeDisplayUI && levelToken_) _effectUpgradeDisplayUI->OnClickPerkLevel.Unsubscribe(levelToken_);
    levelToken_ = 0;
    if (_effectsDisplayUI) {
        _effectsDisplayUI->UnsubscribeOnClickPerk();
        if (itemToken_) _effectsDisplayUI->OnClickEffectItem.Unsubscribe(itemToken_);
    }
    itemToken_ = 0;
}

void CardEffectsDetails::SetupEffectsDetails(Cards::Card* card, bool isActive, int32_t effectIndex,
                                             Sprite effectLevelBgSprite, Sprite effectBgSprite,
                                             Sprite effectMaxLevelBgSprite, int32_t rarityRunes, int32_t nationRunes,
                                             int32_t universalRunes, LevelUpButtonData buttonData) {
    card_ = card;
    effectLevelBgSprite_ = std::move(effectLevelBgSprite);
    rarityRunes_ = rarityRunes;
    nationRunes_ = nationRunes;
    universalRunes_ = universalRunes;
    levelUpButtonData_ = std::move(buttonData);
    // Removes what an earlier setup added, so opening the panel again does not make one click act
    // twice. An inactive setup adds nothing back.
    StopListening();
    if (isActive && card_) {
        const SquadCard* squad = kinds_ ? kinds_->Squad(*card_) : nullptr;
        std::vector<EffectInfo> effects = squad ? squad->GetEffectsInfo(card_->CanBuyPerkGrade(effectIndex))
                                                : std::vector<EffectInfo>{};
        if (_effectsDisplayUI) _effectsDisplayUI->SetupEffects(std::move(effects), effectBgSprite, effectMaxLevelBgSprite, card_);
        // Needs the effects already given to the display, because SetupSelectedEffect uses their
        // number to decide on the selection frames.
        UpdateEffectsView(effectIndex);
        if (_levelUpButton) levelUpListener_ = _levelUpButton->onClick.AddListener([this] { OnClickLevelUp(); });
        if (_effectUpgradeDisplayUI)
            levelToken_ = _effectUpgradeDisplayUI->OnClickPerkLevel.Subscribe([this](int32_t k) { OnClickPerkLevel(k); });
        if (_effectsDisplayUI) {
            _effectsDisplayUI->SubscribeOnClickPerk();
            itemToken_ = _effectsDisplayUI->OnClickEffectItem.Subscribe([this](int32_t i) { UpdateEffectsView(i); });
        }
    }
    // Switched last, so the panel appears with its contents already filled.
    gameObject().SetActive(isActive);
}

// Redraws the panel for one perk and makes it the selected one. It serves both the opening of the
// panel and each click on a perk, with the rune counts stored beforehand.
void CardEffectsDetails::UpdateEffectsView(int32_t index) {
    if (!card_) return;
    const int32_t grade = card_->GetPerkGrade(index);
    const bool canBuy = card_->CanBuyPerkGrade(index);
    selectedEffectIndex_ = index;
    if (_effectsDisplayUI) _effectsDisplayUI->SetupSelectedEffect(index, grade, canBuy);
    if (_effectUpgradeDisplayUI) _effectUpgradeDisplayUI->SetupEffectUpgradeDisplay(grade, canBuy, effectLevelBgSprite_);
    if (_runeCounterDisplayUI)
        _runeCounterDisplayUI->SetupRuneCounterDisplay(rarityRunes_, card_->CardRarity(), nationRunes_, card_->CardNation(),
                                                       universalRunes_);
    // The three rune kinds are added up against the cost: 5, 3 and 4 runes meet a cost of 10
    // together. Experience is checked apart, and the button shows experience, not runes, as its
    // price.
    const int32_t cost = card_->GetRunesForPerkUpgrade(index);
    const int32_t exp = card_->GetExperienceForPerkUpgrade(index);
    // A locked or fully graded perk gets the inactive look and a dash for the price.
    if (!card_->IsPerkUnlocked(index) || card_->IsLastPerkGrade(index))
        SetupLevelUpButtonView(false, false, 0);
    else
        SetupLevelUpButtonView(rarityRunes_ + nationRunes_ + universalRunes_ >= cost, card_->Experience() >= exp, exp);
    if (_runesDisplayUI)
        _runesDisplayUI->SetupProgress(cost, rarityRunes_, card_->CardRarity(), nationRunes_, card_->CardNation(),
                                       universalRunes_);
    SetRuneDisplayAndLevelUpButtonState();
}

// The button looks active only with both resources. The missing-experience colour is kept for the
// case where the runes suffice; when runes are short the price stays in the active colour.
void CardEffectsDetails::SetupLevelUpButtonView(bool enoughRunes, bool enoughExp, int32_t price) {
    const LevelUpButtonData& d = levelUpButtonData_;
    const bool both = enoughRunes && enoughExp;
    if (_costLevelUpText) {
        _costLevelUpText->color = enoughRunes && !enoughExp ? d._notEnoughExpColor : d._activeCostColor;
        _costLevelUpText->text = "<sprite=9> " + (price < 1 ? std::string("-") : std::to_string(price));
    }
    if (_levelUpText) _levelUpText->color = both ? d._activeLevelUpColor : d._inactiveLevelUpColor;
    if (_levelUpButtonImage) _levelUpButtonImage->sprite = both ? d._activeLevelUpSprite : d._inactiveLevelUpSprite;
    if (_levelUpButton)
        if (auto* states = _levelUpButton->gameObject().GetComponent<ButtonSpriteState>())
            states->pressedSprite = both ? d._activePressedLevelUpSprite : d._inactivePressedLevelUpSprite;
}

// Also the handler of the runes' end event, and it unsubscribes itself first, so each subscription
// made by StartLevelUp serves one animation. Choosing another perk midway runs it as well, and the
// old animation's end then no longer reaches it.
void CardEffectsDetails::SetRuneDisplayAndLevelUpButtonState() {
    if (_runesDisplayUI && runesEndToken_) _runesDisplayUI->OnEndLevelUpAnimation.Unsubscribe(runesEndToken_);
    runesEndToken_ = 0;
    if (!card_) return;
    const int32_t selected = selectedEffectIndex_;
    const bool notUpgradable = card_->IsEffectNotUpgradable(selected);
    // A locked slot offers no level-up either.
    const bool upgradable = !notUpgradable && !card_->IsLastPerkGrade(selected) && card_->IsPerkUnlocked(selected);
    if (_runesDisplayUI) _runesDisplayUI->gameObject().SetActive(upgradable);
    if (_levelUpButtonGO) _levelUpButtonGO->SetActive(upgradable);
    // Hidden on another condition than the button: a perk at its last grade or still locked keeps
    // its track.
    if (_effectUpgradeDisplayUI) _effectUpgradeDisplayUI->gameObject().SetActive(!notUpgradable);
    if (_levelUpButton) _levelUpButton->interactable = true;
}

// Shows the text of the clicked level without changing the selected perk or its grade. The upgrade
// part is asked for only at the perk's present grade, and only if it can be bought.
void CardEffectsDetails::OnClickPerkLevel(int32_t level) {
    if (!card_) return;
    const int32_t selected = selectedEffectIndex_;
    if (_effectsDisplayUI)
        _effectsDisplayUI->SetupSelectedEffect(selected, level,
                                               level == card_->GetPerkGrade(selected) && card_->CanBuyPerkGrade(selected));
    if (_effectUpgradeDisplayUI) _effectUpgradeDisplayUI->SetupSelectedLevel(level);
}

// Plays the spending after a purchase, so the card must already carry the new grade and the new
// counts must match it. The previous counts serve only to tell how much of each kind went: 50
// before and 30 after play a spend of 20, equal counts play nothing.
void CardEffectsDetails::StartLevelUp(int32_t prevRarity, int32_t prevNation, int32_t prevUniversal, int32_t newRarity,
                                      int32_t newNation, int32_t newUniversal, int32_t perkIndex) {
    if (!card_) return;
    if (_levelUpButton) _levelUpButton->interactable = false;
    const bool canBuy = card_->CanBuyPerkGrade(perkIndex);
    if (_effectsDisplayUI) {
        _effectsDisplayUI->UpdateView();
        _effectsDisplayUI->PlayBounceAnimation(perkIndex);
        _effectsDisplayUI->SetupSelectedEffect(perkIndex, card_->GetPerkGrade(perkIndex), canBuy);
    }
    // Stored before the animations, since a perk click during them redraws the panel from these
    // counts.
    rarityRunes_ = newRarity;
    nationRunes_ = newNation;
    universalRunes_ = newUniversal;
    ParticleForceField* attractor = _effectsDisplayUI ? _effectsDisplayUI->GetPerkPSForceField(perkIndex) : nullptr;
    if (_runeCounterDisplayUI) {
        if (prevRarity != newRarity) _runeCounterDisplayUI->PlayRaritySpendAnimation(prevRarity - newRarity, newRarity, attractor);
        if (prevNation != newNation) _runeCounterDisplayUI->PlayNationSpendAnimation(prevNation - newNation, newNation, attractor);
        if (prevUniversal != newUniversal)
            _runeCounterDisplayUI->PlayUniversalSpendAnimation(prevUniversal - newUniversal, newUniversal, attractor);
    }
    if (_effectUpgradeDisplayUI) _effectUpgradeDisplayUI->PlayUpgradeAnimation(canBuy);
    // These are the prices of the upgrade after this one, as the card has moved on.
    const int32_t nextCost = card_->GetRunesForPerkUpgrade(perkIndex);
    const int32_t nextExp = card_->GetExperienceForPerkUpgrade(perkIndex);
    if (_runesDisplayUI) {
        // Listen before playing: a free upgrade ends inside the call.
        if (runesEndToken_) _runesDisplayUI->OnEndLevelUpAnimation.Unsubscribe(runesEndToken_);
        runesEndToken_ = _runesDisplayUI->OnEndLevelUpAnimation.Subscribe([this] { SetRuneDisplayAndLevelUpButtonState(); });
        _runesDisplayUI->PlayRuneSpendAnimation(nextCost, newRarity, newNation, newUniversal);
    } else if (_levelUpButton) {
        // With no runes display there is no end event to wait for, so the button is freed here.
        _levelUpButton->interactable = true;
    }
    SetupLevelUpButtonView(newRarity + newNation + newUniversal >= nextCost, card_->Experience() >= nextExp, nextExp);
}

void EffectUpgradeDisplayUI::InjectDependencies(DI::DiContainer& container) {
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

}  // namespace Halvrek::Client::Collection
