// A node of the scene: a name, a tag, a layer, a transform, ordered children and components.
// Its own active flag, being active in the hierarchy, and a component's enabled flag are three
// different things.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/math/affine.h"
#include "engine/math/vector2.h"
#include "engine/scene/component.h"

class Pool;

/// Where an object and its descendants are drawn and hit: by layer, then order, then the scene's
/// own order.
struct DrawOrder {
    int layer = 0;
    int order = 0;

    auto operator<=>(const DrawOrder&) const = default;
};

/// Whether a search looks at objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What a change of parent leaves as it was.
enum class Keep { World, Local };

class alignas(64) SceneObject final : public Referable {
public:
    /// What a step reads of a moving object lies in this much from its start, on cache lines.
    static constexpr std::size_t HOT_BYTES = 128;

    /// Makes an active object at the top of the scene.
    static SceneObject& Create(std::string_view name);
    /// Makes a last child, with its own flag on, at this object's origin.
    SceneObject& AddChild(std::string_view name);
    SceneObject& AddChild(std::string_view name, Vector2 position);
    /// As `AddChild`, but switched off: for wiring it up before its creation hooks run.
    SceneObject& AddInactiveChild(std::string_view name);

    /// Takes effect at the end of the step.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    /// Takes effect at once; the memory lives to the end of the step.
    void DestroyNow();
    /// Makes the top-level object that holds this one survive scene loads.
    void KeepAcrossScenes();

    // `name`, `tag`, `layer` and `drawOrder` are declared below, with the rest of the fields.
    bool HasTag(std::string_view wanted) const { return tag == wanted; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of the scene.
    SceneObject* Parent() const;
    SceneObject& Root();
    void SetParent(SceneObject* newParent, Keep keep = Keep::World);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// Throws when there is no such child.
    SceneObject& Child(int index) const;
    /// A view that is good until children are added, moved or destroyed.
    std::span<SceneObject* const> Children() const { return children; }
    /// Follows a path of names such as "body/gun", through inactive objects too.
    SceneObject* Find(std::string_view path);
    /// The names from the top of the scene down, joined by slashes.
    std::string Path() const;
    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void BringToFront();

    Vector2 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vector2 position) {
        localPosition = position;
        MarkWorldStale();
    }
    Vector2 LocalScale() const { return localScale; }
    void SetLocalScale(Vector2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }
    /// As it was set, so it may lie outside 0..360.
    float LocalAngle() const { return localAngle; }
    void SetLocalAngle(float degrees);

    Vector2 Position() const { return WorldTransform().origin; }
    void SetPosition(Vector2 position) {
        SetLocalPosition(parent ? parent->ToLocal(position) : position);
    }
    /// In [0, 360).
    float Angle() const;
    void SetAngle(float degrees);
    /// The product of the scales from the top of the scene down.
    Vector2 WorldScale() const;
    /// The unit vectors that the object's own axes point along in the world.
    Vector2 Up() const {
        return !parent || KeepsDirections(parent->WorldTransform()) ? localHeading : TurnedUp();
    }
    Vector2 Right() const;
    /// Moves by a world offset.
    void Translate(Vector2 offset) { SetPosition(Position() + offset); }
    void Rotate(float degrees) { SetLocalAngle(localAngle + degrees); }
    Vector2 ToWorld(Vector2 localPoint) const { return WorldTransform().Point(localPoint); }
    Vector2 ToLocal(Vector2 worldPoint) const {
        const Affine& transform = WorldTransform();
        if (KeepsDirections(transform)) {
            return (worldPoint - transform.origin) / transform.xAxis.x;
        }
        return ToLocalTurned(worldPoint);
    }
    const Affine& WorldTransform() const {
        if (worldIsStale) {
            RefreshWorld();
        }
        return world;
    }

