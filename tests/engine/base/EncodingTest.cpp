/*
 * Checks ciphers, signatures, Base64, GUIDs, JSON, XML, addresses and regular expressions, mostly
 * by writing a value and reading it back. Beside each round trip stand malformed inputs, and these
 * have a fixed way to fail: the Try functions and decryption give an empty result, while the plain
 * Parse functions throw FormatException.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/base/Crypto.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Guid.h"
#include "engine/base/formats/Base64.h"
#include "engine/base/formats/Json.h"
#include "engine/base/formats/Regex.h"
#include "engine/base/formats/Uri.h"
#include "engine/base/formats/Xml.h"

namespace Engine {
namespace {

TEST(CryptoTest, Rc2MatchesThePublishedVector) {
    // RFC 2268, with a key of 64 effective bits. Under a zero vector the first block is the bare cipher's.
    const std::string key(8, '\xFF');
    const std::string vector(8, '\0');
    // The key serves as the plain text too. Only the first eight bytes of the result are compared,
    // as the published vector is a single block.
    const std::string cipher = Crypto::Rc2Encrypt(key, key, vector);
    EXPECT_EQ(Crypto::ToHex(cipher.substr(0, 8)), "278b27e42e2f0d49");
    EXPECT_EQ(Crypto::Rc2Decrypt(cipher, key, vector), key);
    // One byte short, the input is no longer made of whole eight-byte blocks, which gives no
    // result at all.
    EXPECT_EQ(Crypto::Rc2Decrypt(cipher.substr(1), key, vector), std::nullopt);
}

TEST(CryptoTest, RsaAcceptsOnlyTheSignedMessage) {
    const auto key = Crypto::RsaPublicKey::FromXml(
        "<RSAKeyValue><Modulus>44UgdMDFIH0IF0et6IMRwqJ+rqLF8cDHSDGSLVshvR2Vy29TQ5+"
        "IA4LNp3dFi2FLasTznczS5jnWtTcQlsyIeFeJHPcPNzfDhzU/2LbxDaePi1wwjir+BFzw5uq3zQQqowgugBi8DaN4gHOHhWRWKSl5a2O/"
        "9IPWfUgKKfHEN+c=</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>");
    const std::string signature = Base64::Decode(
        "ZFPfh7zvPwtpbJ+792lyXvbREc+nHSlfG/MFD/874MGUIM5BVpXK2hrj6bOEnFmQwWeUu4jHozmBc/XPH/"
        "BTNr43YtP3Dq59xARYFnjraUB2WZCYP5jDSr+CuYaakXZjiRC2jsOIKBe+JjdfacoDivWtzGwKMN2YH6Va1vBD7BU=");
    ASSERT_TRUE(key);
    EXPECT_TRUE(key->VerifySha256("message", signature));
    EXPECT_FALSE(key->VerifySha256("massage", signature));
    // A signature of the wrong length is simply not valid; it does not throw.
    EXPECT_FALSE(key->VerifySha256("message", ""));
}

TEST(EncodingTest, Base64AndGuidsReadBack) {
    // Lengths 0 to 3 go through each kind of padding: "a" gives "YQ==", "ab" gives "YWI=" and
    // "abc" needs none.
    for (const char* bytes : {"", "a", "ab", "abc"}) EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
    // In turn: missing padding, padding in the middle, nothing but padding, and a character
    // outside the alphabet.
    for (const char* text : {"YQ", "Y=Q=", "====", "Y!=="}) EXPECT_EQ(Base64::TryDecode(text), std::nullopt) << text;

    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::TryParse(guid.ToString()), guid);
    EXPECT_NE(Guid::NewGuid(), guid);
}

TEST(EncodingTest, DocumentsReadBackAndDeepOnesAreRefused) {
    // The key z stands before a, so the text only comes back unchanged if objects keep their
    // order.
    const std::string json = R"({"z":1,"a":[0.5,null,"é"]})";
    EXPECT_EQ(Json::Write(Json::Parse(json)), json);
    // Nesting this deep could exhaust the stack of a parser that calls itself for each level, so
    // it is refused with an exception.
    EXPECT_THROW(Json::Parse(std::string(100'000, '[') + std::string(100'000, ']')), FormatException);
    // Numbers too large become the largest double and those too small become 0. The exponent alone
    // does not decide: 0.0001e312 is 1e308, which still fits.
    const double largest = std::numeric_limits<double>::max();
    // One number out of range costs nothing else; a string that looks like one is left as it is.
    EXPECT_EQ(Json::Write(Json::Parse(R"(["1e400 \"1e400", 1e400, -1E+400, 1e-400, 1e-0000000000400, 0.0001e312, )" +
                                      std::string(400, '9') + R"(, 2])")),
              Json::Write(List{"1e400 \"1e400", largest, -largest, 0.0, 0.0, 1e308, largest, 2}));
    // Two exponents make this no number at all, so it is an error and is not brought into range.
    EXPECT_THROW(Json::Parse("[1e400e1]"), FormatException);

    // Parsed, written and parsed again. InnerText() then joins the text across the inner element
    // and turns &lt; back into '<'.
    const XmlNode root = XmlNode::Parse(XmlNode::Parse(R"(<a x:k="1"><b>one <i>&lt;two</i></b></a>)").ToDocument());
    EXPECT_EQ(root.Attribute("x:k"), "1");
    EXPECT_EQ(root.Descendants("b").at(0)->InnerText(), "one <two");
    EXPECT_FALSE(XmlNode::TryParse("<a><b></a>"));
}

TEST(EncodingTest, AddressesBecomeCanonical) {
    // Scheme and host become lower case, the default port 443 goes, "/a/.." cancels out and the
    // space is escaped. The escape %41 is kept as written and does not become 'A'.
    EXPECT_EQ(Uri::Parse("HTTPS://Example.org:443/a/../b c?q=%41#f").ToString(), "https://example.org/b%20c?q=%41#f");
    EXPECT_FALSE(Uri::IsWellFormed("game://open/a b"));
    // The last one fails for its port, which can be at most 65535.
    for (const char* text : {"", "no scheme", "http://", "http://a:70000"}) EXPECT_FALSE(Uri::TryParse(text)) << text;
    EXPECT_EQ(Uri::EscapeDataString("a b/é"), "a%20b%2F%C3%A9");
    // What is no valid escape, "%zz" or a lone '%' at the end, stays in the text.
    EXPECT_EQ(Uri::UnescapeDataString("a%20b%zz%"), "a b%zz%");
}

TEST(EncodingTest, RegexCountsInBytes) {
    const Regex tag(R"(<(?<name>\w+)>)");
    // Each é takes two bytes, so the text between the matches only survives if positions and
    // lengths are counted in the same unit.
    EXPECT_EQ(tag.Replace("é<a>é<b>", [](const Regex::Match& match) { return match.Group("name"); }), "éaéb");
}

}  // namespace
}  // namespace Engine
