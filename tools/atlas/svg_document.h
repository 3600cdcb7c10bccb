// A parsed SVG file and the few questions the baker asks of its elements. An element is valid
// for as long as its document lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "atlas/files.h"

struct _xmlDoc;
struct _xmlNode;

namespace atlas {

class SvgElement {
public:
    explicit SvgElement(_xmlNode* node) : node(node) {}

    std::string_view Tag() const;
    std::optional<std::string> Attribute(const char* name) const;
    std::vector<SvgElement> Children() const;
    // The element and all that is in it, as XML.
    std::string Markup() const;

private:
    _xmlNode* node;
};

class SvgDocument {
public:
    explicit SvgDocument(const Path& file);

    SvgElement Root() const;

private:
    std::unique_ptr<_xmlDoc, void (*)(_xmlDoc*)> document;
};

}  // namespace atlas
