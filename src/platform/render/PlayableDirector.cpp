/*
 * Plays a timeline by walking a clock, sending the signals the clock passes and then posing the
 * object from the clip. A timeline comes from JSON through a cache or is handed in directly, and
 * playing it resets the clock. Each Update feeds the frame time to Advance, which works on the
 * span between the old and new clock, so a signal is not skipped because a frame is long.
 */
#include "platform/render/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/Storage.h"
#include "platform/Time.h"

namespace qx {

using nlohmann::json;

QX_COMPONENT(PlayableDirector) {
    r.field("timeline", &PlayableDirector::timeline)
        .field("playOnAwake", &PlayableDirector::playOnAwake)
        .field("bindings", &PlayableDirector::bindings)
        .method("Play", &PlayableDirector::Play)
        .method("Stop", &PlayableDirector::Stop)
        .method("Pause", &PlayableDirector::Pause)
        .method("Resume", &PlayableDirector::Resume)
        .method("SetSpeed", &PlayableDirector::SetSpeed);
}

std::shared_ptr<const PlayableDirector::Timeline> PlayableDirector::FromJson(const json& j, std::string_view name) {
    auto t = std::make_shared<Timeline>();
    json curves = j;
    curves.erase("signals");
    // Filled in before the clip parser runs, so a timeline that doesn't mention looping plays once
    // whatever a clip's own default is.
    if (!curves.contains("loop")) curves["loop"] = false;
    t->clip = AnimationClip::FromJson(curves, name);
    try {
        for (auto& s : j.value("signals", json::array())) {
            Signal sig;
            sig.time = s.at("time").get<double>();
            sig.binding = s.value("binding", -1);
            sig.path = s.value("path", std::string());
            sig.function = s.at("function").get<std::string>();
            json args = s.value("args", json::array());
            // A value that is not an array is taken as the single argument.
            if (args.is_array()) sig.args.assign(args.begin(), args.end());
            else sig.args = {std::move(args)};
            t->signals.push_back(std::move(sig));
        }
    } catch (const json::exception& e) {
        throw std::runtime_error("timeline \"" + std::string(name) + "\": " + e.what());
    }
    // The stable sort keeps signals of equal time in the order the content lists them.
    std::stable_sort(t->signals.begin(), t->signals.end(),
                     [](const Signal& a, const Signal& b) { return a.time < b.time; });
    return t;
}

std::shared_ptr<const PlayableDirector::Timeline> PlayableDirector::Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Timeline>, std::less<>> cache;
    static std::filesystem::path cacheRoot;
    // Names are the only cache key, so entries read under another content root must go when the
    // root changes.
    if (cacheRoot != Content::Root()) {
        cache.clear();
        cacheRoot = Content::Root();
    }
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    auto text = Content::ReadText("timelines/" + std::string(name) + ".json");
    if (!text) throw std::runtime_error("no timeline \"" + std::string(name) + "\"");
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw std::runtime_error("timeline \"" + std::string(name) + "\" is not JSON");
    // A parse that throws leaves before the cache is filled, so a faulty timeline is read again on
    // the next call.
    auto t = FromJson(j, name);
    cache.emplace(std::string(name), t);
    return t;
}

void PlayableDirector::SetTimeline(std::shared_ptr<const Timeline> t) {
    // isPlaying is left alone: a director that is playing carries on with the new timeline from 0.
    line = std::move(t);
    now = 0;
    begun = false;
}

double PlayableDirector::duration() const { return line ? line->clip->length : 0.0; }

void PlayableDirector::Awake() {
    // A timeline already set in code wins over the named one.
    if (!line && !timeline.empty()) SetTimeline(Load(timeline));
}

void PlayableDirector::Start() {
    if (playOnAwake && !isPlaying) Play();
}

void PlayableDirector::Play() {
    now = 0;
    begun = false;
    isPlaying = line != nullptr;
    // Shows the opening pose at once; signals at time 0 wait for the first Advance.
    if (isPlaying) ApplyClipPose(*line->clip, *transform(), now);
}

void PlayableDirector::Stop() { isPlaying = false; }

void PlayableDirector::Update() { Advance(Time::deltaTime); }

GameObject* PlayableDirector::TargetOf(const Signal& s) {
    GameObject* base = gameObject();
    // A binding outside the list gives null rather than the director's own object, and Advance
    // then logs a warning.
    if (s.binding >= 0) base = static_cast<size_t>(s.binding) < bindings.size() ? bindings[static_cast<size_t>(s.binding)].get() : nullptr;
    if (!base || s.path.empty()) return base;
    Transform* t = base->transform()->Find(s.path);
    return t ? t->gameObject() : nullptr;
}

void PlayableDirector::Advance(float dt) {
    if (!isPlaying || !line) return;
    double step = static_cast<double>(dt) * rootSpeed;
    // The first advance passes even at speed 0, so signals at time 0 still fire.
    if (step <= 0 && begun) return;
    const AnimationClip& clip = *line->clip;
    // The span is open at its start and closed at its end, so a signal on a frame boundary fires
    // once. The small step back lets time 0 into the first span.
    double from = begun ? now : now - 1e-9;
    begun = true;
    double to = now + std::max(0.0, step);
    double len = clip.length;
    bool ended = !clip.loop && to >= len;
    if (ended) to = len;
    // A looping timeline passes each signal once a round; a long frame may pass several rounds.
    int fired = 0;
    // With length 2, a span from 1.5 to 4.5 visits rounds 0, 2 and 4; a signal at 1 fires once, at
    // 3. The cap of 256 is checked after a whole round.
    for (double round = clip.loop ? std::floor(std::max(0.0, from) / len) * len : 0.0;; round += len) {
        for (const Signal& s : line->signals) {
            double at = round + s.time;
            if (at <= from || at > to) continue;
            ++fired;
            GameObject* target = TargetOf(s);
            if (!target || !target->SendMessage(s.function, s.args))
                Log::Warning("timeline on " + gameObject()->name + ": nothing took the signal \"" + s.function + "\"");
            // The method called may have destroyed or stopped this director, so nothing of it is
            // touched afterwards.
            if (!IsAlive() || !isPlaying) return;
        }
        if (!clip.loop || round + len > to || fired >= 256) break;
    }
    // A looping clock is not wrapped, so time() can run past duration().
    now = to;
    ApplyClipPose(clip, *transform(), now);
    if (ended) isPlaying = false;
}

} // namespace qx
