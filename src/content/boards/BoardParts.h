#pragma once
#include "platform/Math.h"

namespace qb {
class World;
class Object;
}

// Pieces shared by the board window's and the review prompt's builders.
namespace qb::content::boards {

constexpr Color kDim = Color::rgb(0x000000, 150);

// A root that dims the screen and stops every press beside its window.
Object& addOverlay(World& w, Object* parent, const char* name);

Object& buildBoardWindow(World& w, Object* parent);    // BoardWindowScene.cpp
Object& buildReviewPrompt(World& w, Object* parent);   // ReviewPromptScene.cpp

}  // namespace qb::content::boards
