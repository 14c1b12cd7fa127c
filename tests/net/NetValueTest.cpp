#include <gtest/gtest.h>

#include "platform/net/NetValue.h"

using namespace qx;

TEST(NetValue, TypedReadsFallBackOnOtherKinds) {
    NetValue i = 3, f = 0.5f, s = "map", b = true, v = Vector2{1, 2}, p = NetPlayerRef{4};
    EXPECT_EQ(i.asInt(), 3);
    EXPECT_EQ(i.asFloat(), 3.f);  // colour channels may arrive as whole numbers
    EXPECT_EQ(f.asInt(7), 7);
    EXPECT_EQ(s.asString(), "map");
    EXPECT_EQ(i.asString("none"), "none");
    EXPECT_TRUE(b.asBool());
    EXPECT_FALSE(s.asBool());
    EXPECT_EQ(v.asVec3(), (Vector3{1, 2, 0}));
    EXPECT_EQ(p.asActor(), 4);
    EXPECT_EQ(i.asActor(), -1);
    EXPECT_TRUE(i.asList().empty());
    EXPECT_FALSE(NetValue(1) == NetValue(1.f));
}

TEST(NetValue, MergeRemovesNullsAndFilterKeepsListedKeys) {
    NetProps t{{"map", "a"}, {"mode", 0}};
    MergeProps(t, {{"mode", NetValue()}, {"stage", 2}});
    EXPECT_EQ(t, (NetProps{{"map", "a"}, {"stage", 2}}));
    EXPECT_EQ(FilterProps(t, {"stage", "missing"}), (NetProps{{"stage", 2}}));
    NetValue nested = NetValue::List{1, NetValue::List{"x", Vector3{1, 2, 3}}};
    EXPECT_EQ(nested.ToText(), R"([1,["x",{"x":1.0,"y":2.0,"z":3.0}]])");
}
