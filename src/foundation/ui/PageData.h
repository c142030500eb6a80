#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"

namespace fm {

/// What a page is shown with: nothing, a text, a number, or a view model, which is any `Object`.
class PageData {
public:
    PageData() = default;
    PageData(std::nullptr_t) {}
    PageData(const char* text) : text_(text) {}
    PageData(std::string text) : text_(std::move(text)) {}
    explicit PageData(int number) : text_(std::to_string(number)) {}

    /// A view model that somebody else keeps.
    PageData(Object* model) : model_(model) {}
    template <class T>
    PageData(const Ref<T>& model) : model_(model) {}
    /// One that lives for as long as it is shown.
    template <class T>
    PageData(std::shared_ptr<T> model) : model_(model.get()), owned_(std::move(model)) {}

    explicit operator bool() const { return model_ || !text_.empty(); }

    const std::string& Text() const { return text_; }

    /// Null unless it is a view model of that type.
    template <class T>
    Ref<T> As() const {
        return model_.As<T>();
    }

private:
    std::string text_;
    Ref<Object> model_;
    std::shared_ptr<Object> owned_;
};

}  // namespace fm
