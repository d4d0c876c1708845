#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/AssetBundle.h"
#include "engine/base/Exceptions.h"
#include "engine/net/HttpMessages.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

namespace Engine {
class WebRequest;
class AsyncOperation;
}  // namespace Engine

namespace Compatibility {

ENGINE_EXCEPTION(NoSoundFromDownload, Engine::Exception,
                 "A download gives no sound clip: sounds are loaded as assets.");

enum class ThreadPriority { Low, BelowNormal, Normal, High };

/// Header names compare ignoring case.
struct HeaderNameLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};
using HeaderTable = std::map<std::string, std::string, HeaderNameLess>;

/// The older download interface for code written against it: the request starts when the wrapper is made, and the
/// answer is then read as bytes, text, a picture or a bundle. A routine waits for it with `co_await www.UntilDone()`.
class WWW {
public:
    struct DownloadProgress {
        static constexpr float NONE = -1.0f;
        static constexpr float MAX = 1.0f;
    };
    struct ResponseCodes {
        static constexpr int NONE = -1;
        static constexpr int CACHED = 0;
        static constexpr int HTTP_OK = 200;
    };

    /// Control characters, which no URL or header may carry.
    static const std::array<char, 33>& forbiddenCharacters();
    static constexpr char forbiddenCharactersForNames = ' ';
    /// Headers that the network layer sets itself; a caller's are dropped.
    static const std::array<std::string_view, 22> forbiddenHeaderKeys;

    /// A GET.
    explicit WWW(const std::string& url);
    /// A POST of the bytes; `headers` alternate names and values.
    WWW(const std::string& url, std::string postData, const std::vector<std::string>& headers = {});
    WWW(const std::string& url, std::string postData, const HeaderTable& headers);
    /// A GET; neither the hash nor the checksum is used.
    WWW(const std::string& url, std::string_view hash, std::uint32_t crc);
    WWW(WWW&&) noexcept;
    WWW& operator=(WWW&&) noexcept;
    /// The request goes on without its wrapper.
    ~WWW();

    static std::optional<std::string> EscapeURL(const std::optional<std::string>& s,
                                                const std::optional<std::string>& encoding = "UTF-8");
    static std::optional<std::string> UnEscapeURL(const std::optional<std::string>& s,
                                                  const std::optional<std::string>& encoding = "UTF-8");
    /// None while the download is under way, which it always is just after the call.
    static Engine::Owned<Engine::Texture> GetTextureFromURL(const std::string& url);
    /// Plain downloads: nothing is cached.
    static WWW LoadFromCacheOrDownload(const std::string& url, int version, std::uint32_t crc = 0);
    static WWW LoadFromCacheOrDownload(const std::string& url, std::string_view hash, std::uint32_t crc = 0);
    static std::string_view DefaultEncoding() { return "US-ASCII"; }
    static std::optional<std::string> GetURL(const std::string&) { return std::nullopt; }
    /// Throws ArgumentNull without an input. Keys are the upper-cased names, and the status line is "STATUS".
    static HeaderTable ParseHTTPHeaderString(const std::optional<std::string>& input);

    bool isDone() const { return !IsActive(); }
    float progress() const;
    float uploadProgress() const;
    std::size_t bytesDownloaded() const;
    std::string error() const;
    std::string url() const;
    /// None while the download is under way.
    std::optional<std::string> bytes() const;
    std::size_t size() const;
    /// In the answer's character set, UTF-8 when it names none or an unknown one. Throw while under way.
    std::string text() const;
    std::string data() const { return text(); }
    HeaderTable responseHeaders() const;
    /// A new texture of the downloaded picture; none while under way or without bytes.
    Engine::Owned<Engine::Texture> texture() const;
    /// The engine keeps no readable flag, so this is the same picture.
    Engine::Owned<Engine::Texture> textureNonReadable() const { return texture(); }
    /// An open bundle from the downloaded bytes; none while under way or without bytes.
    Engine::Owned<Engine::AssetBundle> assetBundle() const;
    std::nullptr_t oggVorbis() const { return nullptr; }
    [[noreturn]] void audioClip() const;
    [[noreturn]] void GetAudioClip(bool threeD = false, bool stream = false) const;
    [[noreturn]] void GetAudioClipCompressed(bool threeD = false) const;

    ThreadPriority threadPriority() const { return m_ThreadPriority; }
    void SetThreadPriority(ThreadPriority priority) { m_ThreadPriority = priority; }

    void LoadImageIntoTexture(Engine::Ref<Engine::Texture> texture) const;
    /// Aborts the request, and drops it.
    void Dispose();
    void DestroyWWW(bool cancel);

    /// The wait-instruction view: a step is true while the download is under way.
    bool MoveNext() const { return IsActive(); }
    std::nullptr_t Current() const { return nullptr; }
    void Reset() {}
    /// Waits frame by frame until the download is over. It does not need this wrapper to stay.
    Engine::Routine UntilDone() const;

private:
    void Start(const std::string& url, std::optional<std::string> postData, const std::vector<std::string>& headers);
    bool IsActive() const;
    /// The answer's headers as one text, a header a line.
    std::string ResponseHeaderText() const;
    std::string CharsetName() const;

    std::shared_ptr<Engine::AsyncOperation> m_Operation;
    std::shared_ptr<Engine::WebRequest> m_Request;
    ThreadPriority m_ThreadPriority = ThreadPriority::Normal;
};

/// The application's identifier as the platform reports it: its package name.
struct Application {
    static const std::string& identifier();
    static const std::string& GetIdentifier() { return identifier(); }
};

}  // namespace Compatibility
