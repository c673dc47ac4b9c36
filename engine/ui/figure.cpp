/*
 * Turns the playing clip's name and time into a handful of flat boxes that read as a small person.
 * PoseOf reduces the clip to flags and a phase, PaintFigure lays the boxes in figure space from
 * those, and the caller's toScreen places each corner, so the painter knows nothing of cameras or
 * canvases. FigureGraphic supplies that mapping from its rectangle and reports to the frame's
 * drawing cache what the picture depends on. Whatever Draw comes to read must be reported there
 * too, or a stale drawing is replayed.
 */
#include "engine/ui/figure.h"

#include <cmath>
#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/ui/rect_transform.h"

namespace engine {

FigureLook FigureLook::Of(const SkeletonData& data) {
    FigureLook look;
    look.body = data.color;
    look.hat = data.hat;
    look.apron = data.apron;
    look.hatHeight = data.hatHeight;
    return look;
}

// Optional parts match when both are absent or both hold equal colours; the hat height counts even
// without a hat.
bool FigureLook::operator==(const FigureLook& o) const {
    return body == o.body && hat == o.hat && apron == o.apron && hatHeight == o.hatHeight;
}

namespace {

constexpr float kTurn = 6.2831853f;
// The parts' sizes: legs and torso in figure heights, the head in figure widths; the breath's rise.
constexpr float kLegs = 0.3f, kTorso = 0.38f, kHead = 0.55f, kBreath = 0.016f;

// What the clip says the figure is at, and where in its cycle it is.
struct Pose {
    std::string clip;
    bool back = false, sit = false, walk = false, eat = false, wave = false;
    float face = 1;  // -1 mirrored
    float phase = 0;  // 0 to 1 through the clip
};

// Reads the pose from the clip name alone, so renaming a clip can change how it is drawn. The
// flags are independent: "back_walk" sets back and walk, "front_sit_eat" sets sit and eat, and
// PaintFigure decides which wins where they meet.
Pose PoseOf(const SkeletonAnimation& sk) {
    Pose p;
    p.clip = sk.CurrentAnimationName(0);
    const std::string& c = p.clip;
    p.back = c.rfind("back", 0) == 0;
    p.sit = c.find("_sit") != std::string::npos || c.rfind("sit", 0) == 0;
    p.walk = c.find("walk") != std::string::npos || c.find("serve") != std::string::npos;
    p.eat = c.find("eat") != std::string::npos;
    // A special stand or a show clip: the figure waves.
    p.wave = c.find("_sp") != std::string::npos || c.find("show") != std::string::npos;
    p.face = sk.skeleton.ScaleX < 0 ? -1.0f : 1.0f;
    // With no clip on track 0, or one of zero length, the phase stays 0, which also avoids
    // dividing by zero.
    if (auto e = sk.state.GetCurrent(0); e && e->AnimationEnd() > 0) p.phase = e->AnimationTime() / e->AnimationEnd();
    return p;
}

// Keeps references to the caller's mapping and list, so it must not outlive the PaintFigure call.
// The command must be set before the first Box.
struct Painter {
    const std::function<Vector2(Vector2)>& toScreen;
    Color tint;
    DrawList& list;
    DrawCommand* cmd = nullptr;

