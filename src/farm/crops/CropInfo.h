#pragma once

#include <string>

#include "state/config/records/ConfigEnums.h"

namespace fm {

/// What a plot grows: a crop's row, with its name id read as a number. The four models are templates of the crop
/// folder; a pen uses `seedlingModel` for the animal and `matureModel` for its product.
struct CropInfo {
    int id = 0;
    int nameId = 0;
    CropType cropType{};
    AnimalType animalType = AnimalType::None;
    std::string seedModel;
    std::string seedlingModel;
    std::string immatureModel;
    std::string matureModel;
    std::string flyIcon;
};

}  // namespace fm
