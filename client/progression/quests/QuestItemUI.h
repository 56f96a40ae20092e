/*
 * Declares the quest tile with its authored widget references, its table of state looks and the
 * calls that drive it. A tile is cloned, given its services by Inject and its quest by Init, and
 * then refreshed with UpdateView as often as the data changes. Taps leave through OnClickQuest.
 * The tile holds no quest data beyond its code, so whatever handles the tap looks the rest up.
 */
#pragma once
// A quest tile of the quests panel: description, token reward, progress, state look (base, claim,
// locked, planned, and the war-pass locks), countdown, new badge, and the bounce while claimable.
#include <string>
#include <vector>

#include "client/progression/quests/QuestServices.h"
#include "client/progression/trophy_road/ClaimableBounce.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Progression {

class QuestItemUI final : public Engine::Cloneable<QuestItemUI> {
public:
    // A copy points its widget references at its own objects.
    void RemapReferences(const Engine::CloneMap& map) override;
    // One of these holds at a time. The war-pass locks are not states: UpdateState lays them over
    // the state from the quest kind and the pass.
    enum class QuestItemState : int32_t { Base = 0, ClaimReward = 1, Locked = 2, Planned = 3 };
    // One row of the authored look table, matched by _state. The defaults double as the look of a
    // state that has no row: everything off.
    struct QuestStateView {
        QuestItemState _state = QuestItemState::Base;
        bool _claimRewardBannerEnabled = false;
        bool _timerBanerEnabled = false;
        Mathf::Color _descriptionColor{0, 0, 0, 0};
        bool _progressEnabled = false;
        bool _descriptionEnabled = false;
    };

    QuestItemUI() = default;
    QuestItemUI(const QuestItemUI& other);

    // Passes the tile itself, so one handler can serve all tiles and read QuestCode and the
    // position from it.
    HandlerList<QuestItemUI&> OnClickQuest;

    // Authored.
    ::Halvrek::UI::Text* _description = nullptr;
    ::Halvrek::UI::Text* _tokenReward = nullptr;
    ::Halvrek::UI::Image* _bgSprite = nullptr;
    ::Halvrek::UI::Image* _questIcon = nullptr;
    ::Halvrek::UI::Text* _progress = nullptr;
    ::Halvrek::UI::Slider* _progressBar = nullptr;
    ::Halvrek::UI::Text* _claimRewardText = nullptr;
    Engine::GameObject* _claimRewardRoot = nullptr;
    Engine::GameObject* _warPassRoot = nullptr;
    Engine::GameObject* _plannedWarPassRoot = nullptr;
    Engine::GameObject* _progressRoot = nullptr;
    Engine::GameObject* _timerRoot = nullptr;
    Engine::GameObject* _unknownImageGO = nullptr;
    RichTextTimer* _timerText = nullptr;
    ::Halvrek::UI::Text* _timeText = nullptr;
    // The two places for the countdown text; the second is used for a war-pass quest while the
    // pass is inactive.
    Engine::Transform* defaultTimerPoint = nullptr;
    Engine::Transform* lockedWarpassTimerPoint = nullptr;
    std::string _uiGrayscaleMaterial;
    std::string _normalBannerSprite, _warPassBannerSprite;
    ::Halvrek::UI::Image* _claimRewardBannerImage = nullptr;
    ::Halvrek::UI::Image* _timerBannerImage = nullptr;
    Mathf::Color _warPassTextColor, _claimRewardTextColor, _normalProgressBarTextColor, _completeProgressTextColor;
    std::string _normalProgressBarSprite, _completeProgressBarSprite;
    ::Halvrek::UI::Image* _progressBarImage = nullptr;
    // Searched from the front, so a second row for the same state has no effect.
    std::vector<QuestStateView> _questStateView;
    Engine::GameObject* _newQuestGO = nullptr;

    std::string QuestCode;
    // The material the icon is drawn with (empty: none).
    std::string questIconMaterial;

    // Keeps a pointer only, so the manager must outlive the tile. Until this is called,
    // StartBounce and StopBounce do nothing.
    void Inject(Engine::TweenManager& tweens) { tweens_ = &tweens; }
    // The sole place here that sets QuestCode. The code given to UpdateView serves its log
    // messages and does not replace this one.
    void Init(const std::string& questCode) { QuestCode = questCode; }
    void UpdateView(const std::string& questCode, const QuestItemUIInfo& viewInfo, bool passIsActive,
                    std::function<void()> timerEndCallback);
    void StartBounce();
    void StopBounce();
    void OnClick() { OnClickQuest.Invoke(*this); }
    [[nodiscard]] bool Bounces() const { return sequence.IsRunning(); }
    // The state from the latest UpdateView, or Base before the first one.
    [[nodiscard]] QuestItemState State() const { return state_; }

    void OnDestroy() override;

private:
    void UpdateState(QuestItemState state, bool isWarPassQuest, bool passIsActive);

    Engine::TweenManager* tweens_ = nullptr;
    ClaimableBounce sequence;
    QuestItemState state_ = QuestItemState::Base;
};

// "{current}/{max}" in the general number format: whole numbers without decimals.
[[nodiscard]] std::string GeneralNumber(float value);

}  // namespace Halvrek::Client::Progression
