#include "LoadMapFixture.h"

#include <memory>
#include <optional>

#include "mapdata/MapLoadContext.h"

// What a map's objects read of their map goes through the load context: the header's version as it
// stands, ids to objects and records, expressions and braced texts. Once the loader is gone, a
// context a record kept answers nothing rather than reading freed memory.
TEST_F(LoadMapTest, TheLoadContextAnswersForTheMapItsObjectsPlayIn) {
    SaveLoadMap& loader = Play({kHeader, "0;1;5;5;1;1;;", "0;2;3;1;1;1;;"});
    SetObjScr* first = Sos("1");
    ASSERT_NE(first, nullptr);
    const MapLoadContext* map = MapLoadContext::Of(*first);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map, loader.LoadContext().get());

    EXPECT_EQ(map->object("2"), Obj("2"));
    EXPECT_EQ(map->record("2"), Sos("2"));
    EXPECT_EQ(map->object("3"), nullptr);
    EXPECT_EQ(map->record("nothing"), nullptr);
    const std::vector<qx::GameObject*> listed = map->Objects({"2", "3", "1"});
    EXPECT_EQ(listed, (std::vector<qx::GameObject*>{Obj("2"), nullptr, Obj("1")}));

    loader.mapInfo.version = 7;
    EXPECT_EQ(map->version(), 7.f);
    EXPECT_EQ(map->evaluate("2*3+1", "1"), std::optional<double>(7));
    EXPECT_EQ(map->fillText("a{1+1}b", "1"), std::optional<std::string>("a2b"));

    const std::shared_ptr<MapLoadContext> kept = loader.LoadContext();
    const qx::Ref<SetObjScr> record(first);
    engine.DestroyImmediate(loader.gameObject());
    EXPECT_EQ(SaveLoadMap::instance.get(), nullptr);
    ASSERT_TRUE(record);
    EXPECT_EQ(MapLoadContext::Of(*record), nullptr);
    EXPECT_EQ(kept->object("2"), nullptr);
    EXPECT_EQ(kept->record("2"), nullptr);
    EXPECT_EQ(kept->version(), 0.f);
    EXPECT_EQ(kept->evaluate("1+1", "1"), std::nullopt);
    EXPECT_EQ(kept->fillText("{1}", "1"), std::nullopt);
}
