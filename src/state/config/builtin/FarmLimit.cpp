/*
 * Fills the limit columns at compile time, with ids from 0 and the same two lists in all rows.
 */
#include "state/config/builtin/FarmLimit.h"

#include "state/config/builtin/Columns.h"

namespace fm {
namespace {

constexpr std::string_view kOutputLimits =
    "0,50,75,100,125,150,150,150,200,300,400,500,600,800,1000,1500,2000,3000,3000";
constexpr std::string_view kCustomerLimits =
    "0,50,75,100,125,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,150,"
    "150";

}  // namespace

constexpr Array<int, FarmLimit::kRows> FarmLimit::id = RowNumbers<kRows>();
// The cell function ignores its row number, so an edit to the list changes the limits of every
// row.
constexpr Array<std::string_view, FarmLimit::kRows> FarmLimit::limitOutput =
    MakeColumn<kRows>([](int) { return kOutputLimits; });
constexpr Array<std::string_view, FarmLimit::kRows> FarmLimit::limitPerson =
    MakeColumn<kRows>([](int) { return kCustomerLimits; });

}  // namespace fm
