// Whether a JSON text is already what the library's dump writes for its parse: then a stand-in
// can copy it into a line as it is, rather than parse it into a document and write that again.
#pragma once

#include <string_view>

namespace engine {

// True when `text` is one JSON value written exactly as platform::JsonWriter writes it: no
// whitespace, object keys without escapes in strictly rising byte order, strings escaped as
// AppendJsonString escapes them, numbers in their shortest form, and no deeper than
// platform::kMaxJsonDepth. Any other text, valid or not, gives false.
bool IsDumpForm(std::string_view text);

}  // namespace engine
