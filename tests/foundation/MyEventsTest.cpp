/*
 * Checks that events wired up in JSON reach methods on another object with the right argument.
 * EventSource holds one event of each argument type, and EventSink records every call as a tagged
 * string. The registrations give both components the names by which the JSON finds their fields
 * and methods.
 */
#include "foundation/MyEvents.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/Registry.h"

using nlohmann::json;

namespace {

class EventSource : public qx::Component {
public:
    MyIntEvent onInt;
    MyStringEvent onString;
    MyFloatEvent onFloat;
    MyBoolEvent onBool;
};

class EventSink : public qx::Component {
public:
    // Calls in order of arrival; the first letter tells which method took them, so a value sent to
    // the wrong one shows up.
    std::vector<std::string> got;
    void TakeInt(int v) { got.push_back(std::string("i").append(std::to_string(v))); }
    void TakeString(std::string v) { got.push_back(std::string("s").append(v)); }
    // to_string gives six decimals, so 2.5 becomes "2.500000" and is cut to "2.50".
    void TakeFloat(float v) { got.push_back(std::string("f").append(std::to_string(v).substr(0, 4))); }
    void TakeBool(bool v) { got.push_back(v ? "b1" : "b0"); }
};

} // namespace

QX_COMPONENT(EventSource) {
    r.field("onInt", &EventSource::onInt)
        .field("onString", &EventSource::onString)
        .field("onFloat", &EventSource::onFloat)
        .field("onBool", &EventSource::onBool);
}
QX_COMPONENT(EventSink) {
    r.method("TakeInt", &EventSink::TakeInt)
        .method("TakeString", &EventSink::TakeString)
        .method("TakeFloat", &EventSink::TakeFloat)
        .method("TakeBool", &EventSink::TakeBool);
}

TEST(MyEvents, ContentBoundListenersGetTheEventArgumentOrTheirOwn) {
    qx::Engine engine;
    // Leaves out "arg", so the method receives the value passed to Invoke; onBool below binds
    // false instead.
    auto call = [](const char* method) { return json::array({{{"target", "sink"}, {"method", method}}}); };
    json node = {
        {"name", "root"},
        {"components",
         {{{"type", "EventSource"},
           {"onInt", call("TakeInt")},
           {"onString", call("TakeString")},
           {"onFloat", call("TakeFloat")},
           {"onBool", json::array({{{"target", "sink"}, {"method", "TakeBool"}, {"arg", false}}})}}}},
        {"children", {{{"name", "sink"}, {"components", {{{"type", "EventSink"}}}}}}}};
    auto* root = engine.InstantiateJson(node, "test");
    auto* src = root->GetComponent<EventSource>();
    int codeHeard = 0;
    // A listener added in code joins the one from the JSON: Invoke(7) must reach both.
    src->onInt.AddListener([&codeHeard](int v) { codeHeard += v; });
    src->onInt.Invoke(7);
    src->onString.Invoke("go");
    src->onFloat.Invoke(2.5f);
    src->onBool.Invoke(true); // the bound argument wins
    EXPECT_EQ(root->transform()->Find("sink")->gameObject()->GetComponent<EventSink>()->got,
              (std::vector<std::string>{"i7", "sgo", "f2.50", "b0"}));
    EXPECT_EQ(codeHeard, 7);
}
