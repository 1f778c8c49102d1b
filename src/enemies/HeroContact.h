#pragma once

namespace qb {

class Object;
class HeroAnimation;

// The hero `other` is, when it is the front hero ("Player" while hero 0 stands in front,
// "Player1" while hero 1 does) and it still stands; nullptr for the back hero, a fallen front
// hero, a pickup zone or anything else.
HeroAnimation* standingFrontHero(Object& other);

// The front hero falls from a bullet or a contact attacker: it is marked fallen before its fall
// starts, so every later hit in the same step finds it down.
void fellFrontHero(HeroAnimation& hero);

// A monster's or field object's body touched `other`: a touched hero decides itself whether it
// falls (only the standing front hero does).
void touchHero(Object& other);

}  // namespace qb
