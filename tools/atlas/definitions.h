// The elements that pictures may refer to by id. A picture is given only those it reaches, so
// adding or editing a shared definition re-renders just the pictures that use it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "atlas/svg_document.h"

namespace atlas {

class Definitions {
public:
    // Ids missing here are looked up in `outer`, which must outlive this object.
    explicit Definitions(const Definitions* outer = nullptr) : outer(outer) {}

    // Takes in every element with an id below `parent`. The first of equal ids holds.
    void AddFrom(const SvgElement& parent);

    // The markup that `markup` refers to, directly or not, and does not itself define.
    // Throws when an id is defined nowhere.
    std::string NeededBy(const std::string& markup) const;

private:
    const std::string& Find(const std::string& id) const;

    const Definitions* outer;
    std::map<std::string, std::string> markupById;
};

}  // namespace atlas
