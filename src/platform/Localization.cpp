/*
 * Stores each text as a Japanese and English pair and picks one by the current language.
 */
#include "platform/Localization.h"

namespace qb {

void Localization::add(std::string key, std::string japanese, std::string english) {
    texts_[std::move(key)] = {std::move(japanese), std::move(english)};
}

const std::string& Localization::text(std::string_view key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        auto m = missing_.find(key);
        // Set elements never move on a rehash, so references handed out earlier stay valid.
        return m != missing_.end() ? *m : *missing_.emplace(key).first;
    }
    return lang_ == Language::English ? it->second.second : it->second.first;
}

}  // namespace qb
