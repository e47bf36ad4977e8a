#pragma once

#include "platform/animation/curve.h"
#include "platform/text/label.h"

namespace zb {

/// Bends the label on its object along a curve, one frame after every change of its text.
class TextCurver final : public Component {
public:
    Curve curve = Curve::EaseInOut(0, 0, 1, 0);
    /// The lift for a curve value of 1.
    float curveStrength = 50;
    float slopeSample = 0.0025f;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnTextChanged(Label& label);
    void QueueApply();
    Routine ApplyNextFrame();
    void ApplyQueued();
    void ApplyWarp();

    Handle<Label> _text;
    bool _applyQueued = false;
};

}  // namespace zb
