#pragma once
// The scratch surface: a paint buffer over the card's cells that starts as the cover picture; every
// drag clears a round brush to alpha 0, strokes accumulate, and at the end of a drag the share of
// cleared pixels decides whether the card is scratched (at least 0.8). The buffer can be written to
// and read back from a PNG file, so a half-scratched card looks the same when the screen reopens.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/services/texture.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/main_mono_base.h"
#include "game/liveops/scratch_data.h"

namespace Tolmek_HotFix {

struct CalcRegion {
    float scratchRate = 0;
    bool isScratched = false;
    engine::Ref<engine::RectTransform> region;
};

class ScratchPanel : public MainMonoBase,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    static constexpr float kFinishedRatio = 0.8f;

    std::function<void()> OnStartScratch, OnEndScratch, OnAllScratched;
    std::function<void(const std::vector<int>&)> OnOverScratch;  // declared for the template; never called

    // The cover picture; a plain cover of the buffer's size when none is set.
    std::shared_ptr<engine::Texture2D> m_sourceTexture;
    engine::Ref<engine::RawImage> m_paintPanel;
    std::shared_ptr<engine::RenderTexture> m_paintBuffer;
    float m_brushSize = 0.2f;  // brush diameter as a share of the surface's width
    std::vector<CalcRegion> m_scratchRegion;
    std::array<int, 2> m_textureSize{0, 0};

    bool scratchable() const { return m_scratchable; }
    void scratchable(bool on) { m_scratchable = on; }
    bool dirty() const { return m_dirty; }

    // Sizes the buffer from the widget and copies the cover in (done on first use when not called).
    void SetUp();
    bool InitRegionState(const std::vector<ScratchItemData>* cells);
    // Fully covered again and not scratchable.
    void Revert();
    // Clears the brush at a point of the surface's local rectangle (what one drag event does).
    void StrokeAtLocal(engine::Vector2 local);
    // Share of pixels whose alpha is exactly 0.
    float ClearedRatio() const;
    void SavePNG(const std::string& folder, const std::string& name);
    void RecoverPNG(const std::string& folder, const std::string& name);

    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    // The buffer as an RGBA texture, rows from the top.
    engine::Texture2D ReadBuffer() const;

protected:
    void OnTeardown() override;

private:
    bool ToLocal(const engine::PointerEventData& e, engine::Vector2& local) const;
    void CopyCover();
    void ClearDisc(float cx, float cy, float radius);
    bool m_scratchable = true;
    bool m_dirty = false;
    std::optional<engine::Vector2> last_;
};

}  // namespace Tolmek_HotFix
