/*
 * Registers every player on creation, and AdvanceAll moves the active ones on by the frame's time.
 * Advance sets the new time, then poses the object, fires the events passed, and last reports the
 * end of the clip. Poses and events may call Play or Stop, so `_plays` is compared to notice that
 * the clip has changed hands.
 */
#include "platform/animation/clip_player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/frame_time.h"

namespace zb {
namespace {

std::vector<Handle<ClipPlayer>> players;

}  // namespace

void ClipPlayer::AddClip(const std::string& name, AnimationClip clip) {
    if (_clips.empty()) _first = name;
    for (AnimationEvent& event : clip.events) event.time = std::clamp(event.time, 0.0f, clip.duration);
    // Stable, so events at the same moment fire in the order they were listed.
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
    _clips[name] = std::move(clip);
}

bool ClipPlayer::Play(const std::string& name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) return false;
    _current = name;
    // Points into the map, where adding other clips doesn't move it.
    _playing = &found->second;
    _time = 0;
    ++_plays;
    if (*_playing) _playing->sample(Object(), 0);
    return true;
}

void ClipPlayer::OnCreate() { players.emplace_back(this); }

void ClipPlayer::OnEnable() {
    if (playAutomatically && !IsPlaying()) Play(_first);
}

void ClipPlayer::Advance(float seconds) {
    const AnimationClip& clip = *_playing;
    const float from = _time;
    const float to = _time + seconds;
    // A one-second loop at 0.9 that gains 0.3 goes on at 0.2. The remainder stays below the
    // duration, so such a loop never ends.
    _time = clip.loops && clip.duration > 0 ? std::fmod(to, clip.duration) : to;
    const bool ended = _time >= clip.duration;
    // Stops before the pose and the events, so that a clip they start isn't stopped again. The
    // count is taken after this, since Stop raises it too.
    if (ended) Stop();
    const unsigned plays = _plays;
    // A clip of no duration has always ended here, so nothing is divided by zero.
    if (clip) clip.sample(Object(), ended ? 1 : _time / clip.duration);
    FireEvents(clip, from, to, ended, plays);
    if (ended && _plays == plays) OnClipEnded();  // The last pose or an event may have started another clip.
}

void ClipPlayer::FireEvents(const AnimationClip& clip, float from, float to, bool ended, unsigned plays) {
    const float lap = clip.loops ? clip.duration : 0;
    for (float lapStart = 0;; lapStart += lap) {
        for (const AnimationEvent& event : clip.events) {
            const float at = lapStart + event.time;
            // An event exactly at `to` waits for the next frame, unless the clip ends. With a
            // one-second loop, an event at 0.5 and a step from 0.9 to 2.6, it fires for 1.5 and
            // 2.5.
            if (at < from || (at >= to && !ended)) continue;
            if (_plays != plays) return;
            // A fault in one event leaves the clip and its other events alone.
            if (event.fire) Guarded([&] { event.fire(Object()); });
        }
        if (lap <= 0 || lapStart + lap >= to) return;
    }
}

void ClipPlayer::AdvanceAll() {
    std::erase_if(players, [](const auto& player) { return !player; });
    for (std::size_t i = 0; i < players.size(); ++i) {  // By index: a clip may make more players.
        ClipPlayer& player = *players[i];
        if (!player.IsPlaying() || !player.IsActiveAndEnabled()) continue;
        if (!Guarded([&] { player.Advance(Time::DeltaTime()); })) player.Stop();
    }
}

}  // namespace zb
