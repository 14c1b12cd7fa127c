#pragma once
#include "platform/Component.h"

// Marks the objects that make up a shift tile's movement area in hand-made scenes.
class ShiftTileArea : public qx::Component {};
