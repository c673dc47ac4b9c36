/*
 * Paints a cover into a pixel buffer and rubs holes in it along the player's drag. SetUp sizes the
 * buffer to the RectTransform and fills it from the cover, and several methods call it on demand
 * if there is no buffer yet. The drag handlers convert pointer positions to local points,
 * StrokeAtLocal maps those to buffer pixels and ClearDisc sets them to zero. ClearedRatio then
 * counts the transparent pixels to decide whether the card is finished. SavePNG and RecoverPNG
 * carry the pixels across sessions, while the region flags are restored separately by
 * InitRegionState.
 */
#include "game/liveops/ui/scratch_panel.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/log.h"

namespace Tolmek_HotFix {

namespace {

// The cover drawn when the template sets no picture: silver with a diagonal sheen.
std::shared_ptr<engine::Texture2D> PlainCover(int w, int h) {
    auto t = std::make_shared<engine::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Pixels with x + y from 0 to 23 are bright, 24 to 47 dark, and so on, which gives
            // diagonal bands. The blue channel reaches at most 206, so adding 10 cannot overflow
            // the byte.
            const bool band = ((x + y) / 24) % 2 == 0;
            const uint8_t v = band ? 196 : 178;
            t->SetPixel(x, y, {v, v, static_cast<uint8_t>(v + 10), 255});
        }
    return t;
}

// Red is in the lowest byte and alpha in the highest. ClearedRatio relies on this when it reads
// alpha with a shift by 24, so change the two together.
uint32_t Pack(engine::Color32 c) {
    return static_cast<uint32_t>(c.r) | (static_cast<uint32_t>(c.g) << 8) | (static_cast<uint32_t>(c.b) << 16) |
           (static_cast<uint32_t>(c.a) << 24);
}

engine::Color32 Unpack(uint32_t p) {
    return {static_cast<uint8_t>(p & 0xff), static_cast<uint8_t>((p >> 8) & 0xff), static_cast<uint8_t>((p >> 16) & 0xff),
            static_cast<uint8_t>(p >> 24)};
}

}  // namespace

void ScratchPanel::SetUp() {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect r = rt ? rt->rect() : engine::Rect{};
    // Sizes are cut to whole pixels, 300.7 becoming 300, and kept at 1 or more, so the buffer is
    // not empty even before layout or without a RectTransform.
    m_textureSize = {std::max(1, static_cast<int>(r.width)), std::max(1, static_cast<int>(r.height))};
    m_paintBuffer = std::make_shared<engine::RenderTexture>(m_textureSize[0], m_textureSize[1]);
    // CopyCover walks the cover with the buffer's own index, so both must have the same size. A
    // picture of any other size is replaced by the plain cover, not scaled.
    if (!m_sourceTexture || m_sourceTexture->width() != m_textureSize[0] || m_sourceTexture->height() != m_textureSize[1])
        m_sourceTexture = PlainCover(m_textureSize[0], m_textureSize[1]);
    CopyCover();
    // A panel bound beforehand is kept; otherwise the RawImage on this object shows the buffer.
    if (!m_paintPanel) m_paintPanel = gameObject()->GetComponent<engine::RawImage>();
    if (engine::RawImage* img = m_paintPanel.get()) img->texture = m_paintBuffer;
}

void ScratchPanel::CopyCover() {
    if (!m_paintBuffer) return;
    const auto& src = m_sourceTexture->rawData();
    // Each pixel takes four source bytes: pixel 2 reads bytes 8 to 11.
    for (size_t i = 0; i < m_paintBuffer->pixels.size(); ++i)
        m_paintBuffer->pixels[i] = Pack({src[i * 4], src[i * 4 + 1], src[i * 4 + 2], src[i * 4 + 3]});
}

