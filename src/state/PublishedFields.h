#pragma once
#include <string_view>
#include <vector>

#include "platform/ValueOf.h"

namespace qb {

struct GameSession;

// The valid range of a number, or of each element of an array (date-times: milliseconds since
// 1970). A saved value outside it is not trusted.
struct Range {
    double min, max;
    bool holds(const Value& v) const;
};

// One published field: the name scripts, dumps and saves use, where the session keeps it, its
// valid range and its save key. The start value is what a new session holds.
struct PublishedField {
    std::string_view name;
    std::string_view saveKey;   // empty: not saved
    Value::Kind kind;
    Range range;
    Value (*get)(GameSession&);
    void (*set)(GameSession&, const Value&);   // null for lists, read as their length
    void (*clear)(GameSession&);               // lists only
    bool startsNow = false;                    // a date-time whose default is the moment of loading

    Value start() const;
};

const std::vector<PublishedField>& publishedFields();
const PublishedField* findSaveKey(std::string_view key);

// The table's fields in the driver's registry, reading and writing the current world's session.
void registerPublishedFields();

}  // namespace qb
