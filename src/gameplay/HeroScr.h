#pragma once
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class PlayerGOscr;
class HeroMoveScr;
class HeroSkinBodyInGame;
namespace qx {
class Collider2D;
class GameObject;
class NetValue;
class Rigidbody2D;
class Transform;
} // namespace qx

// The hero body of a player object: hits and the death that reaches every client, invulnerability
// with its glow, super mode and armour, the passive copy of another player's hero, moves on request,
// the look's colours, the star, and the facing and the hook streamed to the copies.
class HeroScr : public qx::Component {
public:
    qx::Ref<qx::Rigidbody2D> rb;
    qx::Ref<qx::Transform> tr;
    qx::Ref<HeroMoveScr> hms;
    bool isDead = false;
    qx::Ref<PlayerGOscr> pgs; // set by the player object
    std::vector<qx::Ref<qx::Collider2D>> pc2d;
    qx::Ref<HeroSkinBodyInGame> heroSkinBodyInGame;
    bool isInvulnerability = false;
    qx::Ref<qx::GameObject> shineGo;
    bool isSuper = false;
    int armor = 0;          // hits of at most this damage are ignored
    bool forgetInv = false; // set for 0.1 s after an accepted hit

    void Awake() override;
    void Start() override;
    void Update() override;

    // Once the player object knows its network view: the copy conversion and the owner's look.
    void OnViewKnown();

    // ---- damage and death
    void takeHit(int damage);
    void die(qx::Vector3 position);
    // The remote call: only its owner's death is taken.
    void die(qx::Vector3 position, int lives, int sender);
    // True for the view's owner; any other sender is logged as refused.
    bool IsRPCAuthorized(int sender, std::string_view action) const;
    void respawn();
    void respawn(float time);
    void ForgetInv() { forgetInv = false; }

    // ---- protection
    void SetInvulnerability(float seconds);
    void InvulnerabilityFalse();
    void SetSuper(bool value);
    void SetArmor(int value) { armor = value; }
    int GetArmor() const { return armor; }

    // ---- position
    void callTeleport(qx::Vector3 position);
    void teleportTo(qx::Vector3 position, int sender);
    void setPosTo(qx::Vector3 position);
    void setX(float x);
    void setY(float y);
    void setXY(float x, float y);
    float getX() const { return getPos().x; }
    float getY() const { return getPos().y; }
    qx::Vector2 getXY() const;
    qx::Vector3 getPos() const;
    void AddToPos(qx::Vector3 offset);
    void AddToPos(float x, float y, float z) { AddToPos(qx::Vector3{x, y, z}); }
    void HardMove(qx::Vector2 velocity, float time);
    qx::Vector2 GetVelocity() const;
    qx::Rigidbody2D* getRb() const;
    void setPGS(PlayerGOscr* p);
    PlayerGOscr* getPGS() const;
    const std::vector<qx::Ref<qx::Collider2D>>& GetColliders() const { return pc2d; }
    bool pvIsMine() const;

    // ---- controls of the own hero
    void downLeft();
    void downRight();
    void downUp();
    void upLeft();
    void upRight();

    // ---- look
    void SetColors(qx::Color body, qx::Color pants);
    qx::Color getBodyColor() const;
    qx::Color getPantsColor() const;
    qx::Color getMidColor() const;
    qx::Color getLineColor() const { return getPantsColor(); }
    void SetDashEyes(bool dash);
    void SetLayerOrder(int offset);

    void takeStar();
    bool isInside() const;

    // ---- the player's stream: the facing, then the hook's part
    qx::NetValue WriteStream() const;
    // Also takes the facing alone, as it was once sent.
    void ReadStream(const qx::NetValue& data);

    // Another player's hero online outside story chapters: static, without colliders, behind.
    void ConvertRemoteCopy();

private:
    bool converted = false;
};
