#pragma once

#include <string>

/// Asks the device to write an e-mail, with an optional attachment.
class EmailManager {
public:
    static constexpr std::string_view JAVA_CLASS = "com.tavix.sharing.SharingManager";

    static void SendEmail(const std::string& receivers, const std::string& subject, const std::string& body,
                          bool hasAttachment, const std::string& attachmentPath, const std::string& attachmentName,
                          const std::string& attachmentMimeType, bool isHtml);
};
