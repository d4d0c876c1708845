/*
 * Wraps one WebRequest in the older download interface. The constructors that take a URL end in
 * Start, which builds a GET or a POST, sets the headers and sends at once. The readers of the
 * answer then depend on IsActive: bytes() gives none until the transfer is over, and the size,
 * picture and bundle readers build on that, while text() and responseHeaders() throw instead. Once
 * disposed, the wrapper counts as done and reads as empty.
 */
#include "core/web/WWW.h"

#include "core/web/WWWTranscoder.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/device/Application.h"
#include "engine/net/WebRequest.h"

using namespace Engine;

namespace Compatibility {
namespace {

constexpr std::string_view kUtf8 = "UTF-8";

// The pointer is taken by value so that the waiting routine holds its own share of the request,
// which disposing of the wrapper cannot reset. A null request ends the wait at once.
Routine WaitWhileActive(std::shared_ptr<WebRequest> request) {
    while (request && !request->IsDone()) co_await WaitForNextFrame{};
}

// Gives the alternating list that Start takes: a table of A = 1 and B = 2 becomes A, 1, B, 2.
std::vector<std::string> Flatten(const HeaderTable& headers) {
    std::vector<std::string> list;
    for (const auto& [name, value] : headers) {
        list.push_back(name);
        list.push_back(value);
    }
    return list;
}

}  // namespace

bool HeaderNameLess::operator()(std::string_view a, std::string_view b) const {
    // The map derives equality from this order: neither "Accept" nor "accept" sorts before the
    // other, so they are one key.
    return Strings::Compare(a, b, StringComparison::OrdinalIgnoreCase) < 0;
}

const std::array<char, 33>& WWW::forbiddenCharacters() {
    // Codes 0 to 31 fill the first 32 places and 127 takes the last, which makes 33. The array is
    // built once, on the first call.
    static const std::array<char, 33> characters = [] {
        std::array<char, 33> all{};
        for (int code = 0; code < 32; ++code) all[code] = static_cast<char>(code);
        all[32] = 127;
        return all;
    }();
    return characters;
}

const std::array<std::string_view, 22> WWW::forbiddenHeaderKeys = {"Accept-Charset",
                                                                   "Accept-Encoding",
                                                                   "Access-Control-Request-Headers",
                                                                   "Access-Control-Request-Method",
                                                                   "Connection",
                                                                   "Content-Length",
                                                                   "Cookie",
                                                                   "Cookie2",
                                                                   "Date",
                                                                   "DNT",
                                                                   "Expect",
                                                                   "Host",
                                                                   "Keep-Alive",
                                                                   "Origin",
                                                                   "Referer",
                                                                   "TE",
                                                                   "Trailer",
                                                                   "Transfer-Encoding",
                                                                   "Upgrade",
                                                                   "User-Agent",
                                                                   "Via",
                                                                   "X-Engine-Version"};

WWW::WWW(const std::string& url) {
    Start(url, std::nullopt, {});
}

WWW::WWW(const std::string& url, std::string postData, const std::vector<std::string>& headers) {
    Start(url, std::move(postData), headers);
}

WWW::WWW(const std::string& url, std::string postData, const HeaderTable& headers) {
    Start(url, std::move(postData), Flatten(headers));
}

WWW::WWW(const std::string& url, std::string_view, std::uint32_t) {
    Start(url, std::nullopt, {});
}

// Moving leaves the source without request or operation, so it then reads as done and empty.
WWW::WWW(WWW&&) noexcept = default;
WWW& WWW::operator=(WWW&&) noexcept = default;
WWW::~WWW() = default;

void WWW::Start(const std::string& url, std::optional<std::string> postData, const std::vector<std::string>& headers) {
    // The choice rests on whether there is post data, not on its length: an empty string still
    // makes a POST.
    m_Request = postData ? WebRequest::Post(url, std::move(*postData)) : WebRequest::Get(url);
    std::map<std::string, std::string> table;
    // Steps through whole pairs, so a last name without a value is ignored: from A, 1, B only A =
    // 1 is kept. A repeated name keeps its last value. Writing i + 1 on the left avoids
    // subtracting from the size of an empty list, which would wrap around.
    for (std::size_t i = 0; i + 1 < headers.size(); i += 2) table[headers[i]] = headers[i + 1];
    for (const auto& [name, value] : table) {
        if (std::ranges::find(forbiddenHeaderKeys, name) != forbiddenHeaderKeys.end()) continue;
        // Caught for each header, so a refused one costs only itself and the request still goes
        // out with the others.
        try {
            m_Request->SetHeader(name, value);
        } catch (const ArgumentException& refused) {
            // A line break would let the caller's text write headers of its own.
            Log::Error("The header \"{}\" is not sent: {}", name, refused.what());
        }
    }
    m_Operation = m_Request->Send();
}

bool WWW::IsActive() const {
    // A response code alone is not enough, as it can be there before the body is complete: code
    // 200 at progress 0.6 is still active. After this test the operation must be done as well.
    // With neither request nor operation, the result is false.
    if (m_Request &&
        (m_Request->ResponseCode() == ResponseCodes::NONE || m_Request->Progress() < DownloadProgress::MAX)) {
        return true;
    }
    return m_Operation && !m_Operation->IsDone();
}

std::optional<std::string> WWW::EscapeURL(const std::optional<std::string>& s,
                                          const std::optional<std::string>& encoding) {
    // Tested first, so that an empty text gives an empty result even without an encoding. For
    // other texts a missing encoding gives none.
    if (s && s->empty()) return "";
    if (!s || !encoding) return std::nullopt;
    return WWWTranscoder::URLEncode(*s, *encoding);
}

std::optional<std::string> WWW::UnEscapeURL(const std::optional<std::string>& s,
                                            const std::optional<std::string>& encoding) {
    // Without a percent sign or a plus there is nothing to decode, and the input is returned as it
    // came, none included. Unlike in EscapeURL, a missing encoding falls back to UTF-8.
    if (!s || (s->find('%') == std::string::npos && s->find('+') == std::string::npos)) return s;
    return WWWTranscoder::URLDecode(*s, encoding.value_or(std::string(kUtf8)));
}

Owned<Texture> WWW::GetTextureFromURL(const std::string& url) {
    return WWW(url).texture();
}

WWW WWW::LoadFromCacheOrDownload(const std::string& url, int, std::uint32_t) {
    return WWW(url);
}

WWW WWW::LoadFromCacheOrDownload(const std::string& url, std::string_view, std::uint32_t) {
    return WWW(url);
}

HeaderTable WWW::ParseHTTPHeaderString(const std::optional<std::string>& input) {
    if (!input) throw ArgumentNull("input was null to ParseHTTPHeaderString");
    HeaderTable headers;
    const std::vector<std::string> lines = Strings::SplitAny(*input, "\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Lines are split at the line feed, so text with CR LF endings still carries a carriage
        // return here that would end up in the value.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // Only the first line can be the status line, and it is stored whole, such as "HTTP/1.1
        // 200 OK".
        if (i == 0 && line.starts_with("HTTP")) {
            headers["STATUS"] = std::string(line);
            continue;
        }
        // Splits at the first colon and space, so a value may contain others: "Content-Type:
        // text/html" gives CONTENT-TYPE and "text/html". Lines without the pair, blank ones among
        // them, are skipped, and a later header of the same name replaces the earlier.
        const std::size_t colon = line.find(": ");
        if (colon == std::string_view::npos) continue;
        headers[Strings::ToUpper(line.substr(0, colon))] = std::string(line.substr(colon + 2));
    }
    return headers;
}

float WWW::progress() const {
    return m_Request ? m_Request->Progress() : 0.0f;
}

float WWW::uploadProgress() const {
    return m_Request ? m_Request->UploadProgress() : 0.0f;
}

std::size_t WWW::bytesDownloaded() const {
    return m_Request ? m_Request->DownloadedBytes() : 0;
}

std::string WWW::error() const {
    return m_Request ? m_Request->Error() : "";
}

std::string WWW::url() const {
    return m_Request ? m_Request->GetUrl() : "";
}

std::optional<std::string> WWW::bytes() const {
    // None means under way or disposed. A finished download without content gives whatever body
    // the request holds, even an empty one.
    if (IsActive() || !m_Request) return std::nullopt;
    return m_Request->Body();
}

std::size_t WWW::size() const {
    const std::optional<std::string> downloaded = bytes();
    return downloaded ? downloaded->size() : 0;
}

std::string WWW::text() const {
    if (IsActive()) throw Exception("WWW is not ready downloading yet");
    const std::optional<std::string> downloaded = bytes();
    if (!downloaded) return "";
    const std::string charset = CharsetName();
    try {
        return Strings::Decode(*downloaded, charset);
    } catch (const ArgumentException&) {
        // An unknown character set is not fatal to the caller: it is logged and the bytes are read
        // as UTF-8.
        Log::Error("Unsupported encoding: '" + charset + "'");
        return Strings::Decode(*downloaded, kUtf8);
    }
}

std::string WWW::CharsetName() const {
    const HeaderTable headers = responseHeaders();
    const auto type = headers.find("CONTENT-TYPE");
    if (type == headers.end()) return std::string(kUtf8);
    const int charset = Strings::IndexOf(type->second, "charset", StringComparison::OrdinalIgnoreCase);
    // The negative "not found" must be caught before the cast below, which would turn it into a
    // huge position.
    if (charset < 0) return std::string(kUtf8);
    const std::size_t equals = type->second.find('=', static_cast<std::size_t>(charset));
    if (equals == std::string::npos) return std::string(kUtf8);
    // Trims spaces, then quotes, then spaces that stood inside the quotes: charset="utf-8" gives
    // utf-8. The cut at a semicolon drops a following parameter, so charset=utf-8; x=1 gives utf-8
    // too; without one, the whole name is kept.
    const std::string name =
        Strings::Trim(Strings::Trim(Strings::Trim(type->second.substr(equals + 1), " "), "'\""), " ");
    return name.substr(0, name.find(';'));
}

HeaderTable WWW::responseHeaders() const {
    if (IsActive()) throw Exception("WWW is not finished downloading yet");
    return ParseHTTPHeaderString(ResponseHeaderText());
}

// Writes the "name: value" form that ParseHTTPHeaderString splits, with line feeds only between
// headers. No status line is added.
std::string WWW::ResponseHeaderText() const {
    if (!m_Request) return "";
    std::string text;
    for (const auto& [name, value] : m_Request->ResponseHeaders()) {
        if (!text.empty()) text += '\n';
        text += name + ": " + value;
    }
    return text;
}

Owned<Texture> WWW::texture() const {
    const std::optional<std::string> downloaded = bytes();
    if (!downloaded) return {};
    // Each call makes another texture, owned by the caller, so keep the result instead of asking
    // again.
    Owned<Texture> picture = Create<Texture>(Image(2, 2));
    picture->LoadImage(*downloaded);
    return picture;
}

Owned<AssetBundle> WWW::assetBundle() const {
    const std::optional<std::string> downloaded = bytes();
    if (!downloaded) return {};
    return AssetBundle::LoadFromMemory(*downloaded);
}

void WWW::audioClip() const {
    throw NoSoundFromDownload();
}

void WWW::GetAudioClip(bool, bool) const {
    throw NoSoundFromDownload();
}

void WWW::GetAudioClipCompressed(bool) const {
    throw NoSoundFromDownload();
}

void WWW::LoadImageIntoTexture(Ref<Texture> texture) const {
    const std::optional<std::string> downloaded = bytes();
    // The texture is left as it is while the download is under way or after disposal, and a null
    // texture is ignored.
    if (downloaded && texture) texture->LoadImage(*downloaded);
}

void WWW::Dispose() {
    DestroyWWW(true);
}

void WWW::DestroyWWW(bool cancel) {
    // Aborting has to come before the reset, which gives up the pointer. Without cancel only this
    // wrapper's share is dropped, and a routine from UntilDone goes on waiting for the request. A
    // second call finds nothing to abort.
    if (cancel && m_Request) m_Request->Abort();
    m_Request.reset();
    m_Operation.reset();
}

Routine WWW::UntilDone() const {
    return WaitWhileActive(m_Request);
}

const std::string& Application::identifier() {
    // The full qualification is needed, because plain Application names this struct here.
    return Engine::Application::Identifier();
}

}  // namespace Compatibility
