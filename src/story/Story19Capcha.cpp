/*
 * Checks typed text against a localised answer and switches the gate's objects. CheckCaptcha takes
 * a lower-case copy of both strings and raises busy, then CheckThis compares them half a second
 * later and goes on to RightAnwer or WrongAnswer. Only a wrong answer lowers busy, so after a
 * right one no further check starts. The gate itself is opened through AnswerIs, apart from the
 * typed path.
 */
#include "story/Story19Capcha.h"

#include <cstdint>

#include "foundation/MyConst.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "story/StoryShow.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Utf8.h"

using namespace qx;
using StoryOnly::Story19Capcha;
using StoryOnly::Story19ScrEnterToMama;

QX_COMPONENT(Story19ScrEnterToMama) {
    r.field("mamaCapcha", &Story19ScrEnterToMama::mamaCapcha)
        .field("toDisable", &Story19ScrEnterToMama::toDisable)
        .field("toEnable", &Story19ScrEnterToMama::toEnable)
        .method("ShowMamaCapcha", &Story19ScrEnterToMama::ShowMamaCapcha)
        .method("OpenGate", &Story19ScrEnterToMama::OpenGate);
}

QX_COMPONENT(Story19Capcha) {
    r.field("ausYes", &Story19Capcha::ausYes)
        .field("ausNo", &Story19Capcha::ausNo)
        .field("ausClick", &Story19Capcha::ausClick)
        .field("circ", &Story19Capcha::circ)
        .field("goY", &Story19Capcha::goY)
        .field("goN", &Story19Capcha::goN)
        .field("f1", &Story19Capcha::f1)
        .field("f2", &Story19Capcha::f2)
        .field("endB", &Story19Capcha::endB)
        .field("story19ScrEnterToMama", &Story19Capcha::story19ScrEnterToMama)
        .field("inputField", &Story19Capcha::inputField)
        .method("CheckCaptcha", &Story19Capcha::CheckCaptcha)
        .method("CheckThis", &Story19Capcha::CheckThis)
        .method("DisN", &Story19Capcha::DisN)
        .method("RightAnwer", &Story19Capcha::RightAnwer)
        .method("WrongAnswer", &Story19Capcha::WrongAnswer)
        .method("DisY", &Story19Capcha::DisY)
        .method("AnswerIs", &Story19Capcha::AnswerIs);
}

namespace {
void PlaySound(const Ref<AudioSource>& s) {
    if (MyConst::isSound && s) s->Play();
}

uint32_t LowerCodePoint(uint32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    // The range stops at 0xDE because 0xDF is ß, already a small letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;   // Latin-1 capitals (not the ×)
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;              // А..Я
    // This block lies 0x50 below its small letters, not 0x20: Ё at 0x401 becomes ё at 0x451.
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;              // Ѐ..Џ, Ё among them
    return c;
}
} // namespace

void Story19ScrEnterToMama::ShowMamaCapcha() { StoryShow::Set(mamaCapcha, true); }

void Story19ScrEnterToMama::OpenGate() {
    StoryShow::Set(toDisable, false);
    StoryShow::Set(toEnable, true);
}

std::string Story19Capcha::Lower(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t n = utf8::SequenceLength(text, i);
        // Stepping a single byte keeps the loop moving and lets decoding resume at the next valid
        // sequence.
        if (n == 0) {  // a malformed byte stays as it was: it can never match a table answer
            out += text[i++];
            continue;
        }
        utf8::Append(out, LowerCodePoint(utf8::Decode(text, i)));
        i += n;
    }
    return out;
}

void Story19Capcha::CheckCaptcha() {
    // Both marks go out before the busy test, so a press during a running check still hides them.
    StoryShow::Set(goN, false);
    StoryShow::Set(goY, false);
    if (busy) return;
    StoryShow::Set(circ, true);
    busy = true;
    // Without a line in the table the lookup would hand back the key itself, a known answer.
    if (Localization::HasKey(ANSWER_KEY)) {
        answer = Lower(Localization::GetText(ANSWER_KEY));
    } else {
        Log::Error("the captcha has no answer in the localisation table");
        answer.clear();
    }
    // The text is captured at the press, so typing during the half-second wait does not alter the
    // result. A missing field counts as empty text.
    iftext = inputField ? Lower(inputField->text) : std::string();
    Invoke("CheckThis", 0.5f);
}

void Story19Capcha::CheckThis() {
    PlaySound(ausClick);
    StoryShow::Set(circ, false);
    // The empty test matters when the table has no answer: an empty input would otherwise equal
    // the cleared answer and pass.
    if (!answer.empty() && iftext == answer) RightAnwer();
    else WrongAnswer();
}

void Story19Capcha::RightAnwer() {
    PlaySound(ausYes);
    StoryShow::Set(endB, true);
    StoryShow::Set(goY, true);
    StoryShow::Set(f1, false);
    StoryShow::Set(f2, true);
}

void Story19Capcha::WrongAnswer() {
    PlaySound(ausNo);
    // A new try is allowed at once, while goN is still showing. Its result comes half a second
    // after the press, so the DisN queued below is not due later than that result.
    busy = false;
    StoryShow::Set(goN, true);
    Invoke("DisN", 0.5f);
}

void Story19Capcha::DisN() { StoryShow::Set(goN, false); }

void Story19Capcha::AnswerIs(int n) {
    if (n != 0) {
        if (Story19ScrEnterToMama* gate = story19ScrEnterToMama.get()) gate->OpenGate();
    } else {
        Log::Debug("Wrong answer!");
    }
}
