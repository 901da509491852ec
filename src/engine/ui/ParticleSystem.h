#pragma once

#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

// 2D bursts of small sprites from the object's position: each particle flies off within a cone
// around "up", falls with gravity and fades out over its life. Play emits one burst; Emit(n)
// adds n at once. Random values come from the engine's random source.
class ParticleSystem : public ComponentOf<ParticleSystem, Graphic> {
public:
    struct Particle {
        Vector2 position;  // in the object's space
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 10.0f;
        float rotation = 0.0f;
        float spin = 0.0f;
    };

    ParticleSystem();

    void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
    const Sprite& GetSprite() const { return sprite_; }
    int BurstCount() const { return burstCount_; }
    void SetBurstCount(int count) { burstCount_ = count < 0 ? 0 : count; }
    void SetLifetime(float minSeconds, float maxSeconds) { lifetime_ = {minSeconds, maxSeconds}; }
    void SetSpeed(float minSpeed, float maxSpeed) { speed_ = {minSpeed, maxSpeed}; }
    void SetSize(float minSize, float maxSize) { size_ = {minSize, maxSize}; }
    // Degrees either side of straight up; 180 sprays all round.
    void SetSpread(float degrees) { spread_ = degrees; }
    void SetGravity(float unitsPerSecondSquared) { gravity_ = unitsPerSecondSquared; }
    int MaxParticles() const { return maxParticles_; }
    void SetMaxParticles(int count) { maxParticles_ = count < 1 ? 1 : count; }
    // 0: each particle is a quad turned by its own angle. n > 0: each is drawn upright from the
    // picture turned to the nearest of n steps of a full turn, and drawn afresh every frame;
    // a software renderer fills turned quads far more slowly than it copies upright pictures.
    int TurnSteps() const { return turnSteps_; }
    void SetTurnSteps(int steps) { turnSteps_ = steps < 0 ? 0 : steps; }
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    // Emits the burst and runs.
    void Play();
    // Stops running; with clear the live particles vanish too.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Adds count particles now (the live ones beyond MaxParticles are not made).
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    void Simulate(float seconds);
    void Populate(DrawList& out, const DrawContext& context) const override;

protected:
    void Start() override;
    void Update() override;

private:
    struct Range {
        float min;
        float max;
    };

    Sprite sprite_{"circle"};
    int burstCount_ = 20;
    Range lifetime_{0.6f, 1.2f};
    Range speed_{200.0f, 500.0f};
    Range size_{12.0f, 24.0f};
    float spread_ = 60.0f;
    float gravity_ = 600.0f;
    int maxParticles_ = 500;
    int turnSteps_ = 0;
    bool playOnAwake_ = false;
    bool playing_ = false;
    std::vector<Particle> particles_;
};

}  // namespace engine::ui
