/*
 * Pushes a list of other objects' shift tiles while switched on. SetParameters reads direction and
 * speed and leaves the target ids in param; Init later turns those ids into tiles, so it has to
 * come after SetParameters and once the targets exist. Until Init has found at least one tile,
 * Activate and Dectivate do nothing and the arrow keeps its colour.
 */
#include "world/ShiftController.h"

#include "foundation/MyFunc.h"
#include "mapdata/MapLoadContext.h"
#include "mapdata/SetObjScr.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"
#include "world/ShiftDirection.h"
#include "world/ShiftTileScr.h"

QX_COMPONENT(ShiftController) {
    r.field("direction", &ShiftController::direction)
        .field("arrowSprite", &ShiftController::arrowSprite)
        .field("speedM", &ShiftController::speedM)
        .field("disColor", &ShiftController::disColor)
        .method("SetColor", &ShiftController::SetColor)
        .method("OnValidate", &ShiftController::OnValidate);
}

void ShiftController::FixedUpdate() {
    if (!active) return;
    // The references are checked on each step, so a target that has gone is passed over and the
    // others still move.
    for (auto& tile : shiftObj)
        if (ShiftTileScr* t = tile.get()) t->moveDirection(direction * speedM);
}

void ShiftController::Activate(qx::GameObject*) {
    if (shiftObj.empty()) return;
    active = true;
    SetColor(true);
}

void ShiftController::Dectivate(qx::GameObject*) {
    if (shiftObj.empty()) return;
    active = false;
    SetColor(false);
}

void ShiftController::SetColor(bool on) {
    if (qx::SpriteRenderer* arrow = arrowSprite.get()) arrow->color = on ? qx::Color::white() : disColor;
}

void ShiftController::SetAngle(float code) {
    auto dir = ShiftDirection::FromCode(code);
    if (!dir) return;
    direction = *dir;
    ShiftDirection::TurnArrow(transform(), direction);
}

float ShiftController::GetAngle() const {
    return ShiftDirection::Code(direction);
}

std::vector<std::string> ShiftController::GetParameters() {
    return {MyFunc::ToString(GetAngle()), MyFunc::ToString(speedM)};
}

void ShiftController::SetParameters(std::vector<std::string> par, int /*objType*/) {
    param = par;
    // The code is read as a whole number here, and SetAngle ignores it when it lies outside 0 to
    // 7.
    if (par.size() > 0) SetAngle(static_cast<float>(MyFunc::ToInt(par[0])));
    if (par.size() > 1) speedM = MyFunc::ToFloat(par[1]);
    ReplaceConstantsWithExpressions();
    // A list of 2, 4, 17, 18 leaves 17 and 18, the ids Init looks up. The min keeps the erase
    // within a list of fewer than two entries, which ends up empty.
    param.erase(param.begin(), param.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(2, param.size())));
}

void ShiftController::ReplaceConstantsWithExpressions() {
    // A value that is not a whole code 0-7 leaves the direction alone.
    if (auto v = ParameterSlots::Value(exprs, 0, *this, reported)) SetAngle(static_cast<float>(*v));
    ParameterSlots::SlotFloat(exprs, 1, *this, reported, speedM);
}

void ShiftController::Init() {
    const MapLoadContext* map = MapLoadContext::Of(*this);
    // With no ids left in param, or no map being loaded, shiftObj stays as it is.
    if (param.empty() || !map) return;
    const std::vector<qx::GameObject*> targets = map->Objects(param);
    // The loop counts on one entry per id in the order of param, since param[i] names the id in
    // the warning.
    for (size_t i = 0; i < targets.size(); ++i) {
        SetObjScr* sos = targets[i] ? targets[i]->GetComponent<SetObjScr>() : nullptr;
        // A target without a SetObjScr, or one that yields no tile, costs only a warning; the
        // remaining ids are still resolved.
        ShiftTileScr* tile = sos ? sos->AddShiftTile() : nullptr;
        if (!tile) {
            qx::Log::Warning(std::string("shift controller '").append(gameObject()->name)
                                 .append("': no object to push with id '").append(param[i]).append("'; skipped"));
            continue;
        }
        shiftObj.emplace_back(tile);
    }
}

void ShiftController::OnValidate() {
    ShiftDirection::TurnSprite(arrowSprite.get(), direction);
}