    /// On an active object, `OnCreate` and `OnEnable` run before this returns.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        const DrawModifier* modifier = nullptr;
        if constexpr (std::is_base_of_v<DrawModifier, T>) {
            modifier = &added;
        }
        Attach(std::move(component), PhasesOf<T>(), modifier);
        return added;
    }
    /// The first component that is a `T`, enabled or not; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (T* found = As<T>(*component)) {
                return found;
            }
        }
        return nullptr;
    }
    /// As `Get`, but throws when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }
    /// Looks at this object, then depth first through the descendants whose own flag is on.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child) {
            if ((*child)->IsSeenBy(search)) {
                found = (*child)->GetInChildren<T>(search);
            }
        }
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> found;
        CollectDeep(found, search);
        return found;
    }
    /// Looks at this object, then at each ancestor.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }
    /// Whether any of its components changes how it and its descendants are drawn, so that
    /// working out a draw state passes the others by without looking at each.
    bool HasDrawModifiers() const { return drawModifiers > 0; }

    /// Calls a hook on each live component, containing faults.
    void Tell(void (Component::*hook)());

    ~SceneObject() override;

private:
    friend class Lifecycle;
    friend class Overlaps;
    friend class Pool;
    friend class Scenes;
    friend class TweenRunner;

    explicit SceneObject(std::string_view objectName);

    template <class T>
    static T* As(Component& component) {
        if constexpr (std::is_final_v<T>) {
            return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
        } else {
            return dynamic_cast<T*>(&component);
        }
    }

    // A hook that is not overridden still has the base's pointer type, and costs nothing.
    template <class T>
    static constexpr std::uint8_t PhasesOf() {
        using Inherited = void (Component::*)();
        constexpr bool noFrame = requires(void (*take)(Inherited)) {
            take(&T::OnFrame);
        };
        constexpr bool noAnimate = requires(void (*take)(Inherited)) {
            take(&T::OnAnimate);
        };
        constexpr bool noLate = requires(void (*take)(Inherited)) {
            take(&T::OnLateFrame);
        };
        return !noFrame << static_cast<int>(Phase::Frame) |
               !noAnimate << static_cast<int>(Phase::Animate) |
               !noLate << static_cast<int>(Phase::Late);
    }

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = As<T>(*component)) {
                found.push_back(match);
            }
        }
    }
    template <class T>
    void CollectDeep(std::vector<T*>& found, Search search) const {
        CollectOwn(found);
        for (const SceneObject* child : children) {
            if (child->IsSeenBy(search)) {
                child->CollectDeep(found, search);
            }
        }
    }

    bool IsSeenBy(Search search) const { return activeSelf || search == Search::IncludeInactive; }
    SceneObject& MakeChild(std::string_view childName, bool active);
    void Attach(std::unique_ptr<Component> component, std::uint8_t phases,
                const DrawModifier* modifier);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    /// Neither turned nor stretched, nor mirrored: scaled alike on both axes at most.
    static bool KeepsDirections(const Affine& transform) {
        return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 &&
               transform.xAxis.x == transform.yAxis.y;
    }
    Vector2 TurnedUp() const;
    Vector2 ToLocalTurned(Vector2 worldPoint) const;
    void MarkWorldStale() {
        // Whatever lies below a stale object is stale already.
        if (!std::exchange(worldIsStale, true) && !children.empty()) {
            MarkChildrenStale();
        }
    }
    void MarkChildrenStale();
    void RefreshWorld() const;

    // The fields up to `firstTween` are the `HOT_BYTES`: the transform, the flags and the layer in
    // the first cache line, the parent and children in the second.
    mutable Affine world;
    mutable bool worldIsStale = true;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool survives = false;
    bool dying = false;
    bool inPool = false;

public:
    /// The overlap layer, 0 to 31, of this object's own shapes.
    int layer = 0;

private:
    float localAngle = 0;
    Vector2 localPosition{0, 0};
    Vector2 localScale{1, 1};
    Vector2 localHeading{0, 1};
    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    /// How many of the components are draw modifiers.
    int drawModifiers = 0;
    int poolShelf = -1;
    std::uint32_t spawnCount = 0;
    int firstTween = -1;
    std::vector<std::unique_ptr<Component>> components;
    Ref<Pool> pool;
    /// Position in the lifecycle's list of all objects, which owns this one.
    std::size_t ownerIndex = 0;

public:
    /// When empty, the parent's holds.
    std::optional<DrawOrder> drawOrder;
    std::string name;
    std::string tag;
};
