// How `objects` describes one object, for the families that look for objects in other ways.
#pragma once

#include <string>

class Driver;
class SceneObject;

/// `NAME X Y ANGLE` in world units, then the details that the families add, such as `hp=30`.
std::string ObjectLine(const Driver& driver, SceneObject& object);
