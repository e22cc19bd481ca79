#pragma once

#include <string>
#include <string_view>

/// Hands addresses to the browser and letters to the mail program. When nothing could open one, the player is told so,
/// and what could not be opened waits on the clipboard.
namespace OpenURLWrapper {

/// `copied` is what goes to the clipboard when the address cannot be opened: the address itself unless it is given.
void OpenURL(const std::string& url, std::string copied = {});

void SendEMail(std::string_view emailAddr, std::string_view subject, std::string_view body);

/// The form for support. The settings support_address and support_mail_domain say where it goes.
void ContactEMail();

/// A letter as the player would copy it into a mail program of his own.
std::string LetterText(std::string_view emailAddr, std::string_view subject, std::string_view body);

} // namespace OpenURLWrapper
