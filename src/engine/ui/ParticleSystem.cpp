/*
 * Emit adds particles in the object's space, Simulate ages, moves and removes them, and Populate
 * draws one quad for each that is left, fainter as it ages. Update feeds Simulate the frame's time
 * whether or not the system is playing, so particles already in flight finish their lives after a
 * plain Stop.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine::ui {

ParticleSystem::ParticleSystem() { SetRaycastTarget(false); }

void ParticleSystem::Start() {
    if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    Emit(burstCount_);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    // The limit is tested before each particle, so a burst may be cut short: with 490 alive and a
    // maximum of 500, Emit(20) adds 10.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i) {
        const float degrees = 90.0f + Random::Range(-spread_, spread_);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float speed = Random::Range(speed_.min, speed_.max);
        Particle p;
        p.velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
        // The floor keeps the lifetime above zero, because Populate divides by it.
        p.lifetime = std::max(0.01f, Random::Range(lifetime_.min, lifetime_.max));
        p.size = Random::Range(size_.min, size_.max);
        p.spin = Random::Range(-180.0f, 180.0f);
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    for (Particle& p : particles_) {
        p.age += seconds;
        // Velocity changes before position, so this step's gravity already counts in this step's
        // movement.
        p.velocity.y -= gravity_ * seconds;
        p.position += p.velocity * seconds;
        p.rotation += p.spin * seconds;
    }
    // Dropping particles here keeps age below lifetime, so the fade in Populate stays above zero.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(Time::DeltaTime()); }

void ParticleSystem::Populate(DrawList& out, const DrawContext& context) const {
    const Transform& t = transform();
    const TextureSource texture{TextureSource::Kind::Sprite, sprite_.id, 0, false};
    for (const Particle& p : particles_) {
        const float fade = 1.0f - p.age / p.lifetime;
        const Color color = DrawColor(context).WithAlpha(DrawColor(context).a * fade);
        const float half = p.size * 0.5f;
        if (turnSteps_ > 0) {
            // The system's own turn (a spinning parent's) joins the particle's, so that the quad
            // stays upright there too instead of becoming a turned one.
            const float turn = p.rotation + t.WorldRotationZ();
            // With 16 steps, a turn of 50 degrees gives 2.22 and so step 2, which is 45 degrees.
            // Rotation is not wrapped, so the step can be negative or exceed the number of steps.
            const int step = static_cast<int>(std::lround(turn / 360.0f * static_cast<float>(turnSteps_)));
            const TextureSource turned{TextureSource::Kind::Sprite, SpriteLibrary::Shared().TurnedId(sprite_.id, step, turnSteps_), 0,
                                       false};
            const Vector2 centre = context.ToScreen(t.TransformPoint(p.position));
            const Vector2 side = context.ToScreen(t.TransformPoint(p.position + Vector2{half, 0.0f})) - centre;
            // Only the length of the transformed half side is used, so the object's scale still
            // sizes the quad while its rotation does not tilt it.
            const float r = std::hypot(side.x, side.y);
            const Vector2 corners[4] = {centre + Vector2{-r, -r}, centre + Vector2{-r, r}, centre + Vector2{r, r}, centre + Vector2{r, -r}};
            out.AddQuad(turned, corners, color, context.clip).transient = true;
            continue;
        }
        const float c = std::cos(p.rotation * std::numbers::pi_v<float> / 180.0f);
        const float s = std::sin(p.rotation * std::numbers::pi_v<float> / 180.0f);
        auto corner = [&](float dx, float dy) {
            return context.ToScreen(t.TransformPoint(Vector2{p.position.x + dx * c - dy * s, p.position.y + dx * s + dy * c}));
        };
        const Vector2 corners[4] = {corner(-half, -half), corner(-half, half), corner(half, half), corner(half, -half)};
        out.AddQuad(texture, corners, color, context.clip);
    }
}

}  // namespace engine::ui
