#pragma once
#include "menus/IButtonInList.h"
#include "online/WebRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace qx {
class Text;
}

// A row of the floor browser: id, owner, name, likes, downloads, date, the liked mark and the
// players online on the floor.
class FloorMapButtonScr : public qx::Component, public IButtonInList<FloorInfo> {
public:
    FloorInfo floorInfo;
    AllMapLikeDBInfo mapInfo;
    qx::Ref<qx::GameObject> star;
    qx::Ref<qx::Text> floor, ownerName, mapName, likes, downloads, time, playerOnFloor;
    int id = -1;
    int players = 0;

    void SetInfo(const FloorInfo& info) override { SetFloorInfo(info); }
    FloorInfo GetInfo() const override { return floorInfo; }
    void SetFloorInfo(const FloorInfo& info);
    void click();
    void SetPlayers(int n);
    void AddPlayers(int n);
    void Clear();
    // Fills the row from an account instead and asks for its likes and downloads.
    void SetPlayerInfo(const PlayerAccountInfo& player);
    void AddInfo(const AllMapLikeDBInfo* mapInfo_f);
    int GetId() const { return id; }
};
