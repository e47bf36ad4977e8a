#include "platform/animation/clip_player.h"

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
    _clips[name] = std::move(clip);
}

bool ClipPlayer::Play(const std::string& name) {
    const auto found = _clips.find(name);
    if (found == _clips.end()) return false;
    _current = name;
    _playing = &found->second;
    _time = 0;
    if (*_playing) _playing->sample(Object(), 0);
    return true;
}

void ClipPlayer::OnCreate() { players.emplace_back(this); }

void ClipPlayer::OnEnable() {
    if (playAutomatically && !IsPlaying()) Play(_first);
}

void ClipPlayer::Advance(float seconds) {
    const AnimationClip& clip = *_playing;
    _time += seconds;
    if (clip.loops && clip.duration > 0) _time = std::fmod(_time, clip.duration);
    const bool ended = _time >= clip.duration;
    if (ended) Stop();
    if (clip) clip.sample(Object(), ended ? 1 : _time / clip.duration);
    if (ended && !IsPlaying()) OnClipEnded();  // The last pose may have started another clip.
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
