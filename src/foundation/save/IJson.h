#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "engine/core/OrderedMap.h"
#include "engine/storage/StoredValue.h"

namespace fm {

/// JSON text for maps, lists and records declared with `FM_RECORD`.
class IJson {
public:
    static std::string StringToJson(const OrderedMap<std::string, Json>& entries);
    /// From a flat list of key, value, key, value; a last key without a value is left out.
    static std::string StringToJson(const List<Json>& keysAndValues);

    template <class T>
    static std::string TToJson(const T& record) {
        return ToJson(record).ToString();
    }

    /// Nothing if the text is not such a record.
    template <class T>
    static std::optional<T> JsonToT(std::string_view text) {
        const std::optional<Json> json = Json::Parse(text);
        T record{};
        return json && FromJson(*json, record) ? std::optional(std::move(record)) : std::nullopt;
    }

    /// Puts a record in a file, enciphered unless `key` is empty, and tells whether it could.
    template <class T>
    static bool Write(const std::string& path, const T& record, std::string_view key) {
        return WriteText(path, TToJson(record), key);
    }

    template <class T>
    static std::optional<T> Read(const std::string& path, std::string_view key) {
        return JsonToT<T>(ReadText(path, key));
    }

    static std::string EncryptString(std::string_view text, std::string_view key);
    /// Logs a failure and gives the empty text.
    static std::string DecryptString(std::string_view text, std::string_view key);

private:
    static bool WriteText(const std::string& path, const std::string& text, std::string_view key);
    static std::string ReadText(const std::string& path, std::string_view key);
};

}  // namespace fm
