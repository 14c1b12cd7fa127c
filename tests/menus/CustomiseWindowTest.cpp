// The customisation window in the menu scene: the figure, colours, skin slots with their hold, the
// shop and wardrobe, and the skin editor panel.
#include <algorithm>

#include "menus/AccessoryList.h"
#include "menus/AccessorySaveManager.h"
#include "menus/AddSkinBtn.h"
#include "menus/CosmeticsManager.h"
#include "menus/CustomiseScr.h"
#include "menus/HeroSkin.h"
#include "menus/HeroSkinAndBodyColor.h"
#include "menus/MenuFixture.h"
#include "menus/SimpleVisualHero.h"
#include "menus/SkinCreate.h"
#include "multiplayer/RoomProps.h"
#include "platform/Clipboard.h"
#include "platform/net/NetHub.h"
#include "platform/net/NetModule.h"
#include "platform/net/NetService.h"
#include "platform/PlayerPrefs.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "support/MarkedSkin.h"

using qx::PlayerPrefs;

namespace {
constexpr int CAP = 0, TOP_HAT = 1, CROWN = 9;
} // namespace

// Drives the window through the menu scene and offers lookups for its parts. The remembered
// accessories, the current CosmeticsManager and the clipboard live outside the scene, so the
// destructor clears them for the next test.
class CustomiseWindowTest : public MenuTest {
protected:
    CustomiseWindowTest() { AccessorySaveManager::Forget(); }
    ~CustomiseWindowTest() override {
        AccessorySaveManager::Forget();
        CosmeticsManager::Instance.reset();
        qx::Clipboard::SetText("");
    }
    // Opens the window through the menu's own click handler and gives it two steps before its
    // instance is read. Saved values that the window should load, such as colours, skins or worn
    // accessories, have to be stored before this call.
    CustomiseScr& Window() {
        OpenMenu().clkCustomise();
        Steps(2);
        return *CustomiseScr::instance;
    }
    // Needs an open window, since it goes through the window's instance.
    SimpleVisualHero& Figure() { return *CustomiseScr::instance->hero; }
    std::vector<int> Worn() {
        std::vector<int> ids;
        for (const auto& w : Figure().Cosmetics()->GetEquipped())
            ids.push_back(w.first);
        return ids;
    }
    // Searches inactive objects too. It throws when nothing matches, because a reference can't
    // stand for "not found".
    AddSkinBtn& Slot(int id) {
        for (AddSkinBtn* b : engine.FindObjectsOfType<AddSkinBtn>(true))
            if (b->id == id) return *b;
        throw std::runtime_error("no slot");
    }
    SkinCreate& Editor() { return *engine.FindObjectOfType<SkinCreate>(true); }
    // Shop and wardrobe are the same type and differ only in this flag.
    AccessoryList& List(bool shop) {
        for (AccessoryList* l : engine.FindObjectsOfType<AccessoryList>(true))
            if (l->isShopLoader == shop) return *l;
        throw std::runtime_error("no list");
    }
    AccessoryButton& Entry(AccessoryList& list, int id) {
        // Children without an AccessoryButton are passed over, so other objects under the content
        // do no harm.
        for (int i = 0; i < list.content->childCount(); ++i)
            if (auto* b = list.content->GetChild(i)->gameObject()->GetComponent<AccessoryButton>(); b && b->Id == id)
                return *b;
        throw std::runtime_error("no entry");
    }
};

TEST_F(CustomiseWindowTest, AFreshInstallShowsAPlainHeroAndPublishesAnEmptyLook) {
    CustomiseScr& w = Window();
    EXPECT_EQ(Figure().BodyColor(), qx::Color::white());
    EXPECT_EQ(Figure().PantsColor(), qx::Color::black());
    EXPECT_TRUE(Worn().empty());
    EXPECT_FALSE(Figure().skin->skin.front()->activeSelf());
    // Not connected: the table is kept for the next publication.
    EXPECT_EQ(w.playerHT.at(RoomProps::SKIN).asString(), "");
    EXPECT_EQ(w.playerHT.at(RoomProps::EQUIPPED_COSMETICS).asString(), "");
    // Colours are published channel by channel from 0 to 1: the red channel is 1 for the white
    // body and 0 for the black trousers.
    EXPECT_FLOAT_EQ(w.playerHT.at(RoomProps::BODY_R).asFloat(), 1.f);
    EXPECT_FLOAT_EQ(w.playerHT.at(RoomProps::PANTS_R).asFloat(), 0.f);
}

