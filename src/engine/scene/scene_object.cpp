/*
 * Builds and edits the tree of scene objects and keeps its derived state in step. Objects point to
 * their parent and children with plain pointers while the lifecycle owns them, so creation,
 * destruction and changes of activity are handed on to it. A new parent makes the cached world
 * transform stale, and both a new parent and a changed own flag end in a refresh of activity.
 */
#include "engine/scene/scene_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/scene/lifecycle.h"
#include "engine/scene/object_countdown.h"

SceneObject::SceneObject(std::string_view objectName) : name(objectName) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string_view name) {
    return Lifecycle::Top().AddChild(name);
}

SceneObject& SceneObject::AddChild(std::string_view childName) {
    return MakeChild(childName, true);
}

SceneObject& SceneObject::AddChild(std::string_view childName, Vector2 position) {
    SceneObject& child = AddChild(childName);
    child.SetLocalPosition(position);
    return child;
}

SceneObject& SceneObject::AddInactiveChild(std::string_view childName) {
    return MakeChild(childName, false);
}

SceneObject& SceneObject::MakeChild(std::string_view childName, bool active) {
    if (IsDestroyed()) {
        throw std::logic_error(fmt::format("added '{}' to the destroyed '{}'", childName, name));
    }
    // The constructor is private and out of reach of std::make_unique, hence the plain new.
    SceneObject& child = Lifecycle::Adopt(std::unique_ptr<SceneObject>(new SceneObject(childName)));
    child.parent = this;
    child.activeSelf = active;
    // Under an inactive parent the child stays inactive in the hierarchy although its own flag is
    // on.
    child.activeInHierarchy = active && activeInHierarchy;
    children.push_back(&child);
    return child;
}

void SceneObject::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void SceneObject::DestroyAfter(float gameSeconds) {
    GetOrAdd<ObjectCountdown>().Schedule("Destroy", gameSeconds, [this] { Destroy(); });
}

void SceneObject::DestroyNow() {
    if (!dying) {
        Lifecycle::DestroyNow(std::array{this});
    }
}

void SceneObject::KeepAcrossScenes() {
    // The flag goes on the top-level ancestor because a scene's teardown looks only at the direct
    // children of the top.
    Root().survives = true;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(activeSelf, active) != active) {
        Lifecycle::RefreshActivity(*this);
    }
}

SceneObject* SceneObject::Parent() const {
    // Hides the nameless top from callers, so that climbing in Root and Path stops at the
    // top-level object.
    return parent == &Lifecycle::Top() ? nullptr : parent;
}

SceneObject& SceneObject::Root() {
    SceneObject* above = Parent();
    return above ? above->Root() : *this;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
    SceneObject& target = newParent ? *newParent : Lifecycle::Top();
    if (&target == parent || dying) {
        return;
    }
    // Moving an object under itself or a descendant would close a loop, and the recursions through
    // parents would never end.
    if (target.IsWithin(*this) || target.IsDestroyed()) {
        throw std::logic_error(fmt::format("cannot move '{}' under '{}'", Path(), target.Path()));
    }
    // Read before the move, because these values are worked out through the old parent.
    const Vector2 position = Position();
    const float angle = Angle();
    const Vector2 scale = WorldScale();

    std::erase(parent->children, this);
    parent = &target;
    target.children.push_back(this);
    MarkWorldStale();

    if (keep == Keep::World) {
        const Vector2 inherited = target.WorldScale();
        // A world scale of 6 under a parent scaled by 2 needs a local scale of 3. Where the
        // parent's scale is zero on either axis no division is possible, and the local scale stays
        // as it was.
        if (inherited.x != 0 && inherited.y != 0) {
            SetLocalScale(scale / inherited);
        }
        SetPosition(position);
        SetAngle(angle);
    }
    Lifecycle::RefreshActivity(*this);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw std::out_of_range(fmt::format("'{}' has no child {}", Path(), index));
    }
    return *children[index];
}

SceneObject* SceneObject::Find(std::string_view path) {
    if (path.empty()) {
        return this;
    }
    const std::size_t slash = path.find('/');
    // For "body/gun" the child must be named "body" and is asked for "gun". Without a slash the
    // rest is empty and the child returns itself. A namesake that lacks the rest does not end the
    // search, as the loop goes on to the next one.
    const std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    for (SceneObject* child : children) {
        if (SceneObject* found =
                child->name == path.substr(0, slash) ? child->Find(rest) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    return Parent() ? Parent()->Path() + "/" + name : name;
}

int SceneObject::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    return static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) {
        return;
    }
    std::vector<SceneObject*>& siblings = parent->children;
    std::erase(siblings, this);
    // The count is taken after the erase: with three siblings it is 2, so an index of 2 or more
    // appends.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), this);
}

void SceneObject::BringToFront() {
    SetSiblingIndex(parent ? parent->ChildCount() : 0);
}

void SceneObject::Attach(std::unique_ptr<Component> component, std::uint8_t phases,
                         const DrawModifier* modifier) {
    component->object = this;
    component->phases = phases;
    component->drawModifier = modifier;
    drawModifiers += modifier != nullptr;
    // Comes last, since the creation hooks may run inside it and need the object and the other
    // fields set.
    Lifecycle::Refresh(*components.emplace_back(std::move(component)));
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("'{}' has no {}", Path(), TypeName(type)));
}

void SceneObject::Tell(void (Component::*hook)()) {
    // Goes by index and reads the size afresh, because a hook may add a component and so
    // reallocate the vector.
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& component = *components[i];
        if (component.IsLive()) {
            Contained("hook", &component, [&] { (component.*hook)(); });
        }
    }
}
