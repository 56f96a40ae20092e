#pragma once
// The device services behind the device integrations' ports. The operating system's local
// notifications and the app store's review are platform services this build has no binding for:
// these stand where they go and do nothing.
#include <map>
#include <optional>
#include <string>

#include "client/integrations/device/DeviceServicePorts.h"

namespace Halvrek::Client {

// No local notifications on this platform: nothing reaches the device. The reminders asked for are
// kept, by identifier, until they are withdrawn, so what would be pending can be read.
class UnavailableLocalNotifications final : public Integrations::Device::ILocalNotificationService {
public:
    [[nodiscard]] std::optional<int32_t> LastRespondedNotificationId() override { return std::nullopt; }
    void CancelDisplayedNotification(int32_t) override {}
    void CancelAllScheduledNotifications() override { pending_.clear(); }
    void CancelNotification(int32_t id) override { pending_.erase(id); }
    void RegisterChannel(const Integrations::Device::NotificationChannel&) override {}
    void SendNotification(const Integrations::Device::LocalNotification& notification, const std::string&, int32_t id) override {
        pending_.insert_or_assign(id, notification);
    }
    [[nodiscard]] const std::map<int32_t, Integrations::Device::LocalNotification>& Pending() const { return pending_; }

private:
    std::map<int32_t, Integrations::Device::LocalNotification> pending_;
};

// No app store review on this platform: a ticket is never granted, so no review is launched.
class UnavailableStoreReview final : public Integrations::Device::IReviewService {
public:
    void RequestReviewFlow(std::function<void(int32_t)>) override {}
    void LaunchReviewFlow(std::function<void(int32_t)>) override {}
};

} // namespace Halvrek::Client
