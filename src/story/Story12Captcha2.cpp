/*
 * Runs a pick-three picture test in which the selection lives in the pictures' own tint, with a
 * counter kept beside it. Refresh whitens and shuffles the pictures and Click toggles one. When
 * the count reaches three, Verdict records the result, swaps the panel for the loading object and
 * leaves SayVerdict to show the matching letter two seconds later.
 */
#include "story/Story12Captcha2.h"

#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "story/StoryControls.h"
#include "story/StoryShow.h"
#include "platform/Transform.h"
#include "platform/ui/Graphic.h"
#include "world/bots/BotMove.h"

using namespace qx;

QX_COMPONENT(Story12Captcha2) {
    r.field("btns", &Story12Captcha2::btns)
        .field("btnParrents", &Story12Captcha2::btnParrents)
        .field("cc", &Story12Captcha2::cc)
        .field("loadGo", &Story12Captcha2::loadGo)
        .field("letterROBOT", &Story12Captcha2::letterROBOT)
        .field("lettterMAN", &Story12Captcha2::lettterMAN)
        .field("oldLetter", &Story12Captcha2::oldLetter)
        .field("newLetter", &Story12Captcha2::newLetter)
        .field("trigger", &Story12Captcha2::trigger)
        .field("bot", &Story12Captcha2::bot)
        .method("Refresh", &Story12Captcha2::Refresh)
        .method("Click", &Story12Captcha2::Click)
        .method("Verdict", &Story12Captcha2::Verdict)
        .method("SayVerdict", &Story12Captcha2::SayVerdict)
        .method("ChangeLetter", &Story12Captcha2::ChangeLetter);
}

namespace {
// Bound on the squared distance: white and the default cc differ by 0.6 in red and 0.2 in blue,
// which gives 0.4, far above it.
constexpr float kSame = 1e-10f;
constexpr int kShuffleSlots = 8;  // sibling places a picture may land on

bool SameColor(Color a, Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < kSame;
}

} // namespace

void Story12Captcha2::Refresh() {
    // The count and the tints describe the same selection, so both are reset together.
    counter = 0;
    for (auto& b : btns)
        if (Image* img = b.get()) img->color = Color::white();
    if (Transform* parent = btnParrents.get()) {
        // A copy: each move reorders the live list.
        const std::vector<Transform*> kids = parent->Children();
        // Slots run from 0 to 7. Only the places on screen change; btns keeps its order, so Click
        // ids and the right answers stay valid.
        for (Transform* c : kids) c->SetSiblingIndex(Random::Range(0, kShuffleSlots));
    }
}

// A missing picture or an index past the end counts as not selected.
bool Story12Captcha2::IsSelected(int i) const {
    const Image* img = i < static_cast<int>(btns.size()) ? btns[static_cast<size_t>(i)].get() : nullptr;
    return img && SameColor(img->color, cc);
}

void Story12Captcha2::Click(int id) {
    if (id < 0 || id >= static_cast<int>(btns.size())) return;
    Image* img = btns[static_cast<size_t>(id)].get();
    if (!img) return;
    // Tint decides the direction: white means select, while any other colour means deselect.
    if (SameColor(img->color, Color::white())) {
        img->color = cc;
        ++counter;
    } else {
        img->color = Color::white();
        --counter;
    }
    if (counter == 3) Verdict();
}

bool Story12Captcha2::CheckImg() const {
    int right = 0;
    for (int i = 0; i < 3; ++i) right += IsSelected(i) ? 1 : 0;
    // Two of the first three are enough: picks 0, 1 and 5 give 2 and true, picks 0, 4 and 5 give 1
    // and false.
    return right >= 2;
}

void Story12Captcha2::Verdict() {
    if (CheckImg()) {
        Log::Debug("CHELOVE");
    } else {
        // Marks the robot result, reached with fewer than two right pictures; SayVerdict branches
        // on it.
        pass = true;
        Log::Debug("ROOBO");
    }
    StoryShow::Set(loadGo, true);
    gameObject()->SetActive(false);
    Invoke("SayVerdict", 2.f);
}

void Story12Captcha2::SayVerdict() {
    StoryShow::Set(oldLetter, false);
    StoryShow::Set(newLetter, false);
    StoryControls::Block(false);
    StoryShow::Set(loadGo, false);
    if (pass) {
        StoryShow::Set(letterROBOT, true);
        StoryShow::Set(lettterMAN, false);
        if (BotMove* b = bot.get()) {
            b->ArrowPress(Vector3{1, 0, 0});
            b->ArrowPress(Vector3{0, 0, 0}, 3.f);
        }
        StoryShow::Set(trigger, false);
    } else {
        StoryShow::Set(lettterMAN, true);
        StoryShow::Set(letterROBOT, false);
    }
}

// Takes back the person result by hiding its letter and turning the trigger on again.
void Story12Captcha2::ChangeLetter() {
    StoryControls::Block(false);
    StoryShow::Set(trigger, true);
    StoryShow::Set(lettterMAN, false);
}
