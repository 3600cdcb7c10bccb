/*
 * Makes the object that `SingletonBase::Instance` then adds its component to, named after the type
 * and kept across scenes when the rules ask for it.
 */
#include "core/singletons/singleton.h"

#include "core/singletons/type_name.h"
#include "engine/scene/fault.h"

SceneObject& MakeSingletonObject(const std::type_info& type, SingletonRules rules) {
    SceneObject& object = SceneObject::Create(rules.bracketName ? "[" + ShortTypeName(type) + "]"
                                                                : "(singleton)" + TypeName(type));
    if (rules.survives) {
        object.KeepAcrossScenes();
    }
    return object;
}
