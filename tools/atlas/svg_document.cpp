/*
 * Wraps libxml2's tree: the document owns it, and elements are bare pointers into it. Attributes
 * and markup are copied out, while a tag is a view into the tree and lasts no longer than the
 * document.
 */
#include "atlas/svg_document.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <stdexcept>

namespace atlas {
namespace {

const char* AsText(const xmlChar* text) {
    return reinterpret_cast<const char*>(text);
}

}  // namespace

std::string_view SvgElement::Tag() const {
    return AsText(node->name);
}

std::optional<std::string> SvgElement::Attribute(const char* name) const {
    // libxml2 returns an allocated copy that must be freed with xmlFree. It is null only when
    // there is no value to give, so an empty attribute differs from a missing one.
    const std::unique_ptr<xmlChar, xmlFreeFunc> value(
        xmlGetProp(node, reinterpret_cast<const xmlChar*>(name)), xmlFree);
    if (!value) {
        return std::nullopt;
    }
    return AsText(value.get());
}

std::vector<SvgElement> SvgElement::Children() const {
    std::vector<SvgElement> children;
    // Steps over text and comments between elements.
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child)) {
        children.emplace_back(child);
    }
    return children;
}

std::string SvgElement::Markup() const {
    const std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    return AsText(xmlBufferContent(buffer.get()));
}

// The parser stays off the network and prints nothing itself; its last error supplies the line and
// message of the exception.
SvgDocument::SvgDocument(const Path& file)
    : document(xmlReadFile(file.c_str(), nullptr,
                           XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
               xmlFreeDoc) {
    if (!document) {
        const xmlError* error = xmlGetLastError();
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error ? error->line : 0,
                                             error ? error->message : "cannot be read"));
    }
}

SvgElement SvgDocument::Root() const {
    return SvgElement(xmlDocGetRootElement(document.get()));
}

}  // namespace atlas
