#pragma once
#include "platform/Component.h"

// A placed object's part that only marks it as one drawn with an arrow; it has no steps of its own.
class ConWithArrowObjScr : public qx::Component {};
