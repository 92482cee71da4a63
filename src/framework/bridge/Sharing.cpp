/*
 * Packs mails and photos into texts with '|' between the fields and sends them to the host; the
 * three photo functions all end in one SharePhoto message.
 */
#include "framework/bridge/Sharing.h"

#include "framework/bridge/Wire.h"

namespace mirel::QXUtils {

void sendEMail(std::string_view to, std::string_view subject, std::string_view body, std::string_view attachment)
{
    wire::send(HostAction::SendMail, "{}|{}|{}|{}", to, subject, body, attachment);
}

void sharePhoto(std::string_view photo, std::string_view message, std::string_view appId)
{
    // The app id goes first here, although it is the last parameter.
    wire::send(HostAction::SharePhoto, "{}|{}|{}", appId, photo, message);
}

void facebookUploadPhoto(std::string_view photo, std::string_view message, std::string_view appId)
{
    sharePhoto(photo, message, appId);
}

void richSharePhoto(std::string_view photo, std::string_view message)
{
    sharePhoto(photo, message);
}

} // namespace mirel::QXUtils
