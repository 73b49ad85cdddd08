// The same scrolling texture as simple_moveOffSet, under the second name
// scenes use for it.
#pragma once

#include "fx/simple_moveOffSet.h"

class simple_textureMoveOffset : public simple_moveOffSet {};
