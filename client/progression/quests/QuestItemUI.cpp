/*
 * Fills a quest tile from a QuestItemUIInfo and decides how it looks. UpdateView writes texts,
 * sprites and progress, derives one state from the info's flags, and passes it to UpdateState,
 * which shows or hides the parts by the authored table and the war-pass locks. The countdown is
 * placed and started or stopped after that. The bounce is switched in the same pass, so one call
 * brings the whole tile up to date. Tiles are made by cloning, which is why copying and pointer
 * remapping are written out here.
 */
#include "client/progression/quests/QuestItemUI.h"

#include <cstdio>

#include "client/shell/util/Logger.h"
#include "platform/engine/CloneMap.h"

namespace Halvrek::Client::Progression {

// Gives up to seven significant digits without trailing zeros: 3 becomes "3", 2.5 stays "2.5", and
// 10000000 turns into "1e+07". The buffer is ample for that format.
std::string GeneralNumber(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

// Fields are listed by hand, so a new authored field must be added here or clones lose it. Click
// handlers, icon material, bounce and state are left out and start at their defaults. The copied
// widget pointers still point at the source's objects until RemapReferences has run.
QuestItemUI::QuestItemUI(const QuestItemUI& other)
    : Cloneable(other), _description(other._description), _tokenReward(other._tokenReward), _bgSprite(other._bgSprite),
      _questIcon(other._questIcon), _progress(other._progress), _progressBar(other._progressBar),
      _claimRewardText(other._claimRewardText), _claimRewardRoot(other._claimRewardRoot), _warPassRoot(other._warPassRoot),
      _plannedWarPassRoot(other._plannedWarPassRoot), _progressRoot(other._progressRoot), _timerRoot(other._timerRoot),
      _unknownImageGO(other._unknownImageGO), _timerText(other._timerText), _timeText(other._timeText),
      defaultTimerPoint(other.defaultTimerPoint), lockedWarpassTimerPoint(other.lockedWarpassTimerPoint),
      _uiGrayscaleMaterial(other._uiGrayscaleMaterial), _normalBannerSprite(other._normalBannerSprite),
      _warPassBannerSprite(other._warPassBannerSprite), _claimRewardBannerImage(other._claimRewardBannerImage),
      _timerBannerImage(other._timerBannerImage), _warPassTextColor(other._warPassTextColor),
      _claimRewardTextColor(other._claimRewardTextColor), _normalProgressBarTextColor(other._normalProgressBarTextColor),
      _completeProgressTextColor(other._completeProgressTextColor), _normalProgressBarSprite(other._normalProgressBarSprite),
      _completeProgressBarSprite(other._completeProgressBarSprite), _progressBarImage(other._progressBarImage),
      _questStateView(other._questStateView), _newQuestGO(other._newQuestGO), QuestCode(other.QuestCode), tweens_(other.tweens_) {}

namespace {
void Show(Engine::GameObject* o, bool active) {
    if (o) o->SetActive(active);
}
}  // namespace

void QuestItemUI::UpdateView(const std::string& questCode, const QuestItemUIInfo& info, bool passIsActive,
                             std::function<void()> timerEndCallback) {
    if (_description) _description->text = info.Description;
    if (_tokenReward) _tokenReward->text = "<sprite=3> " + std::to_string(info.TokenReward);
    // A missing sprite is logged and the image keeps the picture it had, which on a reused tile is
    // the previous quest's. The icon below works the same way.
    if (info.BGSprite.empty())
        Logger::LogQuest("Can't find bg sprite for quest " + questCode);
    else if (_bgSprite)
        _bgSprite->sprite = info.BGSprite;
    if (info.QuestIcon.empty())
        Logger::LogQuest("Can't find quest icon for quest " + questCode);
    else if (_questIcon)
        _questIcon->sprite = info.QuestIcon;
    if (_progress) {
        _progress->text = GeneralNumber(info.CurrentProgress) + "/" + GeneralNumber(info.MaxProgress);
        _progress->color = info.isComplete ? _completeProgressTextColor : _normalProgressBarTextColor;
    }
    if (_progressBarImage) _progressBarImage->sprite = info.isComplete ? _completeProgressBarSprite : _normalProgressBarSprite;
    if (_progressBar) {
        // The maximum is set before the value, so that the new progress is measured against this
        // quest's range and not the last one's.
        _progressBar->maxValue = info.MaxProgress;
        _progressBar->SetValue(info.CurrentProgress);
    }
    const std::string& banner = info.isWarPassQuest ? _warPassBannerSprite : _normalBannerSprite;
    if (_claimRewardBannerImage) _claimRewardBannerImage->sprite = banner;
    if (_timerBannerImage) _timerBannerImage->sprite = banner;
    // The badge is for quests that are neither planned, nor seen before, nor complete.
    Show(_newQuestGO, !info.isPlanned && !info.isViewedQuest && !info.isComplete);
    // Completion alone is not enough: a complete quest that is not available stays still.
    if (info.isComplete && info.isAvailable)
        StartBounce();
    else
        StopBounce();
    // Planned wins over active, and a quest that is neither stays Locked, even if it is complete.
    // Only an active quest is split into Base and ClaimReward.
    QuestItemState state = QuestItemState::Locked;
    if (info.isPlanned)
        state = QuestItemState::Planned;
    else if (info.isActiveQuest)
        state = info.isComplete ? QuestItemState::ClaimReward : QuestItemState::Base;
    UpdateState(state, info.isWarPassQuest, passIsActive);
    if (_timerText) {
        // A war-pass quest without the pass has its own place for the countdown. If the chosen
        // point is null, the text stays where it is.
        Engine::Transform* point = info.isWarPassQuest && !passIsActive ? lockedWarpassTimerPoint : defaultTimerPoint;
        if (point) _timerText->transform().SetPosition(point->position());
        if (info.IsNeedStartTimer) {
            // The object is activated before the timer starts. The callback is moved away here, so
            // it must not be used afterwards.
            _timerText->gameObject().SetActive(true);
            _timerText->StartTimer(info.UnlockTimeSpan, std::move(timerEndCallback));
        } else {
            _timerText->gameObject().SetActive(false);
            _timerText->StopTimer();
        }
    }
}

void QuestItemUI::UpdateState(QuestItemState state, bool isWarPassQuest, bool passIsActive) {
    state_ = state;
    QuestStateView view;
    bool found = false;
    // The first table row for the state wins. Without one, a blank row is used: its parts are all
    // off and its description colour is fully transparent.
    for (const auto& v : _questStateView)
        if (v._state == state) {
            view = v;
            found = true;
            break;
        }
    if (!found) view = QuestStateView{state};
    Show(_unknownImageGO, state == QuestItemState::Planned);
    if (_questIcon) _questIcon->gameObject().SetActive(state != QuestItemState::Planned);
    Show(_claimRewardRoot, view._claimRewardBannerEnabled);
    Show(_progressRoot, view._progressEnabled);
    if (_description) _description->gameObject().SetActive(view._descriptionEnabled);
    // Without the pass, a war-pass quest shows exactly one of two locks: the planned one in the
    // Planned state, the ordinary one in the other states. Either lock hides the timer root.
    const bool warPassLock = isWarPassQuest && !passIsActive;
    const bool plannedWarPass = warPassLock && state == QuestItemState::Planned;
    const bool lockedWarPass = warPassLock && state != QuestItemState::Planned;
    // Locked shows the timer root even if its table row has the flag off.
    Show(_timerRoot, (view._timerBanerEnabled || state == QuestItemState::Locked) && !plannedWarPass && !lockedWarPass);
    Show(_warPassRoot, lockedWarPass);
    Show(_plannedWarPassRoot, plannedWarPass);
    // The war-pass colour overrides the table's colour, except on a locked quest.
    if (_description) _description->color = isWarPassQuest && state != QuestItemState::Locked ? _warPassTextColor : view._descriptionColor;
    const Mathf::Color textColor = isWarPassQuest ? _warPassTextColor : _claimRewardTextColor;
    if (_claimRewardText) _claimRewardText->color = textColor;
    if (_timeText) _timeText->color = textColor;
    // Set on each update, so a tile that is no longer locked loses the grey material.
    questIconMaterial = lockedWarPass ? _uiGrayscaleMaterial : std::string();
}

void QuestItemUI::StartBounce() {
    if (tweens_) sequence.Start(*tweens_, transform());
}
void QuestItemUI::StopBounce() {
    if (tweens_) sequence.Stop(*tweens_, transform());
}

void QuestItemUI::OnDestroy() {
    // The tween manager is not owned by the tile, so tweens left on this transform would go on
    // after the tile is gone.
    sequence.Kill();
    if (tweens_) tweens_->KillTweensOf(&transform());
}

void QuestItemUI::RemapReferences(const Engine::CloneMap& map) {
    // Each widget, object and transform pointer copied by the constructor belongs here; one left
    // out would make a clone change its source's widget. The tween manager is shared and stays
    // out.
    map.Remap(_description, _tokenReward, _bgSprite, _questIcon, _progress, _progressBar, _claimRewardText,
              _claimRewardRoot, _warPassRoot, _plannedWarPassRoot, _progressRoot, _timerRoot, _unknownImageGO,
              _timerText, _timeText, defaultTimerPoint, lockedWarpassTimerPoint, _claimRewardBannerImage,
              _timerBannerImage, _progressBarImage, _newQuestGO);
}

}  // namespace Halvrek::Client::Progression
