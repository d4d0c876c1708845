#pragma once

#include <optional>
#include <string>

#include "engine/base/Exceptions.h"

namespace TavixStudios::SaveManagerModule {

/// A save file that was edited, damaged or brought from another device.
class InvalidSignatureException : public Engine::Exception {
public:
    using Text = std::optional<std::string>;

    /// Both signatures are in Base64.
    InvalidSignatureException(Text signature, Text expectedSignature, Text signedData);

    /// Computed from the content.
    const Text& Signature() const { return m_Signature; }
    /// Found in the file.
    const Text& ExpectedSignature() const { return m_ExpectedSignature; }
    const Text& SignedData() const { return m_SignedData; }

    std::string ToString() const;

private:
    Text m_Signature;
    Text m_ExpectedSignature;
    Text m_SignedData;
};

}  // namespace TavixStudios::SaveManagerModule
