/*
 * Carries calls between the game and the phone: Call asks the host at once, while Send queues a
 * message that Deliver later hands to the components of the named node.
 */
#include "engine/platform/Phone.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/PlatformSystem.h"
#include "engine/scene/Binding.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"

namespace fm {
namespace {

void Deliver(const std::string& object, const std::string& method, const std::string& argument) {
    // The receivers are gathered before the first is called, since a call may change the node's
    // components.
    List<Binding> receivers;
    if (const Ref<Node> node = Node::Find(object)) {
        for (const auto& component : node->ComponentList()) {
            const MethodInfo* declared = component->Type().GetSchema().FindMethod(method);
            if (declared) receivers.push_back({component.get(), declared, argument});
        }
    }
    if (receivers.empty()) Log::Error("nothing on \"{}\" takes the phone's message \"{}\"", object, method);
    for (const Binding& receiver : receivers) receiver();
}

}  // namespace

bool Phone::Call(std::string_view method, const List<std::string>& arguments) {
    const auto& host = SystemOf<PlatformSystem>().host;
    // Without a host the answer is false, the same as for a method that has none.
    return host && host->CallPhone(method, arguments);
}

void Phone::Send(std::string object, std::string method, std::string argument) {
    // The strings move into the queued function, as it runs after this call has returned.
    SystemOf<PlatformSystem>().Post([object = std::move(object), method = std::move(method),
                                     argument = std::move(argument)] { Deliver(object, method, argument); });
}

}  // namespace fm
