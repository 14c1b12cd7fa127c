#include "foundation/MyDoNotCollide.h"

#include "platform/Registry.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

QX_COMPONENT(MyDoNotCollide) { r.field("col1", &MyDoNotCollide::col1).field("col2", &MyDoNotCollide::col2); }

void MyDoNotCollide::Awake() {
    for (auto& a : col1)
        for (auto& b : col2)
            if (a && b) qx::Physics2D::IgnoreCollision(a.get(), b.get());
}
