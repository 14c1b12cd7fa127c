/*
 * Types a string into a text mesh from a coroutine, then raises onEnd and hides the console. Show
 * clears the text, opens the object and picks a random program; Awake does the same with a fixed
 * string for modes 1 to 3. ShowPrint by itself neither clears nor opens, so it adds to whatever is
 * displayed.
 */
#include "story/Story13Console.h"

#include "foundation/MyConst.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Registry.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/TextMesh.h"

QX_COMPONENT(Story13Console) {
    r.field("mode", &Story13Console::mode)
        .field("allGo", &Story13Console::allGo)
        .field("text", &Story13Console::text)
        .field("dx", &Story13Console::dx)
        .field("aus", &Story13Console::aus)
        .field("onEnd", &Story13Console::onEnd)
        .field("str1", &Story13Console::str1)
        .field("str2", &Story13Console::str2)
        .field("str3", &Story13Console::str3)
        .method("Show", &Story13Console::Show)
        .method("ShowPrint", &Story13Console::ShowPrint)
        .method("Hide", &Story13Console::Hide)
        .method("HHide", &Story13Console::HHide);
}

void Story13Console::Awake() {
    if (mode < 1 || mode > 3) return;
    // Self-typed texts run four times slower: 0.005 becomes 0.02 seconds per character.
    dx *= 4;
    Open();
    ShowPrint(mode == 1 ? str1 : mode == 2 ? str2 : str3);
}

void Story13Console::Open() {
    if (text) text->text.clear();
    if (allGo) allGo->SetActive(true);
}

void Story13Console::Show() {
    Open();
    // The upper bound is exclusive, so three strings give an index from 0 to 2.
    randomStr = qx::Random::Range(0, static_cast<int>(strMas.size()));
    ShowPrint(strMas[static_cast<size_t>(randomStr)]);
}

void Story13Console::ShowPrint(const std::string& s) {
    // A print still running goes on beside the new one.
    StartCoroutine(PrintText(s));
}

// The string is taken by value because the coroutine outlives the call that started it; a
// reference could dangle after the first wait.
qx::Routine Story13Console::PrintText(std::string s) {
    for (char ch : s) {
        if (c <= 0) {
            if (aus && MyConst::isSound) {
                aus->pitch = qx::Random::Range(0.5f, 2.f);
                aus->Play();
            }
            // The counter carries over between prints: 11 characters click on the 1st, 6th and
            // 11th and leave 4, so the next print first clicks on its 5th.
            c = 5;
        }
        --c;
        co_await qx::Seconds(dx);
        if (text) text->text += ch;
    }
    onEnd.Invoke();
    Hide();
}

// A boss-driven console closes at once, while a self-typed one stays readable for three seconds.
void Story13Console::Hide() {
    if (mode <= 0)
        HHide();
    else
        Invoke("HHide", 3.f);
}

void Story13Console::HHide() {
    if (allGo) allGo->SetActive(false);
}
