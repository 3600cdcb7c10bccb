// Text drawn from the machine's entropy rather than the game's random source: ids and secrets
// that must differ between two installations even when both run with one seed (tests, the
// driver), and that nobody can guess from the seed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Entropy {

/// `length` letters of `alphabet`, each equally likely; the alphabet holds 1 to 256 letters.
std::string Text(std::string_view alphabet, std::size_t length);

}  // namespace Entropy
