/*
 * Plays header-only maps and checks two level parts that act when their object becomes active: the
 * label that shows the closing text and the antennas that register by zone. What such a part needs
 * has to be in place before its object is activated.
 */
#include "LoadMapFixture.h"

#include "gameplay/GameStuffScr.h"
#include "gameplay/LastWord.h"
#include "platform/render/TextMesh.h"
#include "world/AntenaForShift.h"

TEST_F(LoadMapTest, TheClosingLabelShowsTheMapsClosingText) {
    const struct {
        const char* header;
        const char* shown;
    } cases[] = {
        {"2;1;1;FFFFFFFF;15;;;;;1;0;L;Well done;L;", "Well done"},
        {"2;1;1;FFFFFFFF;15;;;;;1;0;", "Congratulations!\n\nThank you for playing."},
    };
    for (const auto& c : cases) {
        Play(std::string(c.header) + "\n");
        qx::GameObject* label = engine.CreateGameObject("closing");
        // Added before LastWord, which fills in its text as soon as it is added.
        auto* text = label->AddComponent<qx::TextMesh>();
        label->AddComponent<LastWord>();
        EXPECT_EQ(text->text, c.shown) << c.header;
        // Shown again each time the label comes up.
        label->SetActive(false);
        // Changed while the label is hidden, so the new text can show only through reactivation.
        SaveLoadMap::instance->SetLastWord("Changed");
        label->SetActive(true);
        EXPECT_EQ(text->text, "Changed") << c.header;
    }
}

TEST_F(LoadMapTest, AntennasAreListedByZoneInRegistrationOrder) {
    Play(kHeader + "\n");
    GameStuffScr* stuff = GameStuffScr::instance.get();
    ASSERT_NE(stuff, nullptr);
    auto antenna = [&](int zone) {
        qx::GameObject* go = engine.CreateGameObject("antenna");
        // Inactive, so that AddComponent does not wake the antenna before zoneId is set.
        go->SetActive(false);
        auto* a = go->AddComponent<AntenaForShift>();
        a->zoneId = zone;
        go->SetActive(true); // registers as it wakes, with its zone set
        return a;
    };
    AntenaForShift* first = antenna(3);
    antenna(1);
    AntenaForShift* second = antenna(3);
    const auto* zone3 = stuff->GetAntennaList(3);
    ASSERT_NE(zone3, nullptr);
    ASSERT_EQ(zone3->size(), 2u);
    EXPECT_EQ((*zone3)[0].get(), first);
    EXPECT_EQ((*zone3)[1].get(), second);
    EXPECT_EQ(stuff->GetAntennaList(1)->size(), 1u);
    // A zone without antennas gives null, not an empty list.
    EXPECT_EQ(stuff->GetAntennaList(7), nullptr);
}
