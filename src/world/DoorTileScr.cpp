/*
 * Keeps a door's collider, picture and sound clip in step with one open flag. Activators, relays
 * and refreshes all end in SetState, which works on the components looked up in Awake and skips
 * those that are absent. Refresh replays the state recorded in Awake.
 */
#include "world/DoorTileScr.h"

#include "foundation/MyConst.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/CameraFollowScr.h"

QX_COMPONENT(DoorTileScr) {
    r.field("isOpen", &DoorTileScr::isOpen)
        .field("aucOpen", &DoorTileScr::aucOpen)
        .field("aucClose", &DoorTileScr::aucClose)
        .field("spriteClose", &DoorTileScr::spriteClose)
        .field("spriteOpen", &DoorTileScr::spriteOpen)
        .method("SetState", &DoorTileScr::SetState)
        .method("doThis", &DoorTileScr::doThis)
        .method("undoThis", &DoorTileScr::undoThis)
        .method("Refresh", &DoorTileScr::Refresh);
}

void DoorTileScr::Awake() {
    // Recorded before any switching, so Refresh can return to the authored state.
    startState = isOpen;
    aus = GetComponent<qx::AudioSource>();
    sr = GetComponent<qx::SpriteRenderer>();
    bc = GetComponent<qx::BoxCollider2D>();
}

void DoorTileScr::SetState(bool isOpen_f, bool isSound) {
    qx::Log::Debug(std::string("SetState ").append(isOpen_f ? "True" : "False"));
    isOpen = isOpen_f;
    // The collider is the inverse of the flag: an open door has none enabled.
    if (bc) bc->SetEnabled(!isOpen);
    if (aus) aus->clip = isOpen ? aucOpen : aucClose;
    if (sr) sr->sprite = isOpen ? spriteOpen : spriteClose;
    const CameraFollowScr* cam = CameraFollowScr::instance.get();
    // The clip is set even when nothing plays. Without a camera instance the door switches
    // silently.
    if (isSound && MyConst::isSound && aus && cam && cam->InCamera(transform()->position())) aus->Play();
}
