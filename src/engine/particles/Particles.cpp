/*
 * Plays an effect without stepping its particles: a start stores little more than a time, a seed
 * and the moment of the last birth, and each draw works out from these who is alive and where.
 * Restart sets that state, while Play, Stop and the enabling hooks decide when it is set or cut
 * short. The late update records the node's path for a trail and, once every layer has finished,
 * hides or destroys the node. Draw looks up that path to place each particle where it was born.
 */
#include "engine/particles/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Schema.h"

namespace fm {

void Particles::Describe(Schema& schema) {
    // Particles is named outright because `&Emitter::burst` is an `int Emitter::*`, which says
    // nothing of the class that the schema describes.
    const auto rule = [&]<class V>(std::string_view name, V Emitter::*member) {
        schema.Field<Particles, V>(name, member);
    };
    rule("burst", &Emitter::burst);
    rule("rate", &Emitter::rate);
    rule("duration", &Emitter::duration);
    rule("delay", &Emitter::delay);
    rule("loop", &Emitter::loop);
    rule("prewarm", &Emitter::prewarm);
    rule("shape", &Emitter::shape);
    rule("radius", &Emitter::radius);
    rule("spread", &Emitter::spread);
    rule("box", &Emitter::box);
    rule("life", &Emitter::life);
    rule("speed", &Emitter::speed);
    rule("drift", &Emitter::drift);
    rule("gravity", &Emitter::gravity);
    rule("drag", &Emitter::drag);
    rule("flutter", &Emitter::flutter);
    rule("angle", &Emitter::angle);
    rule("spin", &Emitter::spin);
    rule("startSize", &Emitter::startSize);
    rule("sizeJitter", &Emitter::sizeJitter);
    rule("sizes", &Emitter::sizes);
    rule("palette", &Emitter::palette);
    rule("colors", &Emitter::colors);
    rule("alphas", &Emitter::alphas);
    schema.Field("sprite", &Particles::sprite_);
    schema.Field("model", &Particles::model_);
    schema.Field("facing", &Particles::facing_);
    schema.Field("lengthScale", &Particles::lengthScale);
    schema.Field("velocityScale", &Particles::velocityScale);
    schema.Field("trail", &Particles::trail_);
    schema.Field("autoPlay", &Particles::autoPlay_);
    schema.Field("afterwards", &Particles::afterwards_);
    schema.Field("onTop", &Particles::onTop_);
    schema.Field("order", &Particles::order_);
    schema.Method("Play", &Particles::Play);
    schema.Method("Stop", &Particles::Stop);
}

void Particles::Play() {
    for (const Ref<Particles>& layer : node->GetAllInChildren<Particles>()) {
        // A layer that has given off its last particle starts over, and those still in the air
        // vanish with the old seed. A loop has an infinite `lastBirth_`, so it goes on undisturbed
        // until it is stopped.
        if (layer->IsRunning() && (!layer->started_ || layer->Age() >= layer->lastBirth_)) layer->Restart();
    }
}

void Particles::Stop() {
    for (const Ref<Particles>& layer : node->GetAllInChildren<Particles>()) {
        // Stopping in the frame of the start comes ahead of the first burst.
        if (layer->Age() <= 0) layer->started_ = false;
        // The earlier end wins: stopped at 2 seconds and again at 3, it stays at 2.
        layer->lastBirth_ = std::min(layer->lastBirth_, layer->Age());
    }
}

bool Particles::IsPlaying() const {
    // The last one born may live for the longest life: with births until 2 s and lives of 0.5 to
    // 1.5 s, this holds until 3.5 s.
    return started_ && Age() < lastBirth_ + life.high;
}

void Particles::OnEnable() {
    if (autoPlay_) Restart();
}

void Particles::OnDisable() {
    started_ = false;
}

void Particles::OnLateUpdate() {
    if (!trail_ && afterwards_ == Afterwards::Stay) return Drawable::OnLateUpdate();
    if (IsPlaying()) {
        if (!trail_) return;
        // No living particle was born before the longest life ago. The extra frame keeps a step
        // ahead of the oldest birth, which OriginAt needs to blend from.
        const double forgotten = Age() - life.high - Time::kLongestFrame;
        std::erase_if(footsteps_, [&](const Footstep& step) { return step.time < forgotten; });
        // Ages only grow within a run, so the steps stay sorted, as the search in OriginAt
        // requires.
        footsteps_.push_back({Age(), node->Position()});
        return;
    }
    // A layer that was never started, or was stopped before its first burst, leaves the node
    // alone.
    if (!started_ || afterwards_ == Afterwards::Stay) return;
    if (std::ranges::any_of(node->GetAllInChildren<Particles>(), [](const auto& layer) { return layer->IsPlaying(); }))
        return;
    if (afterwards_ == Afterwards::Hide) {
        node->SetActive(false);
    } else {
        node->Destroy();
    }
}

void Particles::Restart() {
    started_ = true;
    startedAt_ = Time::Elapsed();
    lastBirth_ = EmissionEnd();
    // The seed stays fixed for the run, so each frame's draw finds the same particles again.
    seed_ = static_cast<std::uint64_t>(Random::Decoration().Range(0, std::numeric_limits<int>::max()));
    // Ages begin again at 0, so older steps would break the order of time.
    footsteps_.clear();
}

double Particles::Age() const {
    return Time::Elapsed() - startedAt_;
}

// Blends between the steps around `time`: with steps at 1.0 and 1.2, a birth at 1.05 lies a
// quarter of the way. Without a trail there are no steps, and all particles move along with the
// node.
Vec3 Particles::OriginAt(double time) const {
    const auto after = std::ranges::upper_bound(footsteps_, time, {}, &Footstep::time);
    if (after == footsteps_.end()) return node->Position();
    if (after == footsteps_.begin()) return after->position;
    const Footstep& before = *(after - 1);
    return Lerp(before.position, after->position,
                static_cast<float>((time - before.time) / (after->time - before.time)));
}

void Particles::PrepareDraw(DrawList& list) {
    if (onTop_ || order_ != 0) list.SetOrder(order_, onTop_);
}

void Particles::Draw(DrawList& list) {
    if (!IsPlaying()) return;
    const Quat rotation = node->Rotation();
    const Vec3 stretch = node->WorldScale();
    const float scale = std::abs(stretch.x);
    const std::vector<PlacedMesh> meshes = model_.RestMeshes();
    for (const Particle& particle : Alive(Age(), lastBirth_, seed_)) {
        // The particle's path turns and stretches with the node, but its fall is only scaled, so
        // that gravity keeps the world's directions.
        const Vec3 position =
            OriginAt(particle.birth) + rotation * (stretch * particle.position) + scale * particle.fall;
        if (!model_) {
            DrawPicture(list, particle, position, rotation * particle.velocity + particle.fallVelocity, scale);
            continue;
        }
        const Mat4 placement = Compose(position, AngleAxis(particle.angle, particle.axis), Vec3(particle.size * scale));
        for (const auto& [mesh, matrix] : meshes) {
            list.AddMesh({.mesh = mesh.get(),
                          .matrix = placement * matrix,
                          .tint = particle.color,
                          .moving = true,
                          .castsShadow = false});
        }
    }
}

void Particles::DrawPicture(DrawList& list, const Particle& particle, Vec3 position, Vec3 velocity, float scale) const {
    const Quat plane = facing_ == Facing::Ground ? AngleAxis(90, kRight) : list.CameraRotation();
    Vec2 size(particle.size);
    // The size is the width, and the height follows the sprite: a size of 0.5 with a 64 by 128
    // sprite gives 0.5 by 1.
    if (sprite_) size.y *= sprite_.Size().y / sprite_.Size().x;
    float angle = particle.angle;
    if (facing_ == Facing::Velocity) {
        // Brings the velocity into the picture's plane and drops the part that points out of it.
        const Vec2 onScreen(glm::inverse(plane) * velocity);
        // Measured from the picture's upward axis: straight up gives 0, straight right gives -90.
        // This replaces the particle's own angle.
        angle = glm::degrees(std::atan2(-onScreen.x, onScreen.y));
        // With a height of 0.2, a `lengthScale` of 2, a speed of 3 and a `velocityScale` of 0.1,
        // the length is 0.4 + 0.3 = 0.7.
        size.y = size.y * lengthScale + glm::length(onScreen) * velocityScale;
    }
    const Mat4 matrix = Compose(position, plane * AngleAxis(angle, kForward), Vec3(scale));
    list.AddSprite({.matrix = matrix, .sprite = sprite_, .color = particle.color}, {-size / 2.0f, size / 2.0f});
}

}  // namespace fm
