/*
 * Enables the linked component on request, if there is one; undoing leaves it enabled.
 */
#include "foundation/DSEnableScriptScr.h"

#include "platform/GameObject.h"

void DSEnableScriptScr::doThis(int /*id*/) {
    if (qx::Component* c = script.get()) c->SetEnabled(true);
}

void DSEnableScriptScr::undoThis(int /*id*/) {}
