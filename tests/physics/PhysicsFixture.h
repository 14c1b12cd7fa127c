/*
 * Gives physics tests an engine over their own content root, short builders for objects, colliders
 * and bodies, and a component that records contact callbacks as text. A test builds its scene with
 * the helpers, runs it with Steps and then compares positions, query results or recorded events.
 * The content root has to be overridden before the engine exists, so the order of the fixture's
 * members matters.
 */
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Storage.h"
#include "platform/physics/AreaEffector2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/DistanceJoint2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestsDir.h"

// Writes down every contact callback its object receives, as "Kind:other".
class ContactLog : public qx::Component {
public:
    std::vector<std::string> events;
    // When set, events go here as "<object>.Kind:other", so they outlive the object.
    std::vector<std::string>* sink = nullptr;
    // Gathers one normal per contact point over every collision enter, while enterVelocity holds
    // only the latest enter's value.
    std::vector<qx::Vector2> enterNormals;
    qx::Vector2 enterVelocity;

    // Matches the kind as a prefix with its colon: "TriggerEnter" counts "TriggerEnter:wall", but
    // "Trigger" counts nothing.
    int Count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events)
            if (e.rfind(kind + ":", 0) == 0) ++n;
        return n;
    }
    void OnTriggerEnter2D(qx::Collider2D* o) override { Note("TriggerEnter", o); }
    void OnTriggerStay2D(qx::Collider2D* o) override { Note("TriggerStay", o); }
    void OnTriggerExit2D(qx::Collider2D* o) override { Note("TriggerExit", o); }
    void OnCollisionEnter2D(const qx::Collision2D& c) override {
        Note("CollisionEnter", c.collider);
        for (auto& p : c.GetContacts())
            enterNormals.push_back(p.normal);
        enterVelocity = c.relativeVelocity;
    }
    void OnCollisionStay2D(const qx::Collision2D& c) override { Note("CollisionStay", c.collider); }
    void OnCollisionExit2D(const qx::Collision2D& c) override { Note("CollisionExit", c.collider); }

private:
    // Copies the other object's name into the text at once, so an entry stays readable after that
    // object is gone. The collider must not be null.
    void Note(const char* kind, qx::Collider2D* o) {
        events.push_back(std::string(kind) + ":" + o->gameObject()->name);
        if (sink) sink->push_back(gameObject()->name + "." + events.back());
    }
};

// An engine over the physics test content (layers "Ghost" and "Default" do not collide there).
class PhysicsTest : public ::testing::Test {
protected:
    // The body of a destructor runs before the members are destroyed, so the override is reset
    // while the engine still exists.
    ~PhysicsTest() override { qx::Content::OverrideRoot({}); }

    // Members are initialised in the order they are declared: this one must stay above the engine,
    // and the engine above world, which is taken from it.
    struct ContentRoot {
        ContentRoot() {
            qx::Content::OverrideRoot(qx::test::TestsDir() / "physics" / "content");
        }
    } contentRoot;
    qx::Engine engine;
    qx::PhysicsWorld& world = engine.Module<qx::PhysicsWorld>();

    static int L(const char* name) { return qx::Layers::NameToLayer(name); }
    static uint32_t M(std::initializer_list<std::string_view> names) { return qx::Layers::GetMask(names); }

    qx::GameObject* Make(const std::string& name, qx::Vector2 pos, qx::Transform* parent = nullptr,
                         int layer = 0) {
        qx::GameObject* go = engine.CreateGameObject(name, parent);
        go->layer = layer;
        go->transform()->SetPosition(pos);
        return go;
    }
    qx::BoxCollider2D* Box(qx::GameObject* go, qx::Vector2 size, bool trigger = false,
                           qx::Vector2 offset = {}) {
        auto* b = go->AddComponent<qx::BoxCollider2D>();
        b->SetSize(size);
        b->SetOffset(offset);
        b->SetIsTrigger(trigger);
        return b;
    }
    // Pass a gravity scale of 0 for a dynamic body that a test places by hand, or it falls during
    // the steps.
    qx::Rigidbody2D* Body(qx::GameObject* go, qx::RigidbodyType2D type = qx::RigidbodyType2D::Dynamic,
                          float gravityScale = 1.f) {
        auto* rb = go->AddComponent<qx::Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }
    // A static solid box: an object with a collider and no body.
    qx::BoxCollider2D* Tile(const std::string& name, qx::Vector2 center, qx::Vector2 size = {1, 1},
                            int layer = 0) {
        return Box(Make(name, center, nullptr, layer), size);
    }
    void Steps(int n) { engine.RunFrames(n); }
};
