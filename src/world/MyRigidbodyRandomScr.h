#pragma once
#include "platform/Component.h"

// A marker for content: it does nothing.
class MyRigidbodyRandomScr : public qx::Component {};