bool ScratchPanel::InitRegionState(const std::vector<ScratchItemData>* cells) {
    // A missing list or a different number of cells changes no flag and returns false, so the
    // caller can tell that nothing was restored.
    if (!cells || cells->size() != m_scratchRegion.size()) return false;
    for (size_t i = 0; i < cells->size(); ++i) m_scratchRegion[i].isScratched = (*cells)[i].isScratch;
    return true;
}

void ScratchPanel::Revert() {
    if (!m_paintBuffer) SetUp();
    CopyCover();
    // Drags are ignored after a revert until m_scratchable is set to true again.
    m_scratchable = false;
    for (CalcRegion& r : m_scratchRegion) r.isScratched = false;
}

void ScratchPanel::ClearDisc(float cx, float cy, float radius) {
    const int w = m_textureSize[0], h = m_textureSize[1];
    // The box around the disc is clamped to the buffer. A disc wholly outside leaves a start
    // beyond its end, so the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(cx - radius)));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(cx + radius)));
    const int y0 = std::max(0, static_cast<int>(std::floor(cy - radius)));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(cy + radius)));
    const float r2 = radius * radius;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distance is measured from the pixel's centre. For a disc at (10, 10) with radius 2,
            // pixel (11, 10) gives 2.25 + 0.25 = 2.5, within 4, and is cleared; pixel (11, 11)
            // gives 4.5 and stays.
            const float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy <= r2) m_paintBuffer->pixels[static_cast<size_t>(y) * w + x] = 0;
        }
}

void ScratchPanel::StrokeAtLocal(engine::Vector2 local) {
    if (!m_paintBuffer) SetUp();
    m_dirty = true;
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect r = rt ? rt->rect() : engine::Rect{0, 0, float(m_textureSize[0]), float(m_textureSize[1])};
    if (r.width <= 0 || r.height <= 0) return;
    // uv from the bottom left; buffer rows run from the top.
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    // On a 200 x 100 buffer whose rect starts at (-100, -50), the local point (-50, 25) gives u
    // 0.25 and v 0.75, so it lands on pixel position (50, 25).
    const float px = u * m_textureSize[0], py = (1 - v) * m_textureSize[1];
    // m_brushSize is the brush's diameter as a share of the buffer width: 0.1 on 200 pixels gives
    // a radius of 10.
    ClearDisc(px, py, m_brushSize * m_textureSize[0] * 0.5f);
}

float ScratchPanel::ClearedRatio() const {
    if (!m_paintBuffer || m_paintBuffer->pixels.empty()) return 0;
    size_t cleared = 0;
    // Only an alpha of exactly zero counts, so a half-transparent pixel of the cover still counts
    // as covered.
    for (uint32_t p : m_paintBuffer->pixels) cleared += (p >> 24) == 0;
    return static_cast<float>(cleared) / static_cast<float>(m_paintBuffer->pixels.size());
}

bool ScratchPanel::ToLocal(const engine::PointerEventData& e, engine::Vector2& local) const {
    auto* rt = gameObject()->GetComponent<engine::RectTransform>();
    return rt && engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, e.position, e.pressEventCamera(), local);
}

void ScratchPanel::OnBeginDrag(engine::PointerEventData& e) {
    if (!m_scratchable) return;
    // Forgets the previous stroke, so that no line is drawn from its end to the new start.
    last_.reset();
    // The stroke starts where the press was, not where the drag was recognised.
    if (engine::Vector2 p; ToLocal(e, p)) {
        engine::PointerEventData press = e;
        press.position = e.pressPosition;
        engine::Vector2 start;
        last_ = ToLocal(press, start) ? start : p;
    }
    if (OnStartScratch) OnStartScratch();
}

