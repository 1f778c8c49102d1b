/*
 * Turns a key's name into a game action by scanning a small table in which several names may share
 * one action. Case is ignored, and a name outside the table gives nullopt.
 */
#include "platform/Keys.h"

#include <cctype>

namespace qb {
namespace {

struct KeyAction {
    std::string_view name;
    Action action;
};

constexpr KeyAction kKeys[] = {
    {"escape", Action::Pause}, {"esc", Action::Pause},     {"p", Action::Pause},
    {"left", Action::Left},    {"a", Action::Left},        {"right", Action::Right},
    {"d", Action::Right},      {"space", Action::Swap},    {"return", Action::Confirm},
    {"enter", Action::Confirm}, {"keypad enter", Action::Confirm},
};

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold for non-ASCII bytes.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::optional<Action> actionForKey(std::string_view keyName) {
    for (const KeyAction& k : kKeys)
        if (sameIgnoringCase(k.name, keyName)) return k.action;
    return std::nullopt;
}

}  // namespace qb
