#include "editor/EditorState.h"

#include "foundation/MyFunc.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/Camera.h"
#include "presentation/MyCameraScr.h"

#include <algorithm>
#include <cmath>

void EditorState::AssignToState() {
    qx::Camera* cam = qx::Camera::main();
    if (!cam) return;
    const qx::Vector3 p = cam->transform()->position();
    position = {p.x, p.y};
    size = std::clamp(cam->orthographicSize, MIN_SIZE, MAX_SIZE);
}

void EditorState::AssignToState(std::string_view text) {
    if (text.empty()) return;
    // The view text has no closing ";", and the record splitter drops what follows the last one.
    std::string closed(text);
    closed += ';';
    const std::vector<std::string> fields = MyFunc::Separator(closed, ';');
    auto take = [&](size_t i, float& into) {
        if (i >= fields.size()) return;
        const float v = MyFunc::ToFloat(fields[i]);
        if (!std::isfinite(v)) return;
        if (v != 0 || (!fields[i].empty() && fields[i][0] == '0')) into = v;
    };
    take(0, position.x);
    take(1, position.y);
    take(2, size);
    // A stored view may be wider than the capture keeps (an older or another editor's): only too
    // small a size is raised.
    size = std::max(size, MIN_SIZE);
}

float EditorState::Get(int index) const {
    switch (index) {
    case 0: return position.x;
    case 1: return position.y;
    case 2: return size;
    default: return 0;
    }
}

void EditorState::Set(int index, float value) {
    if (index == 0) position.x = value;
    if (index == 1) position.y = value;
    if (index == 2) size = std::max(value, MIN_SIZE);
}

void EditorState::AssignValuesToTargets() const {
    if (qx::Camera* cam = qx::Camera::main()) {
        const float z = cam->transform()->position().z;
        cam->transform()->SetPosition({position.x, position.y, z});
    }
    const float s = size;
    if (MyCameraScr* view = MyCameraScr::instance.get()) {
        view->setSize(s, false, true);
        return;
    }
    // Each new view takes it: a listener lives as long as the static event, and a view is made once per
    // editor scene.
    MyCameraScr::instanceCreated.AddListener([s](MyCameraScr* view) {
        if (view) view->setSize(s, false, true);
    });
}

std::string EditorState::ToString() const {
    std::string out = MyFunc::ToString(position.x);
    out += ';';
    out += MyFunc::ToString(position.y);
    out += ';';
    out += MyFunc::ToString(size);
    return out;
}