    Color Lit(Color c) const { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a}; }
    // A box of figure space around (cx, cy).
    void Box(float cx, float cy, float w, float h, Color c) {
        // Corners run bottom left, top left, top right, bottom right, in step with the uv below.
        // Each is mapped on its own, so a rotating mapping turns the box too.
        const float xs[4] = {cx - w / 2, cx - w / 2, cx + w / 2, cx + w / 2};
        const float ys[4] = {cy - h / 2, cy + h / 2, cy + h / 2, cy - h / 2};
        Vector2 pos[4];
        for (int i = 0; i < 4; ++i) pos[i] = toScreen({xs[i], ys[i]});
        const Vector2 uv[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        list.AddQuad(*cmd, pos, uv, Lit(c));
    }
};

}  // namespace

void PaintFigure(const SkeletonAnimation& sk, const FigureLook& look, float w, float h,
                 const std::function<Vector2(Vector2)>& toScreen, Color tint, bool label, DrawList& list) {
    const Pose pose = PoseOf(sk);
    const float face = pose.face;
    const Color body = look.body, dark{body.r * 0.55f, body.g * 0.55f, body.b * 0.55f, body.a};
    const Color skin{0.98f, 0.84f, 0.70f, 1}, hair{0.25f, 0.17f, 0.12f, 1};

    Painter p{toScreen, tint, list};
    // All boxes share this one untextured mesh and later ones cover earlier ones, so the order of
    // the Box calls is the figure's layering. The painter points at this command until FinishMesh,
    // so no other may be started before then.
    DrawCommand& c = list.BeginMesh(nullptr, false);
    p.cmd = &c;
    p.Box(0, 0, w * 0.9f, h * 0.08f, {0, 0, 0, 0.25f});  // shadow at the feet
    const float legH = h * kLegs, torsoH = h * kTorso, headS = w * kHead;
    float hip = legH;
    if (pose.sit) {
        // Torso, arms and head are all placed from the hip, so lowering it seats the whole upper
        // body: at h = 100 it drops from 30 to 16.5.
        hip = legH * 0.55f;
        p.Box(face * w * 0.2f, hip - legH * 0.1f, w * 0.7f, legH * 0.22f, dark);  // thighs forward
        p.Box(face * w * 0.5f, legH * 0.25f, w * 0.16f, legH * 0.5f, dark);
        p.Box(-face * w * 0.1f, legH * 0.3f, w * 0.8f, legH * 0.12f, {0.55f, 0.36f, 0.2f, 1});  // seat
    } else {
        // The legs move in opposite directions, one full swing per clip cycle. With w = 100 and
        // phase 0.25 the swing is 18, so the leg centres go from -14 and 14 to 4 and -4, having
        // crossed.
        const float swing = pose.walk ? std::sin(pose.phase * kTurn) * w * 0.18f : 0;
        p.Box(-w * 0.14f + swing, legH / 2, w * 0.2f, legH, dark);
        p.Box(w * 0.14f - swing, legH / 2, w * 0.2f, legH, dark);
    }
    // Walking bobs with the steps; standing still breathes, once a cycle of the clip.
    float bob = 0;
    // Taking the absolute sine gives two bobs per cycle, one for each step. Walking is tested
    // first, so a clip that walks and eats still bobs, while sitting or eating without walking
    // stays level.
    if (pose.walk)
        bob = std::fabs(std::sin(pose.phase * kTurn)) * h * 0.02f;
    else if (!pose.sit && !pose.eat)
        bob = (1 - std::cos(pose.phase * kTurn)) / 2 * h * kBreath;
    // Only the parts above the hip get the bob; the legs leave it out, so the feet stay on the
    // ground.
    const float torsoY = hip + torsoH / 2 + bob;
    p.Box(0, torsoY, w * 0.7f, torsoH, body);
    if (look.apron) p.Box(0, torsoY - torsoH * 0.12f, w * 0.5f, torsoH * 0.76f, *look.apron);
    // Arms: forward while eating, one raised and waving for a special stand, down otherwise.
    const float armY = torsoY + torsoH * 0.1f;
    if (pose.eat) {
        p.Box(face * w * 0.4f, armY, w * 0.35f, h * 0.06f, body);
        p.Box(face * w * 0.55f, armY - h * 0.05f, w * 0.3f, h * 0.06f, {1, 1, 1, 1});  // the bowl
    } else {
        p.Box(-face * w * 0.42f, armY - torsoH * 0.1f, w * 0.14f, torsoH * 0.8f, body);
        if (pose.wave) {
            // The arm sways twice per clip cycle, and the hand goes half as far again so that the
            // arm seems to swing from the shoulder.
            const float sway = std::sin(pose.phase * kTurn * 2) * w * 0.06f;
            p.Box(face * w * 0.46f + sway, armY + torsoH * 0.55f, w * 0.14f, torsoH * 0.8f, body);
            p.Box(face * w * 0.46f + sway * 1.5f, armY + torsoH * 1.0f, w * 0.16f, w * 0.16f, skin);  // the hand
        } else {
            p.Box(face * w * 0.42f, armY - torsoH * 0.1f, w * 0.14f, torsoH * 0.8f, body);
        }
    }
    // The head is sized from the width, not the height, so a wider figure also comes out taller.
    const float headY = hip + torsoH + headS / 2 + bob;
    p.Box(0, headY, headS, headS, pose.back ? hair : skin);
    if (!pose.back) {
        p.Box(0, headY + headS * 0.38f, headS, headS * 0.25f, hair);
        // The eyes and mouth shift towards the side the figure faces, the only sign of mirroring
        // on the head.
        const float ex = face * headS * 0.12f;
        p.Box(ex - headS * 0.14f, headY + headS * 0.05f, headS * 0.1f, headS * 0.12f, {0.1f, 0.1f, 0.1f, 1});
        p.Box(ex + headS * 0.14f, headY + headS * 0.05f, headS * 0.1f, headS * 0.12f, {0.1f, 0.1f, 0.1f, 1});
        p.Box(ex, headY - headS * 0.22f, headS * 0.3f, headS * 0.06f, {0.7f, 0.2f, 0.2f, 1});
    }
    if (look.hat) {
        // A brim, then the crown above it: a tall one reads as a cook's, a low one as a cap.
        const float crown = headS * look.hatHeight;
        p.Box(0, headY + headS * 0.5f, headS * 1.1f, headS * 0.14f, *look.hat);
        // The crown starts at 0.57, the brim's top edge: 0.5 plus half of its 0.14 thickness.
        // PaintedHeight counts on the same 0.07 above the head.
        p.Box(0, headY + headS * 0.57f + crown / 2, headS * 0.85f, crown, *look.hat);
        p.Box(0, headY + headS * 0.5f, headS * 1.1f, headS * 0.03f, {0, 0, 0, 0.35f});
    }
    list.FinishMesh(c);
    if (!label) return;

    // The clip without its facing prefix, under the feet.
    std::string text = pose.clip;
    // "back_walk" is written as "walk"; a name that is nothing but a prefix leaves no text and so
    // no label.
    for (const char* prefix : {"front_", "back_"})
        if (text.rfind(prefix, 0) == 0) text = text.substr(std::string(prefix).size());
    if (text.empty()) return;
    const Vector2 s = toScreen({0, -h * 0.06f});
    const float size = 14;
    // The width is estimated at 0.55 of the size per byte instead of measured: "walk" gives 4 * 14
    // * 0.55 = 30.8, so the text starts 15.4 left of the feet.
    const float textW = static_cast<float>(text.size()) * size * 0.55f;
    // The label's colour tells what the figure is at: eating green, walking pale, the rest white.
    const Color ink = pose.eat ? Color{0.6f, 1, 0.55f, 1} : pose.walk ? Color{0.85f, 0.9f, 1, 0.9f} : Color{1, 1, 1, 0.9f};
    list.AddText(text, size, ink, {s.x - textW / 2, s.y}, false, false);
}

float PaintedHeight(const FigureLook& look, float w, float h) {
    // Counts a standing figure at the full rise of its breath. For w = 50 and h = 100 the head is
    // 27.5 and its top 69.6 + 27.5 = 97.1; a hat of height 0.35 adds 27.5 * 0.42 = 11.55.
    const float headS = w * kHead, headTop = h * (kLegs + kTorso + kBreath) + headS;
    return look.hat ? headTop + headS * (0.07f + look.hatHeight) : headTop;
}

// ---- on a screen ----

namespace {
// Null for a missing or invalid skeleton alike. Callers read the skeleton's data without a further
// check, so they must come through here first.
const SkeletonAnimation* FigureOn(const GameObject* g) {
    const auto* sk = g->GetComponent<SkeletonAnimation>();
    return sk && sk->valid() ? sk : nullptr;
}
}  // namespace

// Empty only when FigureOn finds nothing, which is why Draw and TraceDrawInputs may dereference
// the result once they have checked the figure.
std::optional<FigureLook> FigureGraphic::DrawnLook() const {
    const SkeletonAnimation* sk = FigureOn(gameObject());
    if (!sk) return std::nullopt;
    return look ? *look : FigureLook::Of(*sk->skeleton.Data());
}

void FigureGraphic::SetNativeSize() {
    const SkeletonAnimation* sk = FigureOn(gameObject());
    RectTransform* rt = rectTransform();
    if (!sk || !rt) return;
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, sk->skeleton.Data()->width);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, sk->skeleton.Data()->height);
}

