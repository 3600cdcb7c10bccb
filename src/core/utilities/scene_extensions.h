// Small operations on widgets, scene objects, animators and particles.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/widgets/pointer_feedback.h"
#include "engine/math/color.h"
#include "engine/scene/scenes.h"

class Animator;
class ParticleEmitter;
class Widget;
struct AnimationTrack;

namespace ZelExtensionMethods {

/// A widget's margins: how far each edge lies inside its anchors. Setting one moves no other.
float GetLeft(const Widget& widget);
float GetRight(const Widget& widget);
float GetTop(const Widget& widget);
float GetBottom(const Widget& widget);
void SetLeft(Widget& widget, float val);
void SetRight(Widget& widget, float val);
void SetTop(Widget& widget, float val);
void SetBottom(Widget& widget, float val);
void SetLeftRightTopBottom(Widget& widget, float left, float right, float top, float bottom);

/// The names from below `targetParent` (or from the top) down to `t`, joined by slashes. Nothing
/// when that takes `loopLimit` ancestors or more.
std::optional<std::string> GetPathToParent(const SceneObject& t, const SceneObject* targetParent,
                                           int loopLimit);
void ZeroToParent(SceneObject& trans, bool pos = true, bool rot = true, bool scale = true);
/// For the object and every descendant; each keeps its layer.
void SetSortingOrder(SceneObject& go, int sortingOrder);

/// Makes the template and moves it under `go`, keeping its place in the world. Throws when there
/// is no such template.
SceneObject& InstantiateTemplate(SceneObject& go, std::string_view templateName, bool resetScale,
                                 bool resetPos);
template <class T>
T& InstantiateTemplate(SceneObject& go, std::string_view templateName, bool resetScale,
                       bool resetPos) {
    return InstantiateTemplate(go, templateName, resetScale, resetPos).GetOrAdd<T>();
}

/// Of exactly that type; `SceneObject::Get` also finds derived ones.
bool HasComponent(const SceneObject& obj, const std::type_info& type);
bool HasParameter(const Animator& animator, std::string_view paramName);

/// Shape the way between a track's first two keys: arriving gently, and leaving gently.
void EaseIn(AnimationTrack& curve);
void EaseOut(AnimationTrack& curve);

void SetStartColor(ParticleEmitter& ps, Color c, bool withChildren);
/// Gives the particles the hue of `c`.
void TintColor(ParticleEmitter& ps, Color c, bool withChildren);

}  // namespace ZelExtensionMethods

namespace ZelUtils {

/// Lays a widget along the line between two points of the world.
void UIDrawLine(Vector2 pointA, Vector2 pointB, Widget& image, float lineWidth, bool repos);
/// `newT` takes the place of `currentT`, which is switched off, and the reference then names it.
void ReplaceTransformRef(Ref<SceneObject>& currentT, SceneObject& newT);
Sequence WaitForRealSeconds(float time);
/// Adds one more trigger on every call.
EventTrigger& AddTriggerListener(SceneObject& target, EventTriggerType type, Action callback);

/// Switched-off ones included.
template <class T>
std::vector<T*> FindSceneObjectsOfTypeAll() {
    return Scenes::FindAll<T>(Search::IncludeInactive);
}

}  // namespace ZelUtils
