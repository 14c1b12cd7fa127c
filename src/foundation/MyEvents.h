#pragma once
#include <string>

#include "platform/Events.h"

// Scene events with one argument, used as fields by components that content wires together.
using MyIntEvent = qx::SceneEvent<int>;
using MyStringEvent = qx::SceneEvent<std::string>;
using MyFloatEvent = qx::SceneEvent<float>;
using MyBoolEvent = qx::SceneEvent<bool>;
