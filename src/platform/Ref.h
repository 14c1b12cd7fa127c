#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace qx {

// Shared by an engine object and every handle to it; cleared when the object is destroyed.
struct LifeToken {
    bool alive = true;
    uint32_t holders = 0;
};

// A counted hold on a life token, which goes with its last holder. Objects and handles live on the
// main thread only, so the count is plain: a large level makes, copies and drops them by the
// hundred thousand, and an atomic count cost each of those a locked write.
class LifeHold {
public:
    LifeHold() = default;
    LifeHold(std::nullptr_t) {}
    explicit LifeHold(LifeToken* t) : token(t) { Hold(); }
    LifeHold(const LifeHold& o) : token(o.token) { Hold(); }
    LifeHold(LifeHold&& o) noexcept : token(std::exchange(o.token, nullptr)) {}
    LifeHold& operator=(const LifeHold& o) {
        if (token != o.token) {
            Drop();
            token = o.token;
            Hold();
        }
        return *this;
    }
    LifeHold& operator=(LifeHold&& o) noexcept {
        if (this != &o) {
            Drop();
            token = std::exchange(o.token, nullptr);
        }
        return *this;
    }
    ~LifeHold() { Drop(); }
    void reset() {
        Drop();
        token = nullptr;
    }
    LifeToken* get() const { return token; }
    LifeToken* operator->() const { return token; }
    explicit operator bool() const { return token != nullptr; }
    bool operator==(std::nullptr_t) const { return token == nullptr; }

private:
    void Hold() {
        if (token) ++token->holders;
    }
    void Drop() {
        if (token && --token->holders == 0) Free(token);
    }
    static void Free(LifeToken* t);  // out of line: inlined, GCC takes later holds for uses after it
    LifeToken* token = nullptr;
};

// Base of scene objects and components: identity and the life token handles watch. The token is
// made when a handle first asks for it: most objects of a large level never get one, and each costs
// a block to make, mark and free.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const LifeHold& Life() const {
        if (!life) MakeLife();
        return life;
    }
    // The token when one has been made, else null.
    LifeToken* LifeIfMade() const { return life.get(); }
    bool IsAlive() const { return (idBits & kDeadBit) == 0; }
    // Creation order across the whole run; ties in update order are broken by it.
    uint64_t InstanceId() const { return idBits & ~kDeadBit; }

protected:
    void MarkDead() {
        idBits |= kDeadBit;
        if (life) life->alive = false;
    }

private:
    friend class Engine;
    static constexpr uint64_t kDeadBit = uint64_t{1} << 63;
    void MakeLife() const;
    mutable LifeHold life;
    uint64_t idBits;  // the instance id, and whether the object is gone in the top bit
};

// A weak handle to an engine object (or an interface a component implements): reads as null once
// its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : life(other.LifeHandle()), ptr(other.Raw()) {}

    T* get() const { return life && life->alive ? ptr : nullptr; }
    T* operator->() const {
        T* p = get();
        if (!p) throw std::runtime_error("access through a null or destroyed reference");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    template <class U>
    bool operator==(const Ref<U>& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    // A plain pointer, not a pointer to const: the built-in comparison through the conversion to T*
    // would otherwise tie with this one (clang calls it ambiguous).
    bool operator==(T* p) const { return get() == p; }

    void reset() { life.reset(); ptr = nullptr; }

    // For conversions between handle types.
    const LifeHold& LifeHandle() const { return life; }
    T* Raw() const { return ptr; }

    template <class U>
    Ref<U> As() const {
        Ref<U> r;
        if (T* p = get()) r = Ref<U>(dynamic_cast<U*>(p));
        return r;
    }

private:
    void Assign(T* p) {
        ptr = p;
        if (!p) return;
        if constexpr (std::is_base_of_v<Object, T>) {
            life = static_cast<const Object*>(p)->Life();
        } else {
            auto* o = dynamic_cast<const Object*>(p);
            if (o) life = o->Life();
            else ptr = nullptr;
        }
    }

    LifeHold life;
    T* ptr = nullptr;
};

template <class T>
bool IsAlive(const Ref<T>& r) { return r.get() != nullptr; }

} // namespace qx
