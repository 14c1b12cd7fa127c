#include "platform/Ref.h"

namespace qx {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<LifeToken>()), instanceId(nextInstanceId++) {}

Object::~Object() { life->alive = false; }

} // namespace qx
