#pragma once
// Reaching Box2D's private members, inside the physics folder only.

namespace qx::detail {

// Box2D keeps some state we must touch private and offers no call for it. An explicit instantiation
// may name private members: `template struct Grant<Tag, &Class::member>;` hands the member pointer
// to the friend `Get(Tag)`, which Tag declares along with its `type`.
template <class Tag, typename Tag::type Member> struct Grant {
    friend typename Tag::type Get(Tag) { return Member; }
};

} // namespace qx::detail
