#pragma once

#include "platform/text/label.h"

namespace zb {

/// Keeps a label at the number of lives.
class LifeCountTracker final : public Component {
public:
    Handle<Label> countText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText(int count);
};

/// Counts down to the next life.
class LifeTimerTracker final : public Component {
public:
    Handle<Label> timeText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText(int seconds);
};

/// Counts down the unlimited-life time.
class UnlimitedLifeTimerTracker final : public Component {
public:
    Handle<Label> timeText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void UpdateText(int seconds);
};

}  // namespace zb
