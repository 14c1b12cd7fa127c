/*
 * Fills text labels from a shared list of names and shows markers under touches. The player list
 * is built once in Start as a single rich-text string, with names drawn at random, while a name
 * label takes its entry in turn from a wrapping counter. The touch component looks up its marker
 * transforms in Awake, and Update moves them by touch index.
 */
#include "story/Story19PlayerList.h"

#include <algorithm>

#include "foundation/MyConst.h"
#include "foundation/MyFunc.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Text.h"

using namespace qx;
using StoryOnly::Story19PlayerList;
using StoryOnly::Story19RandomNameFromList;
using StoryOnly::Story19TouchShow;

QX_COMPONENT(Story19PlayerList) {
    r.field("playername", &Story19PlayerList::playername).field("clrs", &Story19PlayerList::clrs);
}

QX_COMPONENT(Story19RandomNameFromList) {}

QX_COMPONENT(Story19TouchShow) {
    r.field("size", &Story19TouchShow::size).field("objects", &Story19TouchShow::objects);
}

namespace {
void SetLabel(GameObject* go, const std::string& s) {
    // A TextMesh takes precedence over a Text; an object with neither is left alone.
    if (auto* tm = go->GetComponent<TextMesh>()) tm->text = s;
    else if (auto* t = go->GetComponent<Text>()) t->text = s;
}
} // namespace

// ---- the player list

Color Story19PlayerList::Colour(size_t i) const { return i < clrs.size() ? clrs[i] : Color::white(); }

std::string Story19PlayerList::GetLine(std::string_view s, Color c) {
    std::string line = "<color=#";
    line += MyFunc::ToString(c);
    line += ">";
    line += s;
    line += "\n\n";
    return line;
}

void Story19PlayerList::Start() { Build(); }

void Story19PlayerList::Build() {
    // Names are drawn from a fresh copy, so removing them leaves the shared list whole and a
    // rebuild starts from the full set.
    players.assign(MyConst::PLAYER_NICKS_FOR_STORY.begin(), MyConst::PLAYER_NICKS_FOR_STORY.end());
    text = GetLine("(!) " + playername, Colour(0));
    text += GetLine("(x) Olvarind", Colour(1));
    for (int n = 0; n < LISTED && !players.empty(); ++n) {
        const auto at = players.begin() + Random::Range(0, static_cast<int>(players.size()));
        // The name is copied out first, because erase invalidates the iterator and shifts the
        // later names.
        const std::string name = *at;
        players.erase(at);
        std::string mark;
        size_t colour;
        // The second draw is made only when the first fails, so the shares are 5% for (x), 0.95 *
        // 0.6 = 57% for (o) and the remaining 38% for (z).
        if (Random::Value() < 0.05f) {
            mark = "(x) ";
            colour = 1;
        } else if (Random::Value() < 0.6f) {
            mark = "(o) ";
            colour = 2;
        } else {
            mark = "(z) ";
            colour = 3;
        }
        text += GetLine(mark + name, Colour(colour));
    }
    text += GetLine("...", Colour(2));
    SetLabel(gameObject(), text);
}

// ---- name labels

void Story19RandomNameFromList::Awake() {
    const int count = static_cast<int>(MyConst::PLAYER_NICKS_FOR_STORY.size());
    myId = allIds;
    // With three names the counter runs 0, 1, 2 and back to 0, so names repeat once the list is
    // used up.
    if (++allIds >= count) allIds = 0;
    SetLabel(gameObject(), MyConst::PLAYER_NICKS_FOR_STORY[static_cast<size_t>(myId % count)]);
}

// ---- touch markers

void Story19TouchShow::Awake() {
    // Slots without an object are set to null, which Update skips.
    for (size_t k = 0; k < markers.size(); ++k)
        markers[k] = k < objects.size() && objects[k] ? objects[k]->transform() : nullptr;
}

void Story19TouchShow::Update() {
    const int count = std::min(Input::touchCount(), MARKERS);
    for (int k = 0; k < count; ++k) {
        Transform* marker = markers[static_cast<size_t>(k)].get();
        if (!marker) continue;
        const Touch t = Input::GetTouch(k);
        // The pixel position becomes a fraction of the screen scaled to size: with size.x = 16, a
        // touch at 200 on a screen 800 wide gives 4. The floor of 1 prevents a division by zero.
        mPos = {size.x * t.position.x / static_cast<float>(std::max(Screen::width, 1)),
                size.y * t.position.y / static_cast<float>(std::max(Screen::height, 1)), 0};
        switch (t.phase) {
        case TouchPhase::Began:
            marker->gameObject()->SetActive(true);
            marker->SetLocalPosition(mPos);
            break;
        case TouchPhase::Moved: marker->SetLocalPosition(mPos); break;
        // A cancelled touch is gone too: its marker would otherwise stay on for good.
        case TouchPhase::Ended:
        case TouchPhase::Canceled: marker->gameObject()->SetActive(false); break;
        case TouchPhase::Stationary: break;
        }
    }
}
