/*
 * Passes the parts of a mail through the native bridge to the Java class named by JAVA_CLASS.
 */
#include "services/settings/texts/EmailManager.h"

#include "engine/device/NativeBridge.h"

void EmailManager::SendEmail(const std::string& receivers, const std::string& subject, const std::string& body,
                             bool hasAttachment, const std::string& attachmentPath, const std::string& attachmentName,
                             const std::string& attachmentMimeType, bool isHtml) {
    // The values carry no names, so their order matters.
    Engine::NativeBridge::Call(
        JAVA_CLASS, "SendEmail",
        {receivers, subject, body, hasAttachment, attachmentPath, attachmentName, attachmentMimeType, isHtml});
}
