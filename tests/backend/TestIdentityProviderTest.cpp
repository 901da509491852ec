/*
 * Checks that identity tokens survive a round trip and are refused when they should be, along with
 * the Base64Url and SHA-256 helpers. Time is passed in as an argument from one fixed instant, so
 * no result depends on the real clock.
 */
#include <gtest/gtest.h>

#include "backend/Crypto.h"
#include "backend/TestIdentityProvider.h"

namespace backend {
namespace {

const TimePoint kNow = FromUnixSeconds(1'700'000'000);

TEST(TestIdentityProviderTest, VerifiesWhatItMintedUntilItExpires) {
    const TestIdentityProvider idp("k-0123456789abcdef0123456789abcdef");
    const auto token = idp.Mint(IdentityKind::Apple, {"sub-1", "Ann", {"f1", "f2"}},
                                kNow + std::chrono::minutes(5));

    const auto ok = idp.Verify(IdentityKind::Apple, token, kNow);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->subject, "sub-1");
    EXPECT_EQ(ok->name, "Ann");
    EXPECT_EQ(ok->friends, (std::vector<std::string>{"f1", "f2"}));
    // The expiry instant itself is already too late: five minutes after kNow is refused, not
    // accepted one last time.
    EXPECT_FALSE(idp.Verify(IdentityKind::Apple, token, kNow + std::chrono::minutes(5)));
    EXPECT_FALSE(idp.Verify(IdentityKind::Facebook, token, kNow));
}

TEST(TestIdentityProviderTest, RefusesAShortKey) {
    EXPECT_THROW(TestIdentityProvider("too-short"), std::invalid_argument);
}

TEST(CryptoTest, Base64UrlRoundTripsEveryLength) {
    std::string bytes;
    for (int n = 0; n < 40; ++n) {
        const auto encoded = crypto::Base64UrlEncode(bytes);
        EXPECT_EQ(encoded.find_first_of("+/="), std::string::npos);
        EXPECT_EQ(crypto::Base64UrlDecode(encoded), bytes) << n;
        // Narrowing wraps the value, so the bytes run 250, 31, 68 and so on, mixing high and low
        // ones.
        bytes.push_back(static_cast<char>(n * 37 + 250));
    }
    // One character holds 6 bits, too few for a byte.
    EXPECT_FALSE(crypto::Base64UrlDecode("a"));
    EXPECT_FALSE(crypto::Base64UrlDecode("ab=="));
    EXPECT_FALSE(crypto::Base64UrlDecode("a*bc"));
}

TEST(CryptoTest, Sha256MatchesTheKnownDigest) {
    EXPECT_EQ(crypto::Sha256Hex("abc"),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace backend
