#pragma once
#include "platform/Component.h"

// A marker templates may carry; it has no data and does nothing.
class ShiftObjCtrl : public qx::Component {};
