/*
 * Spawns bullets under the current battle's canvas. Picture and velocity both follow v, so a
 * bullet faces its flight; a template without a Body gets no velocity.
 */
#include "enemies/EnemyShot.h"

#include "platform/Physics.h"
#include "platform/World.h"
#include "state/GameSession.h"

namespace qb {

Object* battleCanvas() { return session(World::current()).battle.canvas.get(); }

Object* fireBullet(const Template& t, Vec3 posi, Vec2 v, float rotationBase) {
    Object* canvas = battleCanvas();
    if (!canvas) return nullptr;
    Object& b = World::current().instantiate(t, canvas, posi, headingRotation(rotationBase, v));
    b.position = posi;
    if (Body* body = b.get<Body>()) body->velocity = v;
    return &b;
}

}  // namespace qb
