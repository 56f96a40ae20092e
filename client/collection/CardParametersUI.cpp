/*
 * Turns a card's battle values into the rows, segment bars and details panel of the card screen.
 * ShowParametersDetails picks the squad or the spell list by the card's kind; the list reads the
 * values through kinds_ and hands each to a ParameterRow, which rounds, formats, and shows or
 * hides itself. Every change of visibility is followed by a layout rebuild, rows first and the
 * list after them. The panel also shows a video or a still picture, and its loaded clips, fade and
 * running routine are shared by the methods that start and stop the video. Each Awake looks up
 * widgets by name below its own object.
 */
#include "client/collection/CardParametersUI.h"

#include <charconv>
#include <cmath>

#include "client/lobby/widgets/TemplateBinding.h"
#include "client/shell/util/MathExtended.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/UITweens.h"

namespace Halvrek::Client::Collection {

// From 10 up the rounded value is surely positive, so only the branch below 10 can turn a real
// number down. A NaN fails both comparisons and gives false.
bool ShowsGrowth(float value) {
    return value < 10 ? MathExtended::Round(value, 2) > 0 : std::nearbyint(value) > 0;
}

// Writes the shortest text that reads back as the same float, so 120 becomes "120" without a
// decimal part, and 2.5 with ',' as separator becomes "2,5".
std::string FormatNumber(float value, char decimalSeparator) {
    // Negative zero compares equal to 0, so the assignment replaces it with the positive one and
    // drops the sign.
    if (value == 0) value = 0;  // no "-0"
    char buffer[32];
    // to_chars ignores the locale and always writes '.', which is why the loop below can swap in
    // the wanted separator by looking for that one character.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string out = ec == std::errc() ? std::string(buffer, end) : std::string("0");
    for (char& c : out)
        if (c == '.') c = decimalSeparator;
    return out;
}

// The unrounded value chooses the branch: 9.99 is still treated as a small number, 10 is not.
// Negative values take the small branch too.
float RoundSquadValue(float value) {
    return value < 10 ? MathExtended::Round(value, 2) : MathExtended::Round(value, 0);
}

namespace {
// A list stacks only the rows it shows.
void RebuildOwnLayout(const Engine::Component& list) {
    // Works on the layout of the list's own object; a list without one is left alone.
    if (auto* layout = list.gameObject().GetComponent<Halvrek::UI::LayoutGroup>()) layout->Rebuild();
}
}  // namespace

// ---- segment bars ----

void LobbyCardDefaultParametersUI::Parameter::Setup(bool status, int32_t value, bool animate) {
    // Lights the first value segments: with 5 segments and value 3, indexes 0, 1 and 2 are on and
    // 3 and 4 off. Zero or less turns all off, and a value above the count turns all on. The index
    // is cast to signed because a negative value compared as unsigned would light everything.
    for (size_t i = 0; i < _segmentsGO.size(); ++i)
        if (_segmentsGO[i]) _segmentsGO[i]->SetActive(static_cast<int32_t>(i) < value);
    // Only remembered here; PlayParametersAnimation reads it later, so the bars must be set up
    // before the animation is asked for.
    showAnimation = animate;
    if (_root) {
        _root->SetActive(status);
        // The bar's segments stand side by side only once its layout has placed them.
        if (auto* layout = _root->GetComponent<Halvrek::UI::LayoutGroup>()) layout->Rebuild();
    }
}

void LobbyCardDefaultParametersUI::Awake() {
    for (auto [name, parameter] : {std::pair{"_damageParametr", &_damageParametr}, std::pair{"_hpParametr", &_hpParametr},
                                   std::pair{"_speedParametr", &_speedParametr}}) {
        Engine::GameObject* root = Lobby::FindDescendant(transform(), name);
        // A bar without an object of that name keeps whatever was assigned to it before.
        if (!root) continue;
        parameter->_root = root;
        std::vector<Engine::GameObject*> segments;
        // The direct children become the segments in their order, so child 0 is the first to light
        // up. Another kind of child under the root would be counted as a segment.
        for (Engine::Transform* child : root->transform().children()) segments.push_back(&child->gameObject());
        // An empty root does not wipe out segments that were assigned earlier.
        if (!segments.empty()) parameter->_segmentsGO = std::move(segments);
        if (auto* clips = root->GetComponent<ClipPlayer>()) parameter->_parameterUpgradeAnimation = clips;
        if (auto* particles = root->GetComponent<Engine::ParticleSystem>()) parameter->_parameterParticleSystem = particles;
        if (auto* layout = root->GetComponent<Halvrek::UI::LayoutGroup>()) layout->Rebuild();
    }
}

void LobbyCardDefaultParametersUI::SetupParameters(const Cards::CardViewSO::SquadParameters& squadParameters,
                                                   bool showDamageUpgradeAnim, bool showHpUpgradeAnim,
                                                   bool showSpeedUpgradeAnim) {
    _damageParametr.Setup(true, squadParameters._offense, showDamageUpgradeAnim);
    _hpParametr.Setup(true, squadParameters._defense, showHpUpgradeAnim);
    _speedParametr.Setup(true, squadParameters._speed, showSpeedUpgradeAnim);
}

void LobbyCardDefaultParametersUI::PlayParametersAnimation() {
    for (Parameter* p : {&_damageParametr, &_hpParametr, &_speedParametr}) {
        // The flag is not cleared here, so a second call plays the same bars again until the next
        // SetupParameters.
        if (!p->showAnimation) continue;
        if (p->_parameterUpgradeAnimation) p->_parameterUpgradeAnimation->Play(p->_upgradeClip);
        if (p->_parameterParticleSystem) {
            p->_parameterParticleSystem->Simulate(0, true, true);
            p->_parameterParticleSystem->Play();
        }
    }
}

// Looks at all three bars whatever their showAnimation says, since a later setup may have cleared
// the flag while particles from the earlier one are still in the air.
void LobbyCardDefaultParametersUI::StopParametersParticles() {
    for (Parameter* p : {&_damageParametr, &_hpParametr, &_speedParametr})
        if (p->_parameterParticleSystem && p->_parameterParticleSystem->isPlaying())
            p->_parameterParticleSystem->Stop(true, Engine::ParticleSystem::StopBehavior::StopEmittingAndClear);
}

// ---- value rows ----

void ParameterRow::Rebuild() {
    if (_rootHorizontalLayoutGroup) _rootHorizontalLayoutGroup->Rebuild();
}

void ParameterRow::Bind(const Engine::Transform& root, std::string_view name) {
    Engine::GameObject* row = Lobby::FindDescendant(root, name);
    // With no such row nothing is changed, so fields set beforehand stay in use.
    if (!row) return;
    _root = row;
    if (auto* layout = row->GetComponent<Halvrek::UI::LayoutGroup>()) _rootHorizontalLayoutGroup = layout;
    Lobby::RebindChild(row->transform(), "Value", _valueText);
    Lobby::RebindChild(row->transform(), "Improvement", _improvementText);
}

void ParameterRow::Hide() {
    if (_root) _root->SetActive(false);
    Rebuild();
}

// The rounded number decides whether the growth is visible and the text only says how much, so a
// gain that rounds to 0 never appears as "+0". When there is no growth the old text stays in the
// hidden label.
void ParameterRow::ShowImprovement(float rounded, const std::string& text) {
    const bool grows = rounded > 0;
    if (grows && _improvementText) _improvementText->text = "+" + text;
    showAnimation = grows;
    if (_improvementText) _improvementText->gameObject().SetActive(grows);
    if (_root) _root->SetActive(true);
    // Comes after both SetActive calls, because the layout has to place the labels that are
    // visible now.
    Rebuild();
}

void ParameterRow::SetupSquad(bool status, float value, float improvement, bool isPercent, char decimalSeparator) {
    // Returns before any formatting, so a hidden row keeps its old texts until it is shown again.
    if (!status) return Hide();
    const float shown = RoundSquadValue(value);
    const float grown = RoundSquadValue(improvement);
    // Squad rows show a dot whatever the separator: with ',' the number 1.5 is first written "1,5"
    // and then turned back into "1.5". Spell rows keep the separator.
    auto dotted = [decimalSeparator](float v) {
        std::string s = FormatNumber(v, decimalSeparator);
        for (char& c : s)
            if (c == ',') c = '.';
        return s;
    };
    // The percent sign goes on the value only; an improvement is shown without it.
    if (_valueText) _valueText->text = dotted(shown) + (isPercent ? "%" : "");
    ShowImprovement(grown, dotted(grown));
}

void ParameterRow::SetupSpell(bool status, float value, float improvement, char decimalSeparator) {
    if (!status) return Hide();
    // Unlike a squad value, a spell value is rounded the same way at any size; only its
    // improvement switches at 10.
    const float shown = MathExtended::Round(value, 2);
    const float grown = RoundSquadValue(improvement);
    if (_valueText) _valueText->text = FormatNumber(shown, decimalSeparator);
    ShowImprovement(grown, FormatNumber(grown, decimalSeparator));
}

// For values that are already text. Such a row never shows growth, so the improvement label and
// the animation flag are switched off.
void ParameterRow::SetupText(bool status, const std::string& value) {
    if (status) {
        if (_valueText) _valueText->text = value;
        showAnimation = false;
        if (_improvementText) _improvementText->gameObject().SetActive(false);
    }
    if (_root) _root->SetActive(status);
    Rebuild();
}

// ---- lists ----

void LobbySquadParametersUI::Awake() {
    const Engine::Transform& r = transform();
    for (auto [name, row] : {std::pair{"_meleeParameter", &_meleeParameter}, std::pair{"_meleeDpsParameter", &_meleeDpsParameter},
                             std::pair{"_rangedParameter", &_rangedParameter}, std::pair{"_rangeDpsParameter", &_rangeDpsParameter},
                             std::pair{"_hpParameter", &_hpParameter}, std::pair{"_armorParameter", &_armorParameter},
                             std::pair{"_speedParameter", &_speedParameter}, std::pair{"_hitSpeedMeleeParametr", &_hitSpeedMeleeParametr},
                             std::pair{"_hitSpeedRangeParametr", &_hitSpeedRangeParametr},
                             std::pair{"_attackRangeParametet", &_attackRangeParametet}, std::pair{"_shieldParameter", &_shieldParameter}})
        row->Bind(r, name);
    // The rows have just been bound to this object's own children, so the stack is placed once
    // here, before any card is set.
    RebuildOwnLayout(*this);
}

void LobbySpellParametersUI::Awake() {
    const Engine::Transform& r = transform();
    for (auto [name, row] : {std::pair{"_damageParameter", &_damageParameter}, std::pair{"_areaParameter", &_areaParameter},
                             std::pair{"_shotsParameter", &_shotsParameter}, std::pair{"_hitSpeedParametr", &_hitSpeedParametr},
                             std::pair{"_durationParametr", &_durationParametr}, std::pair{"_healthParametr", &_healthParametr}})
        row->Bind(r, name);
    RebuildOwnLayout(*this);
}

void LobbySquadParametersUI::Setup(Cards::Card* card, bool showImprovement) {
    card_ = card;
    const SquadCard* squad = card && kinds_ ? kinds_->Squad(*card) : nullptr;
    // No card, no kinds_ or a card of another kind leaves the rows as they were, although card_
    // has already been changed.
    if (!squad) return;
    const char sep = decimalSeparator;
    // Without improvements every growth becomes 0, which ShowImprovement treats as nothing to
    // show, so the rows need no second switch.
    auto grow = [showImprovement](float v) { return showImprovement ? v : 0.0f; };
    const bool melee = squad->MeleeAttackEnabled();
    const bool ranged = squad->RangeAttackEnabled();
    _meleeParameter.SetupSquad(melee, squad->MeleeDamage(), grow(squad->ImprovementGradeMeleeDamage()), false, sep);
    _rangedParameter.SetupSquad(ranged, squad->RangeDamage(), grow(squad->ImprovementGradeRangeDamage()), false, sep);
    _meleeDpsParameter.SetupSquad(melee, melee ? squad->MeleeDps() : 0.0f, grow(squad->ImprovementGradeMeleeDps()),
                                  false, sep);
    _rangeDpsParameter.SetupSquad(false, squad->RangeDps(), grow(squad->ImprovementGradeRangeDps()), false, sep);
    _hpParameter.SetupSquad(true, squad->CurrentHealth(), grow(squad->ImprovementGradeHealth()), false, sep);
    // The card gives armor as a fraction: 0.25 becomes 25 and is shown as "25%". Its improvement
    // is fixed at 0, as for the speeds below, so these rows never show growth.
    _armorParameter.SetupSquad(true, squad->CurrentArmorPercentDamage() * 100, 0, true, sep);
    _speedParameter.SetupSquad(true, squad->MoveSpeed(), 0, false, sep);
    _hitSpeedMeleeParametr.SetupSquad(melee, squad->MeleeHitSpeed(), 0, false, sep);
    _hitSpeedRangeParametr.SetupSquad(ranged, squad->RangeHitSpeed(), 0, false, sep);
    // This row is visible for every squad: one with a ranged attack shows its distance, any other
    // the name of its main attack. The distance goes in as text, so it is not rounded and keeps
    // the separator.
    _attackRangeParametet.SetupText(true, ranged ? FormatNumber(squad->Range(), sep) : squad->GetMainAttackName());
    // A squad without a shield at its current grade gets no row, even if the next grade would add
    // one.
    _shieldParameter.SetupSquad(squad->CurrentShield() > 0, squad->CurrentShield(),
                                grow(squad->ImprovementGradeShield()), false, sep);
    // Has to be last: the calls above decide which rows are visible, and the list is stacked from
    // those.
    RebuildOwnLayout(*this);
}

void LobbySpellParametersUI::Setup(Cards::Card* card, bool showImprovement) {
    card_ = card;
    const SpellCard* spell = card && kinds_ ? kinds_->Spell(*card) : nullptr;
    // The same early return as for squads: without a spell to read, the rows keep their former
    // contents.
    if (!spell) return;
    const char sep = decimalSeparator;
    auto grow = [showImprovement](float v) { return showImprovement ? v : 0.0f; };
    _damageParameter.SetupSpell(spell->CurrentDamage() > 0, spell->CurrentDamage(), grow(spell->ImprovementGradeDamage()),
                                sep);
    _areaParameter.SetupSpell(true, spell->Area(), 0, sep);
    // A single shot is not worth a row; from 2 shots on the count is shown.
    _shotsParameter.SetupSpell(spell->Shots() > 1, static_cast<float>(spell->Shots()), 0, sep);
    _hitSpeedParametr.SetupSpell(spell->HitSpeed() > 0, spell->HitSpeed(), 0, sep);
    _durationParametr.SetupSpell(spell->Duration() > 0, spell->Duration(), 0, sep);
    _healthParametr.SetupSpell(spell->CurrentHealth() > 0, spell->CurrentHealth(), grow(spell->ImprovementGradeHealth()),
                               sep);
    RebuildOwnLayout(*this);
}

// ---- details ----

CardParametersDetails::CardParametersDetails(const CardParametersDetails& other)
    : Behaviour(other), _lobbySquadParametersUI(other._lobbySquadParametersUI),
      _lobbySpellParametersUI(other._lobbySpellParametersUI), _squadDetailsImage(other._squadDetailsImage),
      _detailsSliderBarStateHandlerUI(other._detailsSliderBarStateHandlerUI),
      _detailsVideoPlayer(other._detailsVideoPlayer), _detailsVideoAvatarRawImageGO(other._detailsVideoAvatarRawImageGO),
      _detailsVideoSystemGO(other._detailsVideoSystemGO), _detailsLoadingGO(other._detailsLoadingGO),
      assets_(other.assets_), quality_(other.quality_), tweens_(other.tweens_) {}

// A copy brings along the original's widget pointers, and these lookups aim them at its own
// children. The copy constructor leaves out the card, clip handles, fade and routine, so a copy
// starts with no video of its own.
void CardParametersDetails::Awake() {
    const Engine::Transform& r = transform();
    Lobby::RebindChild(r, "_lobbySquadParametersUI", _lobbySquadParametersUI);
    Lobby::RebindChild(r, "_lobbySpellParametersUI", _lobbySpellParametersUI);
    Lobby::RebindChild(r, "_squadDetailsImage", _squadDetailsImage);
    Lobby::RebindChild(r, "_detailsSliderBarStateHandlerUI", _detailsSliderBarStateHandlerUI);
    Lobby::RebindChild(r, "_detailsVideoPlayer", _detailsVideoPlayer);
    Lobby::RebindObject(r, "_detailsVideoAvatarRawImageGO", _detailsVideoAvatarRawImageGO);
    Lobby::RebindObject(r, "_detailsVideoSystemGO", _detailsVideoSystemGO);
    Lobby::RebindObject(r, "_detailsLoadingGO", _detailsLoadingGO);
}

void CardParametersDetails::InjectDependencies(DI::DiContainer& container) {
    // Only the raw pointer is kept, so the service must stay alive elsewhere. One that is not
    // registered leaves the field as it was.
    if (auto assets = container.TryResolve<RemoteAssetProvider>()) assets_ = assets.get();
    if (auto quality = container.TryResolve<IUIEffectsQuality>()) quality_ = quality.get();
    if (auto tweens = container.TryResolve<Engine::TweenManager>()) tweens_ = tweens.get();
}

void CardParametersDetails::ShowParametersDetails(Cards::Card* card, bool isActive, bool showImprovement) {
    card_ = card;
    // Comes before the video is started, because OnDetailsClipLoaded accepts a clip only while
    // this object is active.
    gameObject().SetActive(isActive);
    // A null card counts as not a squad, so the spell list is switched on and its Setup returns
    // without filling it.
    const bool squad = card && card->IsSquad();
    if (_lobbySquadParametersUI) _lobbySquadParametersUI->gameObject().SetActive(squad);
    if (_lobbySpellParametersUI) _lobbySpellParametersUI->gameObject().SetActive(!squad);
    if (_detailsSliderBarStateHandlerUI) _detailsSliderBarStateHandlerUI->Setup(card);
    if (squad && _lobbySquadParametersUI) _lobbySquadParametersUI->Setup(card, showImprovement);
    if (!squad && _lobbySpellParametersUI) _lobbySpellParametersUI->Setup(card, showImprovement);
    if (isActive) {
        TryPlayDetailsVideo();
    } else {
        // Also clears the fade and the picture's alpha, so the next opening begins from an
        // invisible video.
        StopPlayingDetailsVideo();
        if (_squadDetailsImage) _squadDetailsImage->gameObject().SetActive(false);
    }
}

void CardParametersDetails::TryPlayDetailsVideo() {
    if (!card_) return;
    const Cards::CardViewSO& view = card_->View();
    const std::string& address = view._detailsVideoClipAdress;
    // The still picture is used when the extra effects are turned off or the card has no clip.
    // Without a quality service the effects count as allowed.
    if ((quality_ && quality_->DisableAdditionalUIEffects()) || address.empty()) {
        if (view._detailsSpriteKey.empty() || !assets_) return;
        // A still picture that failed to load is not shown.
        AssetRef sprite = assets_->LoadAssetByKey(view._detailsSpriteKey, KeepObjectsType::DestroyOnClear);
        if (_squadDetailsImage) {
            _squadDetailsImage->sprite = sprite ? sprite->key : std::string();
            _squadDetailsImage->gameObject().SetActive(sprite != nullptr);
        }
        return;
    }
    if (auto cached = clipHandles_.find(address); cached != clipHandles_.end()) {
        // One entry for each address means a clip is requested once. If it is still loading
        // nothing is started here, because the callback of the first request will do it.
        if (cached->second.IsDone()) StartVideo(cached->second.Result());
    } else if (assets_) {
        AssetHandle handle = assets_->LoadAssetByKeyAsync(address, KeepObjectsType::DestroyOnClear);
        // Stored as soon as it is requested, so opening the same card again while it loads finds
        // the entry.
        clipHandles_.emplace(address, handle);
        // Loading may finish after this object is gone; the callback tests the reference before it
        // touches any member.
        Engine::Ref<CardParametersDetails> self(this);
        handle.Completed([self](const AssetHandle& done) {
            if (self) self->OnDetailsClipLoaded(done);
        });
    }
    // Taken only on the video path: it removes a still picture left by a card shown earlier.
    if (_squadDetailsImage) _squadDetailsImage->gameObject().SetActive(false);
}

void CardParametersDetails::OnDetailsClipLoaded(const AssetHandle& handle) {
    // If the panel was closed during loading the clip is not played, but its handle stays in
    // clipHandles_ and the next opening can start it at once.
    if (gameObject().activeInHierarchy()) StartVideo(handle.Result());
}

void CardParametersDetails::StartVideo(AssetRef clip) {
    // A clip that failed to load arrives empty, and no routine is started for it.
    if (!clip) return;
    ++videoStarts_;
    video_ = VideoRoutine(std::move(clip));
}

Halvrek::UI::Graphic* CardParametersDetails::VideoImage() const {
    return _detailsVideoAvatarRawImageGO ? _detailsVideoAvatarRawImageGO->GetComponent<Halvrek::UI::Image>() : nullptr;
}

// The clip is taken by value so that the coroutine holds its own reference during the frames it
// waits; a reference parameter could dangle after the first suspension.
Tasks::Task<void> CardParametersDetails::VideoRoutine(AssetRef clip) {
    if (_detailsLoadingGO) _detailsLoadingGO->SetActive(true);
    if (_detailsVideoSystemGO) _detailsVideoSystemGO->SetActive(true);
    if (!_detailsVideoPlayer) co_return;
    _detailsVideoPlayer->clip = clip->key;
    _detailsVideoPlayer->Prepare();
    while (!_detailsVideoPlayer->isPrepared) co_await world().loop().NextFrame();
    // Reached only after the player is prepared, so the loading sign gives way to the picture when
    // there is a frame to show.
    if (_detailsLoadingGO) _detailsLoadingGO->SetActive(false);
    if (_detailsVideoAvatarRawImageGO) _detailsVideoAvatarRawImageGO->SetActive(true);
    // Two fades on one picture would both write its alpha, so the earlier one ends first.
    if (fade_) fade_->Kill();
    if (Halvrek::UI::Graphic* image = VideoImage(); image && tweens_) fade_ = Halvrek::UI::DOFade(*tweens_, *image, 1, 1);
    _detailsVideoPlayer->Play();
}

void CardParametersDetails::StopPlayingDetailsVideo() {
    // The fade is stopped before the alpha is set to 0; still running, it would raise the alpha
    // again.
    if (fade_) fade_->Kill();
    fade_.reset();
    if (Halvrek::UI::Graphic* image = VideoImage()) image->color.a = 0;
    if (_detailsVideoPlayer) _detailsVideoPlayer->Stop();
    // Without this a routine still waiting for the player could go on to call Play after the Stop
    // above.
    video_.Reset();
}

// Covers the panel being switched off from outside, without ShowParametersDetails(false); the
// routine must not go on for a hidden panel.
void CardParametersDetails::OnDisable() { video_.Reset(); }

void CardParametersDetails::OnDestroy() {
    // The tween works on a picture of this panel and is run by the tween manager, so it must not
    // outlast the panel.
    if (fade_) fade_->Kill();
    video_.Reset();
}

}  // namespace Halvrek::Client::Collection
