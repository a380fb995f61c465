#pragma once

// A message as a value. Code below the windows returns one instead of showing a box: the
// window that called it shows it (platform::showMessage in message_boxes.h), the
// command-line tool prints its text.

#include <string>

namespace platform {

enum class MsgIcon { None, Information, Warning, Error, Question };

// One box with an OK button: its caption, its text (UTF-8, "\r\n" for a line break) and
// its icon.
struct BoxMessage {
    std::string caption;
    std::string text;
    MsgIcon icon = MsgIcon::Warning;

    friend bool operator==(const BoxMessage&, const BoxMessage&) = default;
};

}  // namespace platform
