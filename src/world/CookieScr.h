#pragma once
#include "foundation/IRefresh.h"
#include "platform/Ref.h"
#include "world/TileScr.h"

class PixelDissolveController;
namespace qx {
class AudioSource;
class GameObject;
} // namespace qx

// The cookie tile: a dash or the hook dissolves it, and it comes back whole after a while.
class CookieScr : public TileScr, public IRefresh {
public:
    float RefreshTime = 10;
    qx::Ref<qx::GameObject> mark;
    qx::Ref<PixelDissolveController> disolvePixelController;
    qx::Ref<qx::AudioSource> dissolveSound;

    void Init() override;
    void callDestroy() override;
    void Check() override {}
    void Refresh() override;
};
