/*
 * Runs a label's countdown as a coroutine. A start call fetches the label, sets the span and,
 * where needed, the template, and then Begin cancels the former loop and starts a new one with its
 * own cancellation source. The loop lets TickTime write the text and take off a second, waits, and
 * at the end either sets the span to the next midnight or calls the end step. The span is shared
 * by all of these, so two loops must not run at once.
 */
#include "client/ui/common/RichTextTimer.h"

#include "client/shell/util/LocalizationTable.h"
#include "platform/di/DiContainer.h"

namespace Halvrek::UI::Common {

// The label, the span and the cancellation source are not copied: with a shared source, stopping
// the copy would stop the original too.
RichTextTimer::RichTextTimer(const RichTextTimer& other)
    : Behaviour(other), autoStartDailyIntevalTick(other.autoStartDailyIntevalTick), timeDirector(other.timeDirector) {}

void RichTextTimer::InjectDependencies(DI::DiContainer& container) {
    if (auto director = container.TryResolve<Client::TimeDirector>()) timeDirector = director.get();
}

void RichTextTimer::Start() {
    // The daily countdown cancels one begun earlier, so clear the flag if another countdown is set
    // before Start.
    if (autoStartDailyIntevalTick) SetDailyInterval();
}

Wire::DateTime RichTextTimer::Now() const { return timeDirector ? timeDirector->GetNow() : world().loop().UtcNow(); }
Wire::DateTime RichTextTimer::Today() const { return timeDirector ? timeDirector->Today() : world().loop().LocalNow().Date(); }

void RichTextTimer::SetDailyInterval() {
    text = gameObject().GetComponent<Text>();
    SetDailyIntervalTime();
    Begin(true, {});
}

void RichTextTimer::SetDaysTimer(Wire::DateTime endTime, std::function<void()> onEnd) {
    text = gameObject().GetComponent<Text>();
    useTextTemplate = true;
    textTemplate = DaysTemplate;
    deltaTime = endTime - Now();
    // An end already past is not announced: whoever set it had the facts of that moment.
    const bool announce = onEnd && deltaTime.Ticks() > 0;
    // Without an end step to announce, the loop runs as a daily one and goes on to the next
    // midnight.
    Begin(!announce, announce ? std::move(onEnd) : EndStep{});
}

void RichTextTimer::StartTimer(Wire::TimeSpan time, std::function<void()> timeEndCallBack) {
    text = gameObject().GetComponent<Text>();
    useTextTemplate = false;
    textTemplate.clear();
    // A span of 3 seconds shows 3, 2 and 1, and the callback comes after the third wait. A span of
    // zero still waits one second before it.
    deltaTime = time;
    Begin(false, std::move(timeEndCallBack));
}

void RichTextTimer::StartTimerEmbeddedInText(Wire::TimeSpan time, std::string templateText, std::function<void()> timeEndCallBack) {
    text = gameObject().GetComponent<Text>();
    useTextTemplate = true;
    textTemplate = std::move(templateText);
    deltaTime = time;
    Begin(false, std::move(timeEndCallBack));
}

void RichTextTimer::Begin(bool daily, EndStep end) {
    // Cancelled before it is replaced, as the old loop would otherwise go on taking seconds off
    // the same span. A cancelled source stays cancelled, hence the new one.
    cancellation->Cancel();
    cancellation = std::make_shared<Tasks::CancellationTokenSource>();
    StartTimerLoop(cancellation, daily, std::move(end)).Forget();
}

// The source is held by value: Begin may swap the member during the wait, and this loop must still
// see its own cancellation.
Tasks::Task<void> RichTextTimer::StartTimerLoop(std::shared_ptr<Tasks::CancellationTokenSource> own, bool daily, EndStep end) {
    Tasks::FrameLoop& loop = world().loop();
    while (!own->IsCancellationRequested()) {
        // The result is acted on after the wait, so the last text stays visible for its full
        // second.
        const bool ended = TickTime();
        co_await loop.DelayMilliseconds(1000, Tasks::DelayType::DeltaTime, own->Token());
        // A cancelled wait ends the loop; destruction cancels before the object goes.
        if (own->IsCancellationRequested()) co_return;
        if (!ended) continue;
        if (daily) {
            // Reading the clock again here removes the drift gathered while counting.
            SetDailyIntervalTime();
            continue;
        }
        own->Cancel();
        // The callback may start a new countdown on this label, so the loop leaves right after it
        // and touches nothing more.
        if (end) end();
        co_return;
    }
}

bool RichTextTimer::TickTime() {
    const std::string shown = GetTimeText(deltaTime);
    if (text) {
        if (useTextTemplate) {
            std::string filled = textTemplate;
            const std::string placeholder = TimerPlaceholder;
            for (size_t at = filled.find(placeholder); at != std::string::npos; at = filled.find(placeholder, at + shown.size()))
                filled.replace(at, placeholder.size(), shown);
            text->text = filled;
        } else {
            text->text = shown;
        }
    }
    // Taken off after the text is written, so the label shows the span as it was at the start of
    // the second.
    deltaTime = deltaTime - Wire::TimeSpan::FromTicks(Wire::TimeSpan::TicksPerSecond);
    return deltaTime.TotalSeconds() <= 0;
}

std::string RichTextTimer::GetTimeText(Wire::TimeSpan span) {
    auto& table = Client::LocalizationTable::Current();
    auto letter = [&](const char* key) { return table.Text(key).value_or(std::string()); };
    int64_t first = 0, second = 0;
    const char *firstKey = "M", *secondKey = "S";
    // The total picks the units and the parts fill them: 1 day, 2 hours and 30 minutes give "1D
    // 2H", and 45 seconds give "0M 45S". A zero is kept here.
    if (span.TotalDays() >= 1) {
        first = span.Days();
        second = span.Hours();
        firstKey = "D";
        secondKey = "H";
    } else if (span.TotalHours() >= 1) {
        first = span.Hours();
        second = span.Minutes();
        firstKey = "H";
        secondKey = "M";
    } else {
        first = span.Minutes();
        second = span.Seconds();
    }
    return Client::LocalizationTable::Format("{0}{1} {2}{3}", {std::to_string(first), letter(firstKey), std::to_string(second), letter(secondKey)});
}

} // namespace Halvrek::UI::Common