void ScratchPanel::OnDrag(engine::PointerEventData& e) {
    if (!m_scratchable) return;
    engine::Vector2 p;
    if (!ToLocal(e, p)) return;
    // A fast drag moves far between events: the brush is laid along the whole segment so the
    // stroke has no gaps.
    const engine::Vector2 from = last_.value_or(p);
    if (!last_) StrokeAtLocal(p);
    // The step is a quarter of the brush's diameter, so neighbouring discs overlap. With a
    // diameter of 20 the step is 5, and a move of 23 is split into ceil(4.6) = 5 parts. The
    // minimum of 1 prevents division by zero for a brush of size 0.
    const float step = std::max(1.0f, m_brushSize * m_textureSize[0] * 0.25f);
    const float dx = p.x - from.x, dy = p.y - from.y;
    const int n = std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / step)));
    for (int i = last_ ? 0 : 1; i <= n; ++i) StrokeAtLocal({from.x + dx * i / n, from.y + dy * i / n});
    last_ = p;
}

void ScratchPanel::OnEndDrag(engine::PointerEventData&) {
    if (!m_scratchable) return;
    last_.reset();
    // The ratio is checked when the finger lifts, not during the drag, so the full pixel scan does
    // not run on every move. OnAllScratched comes before OnEndScratch, and it fires again after
    // later drags while the panel stays scratchable and above the threshold.
    if (ClearedRatio() >= kFinishedRatio && OnAllScratched) OnAllScratched();
    if (OnEndScratch) OnEndScratch();
}

engine::Texture2D ScratchPanel::ReadBuffer() const {
    engine::Texture2D t(m_textureSize[0], m_textureSize[1]);
    if (!m_paintBuffer) return t;
    for (int y = 0; y < m_textureSize[1]; ++y)
        for (int x = 0; x < m_textureSize[0]; ++x)
            t.SetPixel(x, y, Unpack(m_paintBuffer->pixels[static_cast<size_t>(y) * m_textureSize[0] + x]));
    return t;
}

void ScratchPanel::SavePNG(const std::string& folder, const std::string& name) {
    // A panel that was not yet set up is saved with its whole cover.
    if (!m_paintBuffer) SetUp();
    std::error_code ec;
    // The error code is not read here; if the folder could not be made, the save below fails and
    // logs it.
    std::filesystem::create_directories(folder, ec);
    std::string error;
    if (!ReadBuffer().SaveToFile(folder + "/" + name, &error)) {
        engine::Debug::LogError("SavePNG: " + error);
        return;
    }
    engine::Debug::Log("SavePNG: Save success!");
}

void ScratchPanel::RecoverPNG(const std::string& folder, const std::string& name) {
    // The buffer must exist first, because its size decides whether the image is accepted. Each
    // early return below leaves the present paint as it was.
    if (!m_paintBuffer) SetUp();
    const std::string path = folder + "/" + name;
    if (!std::filesystem::exists(path)) {
        engine::Debug::LogError("RecoverPNG: PNG not found!! paht: " + path);
        return;
    }
    engine::Texture2D t;
    std::string error;
    if (!t.LoadFromFile(path, &error)) {
        engine::Debug::LogError("RecoverPNG: " + error);
        return;
    }
    // An image of another size (the layout changed) would misplace every stroke: the cover stays.
    if (t.width() != m_textureSize[0] || t.height() != m_textureSize[1]) {
        engine::Debug::LogError("RecoverPNG: size " + std::to_string(t.width()) + "x" + std::to_string(t.height()) +
                                " does not match the surface");
        return;
    }
    // Alpha is copied too, so the holes rubbed before the save come back and count in
    // ClearedRatio.
    const auto& src = t.rawData();
    for (size_t i = 0; i < m_paintBuffer->pixels.size(); ++i)
        m_paintBuffer->pixels[i] = Pack({src[i * 4], src[i * 4 + 1], src[i * 4 + 2], src[i * 4 + 3]});
    engine::Debug::Log("RecoverPNG: Recover success!");
}

void ScratchPanel::OnTeardown() {
    // The image gives up its shared reference as well; resetting only the member would leave the
    // buffer alive through the RawImage.
    if (engine::RawImage* img = m_paintPanel.get()) img->texture.reset();
    m_paintBuffer.reset();
    MainMonoBase::OnTeardown();
}

}  // namespace Tolmek_HotFix
