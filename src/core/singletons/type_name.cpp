/*
 * Cuts a full type name after its last colon, so `A::B` gives `B` and a name without a colon stays
 * whole.
 */
#include "core/singletons/type_name.h"

#include "engine/scene/fault.h"

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = TypeName(type);
    const std::size_t colon = full.rfind(':');
    return colon == std::string::npos ? full : full.substr(colon + 1);
}
