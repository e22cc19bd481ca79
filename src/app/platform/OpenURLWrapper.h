#pragma once

#include <string_view>

/// Opens the player's mail program with a letter ready to send.
namespace OpenURLWrapper {

void SendEMail(std::string_view emailAddr, std::string_view subject, std::string_view body);

/// The form for support. The settings support_address and support_mail_domain say where it goes.
void ContactEMail();

} // namespace OpenURLWrapper
