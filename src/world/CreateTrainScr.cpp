/*
 * Rebuilds a train from the first child whenever createTrain runs. The other children are
 * destroyed, the path is copied from the first car's mover, and its length divided by `count`
 * gives the spacing. A walk along the path then places each copy one spacing after the last and
 * gives its mover the index of the point it heads for.
 */
#include "world/CreateTrainScr.h"

#include <string>

#include "foundation/MyFunc.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Transform.h"
#include "world/MoveGO.h"

QX_COMPONENT(CreateTrainScr) {
    r.field("count", &CreateTrainScr::count).method("createTrain", &CreateTrainScr::createTrain);
}

void CreateTrainScr::createTrain() {
    qx::Transform* t = transform();
    if (t->childCount() == 0) return;
    qx::Engine* engine = gameObject()->engine();
    // This is a separate list, so destroying children does not disturb the loop over it.
    const std::vector<qx::Transform*> children = t->Children();
    for (size_t i = 1; i < children.size(); ++i) engine->DestroyImmediate(children[i]->gameObject());
    qx::GameObject* first = children.front()->gameObject();
    auto* mover = first->GetComponent<MoveGO>();
    if (!mover || mover->PointCount() == 0) return;
    if (mover->fromMyPos) mover->RevertCords();
    list = *mover->posQueue;

    float total = 0;
    for (size_t i = 1; i < list.size(); ++i) total += (list[i] - list[i - 1]).magnitude();
    // A path 12 long with 4 cars gives 3: the cars stand at 0, 3, 6 and 9, and the end of the path
    // stays free.
    dist = count > 0 ? total / static_cast<float>(count) : 0;
    qx::Log::Debug(std::string("train spacing ").append(MyFunc::ToString(dist)));

    first->transform()->SetLocalPosition(list.front());
    v = list.front();
    size_t next = 1; // the point the walk heads for
    for (int car = 1; car < count && next < list.size(); ++car) {
        dl = dist;
        int index = static_cast<int>(next);
        while (next < list.size()) {
            const float d = (list[next] - v).magnitude();
            // With points at 0, 2 and 12 and a spacing of 3, the first segment uses up 2, the
            // remaining 1 falls within the second, and the car stands at 3 with index 2. The small
            // tolerance lets a car that lands almost on a point count as reaching it.
            if (d > dl + 1e-5f) {
                v += (list[next] - v) / d * dl;
                index = static_cast<int>(next);
                break;
            }
            // The walk ends on this point or goes past it.
            dl -= d;
            v = list[next];
            index = static_cast<int>(next);
            ++next;
            if (dl <= 1e-5f) break;
        }
        qx::GameObject* copy = engine->Instantiate(first, t);
        copy->transform()->SetLocalPosition(v);
        if (auto* m = copy->GetComponent<MoveGO>()) m->Index = index;
    }
}
