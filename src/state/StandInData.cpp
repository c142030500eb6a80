// TODO(economy): stand-ins for the economy's formulas until they are built.

#include "state/Data.h"

namespace fm {

int Data::GetChannelCount() {
    return 1;
}
int Data::GetParkLevel() {
    return 1;
}
void Data::UpdateSaleMin() {}
void Data::UpdateFarmInfo() {}

}  // namespace fm
