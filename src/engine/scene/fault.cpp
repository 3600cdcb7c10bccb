/*
 * Builds one log line from an activity, its culprit and the exception in flight, in the form
 * "OnFrame of Type on 'path': reason".
 */
#include "engine/scene/fault.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/platform/log.h"
#include "engine/scene/scene_object.h"

namespace {

// A null culprit fails both casts and adds nothing to the line.
std::string Describe(const Referable* culprit) {
    if (const auto* component = dynamic_cast<const Component*>(culprit)) {
        return fmt::format(" of {} on '{}'", TypeName(typeid(*component)),
                           component->Object().Path());
    }
    if (const auto* object = dynamic_cast<const SceneObject*>(culprit)) {
        return fmt::format(" of '{}'", object->Path());
    }
    return {};
}

// Rethrows to learn the exception's type, so it must be called from within a handler; a bare
// `throw` elsewhere terminates the program.
std::string CurrentReason() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportFault(std::string_view activity, const Referable* culprit) {
    Log::Fault(fmt::format("{}{}: {}", activity, Describe(culprit), CurrentReason()));
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    return readable ? readable.get() : type.name();
}
