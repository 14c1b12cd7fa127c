/*
 * Registers FakeCameraTarget as an engine component, with an empty registration body.
 */
#include "CameraRig.h"

#include "platform/Registry.h"

QX_COMPONENT(FakeCameraTarget) {}
