/*
 * Checks the label effects by what they do to the quads of single characters, and the link handler
 * and clock hand by simulated taps and time. Most tests measure a quad at rest first and then
 * compare its height, centre or lean after some frames. The components do their work as frames
 * run, so the number of frames between a change and its check matters.
 */
#include <gmock/gmock.h>

#include "foundation/labels/auto_rotators.h"
#include "foundation/labels/text_bend.h"
#include "foundation/labels/text_curver.h"
#include "foundation/labels/text_effects.h"
#include "foundation/labels/text_link_handler.h"
#include "platform/engine/application.h"
#include "platform/storage/settings.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace zb {
namespace {

// Corners run from the lower left up, across and down, as in SquareAt. Corners 0 and 1 are
// therefore the left edge, and 0 and 3 the bottom edge used for the lean.
float HeightOf(const CharacterQuad& quad) { return glm::distance(quad[0], quad[1]); }
float LeanOf(const CharacterQuad& quad) {
    const Vec3 along = quad[3] - quad[0];
    return std::atan2(along.y, along.x) * RadiansToDegrees;
}
CharacterQuad SquareAt(float x) { return {{{x - 5, -5, 0}, {x - 5, 5, 0}, {x + 5, 5, 0}, {x + 5, -5, 0}}}; }

class Labels : public EngineTest {
protected:
    Label& MakeLabel(std::string text) { return kit::Text(canvas, std::move(text), {}, {1000, 200}); }

