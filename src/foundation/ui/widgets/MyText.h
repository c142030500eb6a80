#pragma once

#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/text/Text.h"

namespace fm {

class TextInfo;
enum class Language;

/// A text that is given by id and follows the language. `SetContent` shows words as they are, and forgets the id.
class MyText : public Text {
public:
    /// An empty argument drops those after it. An empty id leaves what is shown.
    void SetText(std::string id, std::string arg0 = "", std::string arg1 = "", std::string arg2 = "");
    void SetContent(std::string content) override;
    /// Forgets the id and the arguments; what is shown stays.
    void Clear();
    void ShowText();
    void SetFont(Language language);

    Ref<TextInfo> textInfo();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<TextInfo> _textInfo;
    Subscription languageSubscription_;
};

}  // namespace fm
