#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace fm {

/// Takes the phone's messages about ads, and keeps the counts that hang on watched ones.
class ZqAdsCallBack : public Component {
public:
    static void Describe(Schema& schema);

    /// An ad has closed; "true" if its reward was earned.
    void RewardCallBack(const std::string& msg);
    /// An ad may have become ready.
    void RewardLoaded(const std::string& msg);
    void InterCallBack(const std::string& msg);
    void Adjust() {}

private:
    static void RunPendingAction(bool rewarded);
};

}  // namespace fm
