/*
 * Checks the mixer sample by sample, without a sound card, and then the loading of a clip before
 * and after a device exists. Listen runs the mixer over a buffer of steady music and returns one
 * channel, which the tests compare with values worked out by hand.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

#include "platform/audio/audio_device.h"
#include "support/engine_test.h"

namespace zb {
namespace {

using testing::Each;
using testing::FloatNear;
using testing::Pointwise;

std::shared_ptr<const AudioSamples> Samples(AudioSamples samples) {
    return std::make_shared<const AudioSamples>(std::move(samples));
}

/// The left channel of the next frames, over steady `music`.
std::vector<float> Listen(Mixer& mixer, std::size_t frameCount, float music = 0) {
    // The buffer starts out filled with the music because MixInto adds the voices to what it finds
    // there.
    std::vector<float> frames(frameCount * Mixer::Channels, music), left;
    mixer.MixInto(frames);
    for (std::size_t at = 0; at < frames.size(); at += Mixer::Channels) left.push_back(frames[at]);
    return left;
}

auto Sounds(std::vector<float> expected) { return Pointwise(FloatNear(1e-4f), expected); }

TEST(Mixer, PlaysAClipAtItsVolumeAndPitchOnceOrInALoop) {
    // Samples are 16-bit, with 32768 as 1, so the clip reads 0, 0.25, 0.5. At half volume over
    // music of 0.1 that gives 0.1, 0.225 and 0.35, then the music alone.
    const auto clip = Samples({0, 8192, 16384});
    Mixer mixer(1);
    mixer.Play(1, clip, {.volume = 0.5f});
    EXPECT_THAT(Listen(mixer, 4, 0.1f), Sounds({0.1f, 0.225f, 0.35f, 0.1f}));
    // At half pitch the clip advances half a sample per frame, and the values in between are
    // interpolated: 0.125 lies between 0 and 0.25.
    mixer.Play(1, clip, {.pitch = 0.5f});
    EXPECT_THAT(Listen(mixer, 4), Sounds({0, 0.125f, 0.25f, 0.375f}));

    mixer.Play(1, clip, {.loop = true});
    // Five frames end on the second sample of the second lap, so the first frame after the pause
    // must be 0.5; a pause must not move the position.
    EXPECT_THAT(Listen(mixer, 5), Sounds({0, 0.25f, 0.5f, 0, 0.25f}));
    mixer.SetPaused(true);
    EXPECT_THAT(Listen(mixer, 2), Each(0.0f));
    mixer.SetPaused(false);
    EXPECT_THAT(Listen(mixer, 1), Sounds({0.5f}));
    mixer.Stop(1);
    EXPECT_THAT(Listen(mixer, 3), Each(0.0f));
}

TEST(Mixer, APileUpIsTurnedDownWithoutLosingItsShapeAndTheGainComesBack) {
    Mixer mixer(3);
    // Thirty voices add up to -30 and 15 even before the gain of 3. Cutting both off at the
    // ceiling would make them equally loud; scaling keeps the second at half the first.
    for (VoiceId voice = 0; voice < 30; ++voice) mixer.Play(voice, Samples({-32768, 16384}), {});
    const auto loud = Listen(mixer, 2);
    EXPECT_NEAR(loud[0], -Mixer::Ceiling, 1e-3f);
    EXPECT_NEAR(loud[1], Mixer::Ceiling / 2, 1e-3f);
    // The voices have ended, and within a second the full gain is back: music of 0.1 leaves at
    // 0.3.
    EXPECT_NEAR(Listen(mixer, Mixer::SampleRate, 0.1f).back(), 0.3f, 1e-4f);
}

TEST(AudioClip, KnowsItsLengthUndecodedAndDecodesEvenWithNoSoundCard) {
    const CapturedLog log;
    const AudioClipPtr undecoded = AudioClip::LoadEffect("sfx/win_1");
    EXPECT_TRUE(undecoded->Samples().empty());

    ::setenv("SDL_AUDIODRIVER", "none", 1);
    const AudioDevice device(0);
    const AudioClipPtr decoded = AudioClip::LoadEffect("sfx/win_1");
    // The length known before decoding must match the decoded samples, to within one for rounding.
    ASSERT_NEAR(static_cast<double>(decoded->Samples().size()), undecoded->Length() * Mixer::SampleRate, 1);
    // A peak this high shows that sound was decoded, not just silence of the right length.
    EXPECT_GT(std::ranges::max(decoded->Samples()), 1000);
}

}  // namespace
}  // namespace zb
