#include "platform/Ref.h"

namespace qx {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : idBits(nextInstanceId++) {}

Object::~Object() { MarkDead(); }

void Object::MakeLife() const {
    life = std::make_shared<LifeToken>();
    life->alive = IsAlive();
}

} // namespace qx
