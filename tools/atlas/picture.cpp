/*
 * Turns SVG files into self-contained pictures. LoadPictures reads the shared definitions, then
 * gives each file to a FileReader, which finds the sprites in it and their skins. Each variant,
 * further copy or portrait goes through Compose, which merges the measures of sheet and sprite,
 * wraps the shapes in their inherited attributes and appends the definitions that the result
 * refers to. Errors gain the file and sprite on their way out, and the sorted list is checked for
 * equal names at the end.
 */
#include "atlas/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "atlas/definitions.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

// What a sprite's own element and its sheet hand down to the shapes.
constexpr std::array INHERITED_ATTRIBUTES = {
    "class",        "color",       "fill",       "fill-rule",      "font-family",
    "font-size",    "font-weight", "stroke",     "stroke-linecap", "stroke-linejoin",
    "stroke-width", "style",       "text-anchor"};

// The numbers passed in are the defaults, returned as they are when the attribute is missing.
template <size_t COUNT>
std::array<double, COUNT> ReadNumbers(const SvgElement& element, const char* attribute,
                                      std::array<double, COUNT> numbers) {
    const auto text = element.Attribute(attribute);
    if (!text) {
        return numbers;
    }
    std::istringstream in(*text);
    for (double& number : numbers) {
        in >> number;
    }
    // Too few numbers fail the stream, and anything after the last one lands in `rest`. For two
    // numbers, "0.5" and "0.5 0.5 1" are both refused; for one, so is "64px".
    if (std::string rest; !in || in >> rest) {
        throw std::runtime_error(fmt::format("{} must hold {} plain number(s)", attribute, COUNT));
    }
    return numbers;
}

// Reads the measures that `element` states and keeps the others.
void ReadMeasures(const SvgElement& element, Picture& picture) {
    // Size has no default, so a width or height stated by neither sheet nor sprite stays 0 and
    // CheckMeasures refuses it.
    picture.size = {ReadNumbers<1>(element, "width", {picture.size[0]})[0],
                    ReadNumbers<1>(element, "height", {picture.size[1]})[0]};
    picture.scale = ReadNumbers<1>(element, "data-scale", {picture.scale})[0];
    picture.pivot = ReadNumbers(element, "data-pivot", picture.pivot);
    picture.slice = ReadNumbers(element, "data-slice", picture.slice);
    // An attribute that is present but empty also counts, and puts a sprite back on its folder's
    // own pages when its sheet names another.
    picture.page = element.Attribute("data-page").value_or(picture.page);
    picture.pieceSide = static_cast<int>(
        ReadNumbers<1>(element, "data-pieces", {static_cast<double>(picture.pieceSide)})[0]);
}

// Runs on the merged measures, after any zoom. Opposite slice margins may meet but not overlap: 30
// and 34 fit a width of 64, 30 and 35 do not.
void CheckMeasures(const Picture& picture) {
    if (picture.size[0] <= 0 || picture.size[1] <= 0 || picture.scale <= 0) {
        throw std::runtime_error("width, height and data-scale must be above zero");
    }
    const auto [left, top, right, bottom] = picture.slice;
    if (left + right > picture.size[0] || top + bottom > picture.size[1]) {
        throw std::runtime_error("data-slice is larger than the picture");
    }
    // Squares that start at even pixels shrink alike on any page.
    if (picture.pieceSide < 0 || picture.pieceSide % 2 != 0) {
        throw std::runtime_error("data-pieces must be an even number of pixels");
    }
}

std::string InheritedAttributes(const SvgElement& element) {
    std::string text;
    for (const char* name : INHERITED_ATTRIBUTES) {
        if (const auto value = element.Attribute(name)) {
            text += fmt::format(R"( {}="{}")", name, *value);
        }
    }
    return text;
}

// Looks only at direct children and inside defs. A style element within a sprite comes along with
// that sprite's own markup.
std::string StylesOf(const SvgElement& parent) {
    std::string styles;
    for (const SvgElement& child : parent.Children()) {
        if (child.Tag() == "style") {
            styles += child.Markup();
        } else if (child.Tag() == "defs") {
            styles += StylesOf(child);
        }
    }
    return styles;
}

std::vector<Path> SkinsOf(const Path& folder, const std::string& id) {
    std::vector<Path> skins;
    for (const Path& file : fs::directory_iterator(folder)) {
        // A skin is named ID.VARIANT.css. For "hawk.gold.css" the stem is "hawk.gold", whose own
        // stem is "hawk"; "hawk.css" has no second extension and is passed over.
        if (file.extension() == ".css" && file.stem().has_extension() && file.stem().stem() == id) {
            skins.push_back(file);
        }
    }
    return skins;
}

// Turns one SVG file, a single picture or a sheet, into pictures.
class FileReader {
public:
    // Members are set up in the order they are declared, so the document must stay above
    // `isSheet`, which reads it. `definitions` keeps a pointer to `shared`, which must outlive the
    // reader.
    FileReader(const Path& artRoot, const Path& file, const Definitions& shared)
        : file(file),
          folder(fs::relative(file.parent_path(), artRoot).generic_string()),
          document(file),
          definitions(&shared),
          isSheet(document.Root().Attribute("data-sheet")) {
        definitions.AddFrom(document.Root());
    }

