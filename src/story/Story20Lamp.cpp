/*
 * Runs a repeating flash on the physics clock: l1 lights, l2 follows after delay, and after one
 * more delay both go out together.
 */
#include "story/Story20Lamp.h"

#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/Time.h"

QX_COMPONENT(Story20Lamp) {
    r.field("l1", &Story20Lamp::l1)
        .field("l2", &Story20Lamp::l2)
        .field("time", &Story20Lamp::time)
        .field("firstOn", &Story20Lamp::firstOn)
        .field("delay", &Story20Lamp::delay)
        .method("d1", &Story20Lamp::d1)
        .method("d2", &Story20Lamp::d2)
        .method("d3", &Story20Lamp::d3);
}

void Story20Lamp::FixedUpdate() {
    timer += qx::Time::fixedDeltaTime;
    // Subtracting only time leaves firstOn in the timer. With time 5 and firstOn 1, flashes start
    // at 6, 11 and 16 seconds.
    if (time > 0 && timer >= time + firstOn) {
        timer -= time;
        d1();
    }
}

void Story20Lamp::d1() {
    if (l1) l1->SetActive(true);
    Invoke("d2", delay);
}

void Story20Lamp::d2() {
    if (l2) l2->SetActive(true);
    Invoke("d3", delay);
}

void Story20Lamp::d3() {
    if (l1) l1->SetActive(false);
    if (l2) l2->SetActive(false);
}
