// Weak references to scene objects and components. A `Ref` is the only kind of reference that may
// be kept from one step to the next: it reads as absent once its target is destroyed (not when it
// is pooled), and following an absent one throws.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Something that a `Ref` can point at.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    /// True from the moment of destruction to the end of that step, when the memory goes.
    bool IsDestroyed() const { return slots[slot].generation != generation; }

protected:
    Referable();
    virtual ~Referable();

    /// Makes every `Ref` to this read as absent.
    void Expire();

private:
    template <class T>
    friend class Ref;

    struct Slot {
        Referable* target;
        std::uint32_t generation;
    };

    [[noreturn]] static void ThrowAbsent();

    // Slot 0 never has a target, so an empty reference needs no special case.
    static inline std::vector<Slot> slots{Slot{nullptr, 0}};
    static inline std::vector<std::uint32_t> freeSlots;

    std::uint32_t slot;
    std::uint32_t generation;
};

/// `T` may be incomplete wherever the reference is only stored, copied or tested.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (const Referable* base = target) {
            slot = base->slot;
            generation = base->generation;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
        Ref(const Ref<Derived>& other)
        : slot(other.slot), generation(other.generation) {}

    /// The target, or null when it is absent.
    T* Get() const { return static_cast<T*>(Resolve()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) {
            Referable::ThrowAbsent();
        }
        return *target;
    }

    explicit operator bool() const { return Resolve() != nullptr; }
    /// All absent references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Resolve() == b.Resolve(); }

private:
    template <class Other>
    friend class Ref;

    Referable* Resolve() const {
        const Referable::Slot& entry = Referable::slots[slot];
        return entry.generation == generation ? entry.target : nullptr;
    }

    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};