void FigureGraphic::Draw(DrawList& list, const ScreenMapper& map, float alpha) {
    const SkeletonAnimation* sk = FigureOn(gameObject());
    RectTransform* rt = rectTransform();
    if (!sk || !rt) return;
    const Color tint = FinalColor(alpha);
    if (tint.a <= 0) return;
    const Rect r = rt->rect();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // Figure space has its origin at the feet, so this offset is added before the local-to-world
    // matrix. A rectangle with x = -50, y = 0 and width 100 puts them at (0, 0).
    const Vector2 feet{r.x + r.width / 2, r.y};
    const std::function<Vector2(Vector2)> toScreen = [&](Vector2 q) {
        return map(m.MultiplyPoint({feet.x + q.x, feet.y + q.y, 0}));
    };
    PaintFigure(*sk, *DrawnLook(), r.width, r.height, toScreen, tint, false, list);
}

bool FigureGraphic::TraceDrawInputs(InputTrace& trace) const {
    // A subclass may draw from more than is traced here, so it answers that it cannot tell and is
    // drawn anew each time.
    if (typeid(*this) != typeid(FigureGraphic) || !TraceGraphicInputs(trace)) return false;
    const SkeletonAnimation* sk = FigureOn(gameObject());
    trace.Add(sk);
    // Having no figure is a known state too: nothing is drawn, and the null just added shows a
    // change once a figure appears.
    if (!sk) return true;
    // The clip and where in it the figure is, which way it faces, and the look.
    auto e = sk->state.GetCurrent(0);
    trace.Add(e ? e->animation : nullptr);
    const float pose[2] = {e ? e->AnimationTime() : 0.0f, sk->skeleton.ScaleX};
    trace.Add(pose);
    const FigureLook l = *DrawnLook();
    const Color colours[3] = {l.body, l.hat.value_or(Color{}), l.apron.value_or(Color{})};
    trace.Add(colours);
    // The flags tell a missing hat or apron from one in the default colour, which value_or above
    // makes look the same.
    const float parts[3] = {l.hat ? 1.0f : 0.0f, l.apron ? 1.0f : 0.0f, l.hatHeight};
    trace.Add(parts);
    return true;
}

}  // namespace engine
