#include "editor/ConstructionScr.h"

#include "editor/ConstructorObjScr.h"
#include "mapdata/TypeCode.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"

#include <algorithm>
#include <climits>
#include <utility>

QX_COMPONENT(ConstructionScr) {
    r.field("world", &ConstructionScr::world).order(-600);
}

void ConstructionScr::Awake() {
    instance = this;
    if (!world) world = qx::GameObject::Find("world");
    if (!world) world = gameObject()->engine()->CreateGameObject("world");
    worldTr = world->transform();
    stuffList.clear();
    const std::string folder = "constructor/stuff";
    const int count = qx::Engine::CountTemplates(folder);
    for (int code = 0; code < count; ++code)
        stuffList.push_back(folder + "/" + std::to_string(code));
}

void ConstructionScr::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

int ConstructionScr::GetIdForCos() const {
    // Ids at or past the count cannot be the smallest free one.
    std::vector<char> used(cosList.size() + 1, 0);
    for (const auto& c : cosList)
        if (c && c->id >= 0 && static_cast<size_t>(c->id) < used.size()) used[static_cast<size_t>(c->id)] = 1;
    return static_cast<int>(std::find(used.begin(), used.end(), 0) - used.begin());
}

int ConstructionScr::GetUniqIdForCos() const {
    int top = -1;
    for (const auto& c : cosList)
        if (c) top = std::max(top, c->id);
    return top == INT_MAX ? top : top + 1;
}

int ConstructionScr::CheckCosIDs() {
    std::vector<ConstructorObjScr*> sorted;
    sorted.reserve(cosList.size());
    int top = INT_MIN;
    for (const auto& c : cosList) {
        if (!c) continue;
        sorted.push_back(c.get());
        top = std::max(top, c->id);
    }
    // Stable: of two equal ids the one placed first keeps its id.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ConstructorObjScr* a, const ConstructorObjScr* b) { return a->id < b->id; });
    int renumbered = 0;
    int previous = 0;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const int original = std::exchange(previous, sorted[i]->id);
        if (i == 0 || sorted[i]->id != original) continue;
        const int fresh = top + ++renumbered;
        qx::Log::Info(std::string("Duplicate id ")
                          .append(std::to_string(sorted[i]->id))
                          .append(" becomes ")
                          .append(std::to_string(fresh)));
        sorted[i]->id = fresh;
        sorted[i]->gameObject()->name = std::to_string(fresh);
    }
    return renumbered;
}

void ConstructionScr::Register(ConstructorObjScr* cos) {
    cosList.emplace_back(cos);
    if (cos->type == TypeCode::CHECKPOINT) cpList.emplace_back(cos);
}

void ConstructionScr::Unregister(const ConstructorObjScr* cos) {
    auto drop = [cos](std::vector<qx::Ref<ConstructorObjScr>>& list) {
        std::erase_if(list, [cos](const qx::Ref<ConstructorObjScr>& c) { return !c || c.get() == cos; });
    };
    drop(cosList);
    drop(cpList);
}
