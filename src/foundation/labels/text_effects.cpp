/*
 * Keeps a copy of the label's quads at rest, bend included, and derives what is shown from it.
 * RefreshMeshes renews that copy; ApplyImmediateState then shows it hidden or at rest, while
 * OnLateFrame draws a running reveal. The playing and hidden flags choose between these.
 */
#include "foundation/labels/text_effects.h"

#include "foundation/labels/text_bend.h"
#include "platform/core/frame_time.h"

namespace zb {

void TextEffects::RefreshMeshes() {
    if (!HasAnyEffect()) return;
    Text().RebuildMesh();
    _baselineMeshInfo = Text().Quads();
    if (enableCurvature) ApplyCurvatureToCache();
    ApplyImmediateState();
}

void TextEffects::PlayTypeScale() {
    if (!enableTypeScale) return;
    // Without a copy at rest OnLateFrame would return early and the reveal would never advance.
    if (_baselineMeshInfo.empty()) RefreshMeshes();
    _startTime = Time::Now();
    _isPlaying = true;
    _isHidden = false;
}

void TextEffects::HideInstant() {
    _isPlaying = false;
    _isHidden = enableTypeScale;
    if (_isHidden) ApplyImmediateState();
}

void TextEffects::ShowInstant() {
    _isPlaying = false;
    _isHidden = false;
    ApplyImmediateState();
}

void TextEffects::SetText(std::string text) {
    Text().SetText(std::move(text));
    RefreshMeshes();
}

void TextEffects::SetTextAndHide(std::string text) {
    Text().SetText(std::move(text));
    _isPlaying = false;
    // Set before the refresh, so that the refresh itself draws the new text hidden.
    _isHidden = enableTypeScale;
    RefreshMeshes();
}

float TextEffects::GetTypeScaleDuration() const {
    const std::size_t count = Text().Characters().size();
    // An empty text must leave here, as count - 1 would wrap round. Five characters at the
    // defaults take 0.05 * 4 + 0.2 = 0.4 seconds.
    if (!enableTypeScale || count == 0) return 0;
    return charDelay * static_cast<float>(count - 1) + animDuration;
}

void TextEffects::OnLateFrame() {
    if (!enableTypeScale || !_isPlaying || _baselineMeshInfo.empty()) return;
    if (IsBaselineStale()) RefreshMeshes();
    const auto elapsed = static_cast<float>(Time::Now() - _startTime);
    ApplyTypeScale(elapsed, false);
    // Tested after drawing, so the last frame still puts the final scale on screen.
    if (elapsed >= GetTypeScaleDuration()) _isPlaying = false;
}

/// Someone has given the label a text of another length without telling us.
bool TextEffects::IsBaselineStale() const { return _baselineMeshInfo.size() != Text().Characters().size(); }

void TextEffects::ApplyCurvatureToCache() {
    BendText(Text().Characters(), _baselineMeshInfo, curve, curveStrength, slopeSample);
}

void TextEffects::ApplyImmediateState() {
    if (_baselineMeshInfo.empty()) return;
    // The refresh calls back into this method, but with a copy of matching size, so it goes no
    // deeper.
    if (HasAnyEffect() && IsBaselineStale()) return RefreshMeshes();
    if (!enableTypeScale) _isPlaying = _isHidden = false;
    if (_isHidden)
        ApplyTypeScale(0, true);
    else if (!_isPlaying && !IsBaselineStale())
        Text().Quads() = _baselineMeshInfo;
}

void TextEffects::ApplyTypeScale(float elapsed, bool forceAllZero) {
    const auto characters = Text().Characters();
    auto& quads = Text().Quads();
    // Starts from the copy at rest each time, or the scales would multiply from frame to frame.
    quads = _baselineMeshInfo;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (!characters[i].isVisible) continue;
        // Negative until the character's turn comes, which the clamp makes 0. At 0.2 seconds,
        // character 3 has an age of 0.05 and is a quarter through its growth.
        const float age = elapsed - charDelay * static_cast<float>(i);
        const float scale = forceAllZero ? 0 : scaleCurve.Evaluate(Clamp01(age / animDuration));
        const Vec3 pivot = PivotOf(quads[i], characters[i]);
        for (Vec3& corner : quads[i]) corner = Lerp(pivot, corner, scale);
    }
}

Vec3 TextEffects::PivotOf(const CharacterQuad& quad, const LabelCharacter& character) const {
    if (pivotMode == PivotMode::BottomLeft) return quad[0];
    if (pivotMode == PivotMode::BaselineCenter) return {(quad[0].x + quad[3].x) / 2, character.baseline, 0};
    return CenterOf(quad);
}

}  // namespace zb
