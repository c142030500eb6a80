/*
 * Collects log lines into a static list while the component is enabled and draws them as labels in
 * a scroll column. The log listener only appends text; labels are made later, by the update step
 * or the show button, and only while the view is on. The list outlives the component, so a new
 * console can draw the earlier entries.
 */
#include "state/dev/GameConsole.h"

#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollView.h"

namespace fm {

void GameConsole::Describe(Schema& schema) {
    schema.Field("logView", &GameConsole::logView);
    schema.Field("scroll", &GameConsole::scroll);
    schema.Field("content", &GameConsole::content);
    schema.Field("entry", &GameConsole::entry);
    schema.Method("BtnShowLog", &GameConsole::BtnShowLog);
    schema.Method("BtnClearLog", &GameConsole::BtnClearLog);
}

void GameConsole::Receive(std::string_view message, std::string_view stackTrace, LogLevel /*type*/) {
    std::string line{kSeparator};
    line += Time::Now().ToString();
    line += "\n";
    line += message;
    line += "\n";
    line += stackTrace;
    logArray.push_back(std::move(line));
}

void GameConsole::OnEnable() {
    listener_ = Log::AddListener([](LogLevel level, std::string_view line) { Receive(line, "", level); });
    logView->SetActive(logSwitch);
}

void GameConsole::OnDisable() {
    Log::RemoveListener(listener_);
    listener_ = 0;
}

void GameConsole::BtnShowLog() {
    logSwitch = !logSwitch;
    logView->SetActive(logSwitch);
    if (logSwitch) DrawList();
}

void GameConsole::BtnClearLog() {
    logArray.clear();
    for (const Ref<Node>& shown : content->Children()) {
        // The sample stays because DrawList clones it for each new label.
        if (shown != entry->node) shown->DestroyNow();
    }
}

void GameConsole::OnUpdate() {
    if (logSwitch) DrawList();
}

void GameConsole::DrawList() {
    // The sample is the first child; each entry has the label after it, in the order of the list.
    const int shown = content->ChildCount() - 1;
    // Only entries without a label are cloned: with the sample and 3 labels, `shown` is 3 and
    // drawing resumes at entry 3.
    for (int i = shown; i < logArray.Count(); ++i) {
        const Ref<Node> line = entry->node->Clone(content);
        line->SetName("entry" + std::to_string(i));
        line->Get<Text>()->SetContent(logArray[i]);
        line->SetActive(true);
    }
}

}  // namespace fm
