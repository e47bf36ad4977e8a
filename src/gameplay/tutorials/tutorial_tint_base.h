#pragma once

#include <initializer_list>
#include <vector>

#include "platform/core/event.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"
#include "platform/tween/tween.h"

namespace zb {

class Image;
class VuskButton;

/// A dark panel over the level that takes every tap. Its subclasses cut holes into it, which are measured in
/// shares of the panel's rectangle: from (0, 0) at its bottom left to (1, 1).
class TutorialTintBase : public Component {
public:
    /// Its material has the subclass's ShaderName.
    Handle<Image> tintImage;
    Handle<VuskButton> tintButton;

    void SetColor(const Color& color) { SetProperty("_PanelColor", color); }

    // Each of these takes the place of the listeners before it.
    void SetOnClick(Action action);
    void SetOnClickDown(Action action);
    void SetOnClickUp(Action action);
    void ClearOnClick() { SetOnClick({}); }
    void ClearOnClickDown() { SetOnClickDown({}); }
    void ClearOnClickUp() { SetOnClickUp({}); }

protected:
    void SetProperty(PropertyId property, float value) { _tintMaterial->SetFloat(property, value); }
    void SetProperty(PropertyId property, const Color& value) { _tintMaterial->SetColor(property, value); }
    /// Grows one of a hole's sizes evenly from nothing, or sets it at once if there is no duration.
    void Open(PropertyId size, float target, float duration);
    /// Also stops their opening, which would otherwise bring the panel back.
    void MakeEndless(std::initializer_list<PropertyId> sizes);

private:
    void OnCreate() override;
    void Listen(Event<>& event, Action action);
    /// Whatever is set last wins: an earlier opening of the same size stops.
    void StopOpening(PropertyId size);

    struct Opening {
        PropertyId size;
        Tween tween;
    };

    MaterialPtr _tintMaterial;
    std::vector<Opening> _openings;
};

}  // namespace zb
