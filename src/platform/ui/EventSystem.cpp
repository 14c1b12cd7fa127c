/*
 * Turns each frame's touches into calls on the handler interfaces that components implement.
 * Update keeps one PointerEventData per finger id in `pointers`: Press fills it in and picks the
 * objects that will take the press, the click and the drag, Move advances it, and Release sends
 * the closing events before the entry is erased. Targets come from a raycast that walks the
 * canvases, then from a climb through the parents to the nearest object with a usable handler. The
 * mouse wheel takes the same route without a stored pointer.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "platform/Engine.h"
#include "platform/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenKeyboard.h"

namespace qx {

// Before every other update, so game code sees this frame's widget events already delivered.
QX_COMPONENT(EventSystem) { r.field("dragThreshold", &EventSystem::dragThreshold).order(-1000); }

namespace {

// The instance the static functions consult: the last one enabled, or null when there is none.
Ref<EventSystem>& Current() {
    static Ref<EventSystem> c;
    return c;
}

// Handlers of interface I on exactly this object.
template <class I>
std::vector<I*> HandlersOn(GameObject* go) {
    // The list is built before any handler is called, so a handler that adds or removes components
    // does not disturb the caller's loop. A null or inactive object gives an empty list, which
    // lets Send take a null target.
    std::vector<I*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->Components())
        if (auto* h = dynamic_cast<I*>(c.get()); h && c->enabled() && c->IsAlive()) out.push_back(h);
    return out;
}

// The nearest object at or above `go` with a handler of I.
template <class I>
GameObject* HandlerObject(GameObject* go) {
    // The climb starts at `go` itself and passes over objects whose handlers are disabled, so a
    // switched-off button lets its parent answer.
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (!HandlersOn<I>(t->gameObject()).empty()) return t->gameObject();
    return nullptr;
}

template <class I, class F>
void Send(GameObject* go, const char* what, F&& call) {
    for (I* h : HandlersOn<I>(go)) {
        auto* c = dynamic_cast<Component*>(h);
        Engine::Guard(c, what, [&] {
            // A handler earlier in the list may have destroyed this one.
            if (c->IsAlive()) call(*h);
        });
    }
}

// Appends the touchable objects under `p`, parent before children. `clip` and `clipped` are passed
// by value, so a mask narrows its own subtree and leaves siblings alone. `clipped` tells "no mask
// yet" from a mask with an empty rectangle.
void CollectHits(GameObject* go, Vector2 p, Rect clip, bool clipped, std::vector<GameObject*>& hits) {
    if (!go->activeInHierarchy()) return;
    bool blocks = true;
    for (auto& c : go->Components()) {
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->enabled() && !g->blocksRaycasts) blocks = false;
        if (auto* m = dynamic_cast<RectMask*>(c.get()); m && m->enabled())
            if (auto* rt = go->GetComponent<RectTransform>()) {
                Rect r = rt->ScreenRect();
                // Nested masks intersect: spans 0..100 and 50..200 leave 50..100 touchable.
                clip = clipped ? Intersect(clip, r) : r;
                clipped = true;
            }
    }
    // Returns before the children are visited, so a group that lets touches through does so for
    // its whole subtree.
    if (!blocks) return;
    if (clipped && !clip.Contains(p)) return;  // nothing below is touchable here
    for (auto& c : go->Components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
            if (g->rectTransform()->ContainsScreenPoint(p)) {
                hits.push_back(go);
                // An object with several graphics under the point is listed once.
                break;
            }
    // Children are visited even when this object was missed, as they may reach outside its
    // rectangle.
    for (Transform* child : go->transform()->Children()) CollectHits(child->gameObject(), p, clip, clipped, hits);
}

} // namespace

EventSystem* EventSystem::current() { return Current().get(); }

void EventSystem::OnEnable() { Current() = this; }

void EventSystem::OnDisable() {
    // Another system enabled later may hold the slot by now, and it must keep it.
    if (Current().get() == this) Current().reset();
    // Update, Press and Move hold iterators and references into `pointers` while handlers run, so
    // clearing the map here would leave them dangling.
    if (updating) return;  // switched off by a handler: the running pass finishes the fingers
    for (auto& [id, e] : pointers) {
        (void)id;
        // Held fingers get their pointer-up and end of drag, but no click.
        Release(e, false);
    }
    pointers.clear();
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen) {
    std::vector<GameObject*> all;
    for (Canvas* c : Canvas::RootsInDrawOrder()) CollectHits(c->gameObject(), screen, {}, false, all);
    std::reverse(all.begin(), all.end());  // drawn last = on top
    return all;
}

GameObject* EventSystem::Raycast(Vector2 screen) {
    auto all = RaycastAll(screen);
    return all.empty() ? nullptr : all.front();
}

bool EventSystem::IsPointerOverUI() {
    const auto& touches = Input::touches();
    if (touches.empty()) return Raycast(Input::mousePosition()) != nullptr;
    for (auto& t : touches)
        if (IsPointerOverUI(t.fingerId)) return true;
    return false;
}

bool EventSystem::IsPointerOverUI(int fingerId) {
    // `hit` is written by Press and left alone by Move, so a held finger that landed on a widget
    // still counts after sliding off it. One that landed on nothing is tested at its present
    // position below.
    if (EventSystem* es = current())
        if (const PointerEventData* e = es->Pointer(fingerId); e && e->hit) return true;
    for (auto& t : Input::touches())
        if (t.fingerId == fingerId) return Raycast(t.position) != nullptr;
    return false;
}

const PointerEventData* EventSystem::Pointer(int fingerId) const {
    auto it = pointers.find(fingerId);
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // Selecting the same object again does nothing, which also stops focus handlers that call back
    // here from looping.
    if (selected.get() == go) return;
    GameObject* old = selected.get();
    // Stored before any handler runs, so OnDeselect already sees the new selection.
    selected = go;
    if (old) Send<ISelectHandler>(old, "OnDeselect", [](ISelectHandler& h) { h.OnDeselect(); });
    // The old one's handler may have moved the focus again.
    if (go && selected.get() == go) Send<ISelectHandler>(go, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Update() {
    updating = true;
    // Clears the flag on every way out of Update, an exception included.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating};
    ScreenKeyboard::Pump();
    std::set<int> seen;
    for (const Touch& t : Input::touches()) {
        seen.insert(t.fingerId);
        auto it = pointers.find(t.fingerId);
        switch (t.phase) {
        case TouchPhase::Began:
            if (it != pointers.end()) {
                // The same id begins again while still tracked, so its earlier end was missed: the
                // old press is closed without a click.
                Release(it->second, false);
                pointers.erase(it);
            }
            Press(t);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // A finger that was down before this system saw it begin is not ours.
            if (it != pointers.end()) Move(it->second, t);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (it != pointers.end()) {
                // The last movement is applied before the lift, so it can still start a drag. A
                // press at x=100 that ends at x=115 has moved 15 pixels, past the default
                // threshold of 10.
                Move(it->second, t);
                // A cancelled touch closes the press and the drag but cannot click.
                Release(it->second, t.phase == TouchPhase::Ended);
                pointers.erase(t.fingerId);
            }
            break;
        }
    }
    // A tap too quick for the input state to show its end leaves only its beginning.
    for (auto it = pointers.begin(); it != pointers.end();) {
        if (seen.count(it->first)) {
            ++it;
            continue;
        }
        // Needs `seen` complete, so this runs after the touch loop. The tap may still click.
        Release(it->second, true);
        it = pointers.erase(it);
    }

    if (float wheel = Input::mouseScrollDelta(); wheel != 0.f) {
        PointerEventData e;
        // Marks the event as belonging to no tracked finger; it lives for this call only.
        e.pointerId = -1;
        e.position = Input::mousePosition();
        e.scrollDelta = wheel;
        GameObject* target = HandlerObject<IScrollHandler>(Raycast(e.position));
        e.hit = target;
        Send<IScrollHandler>(target, "OnScroll", [&](IScrollHandler& h) { h.OnScroll(e); });
    }
}

void EventSystem::Press(const Touch& t) {
    PointerEventData& e = pointers[t.fingerId];
    e = PointerEventData{};
    e.pointerId = t.fingerId;
    e.position = e.pressPosition = t.position;
    GameObject* hit = Raycast(t.position);
    e.hit = hit;
    // Focus goes to what the finger landed on, or nowhere.
    SetSelectedGameObject(HandlerObject<ISelectHandler>(hit));

    // Each role climbs on its own. With a label on a button inside a scrolling list, the label is
    // hit, the button takes press and click, and the list takes the drag.
    GameObject* press = HandlerObject<IPointerDownHandler>(hit);
    GameObject* click = HandlerObject<IPointerClickHandler>(hit);
    // Something that only listens for the lift still gets it.
    e.pointerPress = press ? press : click ? click : HandlerObject<IPointerUpHandler>(hit);
    e.pointerClick = click;
    e.pointerDrag = HandlerObject<IDragHandler>(hit);
    e.eligibleForClick = click != nullptr;
    if (press) Send<IPointerDownHandler>(press, "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::Move(PointerEventData& e, const Touch& t) {
    e.delta = t.position - e.position;
    e.position = t.position;
    GameObject* drag = e.pointerDrag.get();
    if (!drag) return;
    bool atOnce = false;
    for (IDragHandler* h : HandlersOn<IDragHandler>(drag)) atOnce |= h->dragsAtOnce();
    // Distance is measured from the press point rather than the last position, so slow movement
    // adds up: ten steps of one pixel in a line reach a threshold of 10.
    if (!e.dragging && (atOnce || Vector2::Distance(e.position, e.pressPosition) >= dragThreshold)) {
        e.dragging = true;
        if (GameObject* press = e.pointerPress.get(); press && press != drag) {
            Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
            // Forgotten so that Release does not send a second OnPointerUp. When one object takes
            // both press and drag, it keeps the press and may still be clicked.
            e.pointerPress.reset();
            e.eligibleForClick = false;
        }
        Send<IDragHandler>(drag, "OnBeginDrag", [&](IDragHandler& h) { h.OnBeginDrag(e); });
    }
    // Read again from `e`, since OnBeginDrag may have removed the object. The frame that starts a
    // drag also sends OnDrag if the finger moved.
    if (e.dragging && e.delta != Vector2{})
        Send<IDragHandler>(e.pointerDrag.get(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(e); });
}

// The order is pointer-up, click, end of drag. `dragging` stays set until all three are sent, so a
// handler can tell that the lift ended a drag.
void EventSystem::Release(PointerEventData& e, bool allowClick) {
    GameObject* now = Raycast(e.position);
    e.hit = now;
    if (GameObject* press = e.pointerPress.get())
        Send<IPointerUpHandler>(press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Compares the click handlers found by climbing, not the hit objects, so pressing a button's
    // label and lifting over its icon is still a click.
    if (allowClick && e.eligibleForClick && e.pointerClick && HandlerObject<IPointerClickHandler>(now) == e.pointerClick.get())
        Send<IPointerClickHandler>(e.pointerClick.get(), "OnPointerClick", [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (e.dragging && e.pointerDrag)
        Send<IDragHandler>(e.pointerDrag.get(), "OnEndDrag", [&](IDragHandler& h) { h.OnEndDrag(e); });
    e.dragging = false;
}

} // namespace qx
