/*
 * Declares the calls that ask the host to mail a text or share a photo.
 */
#pragma once

#include <string_view>

namespace mirel::QXUtils {

void sendEMail(std::string_view to, std::string_view subject, std::string_view body, std::string_view attachment = {});

// Fields left out still go out empty: photo "p" alone gives "|p|".
void sharePhoto(std::string_view photo, std::string_view message = {}, std::string_view appId = {});
void facebookUploadPhoto(std::string_view photo, std::string_view message = {}, std::string_view appId = {});
void richSharePhoto(std::string_view photo, std::string_view message = {});

} // namespace mirel::QXUtils
