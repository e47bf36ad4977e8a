#pragma once

#include "platform/animation/curve.h"
#include "platform/text/label.h"

namespace zb {

/// The point from which a character grows.
enum class PivotMode { Center, BottomLeft, BaselineCenter };

/// Bends the label on its object, and reveals it by growing one character after another.
/// With the reveal enabled the label starts hidden. Change the text through this, or refresh afterwards.
class TextEffects final : public Component {
public:
    bool enableCurvature = true;
    Curve curve = Curve::EaseInOut(0, 0, 1, 0);
    /// The lift for a curve value of 1.
    float curveStrength = 50;
    float slopeSample = 0.0025f;

    bool enableTypeScale = true;
    /// Seconds between the starts of two characters; spaces count.
    float charDelay = 0.05f;
    /// Seconds that one character takes to grow.
    float animDuration = 0.2f;
    Curve scaleCurve = Curve::EaseInOut(0, 0, 1, 1);
    PivotMode pivotMode = PivotMode::Center;

    /// Takes the label's layout afresh, and shows it hidden, revealing or at rest as before.
    void RefreshMeshes();
    void PlayTypeScale();
    void HideInstant();
    void ShowInstant();
    void SetText(std::string text);
    void SetTextAndHide(std::string text);
    float GetTypeScaleDuration() const;
    bool HasAnyEffect() const { return enableCurvature || enableTypeScale; }

private:
    void OnCreate() override { _isHidden = enableTypeScale; }
    void OnEnable() override { RefreshMeshes(); }
    void OnLateFrame() override;

    Label& Text() const { return Object().Get<Label>(); }
    bool IsBaselineStale() const;
    void ApplyCurvatureToCache();
    void ApplyImmediateState();
    void ApplyTypeScale(float elapsed, bool forceAllZero);
    Vec3 PivotOf(const CharacterQuad& quad, const LabelCharacter& character) const;

    /// The characters at rest, with the bend baked in.
    std::vector<CharacterQuad> _baselineMeshInfo;
    bool _isPlaying = false;
    bool _isHidden = false;
    double _startTime = 0;
};

}  // namespace zb
