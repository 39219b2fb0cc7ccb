#pragma once

#include "assets/resources.h"
#include "runtime/design.h"

namespace launcher {

inline constexpr runtime::FormDesign kFormularioDesign{
    .title = L"Dravel Korvu",
    .width = 9600,
    .height = 7200,
    .twips_per_unit_across = 0.86718726F,
    .twips_per_unit_down = 13.124982F,
    .icon = RESOURCE_ICON,
    .picture = RESOURCE_DESIGN_PICTURE,
};

inline constexpr runtime::ImageDesign kSalirDesign{
    .left = 0,
    .top = 6240,
    .width = 2250,
    .height = 750,
};

inline constexpr runtime::ImageDesign kJugarDesign{
    .left = 0,
    .top = 0,
    .width = 15,
    .height = 15,
};

}  // namespace launcher
