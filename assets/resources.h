#pragma once

// Macros, because the resource compiler reads this file too.
#define RESOURCE_ICON 1
#define RESOURCE_DESIGN_PICTURE 2
