#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"

namespace fm {

/// The bridge to the phone's side of the application, which has the ads, the analytics and the attribution. Both
/// directions go by method name.
class Phone {
public:
    /// Gives the method's answer, or false if it has none.
    static bool Call(std::string_view method, const List<std::string>& arguments = {});

    /// For the host. On a later frame, calls the method on each component of the active node `object` that declares it
    /// in its `Describe`. A message that nothing takes is logged.
    static void Send(std::string object, std::string method, std::string argument = {});
};

}  // namespace fm
