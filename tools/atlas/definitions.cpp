/*
 * Keeps elements as XML text under their ids and gathers, for a piece of markup, the text of what
 * it refers to. AddFrom fills the map; NeededBy follows references by plain text search and asks
 * Find for each. Find tries its own map before the outer definitions, so a file's own id wins over
 * a shared one.
 */
#include "atlas/definitions.h"

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace atlas {
namespace {

// The markup comes from libxml2's writer, so attributes are always in double quotes.
std::vector<std::string> Between(const std::string& text, std::string_view open, char close) {
    std::vector<std::string> found;
    for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
        at += open.size();
        found.push_back(text.substr(at, text.find(close, at) - at));
    }
    return found;
}

}  // namespace

void Definitions::AddFrom(const SvgElement& parent) {
    for (const SvgElement& child : parent.Children()) {
        // A sprite's name is no definition: an icon called "gold" may use the gradient "gold".
        if (const auto id = child.Attribute("id"); id && child.Tag() != "svg") {
            markupById.emplace(*id, child.Markup());
        }
        // Descends into skipped sprites too, since a gradient inside one can be referred to.
        AddFrom(child);
    }
}

std::string Definitions::NeededBy(const std::string& markup) const {
    std::string needed;
    std::set<std::string> defined;
    std::vector<std::string> wanted;
    const auto scan = [&](const std::string& text) {
        for (const std::string& id : Between(text, " id=\"", '"')) {
            defined.insert(id);
        }
        for (const auto& ids : {Between(text, "url(#", ')'), Between(text, "href=\"#", '"')}) {
            wanted.insert(wanted.end(), ids.begin(), ids.end());
        }
    };
    scan(markup);
    // The list grows while it is walked, hence the index. A group filled with url(#gold) appends
    // "gold", which a later turn looks up. Scanning a definition marks its id as defined, so
    // definitions that refer to each other are taken once.
    for (size_t next = 0; next < wanted.size(); ++next) {
        if (!defined.contains(wanted[next])) {
            const std::string& definition = Find(wanted[next]);
            needed += definition;
            scan(definition);
        }
    }
    return needed;
}

const std::string& Definitions::Find(const std::string& id) const {
    if (const auto found = markupById.find(id); found != markupById.end()) {
        return found->second;
    }
    if (!outer) {
        throw std::runtime_error(fmt::format("nothing has the id \"{}\"", id));
    }
    return outer->Find(id);
}

}  // namespace atlas
