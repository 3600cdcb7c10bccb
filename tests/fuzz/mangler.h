// Makes rubbish for a parser to choke on, from one seed so that a failure comes back on the next
// run: random bytes, and good inputs with bytes changed, cut, doubled, spliced or set to the values
// that readers get wrong (length and type bytes, the ends of the integer ranges).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <fmt/format.h>

class Mangler {
public:
    explicit Mangler(std::uint32_t seed) : random(seed) {}

    int Below(int end) { return std::uniform_int_distribution(0, end - 1)(random); }
    bool OneIn(int odds) { return Below(odds) == 0; }
    std::mt19937& Source() { return random; }

    std::string RandomBytes(int most) {
        std::string bytes(static_cast<std::size_t>(Below(most + 1)), '\0');
        for (char& byte : bytes) {
            byte = static_cast<char>(random());
        }
        return bytes;
    }

    /// One of the good inputs, changed in one to four places.
    std::string Mutate(const std::vector<std::string>& seeds) {
        std::string bytes = seeds[static_cast<std::size_t>(Below(static_cast<int>(seeds.size())))];
        for (int changes = 1 + Below(4); changes > 0; --changes) {
            Change(bytes, seeds);
        }
        return bytes;
    }

    /// A fifth random bytes, the rest mutated from the seeds.
    std::string Next(const std::vector<std::string>& seeds) {
        return OneIn(5) ? RandomBytes(96) : Mutate(seeds);
    }

private:
    // Bytes that open or size things in MessagePack and JSON, and the integer ranges' edges.
    static constexpr unsigned char TELLING[] = {
        0x00, 0x01, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc1, 0xc2, 0xc3, 0xc4, 0xca,
        0xcb, 0xcc, 0xce, 0xcf, 0xd0, 0xd2, 0xd3, 0xd9, 0xdb, 0xdc, 0xdd, 0xde, 0xdf, 0xe0, 0xff,
        '"',  ',',  ':',  '[',  ']',  '{',  '}',  '-',  '0',  '9',  'e',  '.',  '\\'};

    std::size_t At(const std::string& bytes) {
        return bytes.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(bytes.size())));
    }

    void Change(std::string& bytes, const std::vector<std::string>& seeds) {
        const std::size_t at = At(bytes);
        switch (Below(7)) {
            case 0:
                if (!bytes.empty()) {
                    bytes[at] = static_cast<char>(random());
                }
                break;
            case 1:
                if (!bytes.empty()) {
                    bytes[at] = static_cast<char>(TELLING[Below(std::size(TELLING))]);
                }
                break;
            case 2:
                bytes.resize(at);
                break;
            case 3:
                bytes.insert(at, 1, static_cast<char>(TELLING[Below(std::size(TELLING))]));
                break;
            case 4:
                bytes.erase(at, static_cast<std::size_t>(1 + Below(8)));
                break;
            case 5: {
                // A stretch said again, as a repeated key or a doubled record would be.
                const std::size_t length = static_cast<std::size_t>(1 + Below(16));
                bytes.insert(at, bytes.substr(at, length));
                break;
            }
            default: {
                // The head of this input on the tail of another.
                const std::string& other =
                    seeds[static_cast<std::size_t>(Below(static_cast<int>(seeds.size())))];
                bytes = bytes.substr(0, at) + other.substr(At(other));
                break;
            }
        }
    }

    std::mt19937 random;
};

inline std::string Hex(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    }
    return text;
}

/// Runs one input; what it throws fails the test with the input that did it, and stops the run
/// after a few such inputs.
inline bool Survives(const std::string& input, int round, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        ADD_FAILURE() << "input " << round << " (" << Hex(input) << ") threw: " << error.what();
    }
    return false;
}
