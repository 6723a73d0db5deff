// Logs in with Facebook, and opens a game connection with the access token.
#pragma once

namespace FacebookDelegate {

void login();

}  // namespace FacebookDelegate
