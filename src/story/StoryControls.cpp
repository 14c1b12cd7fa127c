/*
 * Passes one on/off state to both arguments of the interface's control block, if an interface
 * exists.
 */
#include "story/StoryControls.h"

#include "gameplay/GameUIScr.h"
#include "platform/Registry.h"

QX_COMPONENT(StoryControls) {
    r.method("Lock", &StoryControls::Lock).method("Unlock", &StoryControls::Unlock);
}

void StoryControls::Block(bool on) {
    if (GameUIScr* ui = GameUIScr::instance.get()) ui->SetBlockControll(on, on);
}
