/*
 * Registers a component with no fields or methods.
 */
#include "presentation/CameraFollowEditorScr.h"

#include "platform/Registry.h"

QX_COMPONENT(CameraFollowEditorScr) {}
