// The path of a player's picture on the social service, relative to its picture address.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace PicturePath {

/// "/ID/picture", then "?g" and the options given. The id and the type come from outside, so
/// they are percent-encoded and cannot change the path or add options.
std::string Getpicture(std::string_view facebookID, std::optional<int> width = {},
                       std::optional<int> height = {}, std::optional<std::string_view> type = {},
                       bool onlyURL = false);
/// Every byte but letters, digits and "-._~" as %XX.
std::string PercentEncode(std::string_view text);

}  // namespace PicturePath
