/*
 * Numbers objects from 1 in creation order and makes their life tokens on demand.
 */
#include "platform/Ref.h"

namespace qx {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : idBits(nextInstanceId++) {}

Object::~Object() { MarkDead(); }

void LifeHold::Free(LifeToken* t) { delete t; }

void Object::MakeLife() const {
    // The count starts at 0 because LifeHold's constructor adds the first holder.
    life = LifeHold(new LifeToken{IsAlive(), 0});
}

} // namespace qx
