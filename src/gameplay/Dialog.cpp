/*
 * Walks a dialogue source one line per call, with the source itself holding the position.
 * ShowDialog draws the current step and then advances the source, so a negative step afterwards
 * means the line just drawn was the last; the next Click sees that and hides the box.
 */
#include "gameplay/Dialog.h"

#include "gameplay/IDialog.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

QX_COMPONENT(Dialog) {
    r.field("text", &Dialog::text)
        .field("face", &Dialog::face)
        .field("endFrame", &Dialog::endFrame)
        .field("notEndFrame", &Dialog::notEndFrame)
        .method("Click", &Dialog::Click)
        .method("Hide", static_cast<void (Dialog::*)()>(&Dialog::Hide));
}

void Dialog::ShowDialog(IDialog* source) {
    if (!source || source->GetDialogStep() < 0) return;
    nowDialog = source;
    // Read before AddStep moves the source on, because the face, the id and the text must belong
    // to the same step.
    const int i = source->GetDialogStep();
    // With fewer faces than lines the last face stays on: for 2 faces, step 5 uses min(5, 1) = 1.
    auto faces = source->GetFace();
    if (!faces || faces->empty())
        SetFace(defaultFace);
    else
        SetFace((*faces)[std::min(static_cast<size_t>(i), faces->size() - 1)]);
    source->ShowId(i);
    const auto lines = source->GetText();
    if (text) {
        text->richText = source->IsRichText();
        text->text = static_cast<size_t>(i) < lines.size() ? lines[static_cast<size_t>(i)] : std::string();
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
    source->AddStep();
    const bool last = source->GetDialogStep() < 0;
    if (endFrame) endFrame->SetActive(last);
    if (notEndFrame) notEndFrame->SetActive(!last);
    // The dialogue sound comes with the sound banks.
}

void Dialog::Click() {
    IDialog* source = nowDialog.get();
    if (!source || source->GetDialogStep() < 0)
        Hide();
    else
        ShowDialog(source);
}

void Dialog::Hide() {
    IDialog* was = nowDialog.get();
    // DialogEnd runs with nowDialog already empty, so a Hide(source) made from it does nothing and
    // the end is not reported twice.
    nowDialog.reset();
    if (was) was->DialogEnd();
    gameObject()->SetActive(false);
}

void Dialog::Hide(IDialog* source) {
    if (source && source == nowDialog.get()) Hide();
}

bool Dialog::isShow() const {
    return gameObject()->activeInHierarchy();
}

void Dialog::SetFace(std::shared_ptr<qx::Sprite> picture) {
    if (face) face->sprite = std::move(picture);
}
