/*
 * Carries the two signatures and the signed text of a rejected save file, to be read one by one or
 * as a single line.
 */
#include "persistence/save/InvalidSignatureException.h"

#include "engine/base/Format.h"

namespace TavixStudios::SaveManagerModule {

InvalidSignatureException::InvalidSignatureException(Text signature, Text expectedSignature, Text signedData)
    : Exception("The save file does not match its signature."),
      m_Signature(std::move(signature)),
      m_ExpectedSignature(std::move(expectedSignature)),
      m_SignedData(std::move(signedData)) {}

std::string InvalidSignatureException::ToString() const {
    return Engine::Format(R"(Signature="{0}", Expected="{1}", SignedData="{2}")", m_Signature, m_ExpectedSignature,
                          m_SignedData);
}

}  // namespace TavixStudios::SaveManagerModule
