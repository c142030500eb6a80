/*
 * Keeps typed values in memory in front of the preferences. A getter looks in the cache first and
 * reads the preferences only on a miss; a setter writes the preferences and then the cache, so
 * both agree from then on. Lists, vectors and dates pass through text on the way. The caches live
 * in one shared system, with a map for each type.
 */
#include "foundation/save/ISave.h"

#include <unordered_map>

#include "engine/core/Strings.h"
#include "engine/core/System.h"
#include "foundation/save/StoredText.h"
#include "foundation/util/EasyCode.h"

namespace fm {
namespace {

template <class T>
using Cache = std::unordered_map<std::string, T>;

// A key has to keep to one type: SetInt refreshes kvInt alone, so a float cached under the same
// key would stay as it was.
struct Caches : System {
    Cache<int> kvInt;
    Cache<float> kvFloat;
    Cache<std::string> kvString;
    Cache<std::shared_ptr<List<int>>> kvIntList;
    Cache<Vec3> kvVector3;
    Cache<DateTime> kvDateTime;
};

/// The cached value, or else what `read` gives, which is cached if it is anything.
template <class T, class Read>
std::optional<T> Cached(Cache<T> Caches::*kind, const std::string& key, Read read) {
    Cache<T>& cache = SystemOf<Caches>().*kind;
    if (const auto found = cache.find(key); found != cache.end()) return found->second;
    std::optional<T> value = read();
    // An absent value is not cached, so it is looked up again at the next call, and a malformed
    // one is logged again.
    if (value) cache.emplace(key, *value);
    return value;
}

std::optional<std::shared_ptr<List<int>>> ParseList(const std::string& text) {
    std::optional<List<int>> numbers = EasyCode::TryGetInts(text, ',');
    if (!numbers) return std::nullopt;
    return std::make_shared<List<int>>(std::move(*numbers));
}

std::optional<Vec3> ParseVector(const std::string& text) {
    // "(1.0, 2.0, 3.0)" loses its brackets and splits at the commas. Fewer than three pieces, or
    // one that is no number, rejects the whole text; pieces after the third are ignored.
    const List<std::string> pieces = Split(ReplaceAll(ReplaceAll(text, "(", ""), ")", ""), ',');
    Vec3 vector;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<float> number = pieces.HasIndex(axis) ? ParseFloat(pieces[axis]) : std::nullopt;
        if (!number) return std::nullopt;
        vector[axis] = *number;
    }
    return vector;
}

}  // namespace

int ISave::GetInt(const std::string& key, int defaultValue) {
    // The lambda gives a plain int, so the optional is always filled and can be dereferenced.
    return *Cached(&Caches::kvInt, key, [&] { return Preferences::GetInt(key, defaultValue); });
}

float ISave::GetFloat(const std::string& key, float defaultValue) {
    return *Cached(&Caches::kvFloat, key, [&] { return Preferences::GetFloat(key, defaultValue); });
}

std::string ISave::GetString(const std::string& key, const std::string& defaultValue) {
    return *Cached(&Caches::kvString, key, [&] { return Preferences::GetString(key, defaultValue); });
}

std::shared_ptr<List<int>> ISave::GetIntList(const std::string& key) {
    const auto list = Cached(&Caches::kvIntList, key, [&] { return ReadStoredText(key, ParseList); });
    return list ? *list : std::make_shared<List<int>>();
}

Vec3 ISave::GetVector3(const std::string& key, Vec3 defaultValue) {
    // The default is applied outside the cache, so unlike GetInt a later call can still pass
    // another default.
    return Cached(&Caches::kvVector3, key, [&] { return ReadStoredText(key, ParseVector); }).value_or(defaultValue);
}

DateTime ISave::GetDateTime(const std::string& key, DateTime defaultDate) {
    return Cached(&Caches::kvDateTime, key, [&] { return ReadStoredDate(key); }).value_or(defaultDate);
}

void ISave::SetInt(const std::string& key, int value) {
    Preferences::SetInt(key, value);
    SystemOf<Caches>().kvInt[key] = value;
}

void ISave::SetFloat(const std::string& key, float value) {
    Preferences::SetFloat(key, value);
    SystemOf<Caches>().kvFloat[key] = value;
}

void ISave::SetString(const std::string& key, const std::string& value) {
    Preferences::SetString(key, value);
    SystemOf<Caches>().kvString[key] = value;
}

void ISave::SetIntList(const std::string& key, std::shared_ptr<List<int>> value) {
    // The text has to be made before the move below, which leaves the pointer null. The caller
    // must not pass null.
    Preferences::SetString(key, EasyCode::JoinInts(*value, ','));
    SystemOf<Caches>().kvIntList[key] = std::move(value);
}

void ISave::SetIntList(const std::string& key, List<int> value) {
    SetIntList(key, std::make_shared<List<int>>(std::move(value)));
}

void ISave::SetVector3(const std::string& key, Vec3 value) {
    Preferences::SetString(key,
                           fmt::format("({}, {}, {})", ToFixed(value.x, 1), ToFixed(value.y, 1), ToFixed(value.z, 1)));
    // The cache keeps full precision: 1.04 reads back as 1.04 during this run, but as 1.0 once it
    // comes from the stored text.
    SystemOf<Caches>().kvVector3[key] = value;
}

void ISave::SetDateTime(const std::string& key, DateTime value) {
    Preferences::SetString(key, value.ToString());
    SystemOf<Caches>().kvDateTime[key] = value;
}

}  // namespace fm
