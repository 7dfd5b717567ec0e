#pragma once

#include "left/left.h"
#include "right/right.h"
#include <vector>
