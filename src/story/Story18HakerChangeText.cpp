/*
 * Runs a timed swap in two steps: ChangeText waits, DoThat switches a group of objects on, and
 * after the same wait DoThat2 switches them off and replaces l0 with l2.
 */
#include "story/Story18HakerChangeText.h"

#include "gameplay/Dialog.h"
#include "gameplay/GameUIScr.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/Sprite.h"

using StoryOnly::Story18HakerChangeText;

QX_COMPONENT(Story18HakerChangeText) {
    r.field("l0", &Story18HakerChangeText::l0)
        .field("l2", &Story18HakerChangeText::l2)
        .field("go1mas", &Story18HakerChangeText::go1mas)
        .field("faceS", &Story18HakerChangeText::faceS)
        .field("defFace", &Story18HakerChangeText::defFace)
        .field("delay", &Story18HakerChangeText::delay)
        .method("ChangeText", &Story18HakerChangeText::ChangeText)
        .method("DoThat", &Story18HakerChangeText::DoThat)
        .method("DoThat2", &Story18HakerChangeText::DoThat2);
}

namespace StoryOnly {

// With a delay of 1 the group appears one second after this call and the swap follows at two
// seconds.
void Story18HakerChangeText::ChangeText() { Invoke("DoThat", delay); }

void Story18HakerChangeText::DoThat() {
    for (auto& g : go1mas)
        if (g) g->SetActive(true);
    Invoke("DoThat2", delay);
}

void Story18HakerChangeText::DoThat2() {
    if (l0) l0->SetActive(false);
    for (auto& g : go1mas)
        if (g) g->SetActive(false);
    // The UI or its dialogue may be absent; l2 is shown either way.
    if (GameUIScr* ui = GameUIScr::instance.get())
        if (Dialog* d = ui->GetDialog()) d->Hide();
    if (l2) l2->SetActive(true);
}

} // namespace StoryOnly
