/*
 * Writes a colour and a layer to each target and puts the old ones back on refresh. Apply and
 * Snapshot sort targets the same way: an object with a record goes through SetObjScr, any other
 * through its SpriteRenderer, and one with neither is passed over. The snapshot has to come before
 * the first Apply, or the changed look would be kept as the old one.
 */
#include "logic/SetterColor.h"

#include "foundation/MyFunc.h"
#include "logic/SetterTargets.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

QX_COMPONENT(SetterColor) {
    r.base<ObjectSetter>()
        .field("newColor", &SetterColor::newColor)
        .field("newLayer", &SetterColor::newLayer);
}

std::vector<std::string> SetterColor::GetParameters() {
    return {MyFunc::ToString(newColor), MyFunc::ToString(newLayer)};
}

void SetterColor::ReadValues(std::vector<std::string>& par) {
    // Values are taken by position, colour and then layer, so a list with a single entry changes
    // the colour and leaves the layer alone.
    if (auto c = ParameterSlots::PopFront(par)) newColor = MyFunc::ToColor(*c);
    if (auto l = ParameterSlots::PopFront(par)) {
        const int layer = MyFunc::ToInt(*l);
        // Layers shift sorting orders, which would overflow far out.
        newLayer = std::clamp(layer, -SetObjScr::MAX_LAYER, SetObjScr::MAX_LAYER);
        // Compares with the number as read, so the warning appears only when the limit changed it.
        if (newLayer != layer)
            qx::Log::Warning(ParameterSlots::Where(*this) + ": layer " + *l +
                             " is out of range; limited to " + std::to_string(newLayer));
    }
}

bool SetterColor::Evaluate() {
    // An unreadable colour keeps the colour it has and the fire goes on.
    ParameterSlots::SlotColor(exprs, 0, *this, reported, newColor);
    return true;
}

void SetterColor::Apply() {
    for (const auto& target : goList) {
        qx::GameObject* go = target.get();
        if (!go) continue;
        // The record is tried first; writing to the sprite of a recorded object directly would
        // bypass the state its record saves and restores.
        if (SetObjScr* sos = SetterTargets::RecordOf(go)) {
            sos->SetColor(newColor);
            sos->SetLayer(newLayer);
        } else if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) {
            sr->color = newColor;
            sr->sortingOrder = newLayer;
        }
    }
}

void SetterColor::Snapshot() {
    for (const auto& target : goList) {
        qx::GameObject* go = target.get();
        if (!go) continue;
        if (SetObjScr* sos = SetterTargets::RecordOf(go)) {
            SnapRecord(sos, &SetObjScr::SaveOldColor);
        } else if (auto* sr = go->GetComponent<qx::SpriteRenderer>()) {
            // A sprite already kept is not stored again: if a white sprite was turned red and a
            // second snapshot ran, red would otherwise replace white as the colour to restore.
            const bool known = std::any_of(oldSprites.begin(), oldSprites.end(),
                                           [sr](const OldSprite& o) { return o.sr == sr; });
            if (!known) oldSprites.push_back({sr, sr->color, sr->sortingOrder});
        }
    }
}

void SetterColor::Refresh() {
    RestoreRecords(&SetObjScr::RefreshColor);
    for (const OldSprite& old : oldSprites) {
        // Sprites destroyed since the snapshot are skipped.
        if (qx::SpriteRenderer* sr = old.sr.get()) {
            sr->color = old.color;
            sr->sortingOrder = old.order;
        }
    }
}
