#include "platform/Localization.h"

namespace qb {

void Localization::add(std::string key, std::string japanese, std::string english) {
    texts_[std::move(key)] = {std::move(japanese), std::move(english)};
}

const std::string& Localization::text(const std::string& key) const {
    auto it = texts_.find(key);
    if (it == texts_.end()) return key;
    return lang_ == Language::English ? it->second.second : it->second.first;
}

}  // namespace qb
