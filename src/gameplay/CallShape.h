#pragma once
#include <initializer_list>

#include "platform/net/NetValue.h"

// True when a remote call's arguments are exactly these kinds, in order: peers' calls are checked
// before any argument is read.
inline bool CallShaped(const qx::NetArgs& args, std::initializer_list<qx::NetValue::Kind> kinds) {
    if (args.size() != kinds.size()) return false;
    size_t i = 0;
    for (qx::NetValue::Kind k : kinds)
        if (!args[i++].is(k)) return false;
    return true;
}
