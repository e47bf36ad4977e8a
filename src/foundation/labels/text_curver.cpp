/*
 * Turns text changes into a single bend per frame: the first change queues a routine, later ones
 * find the flag set, and the routine bends the label in the next frame.
 */
#include "foundation/labels/text_curver.h"

#include "foundation/labels/text_bend.h"

namespace zb {

void TextCurver::OnEnable() {
    _text = Object().Get<Label>();
    _text->OnTextChanged.Add(*this, &TextCurver::OnTextChanged);
    QueueApply();
}

void TextCurver::OnDisable() {
    if (_text) _text->OnTextChanged.Remove(*this);
    // Cleared so that the next OnEnable can queue again.
    _applyQueued = false;
}

void TextCurver::OnTextChanged(Label&) { QueueApply(); }

void TextCurver::QueueApply() {
    if (_applyQueued) return;
    _applyQueued = true;
    StartRoutine(ApplyNextFrame());
}

Routine TextCurver::ApplyNextFrame() {
    co_await NextFrame();
    ApplyQueued();
}

void TextCurver::ApplyQueued() {
    _applyQueued = false;
    // The component may have been disabled during the wait.
    if (IsActiveAndEnabled()) ApplyWarp();
}

void TextCurver::ApplyWarp() {
    if (!_text) return;
    _text->RebuildMesh();  // Always from the flat layout, or the bends would add up.
    BendText(_text->Characters(), _text->Quads(), curve, curveStrength, slopeSample);
}

}  // namespace zb
