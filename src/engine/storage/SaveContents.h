#pragma once

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/Storage.h"

namespace fm {

/// Everything that is stored, in memory.
struct SaveContents {
    using Values = std::map<std::string, Json, std::less<>>;
    static constexpr std::array kTables{StorageTable::Preferences, StorageTable::SaveFile};

    Values& Of(StorageTable table) { return tables[static_cast<int>(table)]; }
    const Values& Of(StorageTable table) const { return tables[static_cast<int>(table)]; }

    std::array<Values, kTables.size()> tables;
};

/// Some keys of either table.
using SaveKeys = std::set<std::pair<StorageTable, std::string>>;

}  // namespace fm
