#pragma once
// The gallery's daily rewards screen with the days of the built-in first cycle: one tile per day holding
// the reward factory's item of that day's reward, as the screen's mediator lays them out.
#include "client/ui/templates/TemplateComponents.h"
#include "platform/ui/TemplateStore.h"

namespace Halvrek::Client::App {

inline constexpr const char* DailyRewardsScreenKey = "UI/DailyLoginRewardsPanel";

void FillDailyRewardDays(Engine::GameObject& screen, Halvrek::UI::TemplateStore& store, const UI::TemplateComponents& components,
                         Engine::World& world);

} // namespace Halvrek::Client::App
