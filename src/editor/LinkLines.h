#pragma once
#include "platform/Ref.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class ConParam;
class ConstructorObjScr;
class MyLineScr;
namespace qx {
class Transform;
}

// The link lines of a parameter model that links other placed objects: drawn from the model's
// object to each target under one holder object, shown as the editor's line setting says.
class LinkLines {
public:
    using Lines = std::vector<qx::Ref<MyLineScr>>;
    using Targets = std::vector<qx::Ref<ConstructorObjScr>>;

    // The owner joins the target's back-links once.
    static void AddBackLink(ConParam& owner, ConstructorObjScr& target);
    // Entry `at` of a target list and its parallel line go; the target that was there, or null.
    static ConstructorObjScr* Drop(Targets& targets, Lines& lines, size_t at);
    // Every target of the lists leaves the owner out of its back-links.
    static void DropBackLinks(ConParam& owner, std::initializer_list<const Targets*> lists);
    // The holder unrotated, and each line re-aimed; `remove(i)` unlinks entry i whose target is gone.
    template <class Remove> static void Recheck(qx::Transform* holder, Targets& targets, Lines& lines, Remove remove) {
        Unrotate(holder);
        for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i) {
            const size_t at = static_cast<size_t>(i);
            if (!targets[at])
                remove(i);
            else if (at < lines.size() && lines[at])
                Reaim(*lines[at]);
        }
    }
    // A tap handed over in the link action `linkAction` (1 add, 2 remove): `add()` when the object is
    // not in `chosen` yet, `remove(i)` of its place when it is; any other action changes nothing.
    template <class Add, class Remove>
    static void Pick(int linkAction, const Targets& chosen, const ConstructorObjScr* cos, Add add, Remove remove) {
        const int at = IndexOf(chosen, cos);
        if (linkAction == 1 && at < 0)
            add();
        else if (linkAction == 2 && at >= 0)
            remove(at);
    }
    // Every entry of `cos` in `targets` unlinked by `remove(i)`, the last first.
    template <class Remove> static void UnlinkAll(const Targets& targets, const ConstructorObjScr* cos, Remove remove) {
        for (int i = static_cast<int>(targets.size()) - 1; i >= 0; --i)
            if (targets[static_cast<size_t>(i)].get() == cos) remove(i);
    }
    // The place of `cos` in `targets`, or -1.
    static int IndexOf(const Targets& targets, const ConstructorObjScr* cos);
    static void Unrotate(qx::Transform* holder);
    static void Reaim(MyLineScr& line);

    // At the model's creation: the lines of a copied object are dropped (its links are its own to
    // make), and in the editor the holder follows the line setting. False outside the editor.
    static bool Wake(ConParam& owner, qx::Ref<qx::Transform>& holder, const char* holderName, int& listenerId);
    static void Sleep(int& listenerId);
    // Stored record ids that name no placed object are left out, and said so.
    static void WarnMissing(const std::vector<int>& missing);
    // The placed objects that stored id items name, in the editor's order of placed objects and each
    // once; an item that is no whole number links nothing, and ids no object has are left out (both
    // said so in the log).
    static std::vector<ConstructorObjScr*> Resolve(const std::vector<std::string>& items);
    // A stored list of two target lists: values first (the template's count of them taken into
    // `values`, where the list has them), then the first list's ids, "§", the second's, "§"; what
    // follows the second "§" is ignored. Each list comes back resolved in the editor's order.
    static void ReadTwoLists(const std::vector<std::string>& stored, std::vector<std::string>& values,
                             std::vector<ConstructorObjScr*> (&lists)[2]);
    // A stored id item read as a record id: a whole decimal number and nothing else.
    static std::optional<int> RecordId(const std::string& item);
    static void WarnRefused(const std::vector<std::string>& items);
    // A line from the model's object to `p2` in the colours of `column`, the holder made when missing.
    static MyLineScr* Create(ConParam& owner, qx::Ref<qx::Transform>& holder, const std::string& holderName,
                             const std::string& linePref, qx::Transform* p2, size_t column);
    // The holder shown always, never, or while the model's object is selected.
    static void ApplyVisibility(const ConParam& owner, qx::Transform* holder);
    // On selection: the holder shown, and of the lines only those that lead to `searchingtarget`
    // (all of them without one).
    static void Control(qx::Transform* holder, std::initializer_list<const Lines*> lists, bool show,
                        qx::Transform* searchingtarget);
};
