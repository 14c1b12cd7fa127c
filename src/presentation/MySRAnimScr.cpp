/*
 * Plays lists of sprites as animations, on a sprite renderer or on a sprite mask. The renderer
 * version advances either by counting updates or by elapsed time; the timed path goes through
 * NextCadr, which can also be called by itself to step the animation. Both paths wrap the index,
 * apply the once-or-repeat mode and end in Show, which puts the picture on the renderer. The mask
 * version has one timed mode and loops.
 */
#include "presentation/MySRAnimScr.h"

#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/RenderTypes.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"

void to_json(nlohmann::json& j, HowToShow e) { qx::EnumToJson(j, e, kHowToShowNames); }
// A sign's mode was once stored as its number: those still read.
void from_json(const nlohmann::json& j, HowToShow& e) {
    // Names take the usual path; only a JSON number goes on to the range check below.
    if (!j.is_number()) return qx::EnumFromJson(j, e, kHowToShowNames);
    const int n = qx::ReadNumber<int>(j);
    // The cast would accept any integer, so the size of the name table sets the limit and a number
    // outside it throws.
    if (n < 0 || n >= static_cast<int>(std::size(kHowToShowNames)))
        throw std::out_of_range("no such way to show: " + j.dump());
    e = static_cast<HowToShow>(n);
}
QX_FIELD_TYPE(HowToShow);

QX_COMPONENT(MySRAnimScr) {
    r.field("isActive", &MySRAnimScr::isActive)
        .field("fps", &MySRAnimScr::fps)
        .field("sprites", &MySRAnimScr::sprites)
        .field("isFPS", &MySRAnimScr::isFPS)
        .field("howToShow", &MySRAnimScr::howToShow)
        .field("disableOnEnd", &MySRAnimScr::disableOnEnd)
        .method("NextCadr", &MySRAnimScr::NextCadr)
        .method("Disable", &MySRAnimScr::Disable);
}
QX_COMPONENT(SpriteMaskControll) {
    r.field("sprites", &SpriteMaskControll::sprites).field("fps", &SpriteMaskControll::fps);
}

// ---------------------------------------------------------------- MySRAnimScr

void MySRAnimScr::Awake() {
    sr = GetComponent<qx::SpriteRenderer>();
    // Taken once, so a later change to the list does not alter when the animation wraps; Show
    // checks the list's real size before indexing.
    count = static_cast<int>(sprites.size());
}

void MySRAnimScr::OnEnable() {
    if (sprites.empty()) return;
    // Each enabling starts again from the first picture, so a one-time animation that switched its
    // object off can be replayed by switching it on.
    cadr = 0;
    i = 0;
    Show();
}

void MySRAnimScr::Show() {
    if (sr && i >= 0 && i < static_cast<int>(sprites.size())) sr->sprite = sprites[static_cast<size_t>(i)];
}

void MySRAnimScr::Update() {
    if (!isActive || count <= 0) return;
    if (isFPS) {
        if (fps <= 0) return;
        timer += qx::Time::deltaTime;
        timeForChangeCadr = 1 / fps;
        if (timer > timeForChangeCadr) {
            // A slow frame may cover several pictures. At 8 fps each lasts 0.125 s, so a timer of
            // 0.3 gives n = 2 and keeps 0.05 for the next update.
            const int n = static_cast<int>(timer / timeForChangeCadr);
            timer -= static_cast<float>(n) * timeForChangeCadr;
            NextCadr(n);
        }
        return;
    }
    // In this mode fps is a number of updates to wait: with 8, the ninth update moves to the next
    // picture.
    if (++cadr > fps) {
        cadr = 0;
        ++i;
    }
    if (i >= count) {
        i = 0;
        if (howToShow == HowToShow::OneTime) {
            if (disableOnEnd) gameObject()->SetActive(false);
            else isActive = false;
        }
    }
    Show();
}

void MySRAnimScr::NextCadr(int add) {
    if (count <= 0) return;
    i += add;
    if (i >= count) {
        // The remainder copes with steps longer than the list: with 4 pictures, index 3 plus 6 is
        // 9, which wraps to 1.
        i %= count;
        if (howToShow == HowToShow::OneTime) {
            if (!disableOnEnd) {
                // Stops on the last picture it showed.
                isActive = false;
                // Leaving before Show keeps the old picture on screen, although the index has
                // already wrapped.
                return;
            }
            gameObject()->SetActive(false);
        }
    }
    Show();
}

void MySRAnimScr::Disable() { gameObject()->SetActive(false); }

// ---------------------------------------------------------------- SpriteMaskControll

void SpriteMaskControll::Awake() { mask = GetComponent<qx::SpriteMask>(); }

void SpriteMaskControll::Update() {
    if (!mask || sprites.empty() || fps <= 0) return;
    time += qx::Time::deltaTime;
    if (time < 1 / fps) return;
    // Drops any time left over, so the mask moves at most one picture per update however long the
    // frame was.
    time = 0;
    cadr = (cadr + 1) % static_cast<int>(sprites.size());
    mask->sprite = sprites[static_cast<size_t>(cadr)];
}
