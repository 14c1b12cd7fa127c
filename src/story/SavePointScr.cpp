/*
 * Turns the local hero's touch into a SaveStage call on the current StoryScr, and writes the
 * point's label.
 */
#include "story/SavePointScr.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"
#include "story/LocalHero.h"
#include "story/StoryScr.h"

QX_COMPONENT(SavePointScr) {
    r.field("save_stage", &SavePointScr::save_stage).method("setText", &SavePointScr::setText);
}

void SavePointScr::OnTriggerEnter2D(qx::Collider2D* other) {
    // Another player's copy touching the point must not save this player's stage.
    if (!LocalHero(other)) return;
    if (StoryScr* story = StoryScr::instance.get()) story->SaveStage(save_stage);
}

void SavePointScr::setText(const std::string& value) {
    qx::Transform* label = transform()->Find("text");
    if (!label) return;
    // A TextMesh wins over a Text when the label has both; without a child "text" nothing changes.
    if (auto* mesh = label->gameObject()->GetComponent<qx::TextMesh>())
        mesh->text = value;
    else if (auto* text = label->gameObject()->GetComponent<qx::Text>())
        text->text = value;
}

qx::Vector3 SavePointScr::getPos() const {
    return transform()->position();
}
