/*
 * Builds the result from left to right, consuming the text as it goes, so inserted parts are never
 * searched for places themselves.
 */
#include "res/MessageArgs.h"

namespace torvex::res {

std::string WithArgs(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string result;
    // A percent sign at the very end has no digit after it, so it ends the loop and is copied with
    // the rest.
    for (std::size_t place = text.find('%');
         place != std::string_view::npos && place + 1 < text.size(); place = text.find('%')) {
        result.append(text.substr(0, place));
        // "%1" gives index 0 and "%0" gives -1, which is refused below.
        const int number = text[place + 1] - '1';
        if (number >= 0 && static_cast<std::size_t>(number) < args.size()) {
            result.append(args.begin()[number]);
            text.remove_prefix(place + 2);
        } else {
            // Only the sign is consumed, so the next character is examined afresh: "%%1" with the
            // part "5" becomes "%5".
            result.push_back('%');
            text.remove_prefix(place + 1);
        }
    }
    return result.append(text);
}

}  // namespace torvex::res
