#pragma once
#include "platform/Ref.h"

#include <initializer_list>
#include <string>
#include <vector>

class ConParam;
class MyLineScr;
namespace qx {
class Transform;
}

// The link lines of a parameter model that links other placed objects: drawn from the model's
// object to each target under one holder object, shown as the editor's line setting says.
class LinkLines {
public:
    using Lines = std::vector<qx::Ref<MyLineScr>>;

    // At the model's creation: the lines of a copied object are dropped (its links are its own to
    // make), and in the editor the holder follows the line setting. False outside the editor.
    static bool Wake(ConParam& owner, qx::Ref<qx::Transform>& holder, const char* holderName, int& listenerId);
    static void Sleep(int& listenerId);
    // Stored record ids that name no placed object are left out, and said so.
    static void WarnMissing(const std::vector<int>& missing);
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
