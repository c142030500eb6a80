#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace fm {

struct Attribute;
struct ClipData;
struct Element;

/// Key frames on named parts and nodes, with events; docs/models.md describes how one is written. Cheap to copy.
class AnimationClip {
public:
    /// A null clip if there is no asset of that path; an `AssetError` if it is broken.
    static AnimationClip Find(std::string_view path);
    /// From a `<clip>` element.
    static AnimationClip Read(const Element& element);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AnimationClip&) const = default;

    /// A null clip is a fault.
    const ClipData& Data() const;

private:
    std::shared_ptr<const ClipData> data_;
};

void ReadValue(const Attribute& from, AnimationClip& value);

}  // namespace fm
