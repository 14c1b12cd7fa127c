/*
 * Gives a star one random colour at Awake and, if its mode is not 0, steps its glints through a
 * loop of four pictures. Colour and twinkling are independent of each other.
 */
#include "story/Story20Stars.h"

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(Story20Stars) {
    r.field("randomColor", &Story20Stars::randomColor)
        .field("mode", &Story20Stars::mode)
        .field("fps", &Story20Stars::fps)
        .field("gameObjects", &Story20Stars::gameObjects)
        .field("colors", &Story20Stars::colors)
        .field("index", &Story20Stars::index);
}

void Story20Stars::Awake() {
    if (!randomColor || colors.empty()) return;
    // The upper end is excluded, so three colours give index 0, 1 or 2. One pick is shared by the
    // glints and the star's own sprite.
    const qx::Color c = colors[static_cast<size_t>(qx::Random::Range(0, static_cast<int>(colors.size())))];
    for (auto& g : gameObjects)
        if (g)
            if (auto* sr = g->GetComponent<qx::SpriteRenderer>()) sr->color = c;
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->color = c;
}

void Story20Stars::Update() {
    if (mode == 0 || gameObjects.empty() || fps <= 0) return;
    time += qx::Time::deltaTime;
    // At fps 10 a step comes after at least 0.1 seconds. The time left over is dropped, so a slow
    // frame never causes several steps at once.
    if (time < 1 / fps) return;
    time = 0;
    auto show = [this](size_t i, bool on) {
        if (i < gameObjects.size() && gameObjects[i]) gameObjects[i]->SetActive(on);
    };
    // The loop shows no glint, the first, the first two, then the first alone. Glints beyond the
    // second are only ever hidden here.
    switch (index) {
    case 0:
        for (size_t i = 0; i < gameObjects.size(); ++i) show(i, false);
        break;
    case 1:
        show(0, true);
        break;
    case 2:
        show(1, true);
        break;
    default:
        show(1, false);
        break;
    }
    index = (index + 1) % 4;
}
