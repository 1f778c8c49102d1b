#pragma once
#include <string>
#include <string_view>

#include "platform/NameMap.h"

namespace qb {

enum class Language { Japanese, English };

// The game's texts in both languages by key; the current language's name is "English" or
// "Japanese".
class Localization {
public:
    void setLanguage(Language l) { lang_ = l; }
    Language language() const { return lang_; }
    std::string_view languageName() const { return lang_ == Language::English ? "English" : "Japanese"; }
    void add(std::string key, std::string japanese, std::string english);
    // The text of `key` in the current language; the key itself when it has no entry. The
    // reference stays valid as long as this object (a missing key is kept, not the caller's).
    const std::string& text(std::string_view key) const;

private:
    Language lang_ = Language::Japanese;
    NameMap<std::pair<std::string, std::string>> texts_;
    mutable NameSet missing_;
};

}  // namespace qb
