/*
 * Builds the path by collecting the options as "&name=value" pieces, and puts "?g" in front of
 * them when there is at least one.
 */
#include "social/pictures/picture_path.h"

#include <fmt/format.h>

#include <cctype>

std::string PicturePath::PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char can hold for bytes
        // above 127.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += fmt::format("%{:02X}", byte);
        }
    }
    return encoded;
}

std::string PicturePath::Getpicture(std::string_view facebookID, std::optional<int> width,
                                    std::optional<int> height, std::optional<std::string_view> type,
                                    bool onlyURL) {
    std::string query;
    query += width ? fmt::format("&width={}", *width) : "";
    query += height ? fmt::format("&height={}", *height) : "";
    query += type ? "&type=" + PercentEncode(*type) : "";
    query += onlyURL ? "&redirect=false" : "";
    // Id 42 with width and height 128 gives /42/picture?g&width=128&height=128; without options it
    // is /42/picture.
    return fmt::format("/{}/picture", PercentEncode(facebookID)) +
           (query.empty() ? "" : "?g" + query);
}
