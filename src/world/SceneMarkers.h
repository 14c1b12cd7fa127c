#pragma once
#include <memory>

#include "platform/Component.h"
#include "platform/Ref.h"

class SynchSRandBC;
namespace qx {
class Sprite;
}

// Components scenes carry as markers or for their field values; they do nothing in play.
class CopyList : public qx::Component {};
class OptimizationController : public qx::Component {};
class OptimizationSruff : public qx::Component {};
class BotRotateScr : public qx::Component {};
class NotHero : public qx::Component {};
// Kept on some bullet templates.
class BigBullerScr : public qx::Component {};
class BulletTeleportScr : public qx::Component {};

class ChangeSpriteBy : public qx::Component {
public:
    std::shared_ptr<qx::Sprite> def_sprite;
    std::shared_ptr<qx::Sprite> sec_sprite;
    qx::Ref<SynchSRandBC> sizer;

    void Awake() override;
};
