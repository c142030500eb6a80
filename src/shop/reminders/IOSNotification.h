#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

namespace fm {

/// The switch for local reminders, which lives in the boot scene. The game writes its reminders each time it is put
/// away, but no service delivers them yet, so the scheduling calls do nothing.
class IOSNotification : public Component {
public:
    static void Describe(Schema& /*schema*/) {}

    /// Turned on once, when the airplane offer is bought, and stored.
    static inline bool canNotification = false;
    static void OpenNotification();

    /// At that hour of the day.
    static void NotificationMessage(const std::string& /*text*/, int /*hour*/, bool /*isDaily*/) {}
    static void NotificationMessage(const std::string& /*text*/, DateTime /*at*/, bool /*isDaily*/) {}
    static void CleanNotification() {}

private:
    void OnCreate() override;
    void OnPause(bool paused) override;
};

}  // namespace fm
