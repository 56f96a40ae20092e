#pragma once
// The banner beside the main screen's battle-mode button: a special event that started and was not
// looked at yet, how long the selected special event still runs, or when the nearest one starts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/lobby/main/LobbyWidgets.h"
#include "client/meta/IKeyValueStore.h"
#include "platform/ui/UIEvent.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::Client::Lobby {

// The battle variants director's special events.
class ISpecialEventVariants {
public:
    virtual ~ISpecialEventVariants() = default;
    struct RunningEvent {
        std::string code;
        int32_t repetitionId = 0;
    };
    [[nodiscard]] virtual bool HasCurrentVariant() const = 0;
    [[nodiscard]] virtual bool CurrentIsSpecialEvent() const = 0;
    [[nodiscard]] virtual int32_t CurrentTimeToDeactivation() const = 0;
    // The special events of active variants that run now, in variant order.
    [[nodiscard]] virtual std::vector<RunningEvent> GetActiveSpecialEvents() const = 0;
    [[nodiscard]] virtual std::optional<int32_t> TryGetBattleModeBySpecialEventCode(const std::string& code) const = 0;
    // The time to activation of the nearest unlocked, claimed special event that is not running.
    [[nodiscard]] virtual std::optional<int32_t> TryGetNearestNotActiveSpecialEventTime() const = 0;
};

class BattleVariantsNotificationViewUI final : public Engine::Cloneable<BattleVariantsNotificationViewUI> {
public:
    static constexpr const char* NewSpecialEventActiveTextKey = "BattleVariantNotification/NewSpecialEventActive";
    static constexpr const char* EndsInTextKey = "BattleVariantNotification/EndsIn";
    static constexpr const char* NewInTextKey = "BattleVariantNotification/NewIn";

    void ShowNewSpecialEventActive() { ShowText(NewSpecialEventActiveTextKey, false); }
    void ShowSpecialEventEndsIn(int32_t seconds) { ShowTime(EndsInTextKey, seconds, false); }
    void ShowNextSpecialEventStartsIn(int32_t seconds) { ShowTime(NewInTextKey, seconds, false); }
    void ShowText(const std::string& localizationKey, bool isAttention);
    void ShowTime(const std::string& localizationKey, int32_t seconds, bool isAttention);
    void Show(bool isTime);
    void Hide();
    // A clone finds its own widgets: each field is the object below the banner named like it.
    void Awake() override;

    Engine::GameObject* _root = nullptr;
    Halvrek::UI::Image* _backgroundImage = nullptr;
    Mathf::Color _baseBackgroundColor{1, 1, 1, 1}, _attentionBackgroundColor{1, 0.5f, 0, 1};
    Engine::GameObject* _timerRoot = nullptr;
    IRichTextTimer* _timerText = nullptr;
    Engine::GameObject* _textRoot = nullptr;
    Halvrek::UI::Text* _text = nullptr;
    Halvrek::UI::UIEvent<> OnUpdateNotification;
};

class BattleVariantsNotificationController {
public:
    class BaseNotification {
    public:
        virtual ~BaseNotification() = default;
        virtual bool TryShow(ISpecialEventVariants& variants, BattleVariantsNotificationViewUI& view) = 0;
        virtual void SetViewed(ISpecialEventVariants& variants) = 0;
        virtual bool TryGetBattleModeToHighlight(ISpecialEventVariants& variants, std::vector<int32_t>& battleModes);
    };

    // "NotViewedNewSpecialEventActive_{code}_{repetition}".
    [[nodiscard]] static std::string ViewedKey(const std::string& code, int32_t repetitionId);

    BattleVariantsNotificationController(BattleVariantsNotificationViewUI& view, ISpecialEventVariants& variants,
                                         Meta::IKeyValueStore& prefs);
    void UpdateView();
    void SetViewed();
    bool TryGetBattleModeToHighlight(std::vector<int32_t>& battleModes);

private:
    BattleVariantsNotificationViewUI& view_;
    ISpecialEventVariants& variants_;
    std::vector<std::unique_ptr<BaseNotification>> notifications_;
    // The banner may outlive the controller: its countdown's end then reaches nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Halvrek::Client::Lobby
