#pragma once
// Turns its label into a countdown that changes once a second: to the next midnight of the client
// clock (over and over), to an end moment, or over a given span, alone or inside a text. The span is
// decreased by one second per tick and the clock is not read again while counting, so time in which
// the engine runs no frames is not counted. One countdown at most runs per label.
#include <functional>
#include <memory>
#include <string>

#include "client/services/TimeDirector.h"
#include "client/shell/assets/TemplatesFactory.h"
#include "platform/msgpack/TimeSpan.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Widgets.h"

namespace Halvrek::UI::Common {

class RichTextTimer final : public Engine::Behaviour<RichTextTimer>, public Client::IInjectable {
public:
    static constexpr const char* TimerPlaceholder = "{timer}";
    static constexpr const char* DaysTemplate = "<sprite=8> {timer}";

    bool autoStartDailyIntevalTick = true;

    RichTextTimer() = default;
    RichTextTimer(const RichTextTimer& other);
    void InjectDependencies(DI::DiContainer& container) override;
    void SetTimeDirector(const Client::TimeDirector* director) { timeDirector = director; }

    void Awake() override { text = gameObject().GetComponent<Text>(); }
    void Start() override;
    void OnDestroy() override { cancellation->Cancel(); }

    void SetDailyInterval();
    // With onEnd, a countdown that starts before the end calls it there instead of going on to tomorrow.
    void SetDaysTimer(Wire::DateTime endTime, std::function<void()> onEnd = {});
    void StartTimer(Wire::TimeSpan time, std::function<void()> timeEndCallBack = {});
    void StartTimerEmbeddedInText(Wire::TimeSpan time, std::string textTemplate, std::function<void()> timeEndCallBack = {});
    void StopTimer() { cancellation->Cancel(); }
    // The span to the next midnight of the clock.
    void SetDailyIntervalTime() { deltaTime = (Today().AddDays(1)) - Now(); }
    void SetTimeUntilTomorrow() { SetDailyIntervalTime(); }

    // The two largest units, "{0}{1} {2}{3}", with the table's unit letters (none when untranslated).
    [[nodiscard]] static std::string GetTimeText(Wire::TimeSpan span);
    [[nodiscard]] Wire::TimeSpan DeltaTime() const { return deltaTime; }

private:
    using EndStep = std::function<void()>;
    [[nodiscard]] Wire::DateTime Now() const;
    [[nodiscard]] Wire::DateTime Today() const;
    void Begin(bool daily, EndStep end);
    Tasks::Task<void> StartTimerLoop(std::shared_ptr<Tasks::CancellationTokenSource> own, bool daily, EndStep end);
    // Writes the text and takes a second off; true once the countdown has ended.
    bool TickTime();

    Text* text = nullptr;
    Wire::TimeSpan deltaTime;
    std::shared_ptr<Tasks::CancellationTokenSource> cancellation = std::make_shared<Tasks::CancellationTokenSource>();
    bool useTextTemplate = false;
    std::string textTemplate;
    const Client::TimeDirector* timeDirector = nullptr;
};

} // namespace Halvrek::UI::Common
