// Every product that can be bought for money, and the VIP points that it earns: one for each dollar
// of its list price.
#pragma once

#include <string>
#include <string_view>

namespace Catalogue {

/// A product at its sale price has the regular id with this after it.
inline constexpr std::string_view SALE_SUFFIX = "sale";

/// 0 for an unknown product.
int VipPoints(std::string_view sku);
/// What a button shows while the store gives no price, such as "4.99$". Throws for an unknown
/// product.
std::string ListPrice(std::string_view sku);

}  // namespace Catalogue