    Canvas& canvas = Canvas::Create("Canvas", 0);
};

TEST(TextBend, LiftsAndLeansVisibleCharactersOverTheirOwnSpan) {
    const std::vector<LabelCharacter> characters{{true}, {true}, {true}, {false}};
    // The visible centres span 100 to 200, so the one at 125 lies a quarter of the way along and
    // rises by 25 of 100. The hidden character at 900 must neither move nor stretch the span. A
    // rise of 100 over a width of 100 gives the lean of 45 degrees.
    std::vector quads{SquareAt(100), SquareAt(125), SquareAt(200), SquareAt(900)};

    BendText(characters, quads, Curve::Linear(0, 0, 1, 1), 100, 0.0025f);

    for (const auto& [index, lift] : {std::pair{0, 0.0f}, {1, 25.0f}, {2, 100.0f}}) {
        EXPECT_NEAR(CenterOf(quads[index]).y, lift, 0.01);
        EXPECT_NEAR(LeanOf(quads[index]), 45, 0.01);
        EXPECT_NEAR(HeightOf(quads[index]), 10, 0.01);
    }
    EXPECT_EQ(quads[3], SquareAt(900));
}

TEST(TextBend, LeavesALoneCharacterUprightOnACurveThatStartsFlat) {
    std::vector quads{SquareAt(0)};
    // The span of a single character has no width, so its place on the curve cannot be found by
    // dividing by that width.
    BendText(std::vector<LabelCharacter>{{true}}, quads, Curve::EaseInOut(0, 0, 1, 0), 50, 0.0025f);
    EXPECT_EQ(quads[0], SquareAt(0));
}

TEST_F(Labels, CurverBendsOnceAFrameAfterEachChange) {
    auto& label = MakeLabel("HHH");
    // Measured before the curver is added, because afterwards the quads may already be bent.
    const float flat = CenterOf(label.Quads()[0]).y;
    const auto lift = [&] { return CenterOf(label.Quads()[0]).y - flat; };
    label.Object().Add<TextCurver>().curve = Curve::Constant(1);
    sim.RunFrames(5);
    EXPECT_NEAR(lift(), 50, 0.01);

    label.SetText("HHHH");
    // A new text lays the quads out flat at once; the bend follows only when frames run.
    EXPECT_NEAR(lift(), 0, 0.01);
    sim.RunFrames(2);
    EXPECT_NEAR(lift(), 50, 0.01);

    label.RebuildMesh();
    sim.RunFrames(5);
    EXPECT_NEAR(lift(), 0, 0.01) << "A rebuild alone must not queue the curver again.";

    label.SetText("HH");
    label.Object().SetActive(false);  // Stops the routine that was about to bend it.
    label.Object().SetActive(true);
    sim.RunFrames(2);
    EXPECT_NEAR(lift(), 50, 0.01);
}

TEST_F(Labels, RevealStartsHiddenAndCountsSpacesInItsTiming) {
    auto& label = MakeLabel("HH H");
    const float full = HeightOf(label.Quads()[0]);
    const auto scale = [&](int index) { return HeightOf(label.Quads()[index]) / full; };
    auto& effects = label.Object().Add<TextEffects>();
    // A straight curve makes the scale equal to the share of the growing time that has passed, so
    // the values below can be worked out.
    effects.scaleCurve = Curve::Linear(0, 0, 1, 1);
    sim.RunFrames(3);
    EXPECT_EQ(scale(0), 0);
    // Characters start 0.05 s apart and grow for 0.2 s. The fourth starts at 0.15 s, so the whole
    // takes 0.35 s. After 0.2 s the second has grown for 0.15 s, giving 0.75, and the fourth for
    // 0.05 s, giving 0.25; if the space did not count, it would be at 0.5.
    EXPECT_FLOAT_EQ(effects.GetTypeScaleDuration(), 0.35f);

    effects.PlayTypeScale();
    sim.RunFrames(12);
    EXPECT_NEAR(scale(0), 1, 0.01);
    EXPECT_NEAR(scale(1), 0.75, 0.01);
    EXPECT_NEAR(scale(3), 0.25, 0.01);
    sim.RunSeconds(0.2);
    EXPECT_NEAR(scale(3), 1, 0.001);

    effects.SetTextAndHide("HHH");
    EXPECT_EQ(scale(2), 0);
    effects.ShowInstant();
    EXPECT_NEAR(scale(2), 1, 0.001);
}

TEST_F(Labels, CharactersGrowFromTheChosenPivot) {
    auto& label = MakeLabel("g");
    // A copy taken before anything is hidden, since the pivots are worked out from the quad at
    // rest.
    const CharacterQuad rest = label.Quads()[0];
    const Vec3 onBaseline{CenterOf(rest).x, label.Characters()[0].baseline, 0};
    auto& effects = label.Object().Add<TextEffects>();

    for (const auto& [mode, pivot] : {std::pair{PivotMode::Center, CenterOf(rest)},
                                      {PivotMode::BottomLeft, rest[0]},
                                      {PivotMode::BaselineCenter, onBaseline}}) {
        effects.pivotMode = mode;
        effects.HideInstant();
        // Hidden means scaled to nothing, so all four corners meet at the pivot and reveal where
        // it is. The letter g reaches below the baseline, which sets the baseline pivot apart from
        // the bottom of the quad.
        for (const Vec3& corner : label.Quads()[0]) EXPECT_LT(glm::distance(corner, pivot), 0.001);
    }
}

TEST_F(Labels, WithoutTheRevealNothingIsEverHidden) {
    auto& label = MakeLabel("H");
    auto& effects = label.Object().Add<TextEffects>();
    effects.enableTypeScale = false;
    effects.SetTextAndHide("HH");
    effects.PlayTypeScale();
    sim.RunFrames();
    effects.HideInstant();
    EXPECT_GT(HeightOf(label.Quads()[1]), 10);
    EXPECT_EQ(effects.GetTypeScaleDuration(), 0);
}

TEST_F(Labels, RevealSurvivesATextChangedBehindItsBack) {
    auto& label = MakeLabel("Hi");
    auto& effects = label.Object().Add<TextEffects>();
    effects.PlayTypeScale();
    sim.RunFrames();
    // The reveal began with 2 characters and now meets 18. It must neither work on quads of the
    // old text nor leave the new ones hidden; at the default timing the last is full after 17 ×
    // 0.05 + 0.2 = 1.05 s.
    label.SetText("A much longer text");
    sim.RunSeconds(1.5);
    ASSERT_EQ(label.Quads().size(), label.Characters().size());
    EXPECT_GT(HeightOf(label.Quads().back()), 10);
}

TEST_F(Labels, OnlyThePrivacyAndTermsLinksOpenAPage) {
    std::vector<std::string> opened;
    Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
    auto& label = MakeLabel(R"(<link="privacy">P</link> <link="terms">T</link> <link="other">O</link> N)");
    label.catchesPointer = true;
    label.Object().Add<TextLinkHandler>().text = label;

    // Tags produce no characters, so the label reads "P T O N" and the letters stand at even
    // places. N lies outside the links, which leaves three logged clicks but only two opened
    // pages.
    for (const int index : {0, 2, 4, 6})
        sim.Tap(Vec2(label.Object().TransformPoint(CenterOf(label.Quads()[index]))));

    const std::string site = Settings::Text("webSite");
    EXPECT_THAT(opened, testing::ElementsAre(site + "/privacy", site + "/termsofservice"));
    EXPECT_EQ(log.Count(LogLevel::Info, "Clicked link: "), 3);
}

TEST_F(Labels, ClockTicksClockwiseAndRestartsUprightWhenShownAgain) {
    auto& hand = SceneObject::Create("Hand");
    hand.Add<ClockAutoRotator>();
    const auto pointsAlong = [&](Vec3 way) { return glm::distance(hand.Rotation() * axis::Up, way) < 0.01f; };
    // The hand makes a quarter turn each second: still upright at 0.8 s, pointing right at 1.5 s.
    sim.RunSeconds(0.8);
    EXPECT_TRUE(pointsAlong(axis::Up));
    sim.RunSeconds(0.7);
    EXPECT_TRUE(pointsAlong(axis::Right));

    hand.SetActive(false);
    hand.SetActive(true);
    sim.RunSeconds(0.8);
    EXPECT_TRUE(pointsAlong(axis::Up));
    // Counted from the moment it was shown again, 6.5 s have passed. Six quarter turns are 540
    // degrees, so the hand points down.
    sim.RunSeconds(5.7);
    EXPECT_TRUE(pointsAlong(-axis::Up));
}

}  // namespace
}  // namespace zb