TEST_F(CustomiseWindowTest, ColoursAreStoredAtOnceAndFollowedByWornAccessories) {
    // Accessory 4 is the overalls, whose first part takes the trousers' colour.
    PlayerPrefs::SetString(AccessorySaveManager::equippedKey, "4;");
    CustomiseScr& w = Window();
    std::vector<std::pair<qx::Color, qx::Color>> raised;
    w.onColorsChange.AddListener([&](qx::Color b, qx::Color p) { raised.emplace_back(b, p); });
    w.changeBodyColor(qx::Color(1, 0, 0, 1));
    w.changePantsColor(qx::Color(0, 0, 1, 1));
    // Stored as RRGGBBAA, so opaque red is FF0000FF and opaque blue 0000FFFF.
    EXPECT_EQ(PlayerPrefs::GetString("body"), "FF0000FF");
    EXPECT_EQ(PlayerPrefs::GetString("pants"), "0000FFFF");
    ASSERT_EQ(raised.size(), 2u);
    // The event carries both colours each time, so the second one still holds the red body set by
    // the first change.
    EXPECT_EQ(raised.back(), std::make_pair(qx::Color(1, 0, 0, 1), qx::Color(0, 0, 1, 1)));
    const Cosmetic* overalls = Figure().Cosmetics()->GetEquippedById(4);
    ASSERT_TRUE(overalls);
    EXPECT_EQ(overalls->Colorables()[0].renderers[0]->color, qx::Color(0, 0, 1, 1)) << "they follow the trousers";
    // The room sees the change only with the next publication.
    EXPECT_FLOAT_EQ(w.playerHT.at(RoomProps::BODY_G).asFloat(), 1.f);
    // White has green 1 and red has green 0, so this channel tells whether the old or the new body
    // colour was published last.
    w.setCusProp();
    EXPECT_FLOAT_EQ(w.playerHT.at(RoomProps::BODY_G).asFloat(), 0.f);
    EXPECT_EQ(w.playerHT.at(RoomProps::EQUIPPED_COSMETICS).asString(), "4;");
}

TEST_F(CustomiseWindowTest, SkinSlotsChooseOnATapAndOpenTheEditorOnAHoldOrWhenEmpty) {
    // Slot 1 is the only filled one, which lets the same test compare an empty slot with a filled
    // one.
    PlayerPrefs::SetString("skin1", MarkedSkin());
    CustomiseScr& w = Window();
    // A tap on an empty slot opens the editor at once; the slot stays empty until it is saved.
    Slot(0).mDown();
    EXPECT_TRUE(Editor().gameObject()->activeInHierarchy());
    EXPECT_EQ(Editor().skinId, 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("skin0"));
    Editor().Close();
    EXPECT_TRUE(w.gameObject()->engine()->Find("MenuUI")->transform()->Find("customiseRoom")->gameObject()->activeSelf());
    // A short tap on a filled slot wears its skin and never opens the editor.
    Slot(1).mDown();
    Steps(18); // 0.3 s
    Slot(1).mUp();
    // Together with the 18 steps before release this makes 48, or 0.8 s. A hold timer still
    // running after mUp would pass 0.4 s and open the editor.
    Steps(30);
    EXPECT_FALSE(Editor().gameObject()->activeInHierarchy());
    // The setting holds the key of the chosen slot, not the picture itself.
    EXPECT_EQ(PlayerPrefs::GetString("nowSkin"), "skin1");
    EXPECT_TRUE(Figure().skin->skin.front()->activeSelf());
    // Held for 0.4 s it opens the editor on that slot's picture.
    Slot(1).mDown();
    // 26 steps at 60 a second are about 0.43 s, just past the limit.
    Steps(26);
    EXPECT_TRUE(Editor().gameObject()->activeInHierarchy());
    EXPECT_EQ(Editor().picture.PixelsToString(), MarkedSkin());
    // No skin, then the code sent with the account ends right after the trousers.
    w.ClearSkin();
    EXPECT_EQ(HeroSkinAndBodyColor::GetCodePP(), "0\u00a5FFFFFFFF;000000FF;;");
    EXPECT_FALSE(Figure().skin->skin.front()->activeSelf());
}

