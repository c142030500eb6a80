#pragma once

#include <cstdint>
#include <vector>

#include "engine/model/Model.h"
#include "engine/particles/Emitter.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace fm {

/// Which way a particle's picture looks.
enum class Facing { Camera, Velocity, Ground };
constexpr std::string_view NamesOf(Facing) {
    return "camera velocity ground";
}

/// What becomes of an effect's node when its last particle has gone.
enum class Afterwards { Stay, Hide, Destroy };
constexpr std::string_view NamesOf(Afterwards) {
    return "stay hide destroy";
}

/// One layer of an effect, in the world or in the UI; docs/particles.md describes its fields. It starts over each time
/// it begins to run. A change to its fields or to the node's scale also holds for particles that are in the air.
class Particles : public Drawable, public Emitter {
public:
    static void Describe(Schema& schema);

    /// A picture that faces its velocity is its size times `lengthScale` long, plus its speed times `velocityScale`.
    float lengthScale = 1;
    float velocityScale = 0;

    // Each also acts on the effects below the node.
    /// Starts it, unless it is still giving off particles.
    void Play();
    /// No more are born; those in the air live on.
    void Stop();

    /// Whether particles are in the air or still to come.
    bool IsPlaying() const;

    void PrepareDraw(DrawList& list) override;
    void Draw(DrawList& list) override;

private:
    /// Where the node was at a time since the start.
    struct Footstep {
        double time;
        Vec3 position;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    void Restart();
    double Age() const;
    Vec3 OriginAt(double time) const;
    void DrawPicture(DrawList& list, const Particle& particle, Vec3 position, Vec3 velocity, float scale) const;

    Sprite sprite_;
    Model model_;
    Facing facing_ = Facing::Camera;
    Afterwards afterwards_ = Afterwards::Stay;
    bool trail_ = false;
    bool autoPlay_ = true;
    bool onTop_ = false;
    int order_ = 0;

    bool started_ = false;
    double startedAt_ = 0;
    double lastBirth_ = 0;
    std::uint64_t seed_ = 0;
    std::vector<Footstep> footsteps_;
};

}  // namespace fm
