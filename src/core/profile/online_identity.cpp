/*
 * Makes the profile's secret on the first request and stores it, so that later calls answer the
 * same text.
 */
#include "core/profile/online_identity.h"

#include "core/profile/stored.h"
#include "engine/platform/entropy.h"

namespace {

inline constexpr StoredText PROOF{"onlineProof"};
// 43 letters of 64 carry 258 bits: far past guessing.
constexpr std::size_t PROOF_LENGTH = 43;
constexpr std::string_view PROOF_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

std::string OnlineIdentity::Proof() {
    std::string proof = PROOF.Get();
    if (proof.empty()) {
        proof = Entropy::Text(PROOF_ALPHABET, PROOF_LENGTH);
        // Stored before it is handed out: a secret that was not kept would differ on the next
        // call.
        PROOF.Set(proof);
    }
    return proof;
}
