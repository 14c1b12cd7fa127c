/*
 * Shows a text on a text mesh, with a count or value in front when the label counts trigger blocks
 * or is linked to another object. SetParameters takes the text and holds the block ids until Init
 * links them. Watch puts the label into a block's entry and exit lists, so firing those lists
 * leads back through DoIt to Redraw, which reads the numbers afresh. Counted blocks take
 * precedence over a linked object.
 */
#include "logic/TextObj.h"

#include "logic/GetterCount.h"
#include "logic/ParameterSlots.h"
#include "logic/TriggerBlock.h"
#include "mapdata/MapLoadContext.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Registry.h"
#include "platform/render/TextMesh.h"

#include <algorithm>
#include <exception>

QX_COMPONENT(TextObj) {
    r.field("obj", &TextObj::obj)
        .method("RefreshText", &TextObj::RefreshText)
        .method("Refresh", &TextObj::Refresh);
}

namespace {
// Shown returns a reference, so the empty result needs a string that outlives the call.
const std::string kEmpty;

// The shown form: a backslash that kept a brace plain is not shown.
std::string WithoutBraceEscapes(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // The text \{a} comes out as {a}; a backslash before any other character, or at the very end,
    // is kept.
    for (size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '{')) out += text[i];
    return out;
}
} // namespace

void TextObj::Awake() {
    tmp = GetComponent<qx::TextMesh>();
    if (qx::TextMesh* mesh = tmp.get()) {
        mesh->richText = false;
        // The mesh's own text is the starting value, so a label that is never given parameters
        // keeps it behind its prefix.
        textHere = mesh->text;
    }
}

void TextObj::Start() {
    if (const qx::GameObject* linked = obj.get())
        if (auto* getter = linked->GetComponent<GetterCount>())
            if (TriggerBlock* block = getter->target.get()) Watch(*block);
    RefreshText();
}

void TextObj::Watch(TriggerBlock& block) {
    block.OnEnter.emplace_back(gameObject());
    block.OnExit.emplace_back(gameObject());
}

void TextObj::Init() {
    std::vector<qx::Ref<qx::GameObject>> found;
    ParameterSlots::AppendObjects(*this, countIds, found);
    // Cleared once resolved, so a later Init links just the ids added since.
    countIds.clear();
    for (const auto& go : found) {
        TriggerBlock* block = go ? go->GetComponent<TriggerBlock>() : nullptr;
        if (!block) continue;
        // A block named twice would have its occupants counted twice and would redraw the label
        // twice per event.
        const bool known = std::any_of(counted.begin(), counted.end(),
                                       [block](const qx::Ref<TriggerBlock>& b) { return b.get() == block; });
        if (known) continue;
        counted.emplace_back(block);
        Watch(*block);
    }
    Redraw();
}

const std::string& TextObj::Shown() const {
    const qx::TextMesh* mesh = tmp.get();
    return mesh ? mesh->text : kEmpty;
}

void TextObj::Show(const std::string& text) {
    if (qx::TextMesh* mesh = tmp.get()) mesh->text = text;
}

IParameters* TextObj::Linked() const {
    return ParameterSlots::FirstOf(obj.get());
}

void TextObj::SetParameters(std::vector<std::string> par, int) {
    const std::string entry = par.empty() ? std::string() : par.front();
    // The ids of counted blocks follow the text; a copier's values alone leave the links as they are.
    if (par.size() > 1) countIds.insert(countIds.end(), par.begin() + 1, par.end());
    if (!counted.empty()) {
        if (!entry.empty()) textHere = entry;
    } else if (IParameters* linked = Linked()) {
        if (!entry.empty()) textHere = entry;
        const auto values = linked->GetParameters();
        Show((values.empty() ? std::string() : values.front()) + textHere);
    } else {
        Show(entry);
    }
    textHere = entry;
    sourceText = entry;
    ReplaceConstantsWithExpressions();
    if (!counted.empty()) Redraw();
}

void TextObj::ReplaceConstantsWithExpressions() {
    const MapLoadContext* map = MapLoadContext::Of(*this);
    if (!map) return;
    try {
        // Filling starts from sourceText, which still has its braces, so the expressions can be
        // evaluated again later; textHere holds just the last result.
        std::optional<std::string> filled = map->fillText(sourceText, gameObject()->name);
        if (!filled) return;
        textHere = std::move(*filled);
    } catch (const std::exception& e) {
        qx::Log::Warning(ParameterSlots::Where(*this).append(": text not evaluated: ").append(e.what()));
        // A failed evaluation leaves the text shown before it in place.
        return;
    }
    if (counted.empty()) Show(WithoutBraceEscapes(textHere));
    else Redraw();
}

bool TextObj::Redraw() {
    // Blocks holding 2 and 1 with the text " inside" show "3 inside". Handles of destroyed blocks
    // are null and add nothing.
    if (!counted.empty()) {
        long long inside = 0;
        for (const auto& block : counted)
            if (block) inside += block->GetCount();
        Show(std::to_string(inside) + WithoutBraceEscapes(textHere));
        return true;
    }
    IParameters* linked = Linked();
    if (!linked) return false;
    const auto values = linked->GetParameters();
    // A linked object without parameters gives an empty prefix, so the text stands alone.
    Show((values.empty() ? std::string() : values.front()) + textHere);
    return true;
}

void TextObj::RefreshText() {
    Redraw();
}

void TextObj::Refresh() {
    qx::Log::Debug("REFRESH");
    RefreshText();
    // The counted blocks empty in the same restart, maybe after this label: it counts again then.
    if (!counted.empty()) Invoke("RefreshText", 0);
}
