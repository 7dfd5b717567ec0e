#include "left/left.h"
#include "right/right.h"
