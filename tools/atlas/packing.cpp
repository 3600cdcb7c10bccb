#include "atlas/packing.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace atlas {
namespace {

constexpr std::pair<std::string_view, std::string_view> SHARED_GROUPS[] = {
    {"shots", "battle"}, {"fx", "battle"}, {"pickups", "battle"}, {"icons", "ui"}};

// Of these only one sub-folder is needed at a time.
constexpr std::string_view SPLIT_FOLDERS[] = {"bosses", "backdrops"};
// A screen shows one or two of these, each large. Apart, they load side by side.
constexpr std::string_view LONE_FOLDERS[] = {"portraits", "previews", "wheel"};
// Read before the first picture is drawn, so it should not bring a whole page with it.
constexpr std::string_view LONE_SPRITES[] = {"ui/window_icon"};
// A battle shows one ship in one of its skins, so each skin is alone on a page; the parts of a
// ship, named after it, share its page.
constexpr std::string_view SHIP_FOLDER = "ships";

constexpr int PAGE_WIDTHS[] = {MAX_PAGE_PIXELS, 1536, 1280, 1024, 768, 512, 256};

std::string GroupOf(const Picture& picture) {
    const std::string& name = picture.name;
    const size_t first = name.find('/');
    const size_t second = name.find('/', first + 1);
    const std::string top = name.substr(0, first);
    const std::string rest = name.substr(first + 1);
    if (!picture.page.empty()) {
        return top + "-" + picture.page;
    }
    if (second != std::string::npos && std::ranges::count(SPLIT_FOLDERS, top) > 0) {
        return top + "-" + name.substr(first + 1, second - first - 1);
    }
    if (std::ranges::count(LONE_SPRITES, name) > 0 || std::ranges::count(LONE_FOLDERS, top) > 0) {
        return top + "-" + rest;
    }
    if (top == SHIP_FOLDER) {
        return top + "-" + (picture.isSkin ? rest : rest.substr(0, rest.find('_')));
    }
    for (const auto& [folder, group] : SHARED_GROUPS) {
        if (folder == top) {
            return std::string(group);
        }
    }
    return top;
}

struct Box {
    const Picture* picture;
    int piece;
};

std::vector<Box> BoxesOf(const std::vector<const Picture*>& pictures) {
    std::vector<Box> boxes;
    for (const Picture* picture : pictures) {
        if (picture->pieceSide == 0) {
            boxes.push_back({picture, Placement::WHOLE});
        }
        for (int piece = 0; piece < static_cast<int>(picture->pieces.size()); ++piece) {
            boxes.push_back({picture, piece});
        }
    }
    return boxes;
}

Page PackAtWidth(const std::vector<const Picture*>& pictures, int width) {
    const std::vector<Box> wanted = BoxesOf(pictures);
    std::vector<stbrp_rect> boxes(wanted.size());
    // Boxes of even sides start at even pixels, so that each two by two texels that the game's
    // half-size level averages lie within one sprite, and a sprite shrinks alike on every page.
    const auto even = [](int pixels) { return pixels + pixels % 2; };
    for (size_t i = 0; i < wanted.size(); ++i) {
        const Area area = AreaOf({wanted[i].picture, 0, 0, wanted[i].piece});
        boxes[i].w = even(area.width + 2 * EXTRUSION_PIXELS);
        boxes[i].h = even(area.height + 2 * EXTRUSION_PIXELS);
    }
    std::vector<stbrp_node> nodes(width);
    stbrp_context packer;
    stbrp_init_target(&packer, width, MAX_PAGE_PIXELS, nodes.data(), width);
    stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()));

    // A picture goes on the page with all of its pieces or not at all.
    std::vector<const Picture*> left;
    for (size_t i = 0; i < wanted.size(); ++i) {
        if (!boxes[i].was_packed) {
            left.push_back(wanted[i].picture);
        }
    }
    Page page;
    for (size_t i = 0; i < wanted.size(); ++i) {
        const stbrp_rect& box = boxes[i];
        if (box.was_packed && std::ranges::count(left, wanted[i].picture) == 0) {
            page.placements.push_back({wanted[i].picture, box.x + EXTRUSION_PIXELS,
                                       box.y + EXTRUSION_PIXELS, wanted[i].piece});
            page.width = std::max(page.width, box.x + box.w);
            page.height = std::max(page.height, box.y + box.h);
        }
    }
    return page;
}

bool HoldsAll(const Page& page, const std::vector<const Picture*>& pictures) {
    return std::ranges::all_of(pictures, [&page](const Picture* picture) {
        return std::ranges::count(page.placements, picture, &Placement::picture) > 0;
    });
}

// The smallest page that holds all of `pictures`, or else a full one.
Page PackOnePage(const std::vector<const Picture*>& pictures) {
    Page best = PackAtWidth(pictures, MAX_PAGE_PIXELS);
    for (const int width : PAGE_WIDTHS) {
        Page page = PackAtWidth(pictures, width);
        if (HoldsAll(page, pictures) && page.width * page.height < best.width * best.height) {
            best = std::move(page);
        }
    }
    return best;
}

}  // namespace

Area AreaOf(const Placement& placement) {
    const Picture& picture = *placement.picture;
    if (placement.piece == Placement::WHOLE) {
        return {0, 0, picture.PixelWidth(), picture.PixelHeight()};
    }
    const auto [left, top] = picture.pieces.at(placement.piece);
    return {left, top, std::min(picture.pieceSide, picture.PixelWidth() - left),
            std::min(picture.pieceSide, picture.PixelHeight() - top)};
}

std::vector<Page> PackPages(const std::vector<Picture>& pictures) {
    std::map<std::string, std::vector<const Picture*>> groups;
    for (const Picture& picture : pictures) {
        groups[GroupOf(picture)].push_back(&picture);
    }

    std::vector<Page> pages;
    for (auto& [group, waiting] : groups) {
        for (int number = 0; !waiting.empty(); ++number) {
            Page page = PackOnePage(waiting);
            if (page.placements.empty()) {
                throw std::runtime_error(
                    fmt::format("{}: {} does not fit a page; lower its data-scale",
                                waiting.front()->file.string(), waiting.front()->name));
            }
            for (const Placement& placement : page.placements) {
                std::erase(waiting, placement.picture);
            }
            page.file = fmt::format("{}-{}.png", group, number);
            pages.push_back(std::move(page));
        }
    }
    return pages;
}

}  // namespace atlas
