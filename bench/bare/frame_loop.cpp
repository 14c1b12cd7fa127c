#include "frame_loop.h"

namespace bare {
void FrameLoop::Frame() {
    for (auto& o : objects)
        o->FixedUpdate();
    for (auto& o : objects)
        o->Update();
}
} // namespace bare
