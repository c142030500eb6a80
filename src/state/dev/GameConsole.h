#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace fm {

class ScrollView;
class Text;

/// The log viewer of the developer's overlay: every line that the game logs, with its date and time, in red in a
/// scroll over the screen. The lines are kept for the whole run, also while the view is hidden and across worlds.
class GameConsole : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr const char* kSeparator = "----------------------------------------";

    /// The captured entries, oldest first. Nothing trims them but "Clear Log".
    static inline List<std::string> logArray;

    /// Where the view was scrolled to, from its top.
    Vec2 scrollPos{0, 180};
    bool logSwitch = false;

    /// The view, shown while `logSwitch` is on.
    Ref<Node> logView;
    Ref<ScrollView> scroll;
    /// The list's column, and the hidden sample of one entry in it.
    Ref<Node> content;
    Ref<Text> entry;

    /// Appends one entry: the separator, the local date and time, the message and the trace.
    static void Receive(std::string_view message, std::string_view stackTrace, LogLevel type);

    void BtnShowLog();
    void BtnClearLog();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    /// The immediate drawing of the list: one label for each entry, made when the view is shown.
    void DrawList();

    int listener_ = 0;
};

}  // namespace fm