TEST_F(CustomiseWindowTest, TheEditorSavesIntoItsSlotAndTheClipboardCarriesOnlyItsOwnText) {
    Window();
    Slot(2).mDown();
    // The same editor object serves every slot in this test and is hidden, not destroyed, on
    // saving, so the reference stays good for slot 3 below.
    SkinCreate& editor = Editor();
    // The picture's text begins with this pixel, so red here must show up as FF0000FF at the front
    // of the saved skin.
    editor.picture.SetPixel(0, SkinCreate::SkinHeight - 1, {255, 0, 0, 255});
    editor.clkExport();
    const std::string copied = qx::Clipboard::GetText();
    EXPECT_TRUE(copied.starts_with("qxSkin1"));
    editor.ClkSave();
    EXPECT_TRUE(PlayerPrefs::GetString("skin2").starts_with("FF0000FF;"));
    // The fallback "none" comes back only if the key was never written.
    EXPECT_EQ(PlayerPrefs::GetString("nowSkin", "none"), "none") << "saving chooses nothing";
    EXPECT_EQ(MenuScr::instance->OpenWindowName(), "customiseRoom");
    EXPECT_FALSE(editor.gameObject()->activeSelf());
    // A fresh editor takes the copied picture back; a foreign text leaves the picture as it was.
    Slot(3).mDown();
    // The red pixel from slot 2 must be gone: opening an empty slot has to clear what the shared
    // editor held before.
    EXPECT_EQ(editor.picture.GetPixel(0, SkinCreate::SkinHeight - 1), (qx::Color32{0, 0, 0, 0}));
    editor.clkImport();
    EXPECT_EQ(editor.picture.GetPixel(0, SkinCreate::SkinHeight - 1), (qx::Color32{255, 0, 0, 255}));
    qx::Clipboard::SetText("hello");
    editor.clkImport();
    // The error box is looked for only after one more step.
    Steps(1);
    EXPECT_EQ(Boxes("ErrorMsg").size(), 1u);
    EXPECT_EQ(editor.picture.GetPixel(0, SkinCreate::SkinHeight - 1), (qx::Color32{255, 0, 0, 255}));
    // Importing changes only the picture in the editor; nothing reaches the slot without a save.
    EXPECT_FALSE(PlayerPrefs::HasKey("skin3"));
}

