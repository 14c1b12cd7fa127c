/*
 * DoIt brings both operands up to date, compares them and goes on to DoItNow only if the
 * comparison holds. DoItNow skips the test when it is called directly.
 */
#include "logic/TriggerIF.h"

#include "foundation/MyFunc.h"
#include "logic/IGetter.h"
#include "logic/SetterFiring.h"
#include "platform/FieldCodecs.h"
#include "platform/GameObject.h"
#include "platform/Registry.h"
#include "platform/render/SpriteRenderer.h"

QX_COMPONENT(TriggerIF) {
    r.field("sign", &TriggerIF::sign)
        .field("arg_1", &TriggerIF::arg_1)
        .field("arg_2", &TriggerIF::arg_2)
        .field("arg1", &TriggerIF::arg1)
        .field("arg2", &TriggerIF::arg2)
        .field("goList", &TriggerIF::goList)
        .field("conditionEvent", &TriggerIF::conditionEvent)
        .method("DoIt", &TriggerIF::DoIt)
        .method("DoItNow", &TriggerIF::DoItNow);
}

void TriggerIF::Awake() {
    if (auto* sr = GetComponent<qx::SpriteRenderer>()) sr->SetEnabled(false);
}

namespace {
void Read(const qx::Ref<qx::GameObject>& source, float& value) {
    // Without a source, or without an IGetter on it, the value stays as it was. That is how a
    // plain constant works, and also why the last reading remains after a source disappears.
    if (const qx::GameObject* go = source.get())
        if (auto* getter = go->GetComponent<IGetter>()) value = MyFunc::ToFloat(getter->GetInfo());
}
} // namespace

bool TriggerIF::Holds() {
    Read(arg1, arg_1);
    Read(arg2, arg_2);
    switch (sign) {
    case InequalitySign::Equal:
        // The floats are compared exactly, with no tolerance: 2.001 and 2 are not equal.
        return arg_1 == arg_2;
    case InequalitySign::Not_equal:
        return arg_1 != arg_2;
    case InequalitySign::Less:
        return arg_1 < arg_2;
    case InequalitySign::Less_or_equal:
        return arg_1 <= arg_2;
    case InequalitySign::More:
        return arg_1 > arg_2;
    case InequalitySign::More_or_equal:
        return arg_1 >= arg_2;
    }
    return false;
}

void TriggerIF::DoIt() {
    if (Holds()) DoItNow();
}

void TriggerIF::DoItNow() {
    // A fired target may destroy this block, so the Ref is checked before its event is touched.
    qx::Ref<TriggerIF> self = this;
    SetterFiring::FireList(goList, *this);
    if (self) conditionEvent.Invoke();
}

QX_FIELD_TYPE(InequalitySign);
