#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Element.h"

namespace fm {

/// A file's top element just as it is written, with the line of every element and attribute. Throws an `AssetError`
/// if the file is not XML.
Element ParseXml(const AssetFile& file);

}  // namespace fm
