// What the client asks of the device around it.
#pragma once

#include <string>

namespace AppUtil {

// Opens a web page.
void JumpTo(const std::string& url);
void Call(const std::string& number);
// Opens an SMS to the number, with the text filled in.
void ComposeMessage(const std::string& number, const std::string& text);

// Asks for the device's id and name. The answer goes into `CGlobal`.
void NativeGetDeviceInfo();

}  // namespace AppUtil
