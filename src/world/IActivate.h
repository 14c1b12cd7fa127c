#pragma once
#include "platform/Component.h"

// An empty marker that content may carry.
class IActivate : public qx::Component {};
