#pragma once
#include "world/MoveTileScr.h"

// A mover marker for content: it moves nothing and publishes no displacement.
class SimpleMove : public MoveTileScr {};