TEST_F(CustomiseWindowTest, TheShopGrantsEquipsAndReplacesAndLeavingUndoesATryOn) {
    Window();
    AccessoryList& shop = List(true);
    ASSERT_TRUE(shop.gameObject()->activeInHierarchy());
    EXPECT_EQ(static_cast<std::size_t>(shop.content->childCount()), AccessoryList::ShopCosmetics().size());
    // Not owned: trying it on offers to get it; getting it offers to wear it.
    shop.SelectAccessory(&Entry(shop, TOP_HAT));
    EXPECT_EQ(Worn(), (std::vector<int>{TOP_HAT}));
    EXPECT_TRUE(shop.buyButton->activeSelf());
    shop.BuySelected();
    EXPECT_TRUE(shop.equipButton->activeSelf());
    shop.EquipSelected();
    EXPECT_TRUE(shop.unequipButton->activeSelf());
    // Only the start is compared, because colours may follow the id.
    EXPECT_TRUE(PlayerPrefs::GetString(AccessorySaveManager::equippedKey).starts_with("1"));
    // The cap, id 0, is owned although this test never got it. That is why it can be equipped
    // below without BuySelected, and why the wardrobe lists two entries.
    EXPECT_EQ(PlayerPrefs::GetString(AccessorySaveManager::ownedKey), "0;1;");
    // A second hat pushes the first out, from the figure, the saved table and its entry's mark.
    shop.SelectAccessory(&Entry(shop, CAP));
    shop.EquipSelected();
    EXPECT_EQ(Worn(), (std::vector<int>{CAP}));
    // The entry is looked up again, and its mark must be gone although the top hat was never
    // unequipped by hand.
    EXPECT_FALSE(Entry(shop, TOP_HAT).Equipped());
    EXPECT_TRUE(PlayerPrefs::GetString(AccessorySaveManager::equippedKey).starts_with("0"));
    // A try-on that is not equipped is gone once the list is left.
    shop.SelectAccessory(&Entry(shop, CROWN));
    EXPECT_EQ(Worn(), (std::vector<int>{CROWN}));
    // Hiding the list is how it is left; the figure must then go back from the tried crown to the
    // equipped cap.
    shop.gameObject()->SetActive(false);
    EXPECT_EQ(Worn(), (std::vector<int>{CAP}));
    // The wardrobe lists what is owned.
    AccessoryList& wardrobe = List(false);
    wardrobe.gameObject()->SetActive(true);
    // The cap and the top hat; the crown was only tried on, so it must not appear.
    EXPECT_EQ(wardrobe.content->childCount(), 2);
    wardrobe.SelectAccessory(&Entry(wardrobe, CAP));
    wardrobe.UnequipSelected();
    EXPECT_TRUE(Worn().empty());
    EXPECT_EQ(PlayerPrefs::GetString(AccessorySaveManager::equippedKey), "");
}

TEST_F(CustomiseWindowTest, TheLookIsPublishedWhenConnectedAndLeftAloneWhileLeavingARoom) {
    qx::NetHub hub;
    auto client = hub.NewClient("me");
    // The client has to be installed and connected before the window opens, since the check right
    // after opening expects the skin to be published already.
    engine.Module<qx::NetModule>().Install(client);
    client->Connect("");
    // Messages move only when polled. The limit of five rounds lets a connection that never gets
    // ready fail the test instead of hanging it.
    for (int i = 0; i < 5 && !client->IsConnectedAndReady(); ++i)
        client->Poll();
    PlayerPrefs::SetString("skin1", MarkedSkin());
    PlayerPrefs::SetString("nowSkin", "skin1");
    CustomiseScr& w = Window();
    EXPECT_EQ(client->LocalPlayer().props.at(RoomProps::SKIN).asString(), MarkedSkin());
    client->CreateRoom("r", {});
    for (int i = 0; i < 5 && !client->InRoom(); ++i)
        client->Poll();
    ASSERT_TRUE(client->InRoom());
    // The new colour is not published yet, so the green channel stays at 1 until a publication
    // goes through.
    w.changeBodyColor(qx::Color(1, 0, 0, 1));
    client->LeaveRoom();
    // No poll follows LeaveRoom, so the client stays in the Leaving state for the checks below.
    ASSERT_EQ(client->State(), qx::NetState::Leaving);
    // A copy, so that a change made by setCusProp would show in the comparison.
    const qx::NetProps kept = w.playerHT;
    w.setCusProp();
    EXPECT_EQ(w.playerHT, kept) << "not even the kept table changes";
    EXPECT_FLOAT_EQ(client->LocalPlayer().props.at(RoomProps::BODY_G).asFloat(), 1.f);
    // save has to respect the same rule: the table keeps the old green of 1 while the room is
    // being left.
    w.save();
    EXPECT_FLOAT_EQ(w.playerHT.at(RoomProps::BODY_G).asFloat(), 1.f);
    for (int i = 0; i < 5 && client->State() == qx::NetState::Leaving; ++i)
        client->Poll();
    // With leaving finished, the same call that did nothing before now publishes red, and green
    // drops to 0.
    w.setCusProp();
    EXPECT_FLOAT_EQ(client->LocalPlayer().props.at(RoomProps::BODY_G).asFloat(), 0.f);
}
