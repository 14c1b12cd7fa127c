/*
 * Draws a line as a row of stretched pieces, and separately scrolls the texture of a line
 * renderer. For the pieces, the points come from content or are read from marker objects by
 * CreateByDots; CreateLine then has to run for the pieces to follow them. ChangeColor tints the
 * renderers that exist when it is called, so it belongs after CreateLine. The scrolling half
 * prepares its materials in Awake and moves one of them on each Update.
 */
#include "presentation/MyPixelLine.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "world/SpriteSize.h"

QX_COMPONENT(MyPixelLine) {
    r.field("color", &MyPixelLine::color)
        .field("pixelGo", &MyPixelLine::pixelGo)
        .field("dots", &MyPixelLine::dots)
        .field("size", &MyPixelLine::size)
        .method("CreateLine", &MyPixelLine::CreateLine)
        .method("CreateByDots", &MyPixelLine::CreateByDots)
        .method("ChangeColor", &MyPixelLine::ChangeColor)
        .method("SetDots", &MyPixelLine::SetDots);
}
QX_COMPONENT(MyLineRenderScr) {
    r.field("speed", &MyLineRenderScr::speed).field("vec", &MyLineRenderScr::vec).field("mat2", &MyLineRenderScr::mat2);
}

// ---------------------------------------------------------------- MyPixelLine

void MyPixelLine::Awake() {
    // A size set in content wins; zero means it still has to be looked up.
    if (size != 0 || pixelGo.empty()) return;
    // The thickness is the piece template's stored width.
    const nlohmann::json& t = qx::Engine::LoadTemplate(pixelGo);
    if (auto comps = t.find("components"); comps != t.end())
        for (const auto& c : *comps)
            if (c.value("type", "") == "SpriteSize" && c.contains("size")) size = c["size"][0].get<float>();
}

void MyPixelLine::CreateLine() {
    qx::Transform* root = transform();
    lineTr = root->childCount() > 0 ? root->GetChild(0) : nullptr;
    if (!lineTr) return;
    qx::Engine* e = gameObject()->engine();
    // At once, so the new pieces are the only children.
    const std::vector<qx::Transform*> old = lineTr->Children();
    // Walks a copied list, because destroying a piece changes the parent's children during the
    // loop.
    for (qx::Transform* piece : old) e->DestroyImmediate(piece->gameObject());
    // The old pieces are already gone here, so fewer than two points leaves an empty line.
    if (dots.size() < 2) return;
    // One piece fewer than there are points: 4 points give 3 pieces, and a repeated point still
    // gets one.
    for (size_t i = 0; i + 1 < dots.size(); ++i) {
        qx::GameObject* piece = e->Instantiate(pixelGo, lineTr.get());
        if (!piece) continue;
        if (auto* ss = piece->GetComponent<SpriteSize>())
            ss->SetFromTo({dots[i].x, dots[i].y}, {dots[i + 1].x, dots[i + 1].y});
    }
}

void MyPixelLine::CreateByDots() {
    qx::Transform* root = transform();
    if (root->childCount() < 2) return;
    dots.clear();
    // Takes the markers in child order, which becomes the order in which the line joins them.
    for (qx::Transform* marker : root->GetChild(1)->Children()) dots.push_back(marker->localPosition());
}

void MyPixelLine::ChangeColor() {
    for (auto* sr : gameObject()->GetComponentsInChildren<qx::SpriteRenderer>(true)) sr->color = color;
}

void MyPixelLine::SetDots(bool shown) {
    if (transform()->childCount() >= 2) transform()->GetChild(1)->gameObject()->SetActive(shown);
}

// lineTr is set by CreateLine, so the count is 0 until that has run.
int MyPixelLine::pieceCount() const { return lineTr ? lineTr->childCount() : 0; }

// ---------------------------------------------------------------- MyLineRenderScr

void MyLineRenderScr::Awake() {
    lr = GetComponent<qx::LineRenderer>();
    if (!lr) return;
    lr->material();  // the line's own copy, so other lines keep their offset
    // Has to be read after the call above, so that mat1 is this line's copy and not the shared
    // one.
    mat1 = lr->sharedMaterial;
    // Our renderers draw one material; content may give the scrolled one, else it is the first.
    if (!mat2) mat2 = mat1;
}

void MyLineRenderScr::Update() {
    vec.x += speed * qx::Time::deltaTime;
    // Both bounds are needed because speed may be negative. At 0.2 a second, an offset starting
    // from 0 reaches 10 after about 50 seconds and starts over.
    if (vec.x <= -10 || vec.x >= 10) vec.x = 0;
    if (mat2) mat2->mainTextureOffset = vec;
}