    void ReadInto(std::vector<Picture>& pictures) const {
        if (!isSheet) {
            ReadSprite(document.Root(), file.stem(), pictures);
            return;
        }
        for (const SvgElement& child : document.Root().Children()) {
            if (child.Tag() == "svg") {
                ReadSprite(child, child.Attribute("id").value_or(""), pictures);
            }
        }
    }

private:
    void ReadSprite(const SvgElement& element, const std::string& id,
                    std::vector<Picture>& pictures) const {
        try {
            if (id.empty()) {
                throw std::runtime_error("a sprite in a sheet needs an id");
            }
            Add(element, id, "", pictures);
            for (const Path& skin : SkinsOf(file.parent_path(), id)) {
                // The inner extension, without its dot, becomes a suffix: "hawk.gold.css" yields
                // the sprite "hawk_gold".
                const std::string variant = skin.stem().extension().string().substr(1);
                // CDATA keeps characters such as > and & in the style sheet from being read as
                // markup.
                const auto style = fmt::format("<style><![CDATA[{}]]></style>", ReadFile(skin));
                Add(element, id + "_" + variant, style, pictures);
            }
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), id, error.what()));
        }
    }

    // Adds the sprite, its copies under the further folders that it names, and, if it asks for
    // one, the enlarged copy that menus show.
    void Add(const SvgElement& element, const std::string& id, const std::string& skinStyle,
             std::vector<Picture>& pictures) const {
        const std::string home = element.Attribute("data-folder").value_or(folder);
        pictures.push_back(Compose(element, home + "/" + id, skinStyle, 1));
        std::istringstream also(element.Attribute("data-also").value_or(""));
        for (std::string further; also >> further;) {
            // A copy differs in name alone, so packing can place it with the other folder's
            // pictures.
            pictures.push_back(Compose(element, further + "/" + id, skinStyle, 1));
        }
        if (element.Attribute("data-portrait")) {
            // The attribute is known to exist, so the zero default is not used, and an empty value
            // throws.
            const double zoom = ReadNumbers<1>(element, "data-portrait", {})[0];
            pictures.push_back(Compose(element, "portraits/" + id, skinStyle, zoom));
        }
    }

    Picture Compose(const SvgElement& element, const std::string& name,
                    const std::string& skinStyle, double zoom) const {
        const SvgElement root = document.Root();
        Picture picture{.name = name, .file = file, .isSkin = !skinStyle.empty()};
        // The sprite is read second so that its measures override the sheet's. In a file with a
        // single picture both are the same element, and the second reading changes nothing.
        ReadMeasures(root, picture);
        ReadMeasures(element, picture);
        const auto [width, height] = picture.size;
        // Only the outer size is zoomed, while the fallback viewBox below uses the size before it.
        // A 100 by 80 sprite with zoom 2 becomes 200 by 160 over the viewBox "0 0 100 80", and so
        // is drawn twice as large.
        picture.size = {width * zoom, height * zoom};
        CheckMeasures(picture);

        std::string body = isSheet ? StylesOf(root) : "";
        // The sheet's attributes go on the outer group and the sprite's on the inner one, so the
        // sprite's win where both state the same.
        body += fmt::format("<g{}><g{}>", isSheet ? InheritedAttributes(root) : "",
                            InheritedAttributes(element));
        for (const SvgElement& child : element.Children()) {
            body += child.Markup();
        }
        // The skin comes after the other styles, because the later of two equally specific CSS
        // rules wins.
        body += "</g></g>" + skinStyle;

        const std::string viewBox = element.Attribute("viewBox").value_or(
            root.Attribute("viewBox").value_or(fmt::format("0 0 {} {}", width, height)));
        // The namespaces are declared anew because the copied markup lacks those declared on its
        // ancestors. The body already includes the skin here, so definitions that only the skin
        // refers to are found too.
        picture.svg = fmt::format(
            R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
            R"(width="{}" height="{}" viewBox="{}">{}<defs>{}</defs></svg>)",
            picture.size[0], picture.size[1], viewBox, body, definitions.NeededBy(body));
        return picture;
    }

    Path file;
    std::string folder;
    SvgDocument document;
    Definitions definitions;
    bool isSheet;
};

std::vector<Path> SvgFilesIn(const Path& source) {
    if (!fs::is_directory(source)) {
        // A file named directly is taken whatever it is called; the filter below applies to
        // folders.
        return {source};
    }
    std::vector<Path> files;
    for (const Path& file : fs::recursive_directory_iterator(source)) {
        if (file.extension() == ".svg" && file.filename() != "defs.svg") {
            files.push_back(file);
        }
    }
    return files;
}

}  // namespace

std::vector<Picture> LoadPictures(const Path& artRoot, const Path& source) {
    Definitions shared;
    // The definitions are kept as text, so this document may go at the end of the statement.
    shared.AddFrom(SvgDocument(artRoot / "defs.svg").Root());

    std::vector<Picture> pictures;
    for (const Path& file : SvgFilesIn(source)) {
        FileReader(artRoot, file, shared).ReadInto(pictures);
    }
    std::ranges::sort(pictures, {}, &Picture::name);
    // After the sort equal names are neighbours. They can come from different files, or from one
    // whose data-also names its own folder.
    const auto twin = std::ranges::adjacent_find(pictures, {}, &Picture::name);
    if (twin != pictures.end()) {
        throw std::runtime_error(fmt::format("{}: {} is also drawn in {}", twin->file.string(),
                                             twin->name, std::next(twin)->file.string()));
    }
    return pictures;
}

}  // namespace atlas
