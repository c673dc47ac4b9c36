#pragma once
// Rigid bodies as plain data. Nothing here simulates: the game only looks bodies up and reads or
// sets their settings, so a body keeps what it is given (no forces, no gravity, no contacts).
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody : public Cloneable<Rigidbody> {
public:
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    Vector3 velocity;
    Vector3 angularVelocity;
};

class Rigidbody2D : public Cloneable<Rigidbody2D> {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;
    float gravityScale = 1;
    bool simulated = true;
    bool freezeRotation = false;
    Vector2 velocity;
    float angularVelocity = 0;
};

}  // namespace engine
