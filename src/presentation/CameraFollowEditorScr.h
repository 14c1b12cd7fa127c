#pragma once
#include "platform/Component.h"

// Kept by editor scenes; it has no behaviour of its own.
class CameraFollowEditorScr : public qx::Component {};
