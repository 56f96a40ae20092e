#pragma once
// The operating system's local notifications, the app store's in-app review and the device
// performance tuner as the device integrations use them. Each is a platform service; a device build
// adapts it behind these ports, tests record the calls. Every call and callback is on the main thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/msgpack/DateTime.h"

namespace Halvrek::Client::Integrations::Device {

struct NotificationChannel {
    std::string id, name, description;
    int32_t importance = 3;  // the default importance
};

struct NotificationColor {
    float r = 0, g = 0, b = 0, a = 1;
};

struct LocalNotification {
    std::string title, text, smallIcon, largeIcon;
    NotificationColor color;
    Wire::DateTime fireTime;  // device-local
};

class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    // The notification the application was launched or resumed from, none when it was not.
    [[nodiscard]] virtual std::optional<int32_t> LastRespondedNotificationId() = 0;
    virtual void CancelDisplayedNotification(int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelNotification(int32_t id) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId, int32_t id) = 0;
};

// The app store's review flow: a ticket first, then the launch with it. The error code is the
// service's own; zero means success.
class IReviewService {
public:
    virtual ~IReviewService() = default;
    virtual void RequestReviewFlow(std::function<void(int32_t errorCode)> done) = 0;
    virtual void LaunchReviewFlow(std::function<void(int32_t errorCode)> done) = 0;
};

enum class TunerErrorCode : int32_t { Ok = 0, NoGameActivity = 1, VersionNotSupported = 2, BadParameter = 3, AlreadyStarted = 4, Unknown = 5 };
[[nodiscard]] const char* TunerErrorName(TunerErrorCode code);

class IPerformanceTuner {
public:
    virtual ~IPerformanceTuner() = default;
    virtual TunerErrorCode Start() = 0;
    // The handler gets each telemetry upload's request name.
    virtual void SetUploadCallback(std::function<void(const std::string& requestName)> onUpload) = 0;
};

}  // namespace Halvrek::Client::Integrations::Device
