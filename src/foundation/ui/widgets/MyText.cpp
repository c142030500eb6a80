/*
 * Shows the words for the id and arguments kept in the node's `TextInfo`, and shows them again
 * whenever the language changes. `SetText` stores and then shows; `ShowText` works from what is
 * stored, so the subscription made in `OnStart` can repeat it. Plain words from `SetContent`
 * survive a language change because the id is emptied first.
 */
#include "foundation/ui/widgets/MyText.h"

#include "engine/scene/Node.h"
#include "foundation/names/GamePath.h"
#include "foundation/text/ILocal.h"
#include "foundation/ui/widgets/TextInfo.h"
#include "state/GameManager.h"

namespace fm {
namespace {

// Even without arguments the text goes through the formatter, so that a placeholder that nothing fills is logged.
std::string Wording(const TextInfo& info) {
    // The first empty argument ends the list: with "5", "" and "x", only "5" is passed on.
    if (info.arg0.empty()) return ILocal::GetById(info.id, {});
    if (info.arg1.empty()) return ILocal::GetById(info.id, {info.arg0});
    if (info.arg2.empty()) return ILocal::GetById(info.id, {info.arg0, info.arg1});
    return ILocal::GetById(info.id, {info.arg0, info.arg1, info.arg2});
}

}  // namespace

Ref<TextInfo> MyText::textInfo() {
    if (!_textInfo) _textInfo = node->GetOrAdd<TextInfo>();
    return _textInfo;
}

void MyText::SetText(std::string id, std::string arg0, std::string arg1, std::string arg2) {
    TextInfo& info = *textInfo();
    info.id = std::move(id);
    info.arg0 = std::move(arg0);
    info.arg1 = std::move(arg1);
    info.arg2 = std::move(arg2);
    ShowText();
}

void MyText::SetContent(std::string content) {
    Clear();
    Text::SetContent(std::move(content));
}

void MyText::Clear() {
    SetText("");
}

void MyText::ShowText() {
    const TextInfo& info = *textInfo();
    // Calls the base class directly. The override would clear the id, and the next language change
    // would find nothing to show.
    if (!info.id.empty()) Text::SetContent(Wording(info));
}

void MyText::SetFont(Language current) {
    Font::SetLanguage(LanguageCode(current));
    font = Font::Find(GamePath::defaultFont);
}

void MyText::OnStart() {
    languageSubscription_ = GameManager::currentLanguage.Subscribe(this, [this](Language current) {
        SetFont(current);
        ShowText();
    });
}

void MyText::OnDestroy() {
    languageSubscription_.Cancel();
    Text::OnDestroy();
}

}  // namespace fm
