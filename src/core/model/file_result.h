#pragma once

// Kept for the map drawing and export code, which includes it for FileResult.
#include "core/model/result.h"
