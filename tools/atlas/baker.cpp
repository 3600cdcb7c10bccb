/*
 * Turns a folder of pictures into page images and a JSON index by way of a cache of PNG files
 * named by hash. Bake sets the order: sprites are rendered into the cache first, because both the
 * search for pieces and the drawing of pages read them back from there. The pieces must be known
 * before packing, and the packed pages then drive the page files, the index and the removal of old
 * pages. Rendering, searching and page writing each run in parallel over their own list.
 */
#include "atlas/baker.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "atlas/bitmap.h"
#include "atlas/packing.h"
#include "atlas/parallel.h"

namespace atlas {
namespace {

namespace fs = std::filesystem;

// Rename when the same sources would give other pixels.
constexpr std::string_view CACHE_FOLDER = "atlas-1";

// GLib allocates the hex digest, so g_free has to release it. The length of -1 makes it hash up to
// the terminating null.
std::string HashedFileName(const std::string& recipe) {
    const std::unique_ptr<char, void (*)(void*)> hash(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, recipe.c_str(), -1), g_free);
    return fmt::format("{}.png", hash.get());
}

// The scale counts because the same SVG text at another scale gives other pixels. The name does
// not, so copies with equal text and scale share one file.
std::string CachedName(const Picture& picture) {
    return HashedFileName(fmt::format("{} {}", picture.scale, picture.svg));
}

std::string CachedName(const Page& page) {
    // The same placements on a page of another size make another page.
    std::string recipe = fmt::format("{} {}\n", page.width, page.height);
    for (const Placement& placement : page.placements) {
        const Area area = AreaOf(placement);
        // The sprite's cached name stands for its pixels: an edited picture gets a new name, which
        // changes the recipe and so the hash of the page that holds it.
        recipe += fmt::format("{} {} {} {} {} {} {}\n", CachedName(*placement.picture), placement.x,
                              placement.y, area.left, area.top, area.width, area.height);
    }
    return HashedFileName(recipe);
}

void RenderMissingSprites(const std::vector<Picture>& pictures, const Path& cache) {
    ParallelFor(pictures.size(), [&](size_t index) {
        const Path cached = cache / CachedName(pictures[index]);
        if (!fs::exists(cached)) {
            WriteFile(cached, Bitmap::Render(pictures[index]).ToPng());
        }
    });
}

// Keeps the squares of a sparse picture that hold something, or whose pixels filtering would
// blend with something nearby; of one that is empty all over, its first, so that it can be drawn.
void FindPieces(std::vector<Picture>& pictures, const Path& cache) {
    // Each call changes only the picture at its own index, so the calls need no lock.
    ParallelFor(pictures.size(), [&](size_t index) {
        Picture& picture = pictures[index];
        const int side = picture.pieceSide;
        // A side of 0 means that the picture stays whole, and its list of pieces stays empty.
        if (side == 0) {
            return;
        }
        const Bitmap bitmap = Bitmap::FromPng(ReadFile(cache / CachedName(picture)));
        for (int top = 0; top < bitmap.Height(); top += side) {
            for (int left = 0; left < bitmap.Width(); left += side) {
                // The square is widened by the margin that WritePage copies with it. With a side
                // of 4 and a margin of 2, the first square looks at columns up to 5, so a lone
                // pixel in column 5 keeps it as well as the second square.
                if (bitmap.HoldsAnything(left - EXTRUSION_PIXELS, top - EXTRUSION_PIXELS,
                                         left + side + EXTRUSION_PIXELS,
                                         top + side + EXTRUSION_PIXELS)) {
                    picture.pieces.push_back({left, top});
                }
            }
        }
        if (picture.pieces.empty()) {
            picture.pieces.push_back({0, 0});
        }
    });
}

void WritePage(const Page& page, const Path& output, const Path& cache) {
    const Path cached = cache / CachedName(page);
    if (!fs::exists(cached)) {
        Bitmap bitmap(page.width, page.height);
        for (const Placement& placement : page.placements) {
            const Bitmap sprite = Bitmap::FromPng(ReadFile(cache / CachedName(*placement.picture)));
            const Area area = AreaOf(placement);
            bitmap.PastePart(sprite, {area.left, area.top, area.width, area.height}, placement.x,
                             placement.y, EXTRUSION_PIXELS);
        }
        WriteFile(cached, bitmap.ToPng());
    }
    // The copy is made on a cache hit too, since the output folder may lack the page or hold an
    // older one under the same name.
    WriteFile(output / page.file, ReadFile(cached));
}

std::string IndexOf(const std::vector<Page>& pages) {
    auto pageList = nlohmann::json::array();
    auto sprites = nlohmann::json::object();
    for (const Page& page : pages) {
        for (const Placement& placement : page.placements) {
            const Picture& picture = *placement.picture;
            const Area area = AreaOf(placement);
            // The first use of a name creates its entry, and later pieces of that picture add to
            // it. The entry has room for one page number, so the pieces of a picture must all lie
            // on one page.
            nlohmann::json& entry = sprites[picture.name];
            if (placement.piece != Placement::WHOLE) {
                // Where each square was in the picture, and where it is on the page.
                entry["pieces"].push_back(
                    {area.left, area.top, area.width, area.height, placement.x, placement.y});
            }
            if (placement.piece <= 0) {
                // The page joins the list only after its placements, so the size of the list is
                // this page's index: 2 while the third page is handled. For a picture in pieces, x
                // and y are those of its first piece.
                entry.update({{"page", pageList.size()},
                              {"x", placement.x},
                              {"y", placement.y},
                              {"w", picture.PixelWidth()},
                              {"h", picture.PixelHeight()},
                              {"size", picture.size},
                              {"pivot", picture.pivot},
                              {"slice", picture.slice}});
            }
        }
        pageList.push_back({{"file", page.file}, {"width", page.width}, {"height", page.height}});
    }
    return nlohmann::json{{"pages", pageList}, {"sprites", sprites}}.dump();
}

// Matches by bare file name and touches only PNG files, which leaves index.json alone.
void RemoveStalePages(const std::vector<Page>& pages, const Path& output) {
    for (const Path& file : fs::directory_iterator(output)) {
        const bool isCurrent = std::ranges::count(pages, file.filename().string(), &Page::file) > 0;
        if (file.extension() == ".png" && !isCurrent) {
            fs::remove(file);
        }
    }
}

}  // namespace

void Bake(const Path& artRoot, const Path& output, const Path& cache) {
    std::vector<Picture> pictures = LoadPictures(artRoot, artRoot);
    const Path ownCache = cache / CACHE_FOLDER;
    RenderMissingSprites(pictures, ownCache);
    FindPieces(pictures, ownCache);
    const std::vector<Page> pages = PackPages(pictures);
    ParallelFor(pages.size(), [&](size_t index) { WritePage(pages[index], output, ownCache); });
    WriteFile(output / "index.json", IndexOf(pages));
    // Comes last, so a bake that throws earlier leaves the old pages in place.
    RemoveStalePages(pages, output);
}

}  // namespace atlas
