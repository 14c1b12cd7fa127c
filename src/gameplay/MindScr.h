#pragma once
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class AudioSource;
class Sprite;
class SpriteRenderer;
} // namespace qx

// The emote bubble above a player's nickname: one picture and one voice per emote number.
class MindScr : public qx::Component {
public:
    qx::Ref<qx::SpriteRenderer> mindSr;
    qx::Ref<qx::AudioSource> aus;
    std::vector<std::shared_ptr<qx::Sprite>> mindSprites;
    // One voice per emote number: an audio player holding that emote's clip.
    std::vector<qx::Ref<qx::AudioSource>> voices;

    // False, with a warning, for a number that names no emote.
    bool setId(int n);
};
