/*
 * Samples the level's colliders on a grid of points one unit apart and stores the result as text
 * in the preferences, one entry per floor. Save takes the centre from the first live checkpoint,
 * runs Scan and stores through SetPreview; GetPreview reads with the same key.
 */
#include "editor/PreviewSaver.h"

#include "editor/ConstructionScr.h"
#include "editor/ConstructorObjScr.h"
#include "foundation/MyConst.h"
#include "mapdata/SaveLoadMap.h"
#include "mapdata/TypeCode.h"
#include "platform/PlayerPrefs.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

#include <cmath>

QX_COMPONENT(PreviewSaver) {}

void PreviewSaver::Awake() {
    instance = this;
}

void PreviewSaver::OnDestroy() {
    // Another component may have taken over the shared pointer since, and that one must stay.
    if (instance.get() == this) instance = nullptr;
}

bool PreviewSaver::NoScan(int type) {
    return TypeCode::HiddenInPreview(type);
}

std::string PreviewSaver::Key(int floorId) {
    return MyConst::PP_NEW_PREVIEW + (floorId > 0 ? std::to_string(floorId) : std::string("-1"));
}

std::string PreviewSaver::GetPreview(int floorId) {
    return qx::PlayerPrefs::GetString(Key(floorId), "");
}

void PreviewSaver::SetPreview(int floorId, const std::string& preview) {
    qx::PlayerPrefs::SetString(Key(floorId), preview);
    qx::PlayerPrefs::Save();
}

std::string PreviewSaver::Scan() {
    qx::Physics2D::SyncTransforms(); // objects placed or loaded since the last step
    // Cutting off the fraction puts the samples on whole coordinates: a centre x of 12.7 becomes
    // 12 and the columns run from -8 to 31. Rows reach from 10 below the centre to 9 above it.
    pos = {std::trunc(pos.x), std::trunc(pos.y), pos.z};
    std::string out;
    out.reserve(static_cast<size_t>(COLUMNS * ROWS) * 4);
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLUMNS; ++c) {
            const qx::Vector2 at{pos.x - COLUMNS / 2 + static_cast<float>(c),
                                 pos.y - ROWS / 2 + static_cast<float>(r)};
            // Of several objects at one point, the first placed one that the picture shows.
            std::string cell = MyConst::EMPTY_SYMBOL;
            // A collider without a placed object on it, or with a hidden type, does not end the
            // search; the next hit at the point is tried. If none fits, the cell keeps the empty
            // symbol.
            for (qx::Collider2D* hit : qx::Physics2D::OverlapPointAll(at)) {
                const auto* cos = hit->gameObject()->GetComponent<ConstructorObjScr>();
                if (cos && !NoScan(cos->type)) {
                    cell = std::to_string(cos->type);
                    break;
                }
            }
            out += cell;
            out += MyConst::DEVIDE_SYMBOL;
        }
    }
    return out;
}

void PreviewSaver::Save() {
    // Without an editor or a live checkpoint the scan runs around the centre left from before.
    if (ConstructionScr* cs = ConstructionScr::instance.get())
        for (const auto& cp : cs->cpList)
            if (cp) {
                pos = cp->transform()->position();
                break;
            }
    str = Scan();
    const int floorId = SaveLoadMap::loadMapInfo ? SaveLoadMap::loadMapInfo->floor_id : 0;
    SetPreview(floorId, str);
}
