/*
 * Loads clips and state graphs from JSON and plays them on an object. Faults are caught while
 * loading, which lets playback use states, parameters and keys without testing them again.
 * LateUpdate runs Advance, which takes at most one transition, moves the state time on, sends the
 * events it passed, then poses the object and its children. Setters and triggers only change what
 * the next Advance reads, while Play and SetController switch state at once through Enter. Event
 * handlers may switch state or destroy the object in the middle of an Advance, so the steps after
 * them check again.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/render/TextMesh.h"
#include "platform/ui/Canvas.h"

namespace qx {

using nlohmann::json;

QX_COMPONENT(Animator) {
    r.field("controller", &Animator::controller).field("speed", &Animator::speed).order(-1000);
}

namespace {

std::runtime_error Fault(std::string_view what, std::string_view name, const std::string& msg) {
    return std::runtime_error(std::string(what) + " \"" + std::string(name) + "\": " + msg);
}

// Packs a key into four floats so that ApplyClipPose can blend every kind with the same loop;
// unused places stay 0. Sprite and active keys are stored elsewhere and do not come here.
std::array<float, 4> ReadValue(AnimationClip::Curve::Property p, const json& v) {
    using P = AnimationClip::Curve::Property;
    switch (p) {
    case P::Rotation:
    case P::Alpha:
        return {v.get<float>(), 0, 0, 0};
    case P::Color: {
        Color c = v.get<Color>();
        return {c.r, c.g, c.b, c.a};
    }
    default: {
        Vector3 x = v.get<Vector3>();
        return {x.x, x.y, x.z, 0};
    }
    }
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& j, std::string_view name) {
    using P = Curve::Property;
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::string(name);
    try {
        clip->length = j.value("length", 1.f);
        clip->loop = j.value("loop", true);
        // Playback divides by the length and wraps on it, so zero must not get through. The
        // negated test refuses NaN as well.
        if (!(clip->length > 0)) throw std::runtime_error("\"length\" must be above 0");
        for (auto& c : j.value("curves", json::array())) {
            Curve curve;
            curve.path = c.value("path", std::string());
            std::string prop = c.at("property").get<std::string>();
            static const std::pair<const char*, P> props[] = {{"position", P::Position}, {"scale", P::Scale},
                                                              {"rotation", P::Rotation}, {"color", P::Color},
                                                              {"sprite", P::Sprite},     {"active", P::Active},
                                                              {"alpha", P::Alpha}};
            bool found = false;
            for (auto& [n, v] : props)
                if (prop == n) {
                    curve.property = v;
                    found = true;
                }
            if (!found) throw std::runtime_error("unknown property \"" + prop + "\"");
            float last = -1.f;
            for (auto& k : c.at("keys")) {
                float t = k.at(0).get<float>();
                // Equal times pass and make a jump: with keys at 0, 1 and 1, the pose blends
                // towards the second key until t reaches 1, then takes the third.
                if (t < last) throw std::runtime_error("keys of \"" + prop + "\" out of time order");
                last = t;
                curve.times.push_back(t);
                const json& v = k.at(1);
                // A curve fills just one of sprites, flags and values, one entry per time, so an
                // index into times is good for that list too.
                if (curve.property == P::Sprite) {
                    auto s = v.is_null() ? nullptr : Sprites::Get(v.get<std::string>());
                    if (!v.is_null() && !s) throw std::runtime_error("unknown sprite " + v.dump());
                    curve.sprites.push_back(s);
                } else if (curve.property == P::Active) {
                    curve.flags.push_back(v.get<bool>());
                } else {
                    curve.values.push_back(ReadValue(curve.property, v));
                }
            }
            // The pose reads key 0 without looking, so an empty curve must stop here.
            if (curve.times.empty()) throw std::runtime_error("curve \"" + prop + "\" has no keys");
            clip->curves.push_back(std::move(curve));
        }
        for (auto& e : j.value("events", json::array())) {
            Event ev;
            ev.time = e.at("time").get<float>();
            ev.function = e.at("function").get<std::string>();
            json args = e.value("args", json::array());
            // A bare value counts as a single argument: 5 acts like [5].
            if (args.is_array()) ev.args.assign(args.begin(), args.end());
            else ev.args = {std::move(args)};
            clip->events.push_back(std::move(ev));
        }
        // Stable, so events sharing a time keep the order they have in the JSON.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const Event& a, const Event& b) { return a.time < b.time; });
    } catch (const json::exception& e) {
        throw Fault("clip", name, e.what());
    } catch (const std::runtime_error& e) {
        throw Fault("clip", name, e.what());
    }
    return clip;
}

int AnimatorController::FindState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

// The order matters: conditions look up parameters, and the default and the transitions look up
// states, so both tables are filled first. A fault inside a clip arrives here as a runtime_error
// and gets the animator's name put in front of the clip's.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const json& j, std::string_view name) {
    auto c = std::make_shared<AnimatorController>();
    c->name = std::string(name);
    try {
        // A named copy, because items() refers back to its object and a temporary could be gone
        // before the loop ran.
        json params = j.value("parameters", json::object());
        for (auto& [pname, p] : params.items()) {
            std::string type = p.is_string() ? p.get<std::string>() : p.at("type").get<std::string>();
            Parameter param;
            param.type = type == "bool"    ? ParamType::Bool
                       : type == "float"   ? ParamType::Float
                       : type == "int"     ? ParamType::Int
                       : type == "trigger" ? ParamType::Trigger
                                           : throw std::runtime_error("parameter \"" + pname + "\": unknown type");
            if (p.is_object() && p.contains("default")) {
                const json& d = p.at("default");
                // Every kind of parameter is held as a float, so a default of true becomes 1.
                param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.f : 0.f) : d.get<float>();
            }
            c->parameters[pname] = param;
        }
        json clips = j.value("clips", json::object());
        for (auto& [sname, s] : j.at("states").items()) {
            State st;
            st.name = sname;
            st.speed = s.value("speed", 1.f);
            st.speedParameter = s.value("speedParameter", std::string());
            const json& clip = s.at("clip");
            // A clip is written inline and takes the state's name, or is named and looked up among
            // the shared clips before the content folder. Two states naming the same clip each
            // parse their own copy.
            if (clip.is_object()) {
                st.clip = AnimationClip::FromJson(clip, sname);
            } else {
                std::string cname = clip.get<std::string>();
                if (clips.contains(cname)) {
                    st.clip = AnimationClip::FromJson(clips.at(cname), cname);
                } else {
                    auto text = Content::ReadText("animations/" + cname + ".json");
                    if (!text) throw std::runtime_error("state \"" + sname + "\": no clip \"" + cname + "\"");
                    st.clip = AnimationClip::FromJson(json::parse(*text), cname);
                }
            }
            c->states.push_back(std::move(st));
        }
        if (c->states.empty()) throw std::runtime_error("no states");
        // Without a default, state 0 starts. JSON objects iterate in key order, so among "idle"
        // and "attack" that is "attack", whichever was written first.
        if (j.contains("default")) {
            c->defaultState = c->FindState(j.at("default").get<std::string>());
            if (c->defaultState < 0) throw std::runtime_error("default state is not a state");
        }
        for (auto& t : j.value("transitions", json::array())) {
            Transition tr;
            std::string from = t.at("from").get<std::string>(), to = t.at("to").get<std::string>();
            // -1 stands for any state but is also FindState's answer for a missing one, so the
            // check below has to look at the word as well.
            tr.from = from == "any" ? -1 : c->FindState(from);
            tr.to = c->FindState(to);
            if ((tr.from < 0 && from != "any") || tr.to < 0)
                throw std::runtime_error("transition " + from + " -> " + to + " names a missing state");
            tr.exitTime = t.value("exitTime", -1.f);
            for (auto& cond : t.value("conditions", json::array())) {
                Condition k;
                k.parameter = cond.at(0).get<std::string>();
                auto p = c->parameters.find(k.parameter);
                // Satisfied and Advance use the result of this lookup without a test, so an
                // unknown name may not reach them.
                if (p == c->parameters.end()) throw std::runtime_error("condition on unknown parameter \"" + k.parameter + "\"");
                // A condition with only a name means "true", which is how a trigger is usually
                // written.
                std::string mode = cond.size() > 1 ? cond.at(1).get<std::string>() : "true";
                k.mode = mode == "true"       ? Condition::Mode::If
                       : mode == "false"      ? Condition::Mode::IfNot
                       : mode == "greater"    ? Condition::Mode::Greater
                       : mode == "less"       ? Condition::Mode::Less
                       : mode == "equals"     ? Condition::Mode::Equals
                       : mode == "notEqual"   ? Condition::Mode::NotEqual
                                              : throw std::runtime_error("unknown condition \"" + mode + "\"");
                if (cond.size() > 2) k.threshold = cond.at(2).get<float>();
                tr.conditions.push_back(std::move(k));
            }
            c->transitions.push_back(std::move(tr));
        }
    } catch (const json::exception& e) {
        throw Fault("animator", name, e.what());
    } catch (const std::runtime_error& e) {
        throw Fault("animator", name, e.what());
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
    static std::filesystem::path cacheRoot;
    // Names are relative to the content root, so a new root empties the cache. Animators already
    // playing share ownership of their controller and keep it.
    if (cacheRoot != Content::Root()) {
        cache.clear();
        cacheRoot = Content::Root();
    }
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto text = Content::ReadText("animators/" + std::string(name) + ".json");
    if (!text) throw std::runtime_error("no animator \"" + std::string(name) + "\"");
    // With exceptions off, bad text gives a discarded value, and the error below can name the
    // animator.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("animator \"" + std::string(name) + "\" is not JSON");
    // When this throws, nothing is cached, so the next Load reads the content again.
    auto c = FromJson(j, name);
    cache.emplace(std::string(name), c);
    return c;
}

// A controller set before Awake wins over the one named in the field.
void Animator::Awake() {
    if (!ctrl && !controller.empty()) SetController(AnimatorController::Load(controller));
}

// Starts over with the parameters' defaults and no triggers set. Null stops playback, as current
// stays -1 and Advance returns early. Any other controller must hold its default state, since
// Enter indexes it unchecked.
void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
    ctrl = std::move(c);
    values.clear();
    triggers.clear();
    current = -1;
    entered = false;
    if (!ctrl) return;
    // Every parameter but the triggers gets an entry, which is why the setters can write through
    // find() once Known agrees.
    for (auto& [n, p] : ctrl->parameters)
        if (p.type != AnimatorController::ParamType::Trigger) values[n] = p.defaultValue;
    Enter(ctrl->defaultState, 0);
}

// Warns once per name, so a call made every frame does not flood the log. A name of the wrong type
// counts as unknown.
bool Animator::Known(std::string_view name, AnimatorController::ParamType type) const {
    if (ctrl)
        if (auto it = ctrl->parameters.find(name); it != ctrl->parameters.end() && it->second.type == type) return true;
    if (warned.emplace(name).second)
        Log::Warning("Animator on " + gameObject()->name + ": no parameter \"" + std::string(name) + "\" of that type");
    return false;
}

void Animator::SetBool(std::string_view n, bool v) {
    if (Known(n, AnimatorController::ParamType::Bool)) values.find(n)->second = v ? 1.f : 0.f;
}
// Getters neither check the type nor warn: an unknown name or a trigger reads false, and a float
// of 0.5 reads true.
bool Animator::GetBool(std::string_view n) const {
    auto it = values.find(n);
    return it != values.end() && it->second != 0.f;
}
void Animator::SetFloat(std::string_view n, float v) {
    if (Known(n, AnimatorController::ParamType::Float)) values.find(n)->second = v;
}
float Animator::GetFloat(std::string_view n) const {
    auto it = values.find(n);
    return it == values.end() ? 0.f : it->second;
}
void Animator::SetInteger(std::string_view n, int v) {
    // As a float the value is exact up to 16777216 either side of zero; larger ones may be
    // rounded.
    if (Known(n, AnimatorController::ParamType::Int)) values.find(n)->second = static_cast<float>(v);
}
// Cuts towards zero, so a float parameter of 2.7 reads 2.
int Animator::GetInteger(std::string_view n) const { return static_cast<int>(GetFloat(n)); }
void Animator::SetTrigger(std::string_view n) {
    // Stays set until a transition uses it, ResetTrigger removes it or the controller changes.
    // Setting it twice before then counts once.
    if (Known(n, AnimatorController::ParamType::Trigger)) triggers.emplace(n);
}
void Animator::ResetTrigger(std::string_view n) {
    if (auto it = triggers.find(n); it != triggers.end()) triggers.erase(it);
}
bool Animator::HasParameter(std::string_view n) const { return ctrl && ctrl->parameters.contains(n); }

// Naming the state already playing restarts it. Parameters and triggers are left as they are.
bool Animator::Play(std::string_view state, float normalizedTime) {
    int s = ctrl ? ctrl->FindState(state) : -1;
    if (s < 0) {
        Log::Warning("Animator on " + gameObject()->name + ": no state \"" + std::string(state) + "\"");
        return false;
    }
    Enter(s, normalizedTime);
    return true;
}

void Animator::Enter(int state, float normalizedTime) {
    current = state;
    // Normalised time becomes seconds: 0.5 of a 2 second clip starts at 1.
    stateTime = static_cast<double>(normalizedTime) * ctrl->states[static_cast<size_t>(state)].clip->length;
    entered = false;  // events at the entry time fire on the next advance
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    if (!ctrl || current < 0) return info;
    const auto& s = ctrl->states[static_cast<size_t>(current)];
    info.name = s.name;
    info.length = s.clip->length;
    info.loop = s.clip->loop;
    // Not wrapped, so 2.5 seconds into a 1 second clip gives 2.5, and a clip that does not loop
    // goes on past 1.
    info.normalizedTime = static_cast<float>(stateTime / s.clip->length);
    return info;
}

bool Animator::Satisfied(const AnimatorController::Transition& t) const {
    using M = AnimatorController::Condition::Mode;
    // The time is unwrapped, so an exit time of 0.9 holds at 0.95 and still holds at 1.2, in the
    // second play.
    if (t.exitTime >= 0 && GetCurrentAnimatorStateInfo().normalizedTime < t.exitTime) return false;
    if (t.conditions.empty() && t.exitTime < 0) return false;  // would fire every frame
    for (auto& c : t.conditions) {
        auto p = ctrl->parameters.find(c.parameter);
        // A trigger passes while it is set; its mode and threshold are not read. It is not used up
        // here, because a later condition may still fail.
        if (p->second.type == AnimatorController::ParamType::Trigger) {
            if (!triggers.contains(c.parameter)) return false;
            continue;
        }
        float v = GetFloat(c.parameter);
        bool ok = c.mode == M::If        ? v != 0
                : c.mode == M::IfNot     ? v == 0
                : c.mode == M::Greater   ? v > c.threshold
                : c.mode == M::Less      ? v < c.threshold
                : c.mode == M::Equals    ? v == c.threshold
                                         : v != c.threshold;
        if (!ok) return false;
    }
    return true;
}

void Animator::LateUpdate() { Advance(Time::deltaTime); }

// Transitions are judged on the time reached by the previous call. With an exit time of 0.9, a
// step from 0.85 to 0.95 stays in the state, and the next call leaves it. Among several that hold,
// the first in the list wins.
void Animator::Advance(float dt) {
    if (!ctrl || current < 0) return;
    // One transition a frame: from any state first, then from the current one.
    for (int pass = 0; pass < 2; ++pass)
        for (auto& t : ctrl->transitions) {
            if ((pass == 0) != (t.from < 0) || (t.from >= 0 && t.from != current)) continue;
            // Otherwise a transition from any state would restart its own target each frame while
            // its condition held.
            if (t.from < 0 && t.to == current) continue;
            if (!Satisfied(t)) continue;
            // Only the transition taken uses up its triggers; the others stay set for later
            // frames.
            for (auto& c : t.conditions)
                if (ctrl->parameters.find(c.parameter)->second.type == AnimatorController::ParamType::Trigger)
                    triggers.erase(c.parameter);
            Enter(t.to, 0);
            // The break leaves just the inner loop; this ends the outer one too, so the new
            // state's transitions wait for the next frame.
            pass = 2;
            break;
        }
    const auto& s = ctrl->states[static_cast<size_t>(current)];
    double rate = static_cast<double>(speed) * s.speed;
    if (!s.speedParameter.empty()) rate *= GetFloat(s.speedParameter);
    // Events fire after `before` and up to the new time. Stepping back a hair on the first advance
    // lets an event at exactly the entry time, such as 0, fall inside.
    double before = entered ? stateTime : stateTime - 1e-9;
    // Set before the events go out: a handler calling Play clears it again, and setting it
    // afterwards would lose the entry events of the state just entered.
    entered = true;
    stateTime += dt * rate;
    // Once a state has been entered, a rate of zero or below sends no events.
    if (stateTime > before) FireEvents(before, stateTime);
    if (!gameObject() || !IsAlive()) return;
    // Reads the current state afresh, so after a handler called Play the new state's pose is shown
    // in the same frame.
    ApplyPose();
}

void Animator::FireEvents(double from, double to) {
    int state = current;
    // A shared copy keeps the clip and its events alive while a handler replaces the controller
    // that owned them.
    auto clip = ctrl->states[static_cast<size_t>(state)].clip;
    double len = clip->length;
    int fired = 0;
    for (auto& e : clip->events) {
        // Each play of a looping clip passes the event once; a long frame may pass it several times.
        double t = e.time;
        if (!clip->loop) {
            if (t > from && t <= to) {
                if (!gameObject()->SendMessage(e.function, e.args))
                    Log::Warning("Animator on " + gameObject()->name + ": no method \"" + e.function + "\" for an event");
                // The handler may have destroyed the object or moved to another state; the old
                // state's remaining events are then dropped.
                if (!IsAlive() || current != state) return;
            }
            continue;
        }
        // Moves the event to its first pass after `from`. With length 1, an event at 0.25 and from
        // 2.5, floor(2.25) + 1 is 3, which gives 3.25. An event exactly at `from` was sent last
        // time and moves on by one play.
        if (t <= from) t += (std::floor((from - t) / len) + 1) * len;
        // The limit of 64 is shared by all events of the call and bounds a long frame over a very
        // short clip. Repeats beyond it are not made up later, as the next call starts from the
        // new time.
        for (; t <= to && fired < 64; t += len, ++fired) {
            if (!gameObject()->SendMessage(e.function, e.args))
                Log::Warning("Animator on " + gameObject()->name + ": no method \"" + e.function + "\" for an event");
            if (!IsAlive() || current != state) return;
        }
    }
}

void Animator::ApplyPose() { ApplyClipPose(*ctrl->states[static_cast<size_t>(current)].clip, *transform(), stateTime); }

void ApplyClipPose(const AnimationClip& clip, Transform& root, double time) {
    using P = AnimationClip::Curve::Property;
    // At 2.5 seconds a looping 1 second clip is posed at 0.5, while one that does not loop holds
    // its pose at 1.
    float t = static_cast<float>(clip.loop ? std::fmod(time, static_cast<double>(clip.length))
                                           : std::min(time, static_cast<double>(clip.length)));
    for (auto& c : clip.curves) {
        // Paths are looked up on every call, so a child that is missing now is skipped and joins
        // in once it exists.
        Transform* target = c.path.empty() ? &root : root.Find(c.path);
        if (!target) continue;
        // Last key at or before t.
        size_t k = 0;
        while (k + 1 < c.times.size() && c.times[k + 1] <= t) ++k;
        if (c.property == P::Sprite) {
            if (auto* sr = target->gameObject()->GetComponent<SpriteRenderer>()) sr->sprite = c.sprites[k];
            continue;
        }
        if (c.property == P::Active) {
            // Compared first so that SetActive runs only on a change, not every frame.
            if (target->gameObject()->activeSelf() != c.flags[k]) target->gameObject()->SetActive(c.flags[k]);
            continue;
        }
        std::array<float, 4> v = c.values[k];
        // Before the first key and from the last one on, the key's value is held. Between keys at
        // 0 and 2 with values 0 and 10, t = 0.5 gives f = 0.25 and a value of 2.5. The next key is
        // later than t here, so the divisor is above zero.
        if (k + 1 < c.times.size() && t > c.times[k]) {
            float f = (t - c.times[k]) / (c.times[k + 1] - c.times[k]);
            for (int i = 0; i < 4; ++i) v[static_cast<size_t>(i)] += (c.values[k + 1][static_cast<size_t>(i)] - v[static_cast<size_t>(i)]) * f;
        }
        switch (c.property) {
        case P::Position:
            // Only x and y come from the clip; the object keeps its own z, and the same goes for
            // scale.
            target->SetLocalPosition({v[0], v[1], target->localPosition().z});
            break;
        case P::Scale:
            target->SetLocalScale({v[0], v[1], target->localScale().z});
            break;
        // Angles blend as plain numbers, not by the shorter way round: 350 to 10 passes through
        // 180. To turn 20 degrees forward, key 350 and 370.
        case P::Rotation: {
            Vector3 e = target->localEulerAngles();
            target->SetLocalEulerAngles({e.x, e.y, v[0]});
            break;
        }
        case P::Color:
            // An object with both a sprite and a text has only the sprite coloured.
            if (auto* sr = target->gameObject()->GetComponent<SpriteRenderer>()) sr->color = {v[0], v[1], v[2], v[3]};
            else if (auto* tm = target->gameObject()->GetComponent<TextMesh>()) tm->color = {v[0], v[1], v[2], v[3]};
            break;
        case P::Alpha:  // an interface fading as a whole
            if (auto* group = target->gameObject()->GetComponent<CanvasGroup>()) group->alpha = v[0];
            break;
        // Sprite and active curves were dealt with above and do not get this far.
        default:
            break;
        }
    }
}

} // namespace qx
