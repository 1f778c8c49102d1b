// Reads arbitrary script text line by line through the driver's real line reader (nothing is
// run, so no window and no simulation): every line is either read or refused with a LineError.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ScriptReader.h"

namespace {

// A literal the reader accepted prints as a literal it accepts again.
void checkLiteral(const qb::app::Json& value) {
    std::string error;
    if (!qb::app::Json::parse(value.dump(), error)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        try {
            if (auto read = qb::app::readScriptLine(line)) checkLiteral(read->value);
        } catch (const qb::app::LineError& e) {
            if (e.code != 2 || e.message.empty()) std::abort();
        }
    }
    return 0;
}
